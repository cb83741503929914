// Resistance of damping media.
#include "mechsim/engine/damping.h"
#include "mechsim/engine/engine_scratch.h"

#include <cmath>

#include "mechsim/engine/engine_support.h"

namespace mechsim {

using engine_support::kPi;

namespace {

// The scale of the resistance for a medium's method: 1, the mass or the
// volume of the object. A method other than 0, 1 or 2 (a document can carry
// one) makes the medium give no force.
bool method_scale(const Z_OBJ& z, const S_OBJ& o, double& scale) {
  if (z.method == 0) {
    scale = 1.0;
  } else if (z.method == 1) {
    scale = o.m;
  } else if (z.method == 2) {
    scale = 4.0 * (1.0 / 3.0) * kPi * o.r * o.r * o.r;
  } else {
    return false;
  }
  return true;
}

bool near(double a, double b) { return std::fabs(std::fabs(a) - b) < 1e-7; }
// Directions along x (no y part) and along y (no x part).
bool along_x(double a) { return near(a, 3.1415926) || near(a, 0.0); }
bool along_y(double a) { return near(a, 1.5707963) || near(a, 4.7123889); }

// Moves f towards zero by d (d has the opposite sign of the force it
// resists) without changing its sign.
double reduce_towards_zero(double f, double d) {
  if (f > 0) return f + d <= 0 ? 0.0 : f + d;
  return f + d >= 0 ? 0.0 : f + d;
}

}  // namespace

void add_damping(World& w, EngineScratch& sc, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  const double vx0 = o.vx, vy0 = o.vy;
  for (int k = 0; k < KIND_CAP && !w.z_names[k].IsEmpty(); ++k) {
    if (!sc.frame.z[k]) continue;
    const Z_OBJ& z = w.z_tab[k];
    if (!(z.left <= o.x && o.x <= z.right && z.bottom <= o.y && o.y <= z.top)) continue;
    double scale;
    if (!method_scale(z, o, scale)) continue;
    const double v = std::sqrt(o.vx * o.vx + o.vy * o.vy);
    if (v < 1e-20) {
      // At rest: a power law of the speed gives nothing; with K = 0 the medium
      // holds the object against the applied force like static friction.
      if (z.exp_k != 0) return;
      const double d = -z.coef_n * scale;
      const double f = std::sqrt(o.fx * o.fx + o.fy * o.fy);
      double a = 0.0;
      if (f >= 1e-60) {
        a = std::asin(o.fy / f);
        if (o.fx < 0) a = kPi - a;
      }
      double dx = std::cos(a) * d, dy = std::sin(a) * d;
      if (along_x(a)) dy = 0;
      if (along_y(a)) dx = 0;
      o.fx = reduce_towards_zero(o.fx, dx);
      o.fy = reduce_towards_zero(o.fy, dy);
      return;  // at rest only the first containing medium acts
    }
    const double d = -z.coef_n * std::pow(v, z.exp_k) * scale;
    double a = 0.0;
    if (v >= 1e-60) {
      a = std::asin(o.vy / v);
      if (o.vx < 0) a = kPi - a;
    }
    if (!along_x(a)) o.fy += std::sin(a) * d;
    if (!along_y(a)) o.fx += std::cos(a) * d;
    // When the resistance would reverse both velocity components within the
    // step, the object stops instead of oscillating about rest.
    const double vx1 = vx0 + (o.fx / o.m) * w.step_dt;
    const double vy1 = vy0 + (o.fy / o.m) * w.step_dt;
    if (vx1 * vx0 < -1e-100 && vy1 * vy0 < -1e-100) {
      o.fy = 0;
      o.vy = 0;
      sc.halt_flag = 1;
    }
  }
}

}  // namespace mechsim
