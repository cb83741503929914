#pragma once
// Helpers shared by the straight-track, arc and placement routines.
#include <cmath>

#include "model/contact_queries.h"

namespace track_detail {

// Foot of the perpendicular from (x, y) to the line a x + b y + c = 0.
inline void line_foot(const TrackLine& l, double x, double y, double& fx, double& fy) {
  const double bb = l.b * l.b / l.a;
  fx = (bb * x - l.b * y - l.c) / (bb + l.a);
  fy = y + (fx - x) * l.b / l.a;
}

// Moves v towards 0 by f without changing its sign.
inline double towards_zero(double v, double f) {
  if (std::fabs(v) <= f) return 0.0;
  return v > 0 ? v - f : v + f;
}

}  // namespace track_detail
