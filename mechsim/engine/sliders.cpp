// Sliders on plates and slopes: contact, friction, reaction on the support,
// ground friction, slider impacts and the rules that keep a slider on its
// support surface.
#include "mechsim/engine/sliders.h"
#include "mechsim/engine/engine_scratch.h"

#include <cmath>

#include "mechsim/engine/engine_support.h"
#include "mechsim/engine/kernel.h"

namespace mechsim {

using engine_support::kPi;

namespace {

// The support of slider i when it is a plate or a slope, else -1.
int support_of(World& w, const S_OBJ& o) {
  const int p = o.support;
  if (p < 0 || p >= S_OBJ_CAP) return -1;
  const int k = w.s_obj_tab[p].sub_kind;
  return k == SK_PLATE || k == SK_SLOPE ? p : -1;
}

double radians(double deg) { return deg * (1.0 / 180.0) * kPi; }

// Geometry of a slope: its incline angle and the lower corner the incline
// rises from (left slope: rises to the right; right slope: to the left).
struct SlopeGeometry {
  bool right;
  double th;  // incline angle, radians
  double corner_x, corner_y;
  double phi;  // direction of the incline going up: th or pi - th
};

SlopeGeometry slope_geometry(const S_OBJ& p, double px, double py) {
  SlopeGeometry g;
  g.right = p.slope_side == 1;
  g.th = radians(g.right ? p.slope_angle_right : p.slope_angle_left);
  g.corner_x = g.right ? px + 2.0 * p.length / 3.0 : px - 2.0 * p.length / 3.0;
  g.corner_y = py - p.height / 3.0;
  g.phi = g.right ? kPi - g.th : g.th;
  return g;
}

// Value of the separation test: positive when the slider moves away from
// the incline.
double separation(const S_OBJ& o, double support_vx, const SlopeGeometry& g) {
  const double rel = g.right ? o.vx - support_vx : support_vx - o.vx;
  return std::sin(g.th) * rel + std::cos(g.th) * o.vy;
}
double separation(const S_OBJ& o, const S_OBJ& p, const SlopeGeometry& g) { return separation(o, p.vx, g); }

// The contact window of a slider on a slope: its centre lies over the incline
// and within `band` (vertically) of the height the incline gives it.
bool in_slope_window(const S_OBJ& o, const S_OBJ& p, const SlopeGeometry& g, double band) {
  const double half_h = o.height / 2.0;
  double ys;
  if (g.right) {
    const double cx = o.x - half_h * std::sin(g.th);
    if (!(p.x - p.length / 3.0 <= cx && cx <= g.corner_x)) return false;
    ys = g.corner_y + std::tan(g.th) * (g.corner_x - o.x);
  } else {
    const double cx = o.x + half_h * std::sin(g.th);
    if (!(g.corner_x <= cx && cx <= g.corner_x + p.length)) return false;
    ys = g.corner_y + std::tan(g.th) * (o.x - g.corner_x);
  }
  const double yc = ys + half_h / std::cos(g.th);
  return yc - band <= o.y && o.y <= yc + band;
}

// Moves f towards zero by `limit` without changing its sign.
double hold_against(double f, double limit) {
  if (f > 0) return f - limit <= 0 ? 0.0 : f - limit;
  return f + limit >= 0 ? 0.0 : f + limit;
}

// True when the relative velocity rel would change sign to rel_after.
bool reverses(double rel, double rel_after) { return (rel > 0 && rel_after < 0) || (rel < 0 && rel_after > 0); }

void contact_on_plate(World& w, EngineScratch& sc, int i, int pi) {
  S_OBJ& o = w.s_obj_tab[i];
  S_OBJ& p = w.s_obj_tab[pi];
  OBJ_FORCE& rec = w.obj_force_tab[i];
  const bool fixed = o.fixed_on_support == 1;
  const double fx0 = o.fx, vx0 = o.vx;
  const double dt = w.step_dt;

  const double top = p.y + p.height / 2.0, bottom = o.y - o.height / 2.0;
  const bool in_window = p.x - p.length / 2.0 - 0.2 * o.length <= o.x && o.x <= p.x + p.length / 2.0 + 0.2 * o.length &&
                         top - 0.05 * o.height <= bottom && bottom <= top + 0.05 * o.height;
  if (!in_window) {
    if (!fixed) o.contact = -1;
    return;
  }
  if (!fixed && (o.vy > 1e-12 || o.fy > 0)) {
    o.contact = -1;
    return;
  }
  if (o.fy <= 0 && o.contact == -1 && !fixed) o.contact = 0;  // lands

  // The normal force is recorded for display, not applied: the position rule
  // keeps the slider on the plate.
  rec.plate_ny[pi] = -o.fy;
  engine_support::mark_entry(rec.plate_set, pi);
  rec.base_fy -= o.fy;
  const double limit = std::fabs(o.fy * p.mu_slider);
  if (fixed) {
    o.contact = 1;
    return;
  }
  const bool pulled = is_pulled_by_link(w, sc, i) != 0;
  const double rel = o.vx - p.vx;
  if (std::fabs(rel) < 1e-10 && p.mu_slider > 1e-10) {
    if (std::fabs(o.fx / o.m0) < 1e-10 && !pulled) {
      o.contact = 1;
      rec.fric_state = 1;
      rec.fric_x = 0;
      return;
    }
    if (w.run_state == 0 && !pulled) o.contact = 1;
    // Static friction against the applied force.
    const double held = hold_against(o.fx, limit);
    if (held == 0.0) {
      rec.fric_x = -o.fx;
      o.fx = 0;
      if (!pulled) o.contact = 1;
    } else {
      rec.fric_x = o.fx > 0 ? -limit : limit;
      o.fx = held;
    }
    rec.fric_state = 1;
    return;
  }
  // Sliding relative to the plate. When the force alone reverses the relative
  // motion within the step, no friction is applied in this evaluation.
  const double vt = vx0 + (o.fx / o.m) * dt;
  if (reverses(rel, vt - p.vx)) {
    rec.fric_state = 2;
    return;
  }
  const double f = o.vx > p.vx ? -limit : (o.vx < p.vx ? limit : 0.0);
  o.fx += f;
  rec.fric_x = f;
  rec.fric_y = 0;
  rec.fric_angle = 0;
  rec.fric_state = 1;
  // Kinetic friction about to stop the relative motion: the slider is taken
  // along by its plate instead.
  const double vla = vx0 + 8.0 * (o.fx / o.m) * dt;
  if (reverses(rel, vla - p.vx) && !pulled) {
    o.fx = fx0;
    o.contact = 1;
    rec.fric_state = 2;
  } else if (rel != 0) {
    o.contact = 0;
  }
}

void contact_on_slope(World& w, EngineScratch& sc, int i, int pi) {
  S_OBJ& o = w.s_obj_tab[i];
  S_OBJ& p = w.s_obj_tab[pi];
  OBJ_FORCE& rec = w.obj_force_tab[i];
  const SlopeGeometry g = slope_geometry(p, p.x, p.y);
  const double st = std::sin(g.th), ct = std::cos(g.th), tt = std::tan(g.th);
  const double fx0 = o.fx, fy0 = o.fy, vy0 = o.vy;
  const double dt = w.step_dt;

  if (!in_slope_window(o, p, g, 0.05 * o.height)) {
    o.contact = -1;
    return;
  }
  if (separation(o, p, g) > 1e-12) {
    o.contact = -1;
    return;
  }
  rec.fric_angle = g.phi;
  // Normal force, with the slope's own acceleration taken into account.
  double n;
  if (g.right) {
    const double fy_eff = fy0 - tt * p.ax_step * o.m;
    n = -st * fx0 - ct * fy_eff;
    rec.slope_nx[pi] = n * st;
  } else {
    const double fy_eff = fy0 + tt * p.ax_step * o.m;
    n = st * fx0 - ct * fy_eff;
    rec.slope_nx[pi] = -n * st;
  }
  rec.slope_ny[pi] = n * ct;
  engine_support::mark_entry(rec.slope_set, pi);
  rec.base_fx += rec.slope_nx[pi];
  rec.base_fy += rec.slope_ny[pi];
  if (n < 0) {  // pulled off the incline
    rec.base_fx -= rec.slope_nx[pi];
    rec.base_fy -= rec.slope_ny[pi];
    rec.slope_nx[pi] = 0;
    rec.slope_ny[pi] = 0;
    o.contact = -1;
    return;
  }
  if (n > 0) {
    const double band = (g.right ? o.height : o.length) * 0.05;
    if (in_slope_window(o, p, g, band) && o.contact == -1 && o.fixed_on_support != 1) o.contact = 0;
  }
  sc.support_normal[pi] = n;
  o.fx += g.right ? st * n : -st * n;
  o.fy += ct * n;
  sc.slope_tangent_fy[i] = o.fy;

  const bool pulled = is_pulled_by_link(w, sc, i) != 0;
  const double friction_limit = std::fabs(n * p.mu_slider);
  if (std::fabs(o.vy) < 1e-12 && st * friction_limit >= std::fabs(o.fy) && !pulled) {
    o.contact = 1;
    o.fx = fx0;
    o.fy = fy0;
    rec.fric_state = 2;
    return;
  }
  const double vyt = vy0 + (o.fy / o.m) * dt;
  if (reverses(o.vy, vyt)) {
    rec.fric_state = 2;
    return;
  }
  // Kinetic friction along the incline, against the motion.
  const double f = o.vy < 0 ? friction_limit : (o.vy > 0 ? -friction_limit : 0.0);
  sc.support_friction[pi] = -f;
  const double fric_x = g.right ? -ct * f : ct * f;
  o.fx += fric_x;
  o.fy += st * f;
  rec.fric_x = fric_x;
  rec.fric_y = st * f;
  rec.fric_angle = g.phi;
  rec.fric_state = 1;
  const double vyla = vy0 + 0.8 * (o.fy / o.m) * dt;
  if (reverses(o.vy, vyla) && !pulled) {
    o.fx = fx0;
    o.fy = fy0;
    o.contact = 1;
    rec.fric_state = 2;
  } else if (o.vy != 0) {
    o.contact = 0;
  }
}

bool rests_on(const S_OBJ& j, int p) { return j.sub_kind == SK_SLIDER && j.support == p; }

// Reaction of the sliders on plate p: the kinetic friction of the sliding
// ones, and the mass and force of the carried ones.
void plate_reaction(World& w, int pi) {
  S_OBJ& p = w.s_obj_tab[pi];
  double s = 0.0;
  for (int j = 0; j < S_OBJ_CAP; ++j) {
    const S_OBJ& sl = w.s_obj_tab[j];
    if (!rests_on(sl, pi)) continue;
    if (sl.contact == 0) {
      const double f = std::fabs(sl.fy * p.mu_slider);
      const double rel = sl.vx - p.vx;
      if (rel > 1e-10) s += f;
      else if (rel < -1e-10) s -= f;
    } else if (sl.contact == 1) {
      p.m += sl.m;
      if (sl.fixed_on_support == 1) p.fx += sl.fx;
      else p.fx -= w.obj_force_tab[j].fric_x;
    }
  }
  p.fx += s;
}

// Reaction of the first slider resting on slope p.
void slope_reaction(World& w, EngineScratch& sc, int pi) {
  S_OBJ& p = w.s_obj_tab[pi];
  const SlopeGeometry g = slope_geometry(p, p.x, p.y);
  const double st = std::sin(g.th), ct = std::cos(g.th);
  for (int j = 0; j < S_OBJ_CAP && w.s_obj_tab[j].sub_kind != SK_EMPTY; ++j) {
    const S_OBJ& sl = w.s_obj_tab[j];
    if (!rests_on(sl, pi) || (sl.contact != 0 && sl.contact != 1)) continue;
    if (sl.contact == 0) {
      const double n = sc.support_normal[pi], f = sc.support_friction[pi];
      if (g.right) {
        p.fx -= st * n;
        p.fy -= ct * n;
        p.fx -= ct * f;
        p.fy += st * f;
      } else {
        p.fx += st * n;
        p.fy -= ct * n;
        p.fx += ct * f;
        p.fy += st * f;
      }
    } else {
      p.m += sl.m;
      p.fx += sl.fx;
      p.fy += sl.fy;
    }
    return;
  }
}

// Mass of the group that moves with fixed slider j: its plate and every
// slider fixed on that plate.
double fixed_group_mass(World& w, int pi) {
  double m = w.s_obj_tab[pi].m0;
  for (int k = 0; k < S_OBJ_CAP; ++k) {
    const S_OBJ& o = w.s_obj_tab[k];
    if (rests_on(o, pi) && o.fixed_on_support == 1) m += o.m0;
  }
  return m;
}

}  // namespace

void slider_contact(World& w, EngineScratch& sc, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  switch (o.sub_kind) {
    case SK_SLIDER: {
      const int p = support_of(w, o);
      if (p < 0 || p == i) {
        o.contact = -1;  // no usable support: the slider flies free
        return;
      }
      if (w.s_obj_tab[p].sub_kind == SK_PLATE) contact_on_plate(w, sc, i, p);
      else contact_on_slope(w, sc, i, p);
      return;
    }
    case SK_PLATE: plate_reaction(w, i); return;
    case SK_SLOPE: slope_reaction(w, sc, i); return;
    default: return;
  }
}

void ground_friction(World& w, EngineScratch& sc, int i) {
  S_OBJ& p = w.s_obj_tab[i];
  if (p.sub_kind != SK_PLATE && p.sub_kind != SK_SLOPE) return;
  // A slope's sliders already pressed on it through slope_reaction; only a
  // plate adds the weight of its sliders here.
  double load = 0.0;
  if (p.sub_kind == SK_PLATE) {
    for (int j = 0; j < S_OBJ_CAP; ++j) {
      const S_OBJ& sl = w.s_obj_tab[j];
      if (rests_on(sl, i) && sl.contact != -1) load += sl.fy;
    }
  }
  const double n = p.fy + load;
  if (n > 0) return;  // lifted off the ground
  const double limit = std::fabs(n * p.mu_ground);
  if (std::fabs(p.vx) < 1e-20) {
    p.fx = hold_against(p.fx, limit);
    return;
  }
  if (p.vx > 0) p.fx -= limit;
  else p.fx += limit;
  if ((p.vx + (p.fx / p.m) * w.step_dt) * p.vx < -1e-100) {
    p.fx = 0;
    p.vx = 0;
    sc.halt_flag = 1;
  }
}

void slider_collision(World& w, int i) {
  S_OBJ& a = w.s_obj_tab[i];
  if (a.sub_kind != SK_SLIDER || a.fixed_on_support == 1) return;
  const int pi = support_of(w, a);
  if (pi < 0 || w.s_obj_tab[pi].sub_kind != SK_PLATE) return;
  for (int j = 0; j < S_OBJ_CAP && w.s_obj_tab[j].sub_kind != SK_EMPTY; ++j) {
    if (j == i) continue;
    S_OBJ& b = w.s_obj_tab[j];
    if (!rests_on(b, pi)) continue;
    const bool b_fixed = b.fixed_on_support == 1;
    const double ma = a.m0;
    const double mb = b_fixed ? fixed_group_mass(w, pi) : b.m0;
    const double d = b.x - a.x;
    const double touch = a.length / 2.0 + b.length / 2.0;
    if (!(touch > std::fabs(d) && std::fabs(d) > 1e-50)) continue;

    a.contact = 0;
    if (!b_fixed) b.contact = 0;
    const double n = d >= 0 ? 1.0 : -1.0;
    const double e = std::fabs((1.0 - a.loss) * (1.0 - b.loss));
    const double ua = a.vx * n, ub = b.vx * n;
    const double ub2 = (mb * ub + ma * ua + e * ma * (ua - ub)) / (ma + mb);
    const double ua2 = e * (ub - ua) + ub2;
    a.vx = a.vx_prev = ua2 * n;
    b.vx = b.vx_prev = ub2 * n;

    const double old_bx = b.x;
    b.x = a.x + touch * n;
    b.x += b.vx * w.step_dt;
    if (b_fixed) {
      // The fixed group moves as one body with the plate.
      S_OBJ& p = w.s_obj_tab[pi];
      const double shift = b.x - old_bx;
      p.vx = p.vx_prev = b.vx;
      p.x = b.x - b.fix_dx;
      for (int k = 0; k < S_OBJ_CAP; ++k) {
        S_OBJ& o = w.s_obj_tab[k];
        if (k != j && rests_on(o, pi) && o.fixed_on_support == 1) o.x += shift;
      }
    }
    return;
  }
}

void deal_mukuai_sudu(World& w, int i, int flag) {
  S_OBJ& o = w.s_obj_tab[i];
  if (o.sub_kind != SK_SLIDER) return;
  const int pi = support_of(w, o);
  if (pi < 0 || pi == i) return;
  const S_OBJ& p = w.s_obj_tab[pi];
  if (flag == 1 && o.contact == -1) return;
  if (p.sub_kind == SK_PLATE) {
    if (o.vy < 0) o.vy = 0;
    return;
  }
  const SlopeGeometry g = slope_geometry(p, p.x, p.y);
  const double s = separation(o, p, g);
  const double cp = std::cos(g.phi), sp = std::sin(g.phi);
  if (flag != 1) {
    if (s <= 1e-12) {
      const double l = cp * (o.vx0 - p.vx0) + sp * o.vy0;
      o.vx = cp * l + p.vx0;
      o.vy = sp * l;
    }
    return;
  }
  // Whether the slider leaves is judged against the slope as it moved at the
  // start of the sub-step: the slope moves after its sliders, and the speed
  // its own push from them gave it within the step is no leaving (judged
  // against its new speed, a slider on a free slope left the incline at
  // every step and met its friction in only one of the two force
  // evaluations). A slope that is pushed away faster than the slider can
  // follow takes the normal force to zero in the contact routine.
  const double leaving = separation(o, p.vx_prev, g);
  if (leaving <= 1e-12 || g.right) {
    // Only the component of the relative velocity along the incline remains.
    const double l = cp * (o.vx - p.vx) + sp * o.vy;
    o.vx = cp * l + p.vx;
    o.vy = sp * l;
  }
  if (leaving > 1e-12) o.contact = -1;  // the slider leaves the incline
}

void deal_mukuai_positoin(World& w, int i, int flag) {
  S_OBJ& o = w.s_obj_tab[i];
  if (o.sub_kind != SK_SLIDER) return;
  const int pi = support_of(w, o);
  if (pi < 0 || pi == i) return;
  const S_OBJ& p = w.s_obj_tab[pi];
  const double half_h = o.height / 2.0;

  if (flag == 1) {
    if (o.contact == -1) return;
    if (p.sub_kind == SK_PLATE) {
      o.y = p.y + p.height / 2.0 + half_h;
      return;
    }
    const SlopeGeometry g = slope_geometry(p, p.x, p.y);
    const double b = p.y - p.height / 3.0;
    const double tt = std::tan(g.th), lift = half_h / std::cos(g.th);
    const double deg = g.right ? p.slope_angle_right : p.slope_angle_left;
    // Steep inclines are followed in x so that a small y error does not
    // become a large x jump.
    if (deg < 45) {
      o.y = b + tt * (g.right ? g.corner_x - o.x : o.x - g.corner_x) + lift;
    } else if (g.right) {
      o.x = g.corner_x - (o.y - b - lift) / tt;
    } else {
      o.x = (o.y - b - lift) / tt + g.corner_x;
    }
    return;
  }

  // Preparing or editing: put the initial position on the support.
  const bool support_dragged = w.sel_kind == 1 && w.cur_index == pi;
  if (p.sub_kind == SK_PLATE) {
    o.y0 = p.height / 2.0 + p.y0 + half_h;
    if (support_dragged) o.x0 = p.x0 + o.fix_dx;
    else o.fix_dx = o.x0 - p.x0;
    if (o.x0 < p.x0 - p.length / 2.0) o.x0 = p.x0 - p.length / 2.0 + 0.02 * o.length;
    if (o.x0 > p.x0 + p.length / 2.0) o.x0 = p.x0 + p.length / 2.0 - 0.02 * o.length;
  } else {
    const SlopeGeometry g = slope_geometry(p, p.x0, p.y0);
    const double L = p.length, hs = half_h * std::sin(g.th);
    if (support_dragged) {
      o.x0 = p.x0 + o.fix_dx;
      o.y0 = p.y0 + o.fix_dy;
    } else {
      o.fix_dx = o.x0 - p.x0;
    }
    if (g.right) {
      if (p.x0 - L / 3.0 > o.x0 - hs) o.x0 = p.x0 - L / 3.0 + hs + 0.01 * o.length;
      if (o.x0 - hs > p.x0 + 2.0 * L / 3.0) o.x0 = p.x0 + 2.0 * L / 3.0 + hs - 0.01 * o.length;
    } else {
      if (p.x0 - 2.0 * L / 3.0 > o.x0 + hs) o.x0 = p.x0 - 2.0 * L / 3.0 - hs + 0.01 * o.length;
      if (o.x0 + hs > p.x0 + L / 3.0) o.x0 = p.x0 + L / 3.0 - hs - 0.01 * o.length;
    }
    const double rise = g.right ? g.corner_x - o.x0 : o.x0 - g.corner_x;
    o.y0 = p.y0 - p.height / 3.0 + std::tan(g.th) * rise + half_h / std::cos(g.th);
    o.fix_dy = o.y0 - p.y0;
  }
  o.x = o.x0;
  o.y = o.y0;
  screen_position(w, i);
}

}  // namespace mechsim
