/*
 * Carries out the mouse gestures on the canvas: dragging objects and bend points, turning the
 * multimeter knob, moving gauges, sliders and magnets, and panning. A gesture keeps its state in
 * w.editor between calls: the grab sets a flag and an index, and the moves that follow act on
 * them. A dragged object shows as an outline and gets its new position in commit_drag, while the
 * other drags change the world with each move. Pointer positions come in canvas pixels; parts and
 * wires are kept in model units, reached by taking off the view offset and dividing by the zoom.
 */
#include "circsim/editing/canvas_editing.h"

#include <algorithm>
#include <cmath>

#include "circsim/editing/object_hit.h"
#include "circsim/editing/wire_tool.h"
#include "circsim/engine/apparatus.h"
#include "circsim/engine/view.h"
#include "circsim/model/maintenance.h"
#include "circsim/run/solve_step.h"

namespace circsim {
namespace {

// The model position of an object.
struct Position {
  // Points into a table of the world, so a write through it moves the object itself.
  std::int32_t* x;
  std::int32_t* y;
};
template <class R>
Position of(R& r) {
  return {&r.x, &r.y};
}
// Every type not listed is looked up in fact_two_obj_tab. Annotations, curves and pictures have
// tables of their own, so commit_drag handles them before it calls this.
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

}  // namespace

std::vector<int> selected_terminals(const World& w) {
  const EditorState& ed = w.editor;
  // A negative index is read as slot 0, which keeps the access inside the table; the caller has to
  // know that something is selected.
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
      // Both meters are read through one record type, so one branch serves the two tables.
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

void draw_drag_outline(World& w, TPoint ref) {
  EditorState& ed = w.editor;
  if (!ed.canvas || ed.sel_type <= 0 || ed.sel_index < 0) return;
  TCanvas& c = *ed.canvas;
  const TRect r = screen_rect(w, ed.sel_type, outline_box(w, ed.sel_type, ed.sel_index), ref);
  // The canvas is shared with other drawing, so its pen and brush settings are put back at the
  // end.
  const TPenMode mode = c.Pen->Mode;
  const TColor color = c.Pen->Color;
  const int width = c.Pen->Width;
  const TBrushStyle brush = c.Brush->Style;
  // With an XOR pen, drawing the same rectangle a second time restores the pixels under it;
  // drag_outline_to relies on that to wipe the old outline.
  c.Pen->Mode = pmXor;
  c.Pen->Color = clAqua;
  c.Pen->Width = 1;
  c.Brush->Style = bsClear;
  c.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
  c.Pen->Mode = mode;
  c.Pen->Color = color;
  c.Pen->Width = width;
  c.Brush->Style = brush;
}

void drag_outline_to(World& w, int X, int Y) {
  EditorState& ed = w.editor;
  if (!ed.obj_moving || ed.sel_type <= 0 || ed.sel_index < 0) return;
  // The first call wipes the outline at the last pointer position, the second draws it at the new
  // one. drag_x and drag_y must therefore match the outline on the canvas, or a stray rectangle
  // stays behind.
  draw_drag_outline(w, TPoint{ed.drag_x - ed.grab_dx, ed.drag_y - ed.grab_dy});
  draw_drag_outline(w, TPoint{X - ed.grab_dx, Y - ed.grab_dy});
  ed.drag_x = X;
  ed.drag_y = Y;
}

// In an image 600 wide, X = 0 becomes 10 and X = 600 becomes 590; 1 to 599 stay as they are, even
// closer to the edge than 10.
void keep_inside(int& X, int& Y, int width, int height) {
  if (X <= 0) X = 10;
  if (Y <= 0) Y = 10;
  if (X >= width) X = width - 10;
  if (Y >= height) Y = height - 10;
}

bool commit_drag(World& w, int X, int Y, int width, int height) {
  EditorState& ed = w.editor;
  if (!ed.obj_moving || ed.sel_type == 0) return false;
  // Cleared before the next test, so a drag that stores nothing ends as well.
  ed.obj_moving = false;
  if (ed.sel_type < 0 || ed.sel_index < 0 || ed.sel_type == TOOL_BLACK_BOX) return false;
  // A release outside the image keeps the object inside it.
  keep_inside(X, Y, width, height);
  const auto s = static_cast<std::size_t>(ed.sel_index);
  const int px = X - ed.grab_dx, py = Y - ed.grab_dy;
  // Released where it was picked up: nothing moves (at a zoom such as 1.2
  // the way back through the view could shift it by a unit).
  const TPoint was = screen_reference(w, ed.sel_type, ed.sel_index);
  if (px == was.x && py == was.y) return true;
  auto store = [&](std::int32_t& x, std::int32_t& y) {
    x = px;
    y = py;
  };
  // These three kinds are kept in screen pixels, so their position is stored without going through
  // the view.
  switch (ed.sel_type) {
    case TOOL_ANNOTATION: store(w.zhu_shi_s_tab[s].x, w.zhu_shi_s_tab[s].y); return true;
    case TOOL_CURVE: store(w.fun_graph_tab[s].x, w.fun_graph_tab[s].y); return true;
    case TOOL_PICTURE: store(w.pic_tab[s].x, w.pic_tab[s].y); return true;
    default: break;
  }
  // Parts are kept in model units: px = 250 with view_dx 10 and zoom 2 is stored as 120.
  const Position at = position_of(w, ed.sel_type, ed.sel_index);
  // The wires follow by themselves: their ends are found from the terminal
  // ids, their bend points stay where they were drawn.
  *at.x = trunc_int((px - ed.view_dx) / ed.view_zoom);
  *at.y = trunc_int((py - ed.view_dy) / ed.view_zoom);
  return true;
}

// Here sel_wire names the wire and sel_index the point within it, not a table slot. The point
// moves with each call, so there is no outline and nothing to store at the release.
void bend_point_drag_to(World& w, int X, int Y, int width, int height) {
  EditorState& ed = w.editor;
  if (!ed.obj_moving || ed.sel_type != SEL_BEND_POINT || ed.sel_wire < 0 || ed.sel_wire >= wire_count(w)) return;
  DIANXIAN& d = w.dianxian_tab[static_cast<std::size_t>(ed.sel_wire)];
  // The stored count is limited to 0..WIRE_POINTS before it bounds the index, so a count beyond
  // the capacity does not admit a point outside it.
  if (ed.sel_index < 0 || ed.sel_index >= std::clamp(d.count, 0, WIRE_POINTS)) return;
  // Where the pointer leaves the image the point stays inside it, where it
  // can be grabbed again.
  keep_inside(X, Y, width, height);
  d.pts[ed.sel_index] = {trunc_int((X - ed.view_dx) / ed.view_zoom), trunc_int((Y - ed.view_dy) / ed.view_zoom)};
}

bool step_knob_down(World& w, int X, int Y) {
  EditorState& ed = w.editor;
  if (ed.sel_type != T_MULTIMETER || ed.sel_index < 0 || ed.sel_index >= two_obj_count(w)) return false;
  if (!on_multimeter_knob(w, ed.sel_index, X, Y)) return false;
  // The press has turned the knob, so it must not go on as a drag of the meter.
  ed.obj_moving = false;
  FACT_TWO_OBJ& p = w.fact_two_obj_tab[static_cast<std::size_t>(ed.sel_index)];
  p.p2 -= 1;
  // The knob runs through 7 down to 0 and round again: from 0 the step gives -1, which becomes 7.
  // Comparing with -0.5 keeps a real that is a trace below 0 at its position.
  if (p.p2 < -0.5) p.p2 = 7;
  return true;
}

int gauge_handle_at(const World& w, int X, int Y) {
  const View v(w.editor);
  // Where handles overlap, a level gauge wins over a thermometer, and within a type the lowest
  // slot wins.
  for (int type : {T_LEVEL_GAUGE, T_THERMOMETER})
    for (int k = 0; k < two_obj_count(w); ++k) {
      const FACT_TWO_OBJ& p = w.fact_two_obj_tab[static_cast<std::size_t>(k)];
      if (p.type != type) continue;
      // With a p3 that is not finite the comparisons below could not succeed and the handle could
      // not be grabbed; taken as 0, it can be dragged back to a proper value.
      const double L = std::isfinite(p.p3) ? p.p3 : 0;
      const double left = type == T_LEVEL_GAUGE ? p.x - 50 : p.x - 21;
      const double right = type == T_LEVEL_GAUGE ? p.x + 50 : p.x - 7;
      // The handle reaches 2 units above and below y + p3, edges excluded: with y = 100, p3 = 20,
      // zoom 1 and no offset, Y from 119 to 121 hits.
      if (X > left * v.zoom + v.dx && X < right * v.zoom + v.dx && Y > (p.y + L - 2) * v.zoom + v.dy &&
          Y < (p.y + L + 2) * v.zoom + v.dy)
        return k;
    }
  return -1;
}

bool grab_gauge(World& w, int X, int Y) {
  const int k = gauge_handle_at(w, X, Y);
  if (k < 0) return false;
  w.editor.gauge_drag = true;
  w.editor.gauge_index = k;
  return true;
}

PointerShape pointer_shape(const World& w, int X, int Y) {
  // Asked first, so a handle that lies over a terminal shows the level shape.
  if (gauge_handle_at(w, X, Y) >= 0) return PointerShape::level;
  if (terminal_at(w, X, Y) != 0) return PointerShape::cross;
  return PointerShape::hand;
}

bool gauge_drag_to(World& w, int Y) {
  EditorState& ed = w.editor;
  if (!ed.gauge_drag || ed.gauge_index < 0 || ed.gauge_index >= two_obj_count(w)) return false;
  FACT_TWO_OBJ& p = w.fact_two_obj_tab[static_cast<std::size_t>(ed.gauge_index)];
  if (p.type != T_LEVEL_GAUGE && p.type != T_THERMOMETER) return false;
  const bool gauge = p.type == T_LEVEL_GAUGE;
  // The pointer's height relative to the part, held within the range of its type: 200 units below
  // y ends at 68 for a level gauge and at 92 for a thermometer.
  p.p3 = std::clamp((Y - ed.view_dy) / ed.view_zoom - p.y, gauge ? -38.0 : -90.0, gauge ? 68.0 : 92.0);
  // Set anew with each move, so dragging back clears it. A level gauge has one unit of tolerance:
  // with p2 = 20, a p3 of 21 still gives 0 and 21.5 gives 1.
  p.broken = p.p3 > (gauge ? p.p2 + 1 : p.p2) ? 1 : 0;
  return true;
}

bool grab_rheostat_slider(World& w, int X, int Y) {
  EditorState& ed = w.editor;
  const View v(ed);
  for (int k = 0; k < hdbzq_count(w); ++k) {
    const FACT_HDBZQ& h = w.hdbzq_tab[static_cast<std::size_t>(k)];
    const bool symbols = w.display_mode == 1;
    // The slider's way in whole model units: a value of 0.5 gives 30 of 60 with symbols and 46 of
    // 93 otherwise.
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
  // The flag vouches for slider_index, which is not checked here: grab_rheostat_slider sets both
  // together, and other code that raises the flag must do the same.
  if (!ed.slider_drag) return;
  FACT_HDBZQ& h = w.hdbzq_tab[static_cast<std::size_t>(ed.slider_index)];
  const double mx = (X - ed.view_dx) / ed.view_zoom;
  // The factor is 1/93, the length of the way, which starts at h.x - 46. The result is cut to
  // whole hundredths: with h.x = 200 and mx = 200, 46/93 = 0.4946 becomes 0.49.
  double r = std::trunc((mx - (h.x - 46)) * 0.010752688172043012 * 100) * 0.01;
  if (r < 0) r = 0;
  if (r > 1) r = 1;
  h.slider = r;
  // Called after the new value is stored, with each move, so it works on the slider as it now
  // stands.
  live_solve(w);
}

bool grab_magnet(World& w, int X, int Y) {
  EditorState& ed = w.editor;
  // magnet_hit takes model units, while magnet_grab_y below keeps the pointer's height in canvas
  // pixels.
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
  // Hands over the step since the last call, in canvas pixels. The grab point then moves along;
  // otherwise earlier steps would be counted again.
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
  // Like its neighbours, this loop ends at the first free slot, so it relies on the used slots
  // lying together at the front of the table.
  for (int k = 0; k < FUN_GRAPH_CAP && w.fun_graph_tab[k].in_use != 0; ++k) {
    w.fun_graph_tab[k].x += dx;
    w.fun_graph_tab[k].y += dy;
  }
  for (int k = 0; k < PIC_CAP && w.pic_tab[k].in_use != 0; ++k) {
    w.pic_tab[k].x += dx;
    w.pic_tab[k].y += dy;
  }
  // The next move counts from here: pointer steps of 5 and 3 pixels shift the view by 8 in all,
  // not by 13.
  ed.pan_x = X;
  ed.pan_y = Y;
}

}  // namespace circsim
