#include "circsim/editing/canvas_editing.h"

#include "circsim/engine/apparatus.h"
#include "circsim/engine/view.h"
#include "circsim/model/maintenance.h"
#include "circsim/run/solve_step.h"

namespace circsim {
namespace {

// The model position of an object.
struct Position {
  std::int32_t* x;
  std::int32_t* y;
};
template <class R>
Position of(R& r) {
  return {&r.x, &r.y};
}
Position position_of(World& w, int sel_type, int k) {
  const auto s = static_cast<std::size_t>(k);
  switch (sel_type) {
    case T_RHEOSTAT: return of(w.hdbzq_tab[s]);
    case T_DUAL_VOLTMETER: return of(w.fact_3_15vbiao_tab[s]);
    case T_DUAL_AMMETER: return of(w.fact_06_3abiao_tab[s]);
    case T_DOUBLE_SWITCH: return of(w.ddszkg_tab[s]);
    case T_RELAY: return of(w.dcjdq_tab[s]);
    default: return of(w.fact_two_obj_tab[s]);
  }
}

bool inside(const View& v, double cx, double cy, Pair half, int X, int Y) {
  const double left = (cx - half.x) * v.zoom + v.dx, right = (cx + half.x) * v.zoom + v.dx;
  const double top = (cy - half.y) * v.zoom + v.dy, bottom = (cy + half.y) * v.zoom + v.dy;
  return X > left && X < right && Y > top && Y < bottom;
}

}  // namespace

Pair hit_half_extent(const World& w, int sel_type, int slot) {
  switch (sel_type) {
    case T_RHEOSTAT: return {66, 22};
    case T_DUAL_VOLTMETER:
    case T_DUAL_AMMETER: return {45, 55};
    case T_DOUBLE_SWITCH: return {52, 20};
    case T_RELAY: return {45, 30};
    default: {
      const FACT_TWO_OBJ& p = w.fact_two_obj_tab[static_cast<std::size_t>(slot)];
      const Pair e = p.extent[pin_pair(p, w.display_mode)];
      return {e.x > 0 ? e.x : 20, e.y > 0 ? e.y : 12};
    }
  }
}

bool find_obj_to_move(World& w, int X, int Y) {
  EditorState& ed = w.editor;
  const View v(ed);
  struct Kind {
    int sel_type;
    int count;
  };
  // Later objects lie over earlier ones: the topmost is found first.
  const Kind kinds[] = {{T_RELAY, dcjdq_count(w)},        {T_DOUBLE_SWITCH, ddszkg_count(w)},
                        {T_DUAL_AMMETER, abiao_count(w)}, {T_DUAL_VOLTMETER, vbiao_count(w)},
                        {T_RHEOSTAT, hdbzq_count(w)},     {-100, two_obj_count(w)}};
  for (const Kind& kind : kinds) {
    for (int k = kind.count - 1; k >= 0; --k) {
      const int type = kind.sel_type == -100 ? w.fact_two_obj_tab[static_cast<std::size_t>(k)].type : kind.sel_type;
      const Position at = position_of(w, type, k);
      if (!inside(v, *at.x, *at.y, hit_half_extent(w, type, k), X, Y)) continue;
      ed.sel_type = type;
      ed.sel_index = k;
      ed.obj_moving = true;
      ed.grab_dx = X - v.X(*at.x);
      ed.grab_dy = Y - v.Y(*at.y);
      return true;
    }
  }
  ed.sel_type = 0;
  ed.sel_index = -1;
  ed.obj_moving = false;
  return false;
}

std::vector<int> selected_terminals(const World& w) {
  const EditorState& ed = w.editor;
  const auto s = static_cast<std::size_t>(ed.sel_index < 0 ? 0 : ed.sel_index);
  switch (ed.sel_type) {
    case 0:
    case -1: return {};
    case T_RHEOSTAT: {
      const FACT_HDBZQ& h = w.hdbzq_tab[s];
      return {h.ends[0].a, h.ends[1].b, h.ends[2].a, h.ends[3].b};
    }
    case T_DUAL_VOLTMETER:
    case T_DUAL_AMMETER: {
      const FACT_3_15VBIAO& m = ed.sel_type == T_DUAL_VOLTMETER ? w.fact_3_15vbiao_tab[s] : w.fact_06_3abiao_tab[s];
      return {m.t_com.id, m.t_r1.id, m.t_r2.id};
    }
    case T_DOUBLE_SWITCH: {
      const FACT_DDSZKG& d = w.ddszkg_tab[s];
      return {d.t1.id, d.t2.id, d.t3.id};
    }
    case T_RELAY: {
      const FACT_dcjdq& r = w.dcjdq_tab[s];
      return {r.c1.id, r.c2.id, r.k1.id, r.k2.id};
    }
    default: {
      const FACT_TWO_OBJ& p = w.fact_two_obj_tab[s];
      return {p.term_a, p.term_b};
    }
  }
}

void drag_to(World& w, int X, int Y) {
  EditorState& ed = w.editor;
  if (!ed.obj_moving || ed.sel_type <= 0 || ed.sel_index < 0) return;
  const Position at = position_of(w, ed.sel_type, ed.sel_index);
  const Pair to{trunc_int((X - ed.grab_dx - ed.view_dx) / ed.view_zoom),
                trunc_int((Y - ed.grab_dy - ed.view_dy) / ed.view_zoom)};
  const int dx = to.x - *at.x, dy = to.y - *at.y;
  if (dx == 0 && dy == 0) return;
  *at.x = to.x;
  *at.y = to.y;
  // The wires follow by themselves: their ends are found from the terminal
  // ids, their bend points stay where they were drawn.
}

bool grab_rheostat_slider(World& w, int X, int Y) {
  EditorState& ed = w.editor;
  const View v(ed);
  for (int k = 0; k < hdbzq_count(w); ++k) {
    const FACT_HDBZQ& h = w.hdbzq_tab[static_cast<std::size_t>(k)];
    const bool symbols = w.display_mode == 1;
    const int at = static_cast<int>((symbols ? 60 : 93) * h.slider);
    const double left = h.x + at - (symbols ? 37 : 53), right = h.x + at - (symbols ? 25 : 39);
    const double top = h.y - (symbols ? 22 : 30), bottom = h.y + (symbols ? 2 : -9);
    if (X > left * v.zoom + v.dx && X < right * v.zoom + v.dx && Y > top * v.zoom + v.dy &&
        Y < bottom * v.zoom + v.dy) {
      ed.slider_drag = true;
      ed.slider_index = k;
      return true;
    }
  }
  return false;
}

void slider_drag_to(World& w, int X) {
  EditorState& ed = w.editor;
  if (!ed.slider_drag) return;
  FACT_HDBZQ& h = w.hdbzq_tab[static_cast<std::size_t>(ed.slider_index)];
  const double mx = (X - ed.view_dx) / ed.view_zoom;
  double r = std::trunc((mx - (h.x - 46)) * 0.010752688172043012 * 100) * 0.01;
  if (r < 0) r = 0;
  if (r > 1) r = 1;
  h.slider = r;
  doing(w);
}

bool grab_magnet(World& w, int X, int Y) {
  EditorState& ed = w.editor;
  const int mx = trunc_int((X - ed.view_dx) / ed.view_zoom), my = trunc_int((Y - ed.view_dy) / ed.view_zoom);
  for (int k = 0; k < two_obj_count(w); ++k) {
    if (!magnet_hit(w, k, mx, my)) continue;
    ed.magnet_drag = true;
    ed.magnet_index = k;
    ed.magnet_grab_y = Y;
    return true;
  }
  return false;
}

void magnet_drag_to(World& w, int Y) {
  EditorState& ed = w.editor;
  if (!ed.magnet_drag) return;
  magnet_drag_move(w, ed.magnet_index, Y - ed.magnet_grab_y);
  ed.magnet_grab_y = Y;
}

void start_pan(World& w, int X, int Y) {
  EditorState& ed = w.editor;
  ed.panning = true;
  ed.pan_x = X;
  ed.pan_y = Y;
}

void pan_to(World& w, int X, int Y) {
  EditorState& ed = w.editor;
  if (!ed.panning) return;
  const int dx = X - ed.pan_x, dy = Y - ed.pan_y;
  ed.view_dx += dx;
  ed.view_dy += dy;
  // What is kept in screen pixels moves with the view.
  for (int k = 0; k < ZHU_SHI_S_CAP && w.zhu_shi_s_tab[k].in_use != 0; ++k) {
    w.zhu_shi_s_tab[k].x += dx;
    w.zhu_shi_s_tab[k].y += dy;
  }
  for (int k = 0; k < FUN_GRAPH_CAP && w.fun_graph_tab[k].in_use != 0; ++k) {
    w.fun_graph_tab[k].x += dx;
    w.fun_graph_tab[k].y += dy;
  }
  for (int k = 0; k < PIC_CAP && w.pic_tab[k].in_use != 0; ++k) {
    w.pic_tab[k].x += dx;
    w.pic_tab[k].y += dy;
  }
  ed.pan_x = X;
  ed.pan_y = Y;
}

}  // namespace circsim
