#pragma once
// Small drawing helpers the classes share: the eight pen styles, pixel
// rounding, and the guard that keeps non-finite numbers off the canvas.
#include <cmath>
#include "platform/vcl/graphics.h"

namespace geomsim {

// 1..4 solid of that width, 5 dotted, 6 dashed, 7 dash-dot, 8 dash-dot-dot.
void apply_draw_style(TPen* pen, int draw_style);

// Truncation toward zero as the canvas takes coordinates; callers check
// finite() first.
inline int pixel(double v) { return static_cast<int>(v); }
inline bool finite_pixel(double v) { return std::isfinite(v) && std::fabs(v) < 1e8; }

}  // namespace geomsim
