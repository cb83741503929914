#pragma once
// The one mapping of world coordinates (metres, y up) onto the canvas
// (pixels, y down): origin_x, origin_y is the pixel of the world origin and
// metres_per_pixel the scale. The value is the pixel before truncation; each
// user truncates it with the guard its purpose needs (drawing/screen.h's screen_x_of
// for the canvas, the engine's screen_position for the objects' sx, sy, the
// frame loop's range test on the value itself).
#include "mechsim/model/world.h"

namespace mechsim {

inline double screen_px(const World& w, double x) { return w.origin_x + x / w.metres_per_pixel + 0.5; }
inline double screen_py(const World& w, double y) { return w.origin_y - y / w.metres_per_pixel + 0.5; }

}  // namespace mechsim
