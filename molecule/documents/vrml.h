#pragma once
// The scene as a VRML 2.0 world (UTF-8 text): spheres, cylinders, lines,
// ring outlines and labels, scaled by 1/8.
#include <string>

#include "molecule/scene/scene.h"
#include "molecule/scene/settings.h"

namespace molecule {

// `maker_address` is the comment line and the fixed label's text (a
// setting, empty by default). Label texts are escaped ('"' and '\'),
// cylinders of zero length are left out.
std::string vrml_text(const TSence& s, const ViewSettings& v, const std::string& maker_address, int label_point_size);

}  // namespace molecule
