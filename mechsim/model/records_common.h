#pragma once
// Small pieces shared by several world records.
#include <cstdint>
#include <vector>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/types.h"

namespace mechsim {

// A list of text lines owned by the record that holds it (multi-line notes,
// display entries, the clipboard). Copying the record copies the lines.
using LineList = std::vector<AnsiString>;

}  // namespace mechsim
