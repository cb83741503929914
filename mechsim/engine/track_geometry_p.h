#pragma once
// Helpers shared by the straight-track, arc and placement routines.
#include <cmath>

#include "mechsim/engine/contact_queries.h"
#include "mechsim/model/records_objects.h"

namespace mechsim {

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

// Bounces o off a surface with unit normal (nx, ny) during a step of dt: the
// position gives back the step's motion along the normal, the normal part of
// the velocity before the step reverses scaled by e, the tangential part stays.
// The sign of the tangent cancels out, so either one may be used.
inline void bounce_off_surface(S_OBJ& o, double nx, double ny, double e, double dt) {
  const double tx = -ny, ty = nx;
  const double vn = o.vx * nx + o.vy * ny;
  o.x -= vn * dt * nx;
  o.y -= vn * dt * ny;
  const double pt = o.vx_prev * tx + o.vy_prev * ty;
  const double pn = o.vx_prev * nx + o.vy_prev * ny;
  o.vx = pt * tx - e * pn * nx;
  o.vy = pt * ty - e * pn * ny;
}

}  // namespace track_detail

}  // namespace mechsim
