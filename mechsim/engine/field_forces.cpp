// Forces of gravitation centres, point charges, uniform electric and magnetic
// fields and of the other moving objects, and the relativistic mass.
#include "mechsim/engine/field_forces.h"
#include "mechsim/engine/engine_scratch.h"

#include <cmath>

#include "mechsim/engine/engine_support.h"

namespace mechsim {

namespace {

// Adds a central force of magnitude f directed along (dx, dy) / dist.
void add_along(S_OBJ& o, double f, double dx, double dy, double dist) {
  o.fx += f * dx / dist;
  o.fy += f * dy / dist;
}

}  // namespace

void add_gravitation_centres(World& w, EngineScratch& sc, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  for (int k = 0; k < KIND_CAP && !w.m_names[k].IsEmpty(); ++k) {
    if (!sc.frame.m[k]) continue;
    const double dx = w.m_tab[k].cx - o.x, dy = w.m_tab[k].cy - o.y;
    const double dist = std::sqrt(dx * dx + dy * dy);
    if (dist < 1e-10) continue;
    add_along(o, w.const_G * o.m * w.m_tab[k].mass / (dist * dist), dx, dy, dist);
  }
}

void add_gravitation_objects(World& w, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  for (int j = 0; j < S_OBJ_CAP && w.s_obj_tab[j].sub_kind != SK_EMPTY; ++j) {
    if (j == i) continue;
    const S_OBJ& other = w.s_obj_tab[j];
    const double dx = other.x - o.x, dy = other.y - o.y;
    const double dist = std::sqrt(dx * dx + dy * dy);
    if (dist < 1e-10) continue;
    add_along(o, w.const_G * o.m * other.m / (dist * dist), dx, dy, dist);
  }
}

void add_point_charges(World& w, EngineScratch& sc, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  if (o.q == 0) return;  // an uncharged object feels no electric force
  for (int k = 0; k < KIND_CAP && !w.e_names[k].IsEmpty(); ++k) {
    if (!sc.frame.e[k]) continue;
    const double dx = w.e_tab[k].cx - o.x, dy = w.e_tab[k].cy - o.y;
    const double dist = std::sqrt(dx * dx + dy * dy);
    if (dist < 1e-20) continue;
    // Like charges repel: the force points away from the source.
    add_along(o, -w.const_k * o.q * w.e_tab[k].charge / (dist * dist) / w.coulomb_eps, dx, dy, dist);
  }
}

void add_coulomb_objects(World& w, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  if (o.q == 0) return;  // an uncharged object feels no electric force
  const double kq = -w.const_k * o.q;
  // An uncharged other object gives a term of zero when the factors and its
  // offset are finite and the permittivity is neither zero nor NaN; adding a
  // zero leaves a force that is neither zero nor NaN as it is, so the square
  // root and the divisions are not needed then. Most objects of a scene carry
  // no charge.
  const bool zero_terms_vanish = std::isfinite(kq) && w.coulomb_eps != 0 && !std::isnan(w.coulomb_eps);
  bool keeps = zero_terms_vanish && std::fabs(o.fx) > 0 && std::fabs(o.fy) > 0;
  for (int j = 0; j < S_OBJ_CAP && w.s_obj_tab[j].sub_kind != SK_EMPTY; ++j) {
    const S_OBJ& other = w.s_obj_tab[j];
    // Positions at the start of the sub-step, so that the order in which the
    // objects are advanced does not change the forces between them.
    const double dx = other.x_prev - o.x_prev, dy = other.y_prev - o.y_prev;
    if (keeps && other.q == 0 && std::isfinite(dx) && std::isfinite(dy)) continue;
    const double dist = std::sqrt(dx * dx + dy * dy);
    if (dist < 1e-20) continue;  // also drops the object itself
    add_along(o, kq * other.q / (dist * dist) / w.coulomb_eps, dx, dy, dist);
    keeps = zero_terms_vanish && std::fabs(o.fx) > 0 && std::fabs(o.fy) > 0;
  }
}

void add_uniform_e(World& w, EngineScratch& sc, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  for (int k = 0; k < KIND_CAP && !w.ea_names[k].IsEmpty(); ++k) {
    if (!sc.frame.ea[k]) continue;
    const EA_OBJ& f = w.ea_tab[k];
    if (f.left <= o.x && o.x <= f.right && f.bottom <= o.y && o.y <= f.top) {
      o.fx += std::cos(f.angle) * o.q * f.strength;
      o.fy += std::sin(f.angle) * o.q * f.strength;
    }
  }
}

namespace {

bool inside_b(const BA_OBJ& f, const S_OBJ& o) {
  const double mag = std::fabs(f.shape);
  if (mag < 5) return f.left <= o.x && o.x <= f.right && f.bottom <= o.y && o.y <= f.top;
  if (mag > 5) {
    const double cx = (f.left + f.right) / 2, cy = (f.bottom + f.top) / 2;
    return std::hypot(o.x - cx, o.y - cy) < (f.right - f.left) / 2;
  }
  return false;
}

}  // namespace

void add_uniform_b(World& w, EngineScratch& sc, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  // Outside every field the force below is a signed zero when the velocity
  // is finite, and it leaves a non-zero force as it is: the square root and
  // the divisions are not needed then.
  if (o.fx != 0 && o.fy != 0 && std::isfinite(o.vx) && std::isfinite(o.vy)) {
    bool any = false;
    for (int k = 0; k < KIND_CAP && !w.ba_names[k].IsEmpty() && !any; ++k)
      any = sc.frame.ba[k] && inside_b(w.ba_tab[k], o);
    if (!any) return;
  }
  const double v = std::sqrt(o.vx * o.vx + o.vy * o.vy);
  if (v < 1e-80) return;
  double s = 0.0;
  for (int k = 0; k < KIND_CAP && !w.ba_names[k].IsEmpty(); ++k) {
    if (!sc.frame.ba[k]) continue;
    const BA_OBJ& f = w.ba_tab[k];
    if (!inside_b(f, o)) continue;
    const double sign = f.shape > 0 ? 1.0 : (f.shape < 0 ? -1.0 : 0.0);
    s -= v * o.q * sign * f.strength;
  }
  // q v x B with B out of the screen for a positive shape.
  o.fx -= s * o.vy / v;
  o.fy += s * o.vx / v;
}

void apply_relativity(World& w, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  if (!(w.const_c > 0)) {
    o.m = o.m0;
    return;
  }
  // At or above the speed of light (or with a speed that is not a number) the
  // moving mass is taken at a speed just below c instead of becoming NaN.
  constexpr double kMaxBeta2 = 1.0 - 1e-12;
  double beta2 = (o.vx * o.vx + o.vy * o.vy) / (w.const_c * w.const_c);
  if (!(beta2 < kMaxBeta2)) beta2 = kMaxBeta2;
  o.m = o.m0 / std::sqrt(1.0 - beta2);
}

}  // namespace mechsim
