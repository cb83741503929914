// The integration sub-step: Heun's scheme over every moving object, with the
// constraints of links, tracks, supports and impacts between the updates.
#include "mechsim/engine/kernel.h"

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>

#include "mechsim/engine/collisions.h"
#include "mechsim/engine/damping.h"
#include "mechsim/engine/engine_scratch.h"
#include "mechsim/engine/engine_support.h"
#include "mechsim/engine/field_forces.h"
#include "mechsim/engine/frame_copy.h"
#include "mechsim/engine/link_forces.h"
#include "mechsim/engine/rods.h"
#include "mechsim/engine/sliders.h"
#include "mechsim/engine/springs.h"
#include "mechsim/engine/strings_ropes.h"
#include "mechsim/engine/track_arc.h"
#include "mechsim/engine/track_straight.h"
#include "mechsim/model/screen_mapping.h"

namespace mechsim {

using engine_support::is_body_or_slider;
using engine_support::kPi;

namespace {

bool occupied(World& w, int i) { return i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; }

void list_bodies(World& w, EngineScratch& sc) {
  sc.body_count = 0;
  sc.body_r_max = 0;
  for (int i = 0; occupied(w, i); ++i) {
    if (w.s_obj_tab[i].sub_kind != SK_BODY) continue;
    sc.body_objs[sc.body_count] = &w.s_obj_tab[i];
    sc.body_slots[sc.body_count++] = i;
    if (w.s_obj_tab[i].r > sc.body_r_max) sc.body_r_max = w.s_obj_tab[i].r;
  }
}

// Impacts of body i with the other bodies, in list order: a pair within
// r_max + o.r on both axes (no other body reaches farther: the sum rounds
// monotonically) is tested exactly. The list's length and records are read
// once: an impact moves and turns the two bodies, never the list.
void impact_scan(World& w, EngineScratch& sc, int i) {
  const S_OBJ& o = w.s_obj_tab[i];
  const double reach_max = sc.body_r_max + o.r;
  const double ox = o.x, oy = o.y, orad = o.r;
  const int count = sc.body_count;
  const S_OBJ* const* objs = sc.body_objs;
  for (int n = 0; n < count; ++n) {
    const S_OBJ& other = *objs[n];
    const double dx = other.x - ox;
    if (std::fabs(dx) > reach_max || &other == &o) continue;
    const double dy = other.y - oy;
    if (std::fabs(dy) > reach_max) continue;
    const double reach = other.r + orad;
    if (std::fabs(dx) <= reach && std::fabs(dy) <= reach && dx * dx + dy * dy <= reach * reach)
      collide_obj(w, i, sc.body_slots[n]);
  }
}

bool is_support(const S_OBJ& o) { return o.sub_kind == SK_PLATE || o.sub_kind == SK_SLOPE; }

// Zeroes the entries of a pair of per-kind arrays that the mask marks, and
// the mask.
template <std::size_t N>
void clear_marked(double (&x)[N], double (&y)[N], std::uint64_t& set) {
  for (std::uint64_t m = set; m != 0; m &= m - 1) {
    const int k = std::countr_zero(m);
    x[k] = y[k] = 0;
  }
  set = 0;
}

// Clears what one sub-step records afresh. The friction values and the link
// angles stay; fric_state says whether the friction values are current.
// Only the per-kind entries written since the last clear can be non-zero.
void clear_records(World& w, EngineScratch& sc, int i) {
  sc.support_normal[i] = sc.support_friction[i] = sc.slope_tangent_fy[i] = 0;
  OBJ_FORCE& f = w.obj_force_tab[i];
  clear_marked(f.th_fx, f.th_fy, f.th_set);
  clear_marked(f.eth_fx, f.eth_fy, f.eth_set);
  clear_marked(f.tb_nx, f.tb_ny, f.tb_set);
  clear_marked(f.ct_nx, f.ct_ny, f.ct_set);
  clear_marked(f.plate_nx, f.plate_ny, f.plate_set);
  clear_marked(f.slope_nx, f.slope_ny, f.slope_set);
  f.base_fx = f.base_fy = 0;
  f.elec_fx = f.elec_fy = 0;
  f.lorentz_fx = f.lorentz_fy = 0;
  f.fric_state = 0;
  f.link_a_fx = f.link_a_fy = 0;
  f.link_a_used = 0;
  f.link_b_fx = f.link_b_fy = 0;
  f.link_b_used = 0;
}

// Processing order: bodies and free sliders, then sliders fixed on their
// support, then plates and slopes (so that a support sees its sliders'
// forces of this sub-step).
int build_order(World& w, int order[S_OBJ_CAP]) {
  int n = 0;
  for (int i = 0; occupied(w, i); ++i) {
    const S_OBJ& o = w.s_obj_tab[i];
    if (!is_support(o) && !(o.sub_kind == SK_SLIDER && o.fixed_on_support == 1)) order[n++] = i;
  }
  for (int i = 0; occupied(w, i); ++i)
    if (w.s_obj_tab[i].sub_kind == SK_SLIDER && w.s_obj_tab[i].fixed_on_support == 1) order[n++] = i;
  for (int i = 0; occupied(w, i); ++i)
    if (is_support(w.s_obj_tab[i])) order[n++] = i;
  return n;
}

// One force evaluation of object i at its present state; `record` keeps the
// electric and magnetic parts for display (first evaluation only).
void evaluate_forces(World& w, EngineScratch& sc, int i, bool record) {
  S_OBJ& o = w.s_obj_tab[i];
  OBJ_FORCE& f = w.obj_force_tab[i];
  o.m = o.m0;
  o.fx = o.fx_ext;
  o.fy = o.fy_ext;
  if (w.use_gravity) o.fy -= o.m * w.const_g;
  f.base_fx = o.fx;
  f.base_fy = o.fy;

  if (is_body_or_slider(o)) {
    if (w.has_m) add_gravitation_centres(w, sc, i);
    if (w.use_gravitation) add_gravitation_objects(w, i);
    double px = o.fx, py = o.fy;
    if (w.has_e) add_point_charges(w, sc, i);
    if (w.has_ea) add_uniform_e(w, sc, i);
    if (w.use_coulomb) add_coulomb_objects(w, i);
    if (record) {
      f.elec_fx = o.fx - px;
      f.elec_fy = o.fy - py;
    }
    px = o.fx;
    py = o.fy;
    if (w.has_ba) add_uniform_b(w, sc, i);
    if (record) {
      f.lorentz_fx = o.fx - px;
      f.lorentz_fy = o.fy - py;
    }
    if (w.has_e_th) add_connecting_springs(w, sc, i);
    if (w.has_th) add_hanging_springs(w, sc, i);
    if (w.has_z) add_damping(w, sc, i);
    f.base_fx = o.fx;
    f.base_fy = o.fy;
    if (o.sub_kind == SK_BODY) {
      if (w.has_ct) {
        find_CT_contact(w, sc, i);
        CT_force(w, sc, i);
      }
      find_TB_contact(w, sc, i);
      TB_force(w, sc, i);
    }
    if (w.use_relativity) apply_relativity(w, i);
  }
  if (o.sub_kind != SK_BODY) {
    slider_contact(w, sc, i);
    ground_friction(w, sc, i);
  }
}

// Bodies rolling on a track advance with x += v dt: the trapezoidal rule
// would cut the corner of the track. The contact scratch values describe the body
// last evaluated, so they are read for bodies only.
bool on_track_now(World& w, EngineScratch& sc, const S_OBJ& o) {
  return o.sub_kind == SK_BODY && ((sc.on_arc == 1 && w.has_ct == 1) || (sc.track_contact_kind == 1 && w.has_tb == 1));
}

void constrain_velocity_links(World& w, EngineScratch& sc, int i) {
  if (w.has_sh) sh_constrain_v(w, sc, i);
  if (w.has_gan) gan_constrain_v(w, sc, i);
}

void constrain_velocity_tracks(World& w, EngineScratch& sc, int i) {
  if (w.has_ct) CT_constrain_v(w, sc, i);
  TB_constrain_v(w, sc, i);
}

void bounce_tracks(World& w, EngineScratch& sc, int i) {
  TB_bounce(w, sc, i);
  TB_bounce_advance(w, sc, i);
}

// A body tied by a connecting rope to another moving body.
bool roped_to_body(World& w, EngineScratch& sc, int i) {
  for (int k = 0; k < KIND_CAP && static_cast<int>(w.e_sh_tab[k].active) != 0; ++k) {
    const int a = sc.frame.e_sh_a[k], b = sc.frame.e_sh_b[k];
    if (a < 0 || b < 0) continue;
    const int other = a == i ? b : (b == i ? a : -1);
    if (other >= 0 && other != i && w.s_obj_tab[other].sub_kind == SK_BODY) return true;
  }
  return false;
}

void constrain_rope_positions(World& w, EngineScratch& sc, int i) {
  const S_OBJ& o = w.s_obj_tab[i];
  if (sc.rope_taut == 0) {
    e_sh_constrain_xy(w, sc, i);
    return;
  }
  const bool body = o.sub_kind == SK_BODY;
  if (!(body && roped_to_body(w, sc, i))) e_sh_constrain_xy_taut(w, sc, i);
  // A body held by a track gets the taut correction (again), since its
  // partner is not allowed to move it.
  if (body && (on_TB(w, sc, i) != 0 || on_CT(w, sc, i) != 0)) e_sh_constrain_xy_taut(w, sc, i);
}

double slope_angle_radians(const S_OBJ& slope) {
  const double deg = slope.slope_side == 1 ? slope.slope_angle_right : slope.slope_angle_left;
  return deg * (1.0 / 180.0) * kPi;
}

// A slider carried by its plate or slope moves with it; it starts sliding
// once the static friction can no longer hold it.
void carry_slider(World& w, EngineScratch& sc, int i, double dt) {
  S_OBJ& o = w.s_obj_tab[i];
  const int p = o.support;
  if (p < 0 || p >= S_OBJ_CAP || p == i || !is_support(w.s_obj_tab[p])) return;
  const S_OBJ& sup = w.s_obj_tab[p];
  OBJ_FORCE& f = w.obj_force_tab[i];
  o.ax = sup.ax;
  o.ay = sup.ay;
  o.vx = sup.vx;
  o.vy = sup.vy;
  o.vx_prev = sup.vx_prev;
  o.vy_prev = sup.vy_prev;
  o.x = o.x_prev + (o.vx_prev + o.vx) * dt * 0.5;
  o.y = o.y_prev + (o.vy_prev + o.vy) * dt * 0.5;
  if (sup.sub_kind == SK_PLATE) {
    const bool fixed = o.fixed_on_support == 1;
    if (fixed) {
      o.x = sup.x + o.fix_dx;
      o.y = sup.y + o.fix_dy;
    }
    screen_position(w, i);
    if (fixed) return;
    // The plate's static friction must make up the difference between the
    // force that moves the slider with the plate and the other forces on it
    // (fx less the friction the contact routine took off). It holds while
    // that difference is within the limit, in either direction; a one-sided
    // test would keep a slider carried however hard it is pushed.
    const double need = o.ax * o.m;
    const double limit = std::fabs(o.fy * sup.mu_slider);
    const double applied = o.fx - f.fric_x;
    const bool holds = std::fabs(need - applied) <= limit;
    if (holds) f.fric_state = 2;
    else o.contact = 0;
    return;
  }
  screen_position(w, i);
  const double limit = std::fabs(std::sin(slope_angle_radians(sup)) * sc.support_normal[p] * sup.mu_slider);
  if (std::fabs(sc.slope_tangent_fy[i]) > limit) o.contact = 0;
  else f.fric_state = 2;
}

// Advances object i by one step (the per-object part of the sub-step).
void advance_object(World& w, EngineScratch& sc, int i, double dt) {
  S_OBJ& o = w.s_obj_tab[i];
  const bool body = o.sub_kind == SK_BODY;
  const bool body_or_slider = is_body_or_slider(o);
  const bool support = is_support(o);

  sc.halt_flag = 0;
  bool halted = false;
  const double x0 = o.x, y0 = o.y, vx0 = o.vx, vy0 = o.vy;

  // First force evaluation and trial velocity.
  evaluate_forces(w, sc, i, true);
  o.ax = o.fx / o.m;
  o.ay = o.fy / o.m;
  o.vx += o.ax * dt;
  o.vy += o.ay * dt;
  if (sc.halt_flag == 1) {
    o.vx = o.vy = 0;
    halted = true;
  }
  if (body_or_slider) constrain_velocity_links(w, sc, i);
  if (body) constrain_velocity_tracks(w, sc, i);
  if (support) o.vy = 0;

  // A carried slider keeps this velocity: it moves with its support.
  const bool carried = o.sub_kind == SK_SLIDER && o.contact == 1;
  if (!carried) {
    deal_mukuai_sudu(w, i, 1);
    if (on_track_now(w, sc, o)) {
      o.x += o.vx * dt;
      o.y += o.vy * dt;
    } else {
      o.x += (o.vx_prev + o.vx) * dt / 2;
      o.y += (o.vy_prev + o.vy) * dt / 2;
    }
    if (body_or_slider) {
      if (w.has_sh) sh_constrain_xy(w, sc, i);
      if (w.has_gan) gan_constrain_xy(w, sc, i);
    }
    if (body) {
      bounce_tracks(w, sc, i);
      if (w.has_ct) {
        CT_bounce(w, sc, i);
        CT_constrain_xy(w, sc, i);
      }
    }
    const double a1x = o.ax, a1y = o.ay;

    // Second force evaluation at the trial state (at the initial state for
    // the preview).
    o.m = o.m0;
    if (w.run_state == 0) {
      o.x = o.x0;
      o.y = o.y0;
      o.vx = o.vx0;
      o.vy = o.vy0;
    }
    evaluate_forces(w, sc, i, false);
    const double a2x = o.fx / o.m, a2y = o.fy / o.m;

    // Heun: the mean of the two accelerations from the saved state.
    o.x = x0;
    o.y = y0;
    o.vx = vx0;
    o.vy = vy0;
    o.ax = (a1x + a2x) * 0.5;
    o.ay = (a1y + a2y) * 0.5;
    o.vx += o.ax * dt;
    o.vy += o.ay * dt;
    if (sc.halt_flag == 1 || halted) o.vx = o.vy = 0;
  }

  // Velocity constraints and impacts.
  if (body_or_slider) {
    constrain_velocity_links(w, sc, i);
    if (w.has_e_sh) e_sh_constrain_v(w, sc, i);
    if (w.has_e_gan) e_gan_constrain_v(w, sc, i);
    if (w.use_collision) slider_collision(w, i);
  }
  if (body) {
    ding_zi_bounce(w, i);
    if (w.use_collision) impact_scan(w, sc, i);
    constrain_velocity_tracks(w, sc, i);
  }
  if (support) o.vy = 0;
  deal_mukuai_sudu(w, i, 1);

  // Position.
  if (on_track_now(w, sc, o) || sc.halt_flag == 1 || halted) {
    o.x += o.vx * dt;
    o.y += o.vy * dt;
  } else {
    o.x += (o.vx_prev + o.vx) * dt * 0.5;
    o.y += (o.vy_prev + o.vy) * dt * 0.5;
  }

  // Position constraints.
  if (body_or_slider) {
    if (w.has_sh) sh_constrain_xy(w, sc, i);
    if (w.has_gan) gan_constrain_xy(w, sc, i);
    if (w.has_e_sh) constrain_rope_positions(w, sc, i);
    if (w.has_e_gan) e_gan_constrain_xy(w, sc, i);
  }
  if (body) {
    bounce_tracks(w, sc, i);
    TB_constrain_xy(w, sc, i);
    if (w.has_ct) {
      CT_bounce(w, sc, i);
      CT_constrain_xy(w, sc, i);
    }
  }

  o.ax = (o.vx - vx0) / dt;
  o.ay = (o.vy - vy0) / dt;
  if (w.run_state == 1) screen_position(w, i);
}

}  // namespace

bool screen_position(World& w, int slot) {
  S_OBJ& o = w.s_obj_tab[slot];
  const double sx = screen_px(w, o.x);
  const double sy = screen_py(w, o.y);
  // Converting a value outside int (or not a number) is undefined; the
  // object is shown at the corner instead, and the frame loop's range test
  // stops the run.
  const bool ok = std::isfinite(sx) && std::isfinite(sy) && std::fabs(sx) < INT_MAX && std::fabs(sy) < INT_MAX;
  o.sx = ok ? static_cast<int>(sx) : 0;
  o.sy = ok ? static_cast<int>(sy) : 0;
  return ok;
}

void kernel(World& w) {
  EngineScratch sc(w);
  kernel(w, sc);
}

void kernel(World& w, EngineScratch& sc) {
  w.step_dt = w.time_step;
  const double dt = w.step_dt;

  for (int i = 0; occupied(w, i); ++i) clear_records(w, sc, i);
  list_bodies(w, sc);

  int order[S_OBJ_CAP];
  const int n = build_order(w, order);

  // Strings wind on or unwind nails before any object moves, and their angle
  // tables then describe the start of this sub-step.
  for (int k = 0; k < KIND_CAP && static_cast<int>(w.sh_tab[k].active) != 0; ++k) sh_wrap_nails(w, k);
  for (int k = 0; k < KIND_CAP && static_cast<int>(w.sh_tab[k].active) != 0; ++k) sh_path_angles(w, k, 1);

  for (int n_i = 0; n_i < n; ++n_i) advance_object(w, sc, order[n_i], dt);

  for (int i = 0; i < S_OBJ_CAP; ++i) {
    if (w.s_obj_tab[i].sub_kind != SK_SLIDER || w.s_obj_tab[i].contact == -1) continue;
    deal_mukuai_sudu(w, i, 1);
    deal_mukuai_positoin(w, i, 1);
    if (w.run_state == 1) screen_position(w, i);
  }

  for (int i = 0; occupied(w, i); ++i) {
    S_OBJ& o = w.s_obj_tab[i];
    o.ax = (o.vx - o.vx_prev) / dt;
    o.ay = (o.vy - o.vy_prev) / dt;
  }

  ji_suan_jing_ding(w, sc);

  if (w.run_state == 0) return;

  for (int i = 0; occupied(w, i); ++i)
    if (w.s_obj_tab[i].sub_kind == SK_SLIDER && w.s_obj_tab[i].contact == 1) carry_slider(w, sc, i, dt);

  for (int i = 0; occupied(w, i); ++i) {
    S_OBJ& o = w.s_obj_tab[i];
    if (o.enable != 0) continue;
    o.x = o.x0;
    o.y = o.y0;
    o.vx = o.vx0;
    o.vy = o.vy0;
    o.ax = o.ay = 0;
  }
}

}  // namespace mechsim
