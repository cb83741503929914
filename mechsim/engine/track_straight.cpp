#include "mechsim/engine/track_straight.h"
#include "mechsim/engine/engine_scratch.h"

#include <algorithm>
#include <cmath>

#include "mechsim/engine/contact_queries.h"
#include "mechsim/engine/engine_support.h"
#include "mechsim/engine/frame_copy.h"
#include "mechsim/engine/track_geometry_p.h"
#include "mechsim/model/world.h"

namespace mechsim {

using track_detail::bounce_off_surface;
using track_detail::line_foot;
using track_detail::towards_zero;

namespace {

// Forms the line (and its trig) of an edge whose end points are in seg.
void form_edge_line(TrackSegment& seg) {
  form_line(seg);
  fill_trig(seg);
}

// Position n of slot p in the sub-step's list of plates and slopes, or -1.
int edge_list_index(EngineScratch& sc, int p) {
  for (int n = 0; n < sc.frame.edge_count; ++n)
    if (sc.frame.edge_slots[n] == p) return n;
  return -1;
}

// The contact line or edge of the current contact, if any, with its trig.
bool contact_segment(World& w, EngineScratch& sc, TrackSegment& seg) {
  if (sc.track_contact_kind == 1) {
    const int k = sc.track_contact_index;
    if (!tb_in_use(w, k)) return false;
    if (k < sc.frame.tb_used) {
      seg = sc.frame.tb_seg[k];
    } else {
      seg = tb_segment(w, k);
      fill_trig(seg);
    }
    return true;
  }
  if (sc.track_contact_kind == 3 || sc.track_contact_kind == 4) {
    const int p = sc.track_contact_index;
    const int n = edge_list_index(sc, p);
    if (n < 0) {
      if (!edge_points(w, p, seg)) return false;
      form_edge_line(seg);
      return true;
    }
    if (!listed_edge_points(sc.frame, n, w.s_obj_tab[p], seg)) return false;
    form_edge_line(seg);
    return true;
  }
  return false;
}

// Plates and slopes whose edges body i touches, in slot order: list entry n,
// with the end points from the frame's parts of its size. The box part of the
// test comes first, so the line is formed only for edges nearby. seg is the caller's:
// a visit sets every part of it that it reads or hands on.
template <class F>
inline void visit_listed_edge(World& w, FrameCopy& c, int i, int n, F& f, TrackSegment& seg) {
  const int p = c.edge_slots[n];
  if (p == i) return;
  if (!listed_edge_points(c, n, w.s_obj_tab[p], seg)) return;
  const S_OBJ& o = w.s_obj_tab[i];
  if (!touches_segment_box(o.x, o.y, o.r, seg)) return;
  form_edge_line(seg);
  if (reaches_line(line_distance(seg.line, o.x, o.y), o.r)) f(p, seg);
}

template <class F>
void for_each_touched_edge(World& w, EngineScratch& sc, int i, F f) {
  FrameCopy& c = sc.frame;
  TrackSegment seg;
  for (int n = 0; n < c.edge_count; ++n) visit_listed_edge(w, c, i, n, f, seg);
}

// Calls f(k, segment) for every enabled straight track in use, in table
// order, until f returns true, from the frame copy.
template <class F>
void for_each_enabled_track(EngineScratch& sc, F f) {
  for (int k = 0; k < sc.frame.tb_used; ++k)
    if (sc.frame.tb[k] && f(k, sc.frame.tb_seg[k])) return;
}

// Calls f(k, segment) for every enabled straight track in use that body o
// touches, in table order, until f returns true. f may move the body; a body
// that touches none at the start touches none later either, since it is not
// moved.
template <class F>
void for_each_touched_track(EngineScratch& sc, const S_OBJ& o, F f) {
  if (!sc.frame.may_touch_tracks(o.x, o.y, o.r)) return;
  for_each_enabled_track(
      sc, [&](int k, const TrackSegment& seg) { return touches_segment(o.x, o.y, o.r, seg) && f(k, seg); });
}

bool is_contact(EngineScratch& sc, int kind, int index) {
  return sc.track_contact_kind == kind && sc.track_contact_index == index;
}

// Impact of the body with one touched segment: the normal part of this step's
// motion is undone and the normal velocity reflected, scaled by e.
void bounce_off(World& w, S_OBJ& o, const TrackSegment& seg) {
  const double dt = w.step_dt;
  const double e = 1 - o.loss;
  const double a = seg.line.angle;
  if (line_is_horizontal(a)) {
    o.y -= o.vy * dt;
    o.vy = -e * o.vy_prev;
  } else if (line_is_vertical(a)) {
    o.x -= o.vx * dt;
    o.vx = -e * o.vx_prev;
  } else {
    bounce_off_surface(o, -seg.sin_a, seg.cos_a, e, dt);
  }
}

void advance_off(World& w, S_OBJ& o, const TrackSegment& seg) {
  const double dt = w.step_dt;
  const double a = seg.line.angle;
  if (line_is_horizontal(a)) {
    o.y += o.vy * dt;
  } else if (line_is_vertical(a)) {
    o.x += o.vx * dt;
  } else {
    const double nx = -seg.sin_a, ny = seg.cos_a;
    const double vn = o.vx * nx + o.vy * ny;
    o.x += vn * dt * nx;
    o.y += vn * dt * ny;
  }
}

}  // namespace

void find_TB_contact(World& w, EngineScratch& sc, int i) {
  sc.track_contact_kind = 0;
  const S_OBJ& o = w.s_obj_tab[i];
  for_each_touched_track(sc, o, [&](int k, const TrackSegment&) {
    sc.track_contact_kind = 1;
    sc.track_contact_index = k;
    return true;
  });
  if (sc.track_contact_kind != 0) return;
  for_each_touched_edge(w, sc, i, [&](int p, const TrackSegment&) {
    if (sc.track_contact_kind != 0) return;
    sc.track_contact_kind = w.s_obj_tab[p].sub_kind;
    sc.track_contact_index = p;
  });
}

void TB_force(World& w, EngineScratch& sc, int i) {
  if (sc.track_contact_kind != 1 || !tb_in_use(w, sc.track_contact_index)) return;
  const int k = sc.track_contact_index;
  const TB_OBJ& tr = w.tb_tab[k];
  S_OBJ& o = w.s_obj_tab[i];
  OBJ_FORCE& f = w.obj_force_tab[i];
  const double dt = w.step_dt;

  if (line_is_horizontal(tr.angle)) {
    if (leaving_horizontal(o.y, o.r, o.vy, tr.y1)) return;
    f.tb_ny[k] = -o.fy;
    engine_support::mark_entry(f.tb_set, k);
    f.base_fy += -o.fy;
    const double fn = std::fabs(o.fy * tr.mu), fs = std::fabs(o.fy * tr.mu_static);
    f.fric_x = o.vx > 0 ? -fn : (o.vx < 0 ? fn : 0.0);
    f.fric_y = 0;
    f.fric_state = 1;
    if (std::fabs(o.vx) < 1e-10) {
      f.fric_state = 2;
      o.fx = towards_zero(o.fx, std::max(fn, fs));
      return;
    }
    if (o.vx > 0) o.fx -= fn;
    if (o.vx < 0) o.fx += fn;
    if (o.vx * (o.vx + o.fx / o.m * dt) < -1e-100 && tr.mu > 1e-10 && is_pulled_by_link(w, sc, i) == 0) {
      o.fx = 0;
      o.vx = 0;
      sc.halt_flag = 1;
      f.fric_state = 2;
    }
    return;
  }

  if (line_is_vertical(tr.angle)) {
    if (leaving_vertical(o.x, o.r, o.vx, tr.x1)) return;
    f.tb_nx[k] = -o.fx;
    engine_support::mark_entry(f.tb_set, k);
    f.base_fx += -o.fx;
    const double fn = std::fabs(o.fx * tr.mu), fs = std::fabs(o.fx * tr.mu_static);
    f.fric_y = o.vy > 0 ? -fn : (o.vy < 0 ? fn : 0.0);
    f.fric_x = 0;
    f.fric_state = 1;
    if (std::fabs(o.vy) < 1e-10) {
      f.fric_state = 2;
      o.fy = towards_zero(o.fy, std::max(fn, fs));
      return;
    }
    if (o.vy > 0) o.fy -= fn;
    if (o.vy < 0) o.fy += fn;
    if (o.vy * (o.vy + o.fy / o.m * dt) < -1e-100 && tr.mu > 1e-10 && is_pulled_by_link(w, sc, i) == 0) {
      o.fy = 0;
      o.vy = 0;
      sc.halt_flag = 1;
      f.fric_state = 2;
    }
    return;
  }

  double c, s;
  if (k < sc.frame.tb_used) {
    c = sc.frame.tb_seg[k].cos_a;
    s = sc.frame.tb_seg[k].sin_a;
  } else {
    c = std::cos(tr.angle);
    s = std::sin(tr.angle);
  }
  const double nx = -s, ny = c;
  const double fx0 = o.fx, fy0 = o.fy;
  const double vt = o.vx * c + o.vy * s;
  const double Ft = fx0 * c + fy0 * s;
  const double Fn = fx0 * nx + fy0 * ny;
  f.tb_nx[k] = -Fn * nx;
  f.tb_ny[k] = -Fn * ny;
  engine_support::mark_entry(f.tb_set, k);
  f.base_fx += -Fn * nx;
  f.base_fy += -Fn * ny;
  const double fn = std::fabs(Fn * tr.mu), fs = std::fabs(Fn * tr.mu_static);
  const double fcx = std::fabs(fn * c), fcy = std::fabs(fn * s);
  f.fric_x = o.vx > 1e-10 ? -fcx : (o.vx < -1e-10 ? fcx : 0.0);
  f.fric_y = o.vy > 1e-10 ? -fcy : (o.vy < -1e-10 ? fcy : 0.0);
  f.fric_state = 1;
  if (std::fabs(vt) < 1e-10) {
    f.fric_state = 2;
    const double Ft2 = towards_zero(Ft, std::max(fn, fs));
    o.fx -= (Ft - Ft2) * c;
    o.fy -= (Ft - Ft2) * s;
    return;
  }
  if (o.vx > 0) o.fx -= fcx;
  if (o.vx < 0) o.fx += fcx;
  if (o.vy > 0) o.fy -= fcy;
  if (o.vy < 0) o.fy += fcy;
  const double Ft_new = o.fx * c + o.fy * s;
  if (vt * (vt + Ft_new / o.m * dt) < -1e-100 && tr.mu > 1e-10 && is_pulled_by_link(w, sc, i) == 0) {
    o.fx = fx0 - Ft * c;
    o.fy = fy0 - Ft * s;
    o.vx = 0;
    o.vy = 0;
    sc.halt_flag = 1;
    f.fric_state = 2;
  }
}

void TB_constrain_v(World& w, EngineScratch& sc, int i) {
  TrackSegment seg;
  if (!contact_segment(w, sc, seg)) return;
  S_OBJ& o = w.s_obj_tab[i];
  const double a = seg.line.angle;
  if (line_is_horizontal(a)) {
    if (!leaving_horizontal(o.y, o.r, o.vy, seg.y1)) o.vy = 0;
  } else if (line_is_vertical(a)) {
    if (!leaving_vertical(o.x, o.r, o.vx, seg.x1)) o.vx = 0;
  } else {
    const double tx = seg.cos_a, ty = seg.sin_a;
    const double vt = o.vx * tx + o.vy * ty;
    o.vx = vt * tx;
    o.vy = vt * ty;
  }
}

void TB_bounce(World& w, EngineScratch& sc, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  for_each_touched_track(sc, o, [&](int k, const TrackSegment& seg) {
    if (!is_contact(sc, 1, k)) bounce_off(w, o, seg);
    return false;
  });
  for_each_touched_edge(w, sc, i, [&](int p, const TrackSegment& seg) {
    if (!is_contact(sc, w.s_obj_tab[p].sub_kind, p)) bounce_off(w, o, seg);
  });
}

void TB_bounce_advance(World& w, EngineScratch& sc, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  for_each_touched_track(sc, o, [&](int k, const TrackSegment& seg) {
    if (!is_contact(sc, 1, k)) advance_off(w, o, seg);
    return false;
  });
  for_each_touched_edge(w, sc, i, [&](int p, const TrackSegment& seg) {
    if (!is_contact(sc, w.s_obj_tab[p].sub_kind, p)) advance_off(w, o, seg);
  });
}

void TB_constrain_xy(World& w, EngineScratch& sc, int i) {
  TrackSegment seg;
  if (!contact_segment(w, sc, seg)) return;
  S_OBJ& o = w.s_obj_tab[i];
  const TrackLine& l = seg.line;
  if (line_is_horizontal(l.angle)) {
    if (!leaving_horizontal(o.y, o.r, o.vy, seg.y1)) o.y = o.y_prev;
    return;
  }
  if (line_is_vertical(l.angle)) {
    if (!leaving_vertical(o.x, o.r, o.vx, seg.x1)) o.x = o.x_prev;
    return;
  }
  const double tx = seg.cos_a, ty = seg.sin_a;
  const double vt = o.vx * tx + o.vy * ty;
  o.vx = vt * tx;
  o.vy = vt * ty;
  const double s_prev = (l.a * o.x_prev + l.b * o.y_prev + l.c) / std::sqrt(l.a * l.a + l.b * l.b);
  const double d0 = std::fabs(s_prev);
  double fx = 0, fy = 0;
  line_foot(l, o.x, o.y, fx, fy);
  if (d0 >= 0.0001 * o.r) {
    double ux = o.x - fx, uy = o.y - fy;
    const double len = std::hypot(ux, uy);
    if (len > 0) {
      ux /= len;
      uy /= len;
    } else {
      // Centre exactly on the line: keep the side the step started from.
      const double side = s_prev >= 0 ? 1.0 : -1.0;
      ux = side * l.a / l.norm;
      uy = side * l.b / l.norm;
    }
    o.x = fx + d0 * ux;
    o.y = fy + d0 * uy;
  } else {
    o.x = fx;
    o.y = fy;
  }
}

}  // namespace mechsim
