/*
 * Turns presses of the wire tool into wires between terminals, and finds and deletes finished
 * wires. Both terminal lookups run through each_terminal and stop at its first match, so where
 * terminals overlap the order of the tables decides. A new wire is built in the first free slot,
 * whose kind stays 0 until a second terminal is pressed; wire_drawing and wire_slot in the editor
 * state carry it from press to press.
 */
#include "circsim/editing/wire_tool.h"

#include <cmath>
#include <vector>

#include "circsim/engine/view.h"
#include "circsim/model/maintenance.h"

namespace circsim {
namespace {

// Calls visit(id, model point) for every terminal in the search order
// until it answers true.
template <class Visit>
bool each_terminal(const World& w, Visit visit) {
  // The walk ends at the first slot with state 0, here and in the loops below, so a gap in a table
  // would hide the parts behind it.
  for (int k = 0; k < TWO_OBJ_CAP && w.fact_two_obj_tab[k].state != 0; ++k) {
    const FACT_TWO_OBJ& p = w.fact_two_obj_tab[k];
    const int pair = pin_pair(p, w.display_mode);
    if (visit(p.term_a, Pair{p.x + p.pin_a[pair].x, p.y + p.pin_a[pair].y})) return true;
    if (visit(p.term_b, Pair{p.x + p.pin_b[pair].x, p.y + p.pin_b[pair].y})) return true;
  }
  auto term = [&](const TermDesc& t, int x, int y) { return visit(t.id, Pair{x + t.dx, y + t.dy}); };
  for (int k = 0; k < DDSZKG_CAP && w.ddszkg_tab[k].state != 0; ++k) {
    const FACT_DDSZKG& s = w.ddszkg_tab[k];
    if (term(s.t1, s.x, s.y) || term(s.t2, s.x, s.y) || term(s.t3, s.x, s.y)) return true;
  }
  for (int k = 0; k < DCJDQ_CAP && w.dcjdq_tab[k].state != 0; ++k) {
    const FACT_dcjdq& r = w.dcjdq_tab[k];
    if (term(r.c1, r.x, r.y) || term(r.c2, r.x, r.y) || term(r.k1, r.x, r.y) || term(r.k2, r.x, r.y)) return true;
  }
  for (int k = 0; k < HDBZQ_CAP && w.hdbzq_tab[k].state != 0; ++k) {
    const FACT_HDBZQ& h = w.hdbzq_tab[k];
    // The visible terminals: A and B of the slider bar, C and D of the coil.
    const int ids[4] = {h.ends[0].a, h.ends[1].b, h.ends[2].a, h.ends[3].b};
    for (int e = 0; e < 4; ++e)
      if (visit(ids[e], Pair{h.x + h.ends[e].dx, h.y + h.ends[e].dy})) return true;
  }
  for (const auto* tab : {&w.fact_3_15vbiao_tab, &w.fact_06_3abiao_tab})
    for (int k = 0; k < METER_CAP && (*tab)[k].state != 0; ++k) {
      const FACT_3_15VBIAO& m = (*tab)[k];
      if (term(m.t_com, m.x, m.y) || term(m.t_r1, m.x, m.y) || term(m.t_r2, m.x, m.y)) return true;
    }
  return false;
}

}  // namespace

bool terminal_point(const World& w, int id, Pair& at) {
  at = {0, 0};
  if (id == 0) return false;
  return each_terminal(w, [&](int tid, Pair p) {
    if (tid != id) return false;
    at = p;
    return true;
  });
}

// The square is scaled to pixels rather than the pointer taken back to model units, so no rounding
// enters. At zoom 2 without pan, a terminal at model x 100 is hit for X from 189 to 211, as the
// bounds 188 and 212 are excluded.
int terminal_at(const World& w, int X, int Y) {
  const View v(w.editor);
  int found = 0;
  each_terminal(w, [&](int id, Pair p) {
    const bool hit = X > (p.x - 6) * v.zoom + v.dx && X < (p.x + 6) * v.zoom + v.dx && Y > (p.y - 6) * v.zoom + v.dy &&
                     Y < (p.y + 6) * v.zoom + v.dy;
    if (hit) found = id;
    return hit;
  });
  return found;
}

// The slot already counts as free because its kind is 0, so dropping the bends is enough. The kind
// test keeps a slot that holds a finished wire untouched.
void cancel_wire(World& w) {
  EditorState& ed = w.editor;
  if (ed.wire_drawing && ed.wire_slot >= 0 && ed.wire_slot < DIANXIAN_CAP) {
    DIANXIAN& d = w.dianxian_tab[static_cast<std::size_t>(ed.wire_slot)];
    if (d.kind == 0) d.count = 0;
  }
  ed.wire_drawing = false;
  ed.wire_slot = -1;
}

namespace {
// Returns DIANXIAN_CAP when the table is full, so the result must be checked before it is used as
// an index.
int first_free_wire(const World& w) {
  int slot = 0;
  while (slot < DIANXIAN_CAP && w.dianxian_tab[static_cast<std::size_t>(slot)].kind != 0) ++slot;
  return slot;
}
}  // namespace

bool wire_tool_warns(const World& w) { return !w.editor.wire_drawing && first_free_wire(w) >= DIANXIAN_CAP - 2; }

int do_creat_dianxian(World& w, int X, int Y, TColor color) {
  EditorState& ed = w.editor;
  if (!ed.wire_drawing) {
    const int slot = first_free_wire(w);
    // Every press that reaches the tool says when the wires are all but
    // used up, whether it starts a wire or goes on to select something.
    if (wire_tool_warns(w)) w.ports.prompts->message_box(w.ports.prompts->translate(16, "实验室中的导线已经用完了。"));
    const int id = terminal_at(w, X, Y);
    if (id == 0) return 0;
    // A full table alone refuses the wire; with one or two slots left the message has been shown
    // and the wire still starts.
    if (slot >= DIANXIAN_CAP) return 0;
    DIANXIAN& d = w.dianxian_tab[static_cast<std::size_t>(slot)];
    d.end1 = id;
    d.end2 = 0;
    d.count = 0;
    // The slot's kind is still 0 here, so wire_slot is what marks it as taken until the wire is
    // completed.
    ed.wire_slot = slot;
    // The wire takes the place of the object the last click selected.
    ed.take_new_object(slot);
    ed.wire_drawing = true;
    ed.wire_x0 = X;
    ed.wire_y0 = Y;
    return 1;
  }
  // Relies on wire_slot being a valid index while wire_drawing is set; the start above sets both,
  // and each way of ending the wire resets both.
  DIANXIAN& d = w.dianxian_tab[static_cast<std::size_t>(ed.wire_slot)];
  const int id = terminal_at(w, X, Y);
  if (id != 0) {
    if (id == d.end1) return 1;
    d.end2 = id;
    d.id = w.next_id();
    d.kind = WIRE_USER;
    d.color = color;
    ed.wire_drawing = false;
    ed.wire_slot = -1;
    return 2;
  }
  // A wire keeps at most WIRE_POINTS - 1 bends. One press more on free canvas abandons the whole
  // wire, and the 0 lets that press go on to the other tests.
  if (d.count >= WIRE_POINTS - 1) {
    d.count = 0;
    d.kind = 0;
    ed.wire_drawing = false;
    ed.wire_slot = -1;
    return 0;
  }
  // Bends are kept in model units so that they follow pan and zoom: X 251 with pan 50 and zoom 2
  // gives 100.5, stored as 100. The start point below stays in canvas pixels.
  d.pts[d.count] = {trunc_int((X - ed.view_dx) / ed.view_zoom), trunc_int((Y - ed.view_dy) / ed.view_zoom)};
  ++d.count;
  ed.wire_x0 = X;
  ed.wire_y0 = Y;
  return 1;
}

// The hit area is a thin ellipse around the segment, widest in the middle. For a segment of 100
// px, a pointer 7 px beside its middle gives a sum of 100.97 and hits, while 8 px gives 101.27 and
// misses.
bool segment_hit(TPoint a, TPoint b, TPoint m) {
  auto dist = [](TPoint p, TPoint q) { return std::hypot(double(p.x - q.x), double(p.y - q.y)); };
  const double length = std::trunc(dist(a, b));
  return std::fabs(dist(m, a) + dist(m, b) - length) <= 1.0;
}

// Works on screen points, so the tolerance of segment_hit stays in pixels at any zoom. Where wires
// cross, the lowest slot wins.
int wire_at(const World& w, int X, int Y) {
  const View v(w.editor);
  const TPoint m{X, Y};
  for (int k = 0; k < wire_count(w); ++k) {
    const DIANXIAN& d = w.dianxian_tab[static_cast<std::size_t>(k)];
    if (d.kind != WIRE_USER && d.kind != WIRE_CURVED) continue;
    std::vector<TPoint> pts;
    Pair at;
    // An end whose terminal is not found is left out, and the path then starts or stops at a bend.
    if (terminal_point(w, d.end1, at)) pts.push_back(v.P(at.x, at.y));
    for (int j = 0; j < d.count && j < WIRE_POINTS; ++j) pts.push_back(v.P(d.pts[j].x, d.pts[j].y));
    if (terminal_point(w, d.end2, at)) pts.push_back(v.P(at.x, at.y));
    for (std::size_t j = 0; j + 1 < pts.size(); ++j)
      if (segment_hit(pts[j], pts[j + 1], m)) return k;
  }
  return -1;
}

bool delete_selected_wire(World& w) {
  EditorState& ed = w.editor;
  if (!ed.wire_selected || ed.sel_wire < 0 || ed.sel_wire >= wire_count(w)) return false;
  // Scans of this table stop at kind 0, so the hole made here must be closed at once or the wires
  // behind it would be lost to them.
  w.dianxian_tab[static_cast<std::size_t>(ed.sel_wire)].kind = 0;
  compact_dianxian(w);
  ed.wire_selected = false;
  if (ed.sel_type == -1) ed.sel_type = 0;
  return true;
}

}  // namespace circsim
