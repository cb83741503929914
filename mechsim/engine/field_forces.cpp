// Forces of gravitation centres, point charges, uniform electric and magnetic
// fields and of the other moving objects, and the relativistic mass.
#include "mechsim/engine/field_forces.h"

#include <cmath>

#include "mechsim/engine/engine_support.h"

using engine_support::entry_enabled;

namespace {

// Adds a central force of magnitude f directed along (dx, dy) / dist.
void add_along(S_OBJ& o, double f, double dx, double dy, double dist) {
  o.fx += f * dx / dist;
  o.fy += f * dy / dist;
}

}  // namespace

void add_gravitation_centres(int i) {
  S_OBJ& o = s_obj_tab[i];
  for (int k = 0; k < KIND_CAP && !m_names[k].IsEmpty(); ++k) {
    if (!entry_enabled(enabled_cache.m, m_names, k)) continue;
    const double dx = m_tab[k].cx - o.x, dy = m_tab[k].cy - o.y;
    const double dist = std::sqrt(dx * dx + dy * dy);
    if (dist < 1e-10) continue;
    add_along(o, const_G * o.m * m_tab[k].mass / (dist * dist), dx, dy, dist);
  }
}

void add_gravitation_objects(int i) {
  S_OBJ& o = s_obj_tab[i];
  for (int j = 0; j < S_OBJ_CAP && s_obj_tab[j].sub_kind != SK_EMPTY; ++j) {
    if (j == i) continue;
    const S_OBJ& other = s_obj_tab[j];
    const double dx = other.x - o.x, dy = other.y - o.y;
    const double dist = std::sqrt(dx * dx + dy * dy);
    if (dist < 1e-10) continue;
    add_along(o, const_G * o.m * other.m / (dist * dist), dx, dy, dist);
  }
}

void add_point_charges(int i) {
  S_OBJ& o = s_obj_tab[i];
  if (o.q == 0) return;  // an uncharged object feels no electric force
  for (int k = 0; k < KIND_CAP && !e_names[k].IsEmpty(); ++k) {
    if (!entry_enabled(enabled_cache.e, e_names, k)) continue;
    const double dx = e_tab[k].cx - o.x, dy = e_tab[k].cy - o.y;
    const double dist = std::sqrt(dx * dx + dy * dy);
    if (dist < 1e-20) continue;
    // Like charges repel: the force points away from the source.
    add_along(o, -const_k * o.q * e_tab[k].charge / (dist * dist) / coulomb_eps, dx, dy, dist);
  }
}

void add_coulomb_objects(int i) {
  S_OBJ& o = s_obj_tab[i];
  if (o.q == 0) return;  // an uncharged object feels no electric force
  for (int j = 0; j < S_OBJ_CAP && s_obj_tab[j].sub_kind != SK_EMPTY; ++j) {
    const S_OBJ& other = s_obj_tab[j];
    // Positions at the start of the sub-step, so that the order in which the
    // objects are advanced does not change the forces between them.
    const double dx = other.x_prev - o.x_prev, dy = other.y_prev - o.y_prev;
    const double dist = std::sqrt(dx * dx + dy * dy);
    if (dist < 1e-20) continue;  // also drops the object itself
    add_along(o, -const_k * o.q * other.q / (dist * dist) / coulomb_eps, dx, dy, dist);
  }
}

void add_uniform_e(int i) {
  S_OBJ& o = s_obj_tab[i];
  for (int k = 0; k < KIND_CAP && !ea_names[k].IsEmpty(); ++k) {
    if (!entry_enabled(enabled_cache.ea, ea_names, k)) continue;
    const EA_OBJ& f = ea_tab[k];
    if (f.left <= o.x && o.x <= f.right && f.bottom <= o.y && o.y <= f.top) {
      o.fx += std::cos(f.angle) * o.q * f.strength;
      o.fy += std::sin(f.angle) * o.q * f.strength;
    }
  }
}

void add_uniform_b(int i) {
  S_OBJ& o = s_obj_tab[i];
  const double v = std::sqrt(o.vx * o.vx + o.vy * o.vy);
  if (v < 1e-80) return;
  double s = 0.0;
  for (int k = 0; k < KIND_CAP && !ba_names[k].IsEmpty(); ++k) {
    if (!entry_enabled(enabled_cache.ba, ba_names, k)) continue;
    const BA_OBJ& f = ba_tab[k];
    const double mag = std::fabs(f.shape);
    bool inside = false;
    if (mag < 5) {
      inside = f.left <= o.x && o.x <= f.right && f.bottom <= o.y && o.y <= f.top;
    } else if (mag > 5) {
      const double cx = (f.left + f.right) / 2, cy = (f.bottom + f.top) / 2;
      inside = std::hypot(o.x - cx, o.y - cy) < (f.right - f.left) / 2;
    }
    if (!inside) continue;
    const double sign = f.shape > 0 ? 1.0 : (f.shape < 0 ? -1.0 : 0.0);
    s -= v * o.q * sign * f.strength;
  }
  // q v x B with B out of the screen for a positive shape.
  o.fx -= s * o.vy / v;
  o.fy += s * o.vx / v;
}

void apply_relativity(int i) {
  S_OBJ& o = s_obj_tab[i];
  if (!(const_c > 0)) {
    o.m = o.m0;
    return;
  }
  // At or above the speed of light (or with a speed that is not a number) the
  // moving mass is taken at a speed just below c instead of becoming NaN.
  constexpr double kMaxBeta2 = 1.0 - 1e-12;
  double beta2 = (o.vx * o.vx + o.vy * o.vy) / (const_c * const_c);
  if (!(beta2 < kMaxBeta2)) beta2 = kMaxBeta2;
  o.m = o.m0 / std::sqrt(1.0 - beta2);
}
