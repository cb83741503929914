/*
 * Turns a pointer position into a selection. The left press and the right button each walk the
 * object tables in their own order, build a box for the object in a slot, and compare it with the
 * pointer through the view's zoom and offset. The result goes into the shared editor state
 * (sel_type, sel_index, sel_wire, the grab offset), which dragging and the object commands read
 * later. The left search ends at its first hit, while the right search lets a later object replace
 * an earlier one. Wires are tested on screen points, with a separate region test for curved ones.
 */
#include "circsim/editing/object_hit.h"

#include <algorithm>
#include <cmath>

#include "circsim/editing/wire_tool.h"
#include "circsim/engine/view.h"

namespace circsim {
namespace {

// The box through the view, as reals, compared strictly.
bool hits(const World& w, int sel_type, int slot, const HitBox& b, int X, int Y) {
  // Circuit objects have their edges scaled without rounding. With zoom 2, offset 10, x = 100 and
  // left = -20, the edge lies at 80 * 2 + 10 = 170, so X = 170 misses and X = 171 is inside.
  const TPoint at = stored_position(w, sel_type, slot);
  if (kept_in_pixels(sel_type))
    return X > at.x + b.left && X < at.x + b.right && Y > at.y + b.top && Y < at.y + b.bottom;
  const View v(w.editor);
  return X > (at.x + b.left) * v.zoom + v.dx && X < (at.x + b.right) * v.zoom + v.dx &&
         Y > (at.y + b.top) * v.zoom + v.dy && Y < (at.y + b.bottom) * v.zoom + v.dy;
}

const TBitmap* picture_of(const PIC_OBJ& o) {
  // bmp2 stands in when bmp is missing or empty. The result can still be null, which hit_box turns
  // into a box of no size that nothing can hit.
  const TBitmap* b = o.bmp.get();
  if ((!b || b->Empty()) && o.bmp2) b = o.bmp2.get();
  return b;
}

int picture_count(const World& w) {
  // Pictures in use fill the front of the table, so the count is the index of the first free slot,
  // or PIC_CAP when it is full.
  int n = 0;
  while (n < PIC_CAP && w.pic_tab[static_cast<std::size_t>(n)].in_use != 0) ++n;
  return n;
}

bool is_user_wire(const DIANXIAN& d) { return d.kind == WIRE_USER || d.kind == WIRE_CURVED; }

// Picks object (sel_type, slot) up: selection, grab offset, drag point.
int pick_up(World& w, int sel_type, int slot, int X, int Y) {
  EditorState& ed = w.editor;
  ed.sel_type = sel_type;
  ed.sel_index = slot;
  ed.obj_moving = true;
  // The grab offset is taken in screen pixels from the reference point, so a drag can keep the
  // object at the same distance from the pointer instead of making it jump to be centred there.
  const TPoint ref = screen_reference(w, sel_type, slot);
  ed.grab_dx = X - ref.x;
  ed.grab_dy = Y - ref.y;
  ed.drag_x = X;
  ed.drag_y = Y;
  return sel_type;
}

// The whole-wire test of the left press.
bool whole_wire_hit(const World& w, const DIANXIAN& d, TPoint m) {
  const std::vector<TPoint> pts = wire_screen_points(w, d);
  // An empty list means that a terminal was not found, and such a wire cannot be hit.
  if (pts.size() < 2) return false;
  // A curved wire without bend points has two points and is tested as a straight segment. This
  // also keeps curved_wire_hit to lists of three points or more.
  if (d.kind == WIRE_CURVED && pts.size() > 2) return curved_wire_hit(pts, m);
  for (std::size_t j = 0; j + 1 < pts.size(); ++j)
    if (segment_hit(pts[j], pts[j + 1], m)) return true;
  return false;
}

// The whole-wire test of the right button: curved wires as straight ones,
// and a pointer within 4 px of an inner bend point hits.
bool right_wire_hit(const World& w, const DIANXIAN& d, TPoint m) {
  const std::vector<TPoint> pts = wire_screen_points(w, d);
  if (pts.size() < 2) return false;
  const std::size_t n = pts.size() - 2;  // bend points
  if (n == 0) return segment_hit(pts[0], pts[1], m);
  // pts[0] and pts[n + 1] are the terminals and pts[1] to pts[n] the bends, so these are the two
  // outer segments. The loop below takes the inner ones: with n = 3, k is 1 and 2, giving segments
  // 1-2 and 2-3.
  if (segment_hit(pts[0], pts[1], m) || segment_hit(pts[n + 1], pts[n], m)) return true;
  for (std::size_t k = 1; k + 1 <= n; ++k) {
    const TPoint q = pts[k + 1];
    if (std::abs(m.x - q.x) < 4 && std::abs(m.y - q.y) < 4) return true;
    if (segment_hit(pts[k], pts[k + 1], m)) return true;
  }
  return false;
}

}  // namespace

bool kept_in_pixels(int sel_type) {
  return sel_type == TOOL_ANNOTATION || sel_type == TOOL_CURVE || sel_type == TOOL_PICTURE;
}

TPoint stored_position(const World& w, int sel_type, int slot) {
  // A negative slot is read as slot 0 to keep the index in range, so a caller must check for "no
  // selection" itself.
  const auto s = static_cast<std::size_t>(slot < 0 ? 0 : slot);
  switch (sel_type) {
    case TOOL_ANNOTATION: return {w.zhu_shi_s_tab[s].x, w.zhu_shi_s_tab[s].y};
    case TOOL_CURVE: return {w.fun_graph_tab[s].x, w.fun_graph_tab[s].y};
    case TOOL_PICTURE: return {w.pic_tab[s].x, w.pic_tab[s].y};
    case T_RHEOSTAT: return {w.hdbzq_tab[s].x, w.hdbzq_tab[s].y};
    case T_DUAL_VOLTMETER: return {w.fact_3_15vbiao_tab[s].x, w.fact_3_15vbiao_tab[s].y};
    case T_DUAL_AMMETER: return {w.fact_06_3abiao_tab[s].x, w.fact_06_3abiao_tab[s].y};
    case T_DOUBLE_SWITCH: return {w.ddszkg_tab[s].x, w.ddszkg_tab[s].y};
    case T_RELAY: return {w.dcjdq_tab[s].x, w.dcjdq_tab[s].y};
    default: return {w.fact_two_obj_tab[s].x, w.fact_two_obj_tab[s].y};
  }
}

TPoint screen_reference(const World& w, int sel_type, int slot) {
  const TPoint at = stored_position(w, sel_type, slot);
  if (kept_in_pixels(sel_type)) return at;
  return View(w.editor).P(at.x, at.y);
}

HitBox hit_box(const World& w, int sel_type, int slot) {
  const auto s = static_cast<std::size_t>(slot < 0 ? 0 : slot);
  switch (sel_type) {
    case T_DUAL_AMMETER:
    case T_DUAL_VOLTMETER: return {-60, -60, 54, 54};
    case T_RHEOSTAT: return {-96, -34, 97, 34};
    case T_RELAY: return {-43, -29, 43, 29};
    case T_DOUBLE_SWITCH: return {-53, -34, 53, 34};
    case TOOL_ANNOTATION: {
      const ZHU_SHI_S& z = w.zhu_shi_s_tab[s];
      // An annotation's reference point is its top left corner; the other kinds have theirs inside
      // the box.
      return {0, 0, double(z.w), double(z.h)};
    }
    case TOOL_CURVE: return {-120, -120, 120, 120};
    case TOOL_PICTURE: {
      const TBitmap* b = picture_of(w.pic_tab[s]);
      // Integer halves: a picture 101 pixels wide reaches 50 to either side.
      const int hw = b ? b->Width() / 2 : 0, hh = b ? b->Height() / 2 : 0;
      return {double(-hw), double(-hh), double(hw), double(hh)};
    }
    default: {
      // The pair of the part's state; the display mode does not enter.
      const FACT_TWO_OBJ& p = w.fact_two_obj_tab[s];
      // States count from 1 and extents from 0, so state 3 reads extent[2]. The clamp makes state
      // 0 read the first pair.
      const Pair e = p.extent[std::clamp(p.state - 1, 0, PIN_PAIRS - 1)];
      return {double(-e.x), double(-e.y), double(e.x), double(e.y)};
    }
  }
}

HitBox outline_box(const World& w, int sel_type, int slot) {
  if (sel_type == T_DUAL_AMMETER || sel_type == T_DUAL_VOLTMETER) return {-60, -54, 60, 54};
  return hit_box(w, sel_type, slot);
}

TRect screen_rect(const World& w, int sel_type, const HitBox& b, TPoint ref) {
  // ref is already in pixels, so the zoom applies to the box alone. With ref.x = 200, left = -96
  // and zoom 0.5 the left side is 200 - 48 = 152.
  const double z = kept_in_pixels(sel_type) ? 1.0 : w.editor.view_zoom;
  return TRect(trunc_int(ref.x + b.left * z), trunc_int(ref.y + b.top * z), trunc_int(ref.x + b.right * z),
               trunc_int(ref.y + b.bottom * z));
}

std::vector<TPoint> wire_screen_points(const World& w, const DIANXIAN& d) {
  const View v(w.editor);
  std::vector<TPoint> pts;
  Pair a, b;
  if (!terminal_point(w, d.end1, a) || !terminal_point(w, d.end2, b)) return pts;
  pts.push_back(v.P(a.x, a.y));
  // The stored count is clamped so that a bad value cannot read past the end of pts.
  for (int j = 0; j < std::clamp(d.count, 0, WIRE_POINTS); ++j) pts.push_back(v.P(d.pts[j].x, d.pts[j].y));
  pts.push_back(v.P(b.x, b.y));
  return pts;
}

bool curved_wire_hit(const std::vector<TPoint>& pts, TPoint m) {
  // The list padded to whole cubic pieces: T1, P0 ... Pn-1, T2.
  std::vector<TPoint> list = pts;
  // pts needs at least two points, or this unsigned subtraction wraps round.
  const std::size_t n = pts.size() - 2;
  // Cubic pieces that share end points need 3m + 1 points. With n = 3 there are 5, and repeating
  // the last terminal twice makes 7. With n = 1 there are 3, and repeating the bend makes 4. When
  // n + 1 is a multiple of 3 the list already fits.
  if ((n + 1) % 3 == 1) {
    list.push_back(pts.back());
    list.push_back(pts.back());
  } else if ((n + 1) % 3 == 2) {
    list.insert(list.end() - 1, pts[n]);
  }
  // The Bezier figure, flattened, and the polyline figure, each closed; the
  // region is what an odd number of their edges encloses.
  std::vector<std::pair<double, double>> bezier{{double(list[0].x), double(list[0].y)}};
  for (std::size_t k = 0; k + 3 < list.size(); k += 3) {
    const TPoint p0 = list[k], p1 = list[k + 1], p2 = list[k + 2], p3 = list[k + 3];
    // Step 0 is left out because it equals p0, which is the start point or the end of the piece
    // before.
    for (int step = 1; step <= 32; ++step) {
      const double t = step / 32.0, u = 1 - t;
      const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, e = t * t * t;
      bezier.emplace_back(a * p0.x + b * p1.x + c * p2.x + e * p3.x, a * p0.y + b * p1.y + c * p2.y + e * p3.y);
    }
  }
  bool inside = false;
  auto figure = [&](const std::vector<std::pair<double, double>>& f) {
    // Starting j at the last point closes the figure. The first condition holds only when yi and
    // yj differ, so the division cannot be by zero.
    for (std::size_t i = 0, j = f.size() - 1; i < f.size(); j = i++) {
      const auto [xi, yi] = f[i];
      const auto [xj, yj] = f[j];
      if ((yi > m.y) != (yj > m.y) && m.x < (xj - xi) * (m.y - yi) / (yj - yi) + xi) inside = !inside;
    }
  };
  // Both figures flip the same flag, so a point enclosed once by the curve and once by the
  // polyline ends up outside.
  figure(bezier);
  std::vector<std::pair<double, double>> poly;
  for (const TPoint& q : list) poly.emplace_back(q.x, q.y);
  figure(poly);
  return inside;
}

int find_obj_to_move(World& w, int X, int Y) {
  EditorState& ed = w.editor;
  const View v(ed);
  const TPoint m{X, Y};
  // 1. Bend points of the user's wires, within 9 px.
  for (int k = 0; k < wire_count(w); ++k) {
    const DIANXIAN& d = w.dianxian_tab[static_cast<std::size_t>(k)];
    if (!is_user_wire(d)) continue;
    for (int j = 0; j < std::clamp(d.count, 0, WIRE_POINTS); ++j) {
      const double px = d.pts[j].x * v.zoom + v.dx, py = d.pts[j].y * v.zoom + v.dy;
      if (std::fabs(X - px) < 9 && std::fabs(Y - py) < 9) {
        ed.wire_selected = true;
        ed.sel_wire = k;
        // For a bend point sel_index is its number within the wire and sel_wire is the wire. No
        // grab offset is set here.
        ed.obj_moving = true;
        ed.sel_type = SEL_BEND_POINT;
        ed.sel_index = j;
        return SEL_BEND_POINT;
      }
    }
  }
  // 2. Whole wires: selected, not picked up.
  for (int k = 0; k < wire_count(w); ++k) {
    const DIANXIAN& d = w.dianxian_tab[static_cast<std::size_t>(k)];
    if (!is_user_wire(d) || !whole_wire_hit(w, d, m)) continue;
    ed.wire_selected = true;
    ed.sel_wire = k;
    // A whole wire shares this code with a bend point, but obj_moving is not set and sel_index
    // keeps its old value. The return value 0 tells the two cases apart.
    ed.sel_type = SEL_BEND_POINT;
    return 0;
  }
  struct Pass {
    int sel_type;  // 0: the part's own type code
    int count;
  };
  const Pass passes[] = {{TOOL_ANNOTATION, zhu_shi_s_count(w)}, {TOOL_CURVE, fun_graph_count(w)},
                         {T_DUAL_AMMETER, abiao_count(w)},      {T_DUAL_VOLTMETER, vbiao_count(w)},
                         {T_RHEOSTAT, hdbzq_count(w)},          {T_RELAY, dcjdq_count(w)},
                         {T_DOUBLE_SWITCH, ddszkg_count(w)},    {0, two_obj_count(w)},
                         {TOOL_PICTURE, picture_count(w)}};
  for (const Pass& pass : passes) {
    for (int k = 0; k < pass.count; ++k) {
      const int type = pass.sel_type != 0 ? pass.sel_type : w.fact_two_obj_tab[static_cast<std::size_t>(k)].type;
      if (!hits(w, type, k, hit_box(w, type, k), X, Y)) continue;
      if (type == T_DOUBLE_SWITCH) {
        const FACT_DDSZKG& s = w.ddszkg_tab[static_cast<std::size_t>(k)];
        // The strip above y - 10 is part 0; below it, left of centre is 1 and the rest is 2. At
        // zoom 1 without offset and a switch at (100, 100), (100, 80) gives 0, (90, 95) gives 1
        // and (100, 95) gives 2.
        ed.spdt_pick = Y < (s.y - 10) * v.zoom + v.dy ? 0 : X < s.x * v.zoom + v.dx ? 1 : 2;
      }
      return pick_up(w, type, k, X, Y);
    }
  }
  // sel_index is not cleared, so sel_type 0 is what marks that nothing is selected.
  ed.sel_type = 0;
  return 0;
}

bool on_multimeter_knob(const World& w, int slot, int X, int Y) {
  const FACT_TWO_OBJ& p = w.fact_two_obj_tab[static_cast<std::size_t>(slot)];
  const View v(w.editor);
  return X > (p.x - 48) * v.zoom + v.dx && X < (p.x + 24) * v.zoom + v.dx && Y > (p.y + 49) * v.zoom + v.dy &&
         Y < (p.y + 121) * v.zoom + v.dy;
}

RightHit right_button_hit(World& w, int X, int Y) {
  EditorState& ed = w.editor;
  const View v(ed);
  // Black boxes go first and so hide whatever lies inside them. Their x and y are the top left
  // corner, not the centre.
  for (int k = 0; k < HEIHEZI_CAP && w.heihezi_tab[static_cast<std::size_t>(k)].in_use != 0; ++k) {
    const HEIHEZI& h = w.heihezi_tab[static_cast<std::size_t>(k)];
    if (X > h.x * v.zoom + v.dx && X < (h.x + h.w) * v.zoom + v.dx && Y > h.y * v.zoom + v.dy &&
        Y < (h.y + h.h) * v.zoom + v.dy) {
      ed.mouse_down = true;
      ed.sel_index = k;
      ed.sel_type = TOOL_BLACK_BOX;
      return RightHit::black_box;
    }
  }
  const TPoint m{X, Y};
  for (int k = 0; k < wire_count(w); ++k) {
    const DIANXIAN& d = w.dianxian_tab[static_cast<std::size_t>(k)];
    if (!is_user_wire(d) || !right_wire_hit(w, d, m)) continue;
    ed.wire_selected = true;
    ed.sel_wire = k;
    ed.sel_type = 0;
    return RightHit::wire;
  }
  RightHit found = RightHit::nothing;
  // There is no break after a hit, so among overlapping parts the highest slot wins. A multimeter
  // knob ends the search at once.
  for (int k = 0; k < two_obj_count(w); ++k) {
    const FACT_TWO_OBJ& p = w.fact_two_obj_tab[static_cast<std::size_t>(k)];
    if (!hits(w, p.type, k, hit_box(w, p.type, k), X, Y)) continue;
    ed.sel_type = p.type;
    ed.sel_index = k;
    found = RightHit::object;
    if (p.type == T_MULTIMETER && on_multimeter_knob(w, k, X, Y)) {
      FACT_TWO_OBJ& knob = w.fact_two_obj_tab[static_cast<std::size_t>(k)];
      knob.p2 += 1;
      // The knob has eight positions, 0 to 7: stepping from 7 gives 8, which is over 7.5 and goes
      // back to 0.
      if (knob.p2 > 7.5) knob.p2 = 0;
      ed.mouse_down = false;
      return RightHit::knob;
    }
  }
  struct Kind {
    int sel_type, count;
  };
  const Kind kinds[] = {{T_DOUBLE_SWITCH, ddszkg_count(w)}, {T_RELAY, dcjdq_count(w)},
                        {T_RHEOSTAT, hdbzq_count(w)},       {T_DUAL_VOLTMETER, vbiao_count(w)},
                        {T_DUAL_AMMETER, abiao_count(w)},   {TOOL_ANNOTATION, zhu_shi_s_count(w)}};
  // A hit here replaces a two-terminal part found above, and later kinds replace earlier ones.
  // Dual meters are tested with their outline box, unlike in the left press.
  for (const Kind& kind : kinds)
    for (int k = 0; k < kind.count; ++k) {
      if (!hits(w, kind.sel_type, k, outline_box(w, kind.sel_type, k), X, Y)) continue;
      ed.sel_type = kind.sel_type;
      ed.sel_index = k;
      found = RightHit::object;
    }
  ed.mouse_down = false;
  return found;
}

}  // namespace circsim
