// Hanging and connecting springs (Hooke's law along the spring axis).
#include "mechsim/engine/springs.h"
#include "mechsim/engine/engine_scratch.h"

#include <cmath>

#include "mechsim/engine/engine_support.h"

namespace mechsim {

using engine_support::kPi;

namespace {

// Force of a spring along d = (dx, dy), the vector from the fixed end (or the
// other object) to the object; zero when the mode gates it off. The result is
// written to (fx, fy); false when the spring exerts nothing.
// A component beyond 1e70 is taken as 0, so that a far-away object cannot
// overflow the length.
double clamp_far(double d) { return d > 1e70 ? 0.0 : d; }

bool spring_force(double dx, double dy, double rest_length, double stiffness, double mode, double dir_eps, double& fx,
                  double& fy) {
  const double length = std::sqrt(dx * dx + dy * dy);
  const double e = rest_length - length;
  if (std::fabs(e) < 1e-24) return false;
  if (e > 0 && mode == 1) return false;  // compressed, acts only when stretched
  if (e < 0 && mode == 2) return false;  // stretched, acts only when compressed
  double a = 0.0;
  if (length >= dir_eps) {
    a = std::asin(dy / length);
    if (dx < 0) a = kPi - a;
  }
  const double f = e * stiffness;
  fx = f * std::cos(a);
  fy = f * std::sin(a);
  return true;
}

}  // namespace

void add_hanging_springs(World& w, EngineScratch& sc, int i) {
  if (!sc.frame.may_name(sc.frame.named_by_th, i)) return;
  S_OBJ& o = w.s_obj_tab[i];
  OBJ_FORCE& rec = w.obj_force_tab[i];
  for (int k = 0; k < KIND_CAP && !w.th_names[k].IsEmpty(); ++k) {
    const TH_OBJ& s = w.th_tab[k];
    if (s.obj_index != i || !sc.frame.th[k]) continue;
    const double dx = clamp_far(o.x - s.hang_x), dy = clamp_far(o.y - s.hang_y);
    // The object's centre must lie outside its own radius around the anchor.
    if (!(std::sqrt(dx * dx + dy * dy) > o.r)) continue;
    double fx, fy;
    if (!spring_force(dx, dy, s.rest_length, s.stiffness, s.mode, 1e-24, fx, fy)) continue;
    o.fx += fx;
    o.fy += fy;
    rec.th_fx[k] = fx;
    rec.th_fy[k] = fy;
    engine_support::mark_entry(rec.th_set, k);
  }
}

void add_connecting_springs(World& w, EngineScratch& sc, int i) {
  if (!sc.frame.may_name(sc.frame.named_by_e_th, i)) return;
  S_OBJ& o = w.s_obj_tab[i];
  OBJ_FORCE& rec = w.obj_force_tab[i];
  for (int k = 0; k < KIND_CAP && !w.e_th_names[k].IsEmpty(); ++k) {
    const E_TH_OBJ& s = w.e_th_tab[k];
    const int a = sc.frame.e_th_a[k], b = sc.frame.e_th_b[k];
    if (a != i && b != i) continue;
    const int other = a == i ? b : a;
    if (other < 0 || !sc.frame.e_th[k]) continue;
    // Each end gets its force from the positions at the moment it is evaluated.
    const double dx = clamp_far(o.x - w.s_obj_tab[other].x);
    const double dy = clamp_far(o.y - w.s_obj_tab[other].y);
    double fx, fy;
    if (!spring_force(dx, dy, s.rest_length, s.stiffness, s.mode, 1e-18, fx, fy)) continue;
    o.fx += fx;
    o.fy += fy;
    rec.eth_fx[k] = fx;
    rec.eth_fy[k] = fy;
    engine_support::mark_entry(rec.eth_set, k);
  }
}

}  // namespace mechsim
