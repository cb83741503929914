/*
 * Changes what a point or picture depends on by rewriting its parents, and builds trace and locus
 * curves from the selection. The fits functions only test the selection; bind_point, release_point
 * and the two curve commands repeat the matching test before they act. Position on object_list
 * matters, since an object should stand after its parents: a point in the wrong place is refused,
 * while a picture is moved to the end. Both curve commands create their curve and hand it to
 * add_traced_curve, which finishes it and refreshes the window.
 */
#include "geomsim/commands/point_binding.h"

#include <algorithm>

#include "geomsim/commands/measurements.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/other_curve.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {
namespace {

// The range test relies on the codes from segment to arc being consecutive; a new code placed
// between them would count as a carrier too.
bool is_carrier(const Base_Transfer* o) {
  const int c = o->type_code;
  return (c >= TYPE_SEGMENT && c <= TYPE_ARC) || c == TYPE_STANDARD_CURVE || c == TYPE_OTHER_CURVE;
}

// Null gives null, and so does an object whose code says point but whose class is not Dot, so
// callers need to test only the result.
Dot* as_point(Base_Transfer* o) { return o && o->type_code == TYPE_DOT ? dynamic_cast<Dot*>(o) : nullptr; }

// The point and the other of the first two selected objects.
bool point_and_other(const World& w, Dot*& p, Base_Transfer*& o) {
  if (w.selected_list.size() < 2) return false;
  Base_Transfer* a = w.selected_list[0];
  Base_Transfer* b = w.selected_list[1];
  // Selection order is ignored unless both objects are points; then the first becomes p and the
  // second o.
  p = as_point(a);
  o = b;
  if (!p) {
    p = as_point(b);
    o = a;
  }
  return p != nullptr;
}

// An object that is not on the list gets the list's size, a place after every real one.
std::ptrdiff_t position(const World& w, const Base_Transfer* o) {
  return std::find(w.object_list.begin(), w.object_list.end(), o) - w.object_list.begin();
}

}  // namespace

bool fits_bind(const World& w) {
  if (w.selected_list.size() != 2) return false;
  Dot* p = nullptr;
  Base_Transfer* o = nullptr;
  // point_and_other has to come first, because it fills the p and o that the later operands
  // dereference.
  return point_and_other(w, p, o) && p->type == DOT_FREE && is_carrier(o);
}

bool fits_release(const World& w) {
  if (w.selected_list.size() != 1) return false;
  const Dot* p = as_point(w.selected_list[0]);
  return p && p->type == DOT_ON_OBJECT;
}

bool bind_point(World& w, AnsiString& message) {
  if (!fits_bind(w)) return false;
  Dot* p = nullptr;
  Base_Transfer* o = nullptr;
  point_and_other(w, p, o);
  // A point at index 2 and a line at index 5 are refused, as the point would get a parent that
  // comes after it.
  if (position(w, p) < position(w, o)) {
    message = Translate(60, "选择的点在选择的线之前创建，不能进行束缚操作！");
    return false;
  }
  p->type = DOT_ON_OBJECT;
  p->parents = {o};
  // The carrier is part of the selection, so its flag is taken down for the drag and put back
  // afterwards. The drag has zero length: it is run for its handling of the point's new type and
  // parent, which must already be set.
  const bool was_selected = o->selected;
  o->selected = false;
  p->drag_by({0, 0}, false);
  o->selected = was_selected;
  w.document_modified = true;
  MainWindowPort& mw = *w.ports.main_window;
  mw.recalc_all(true);
  mw.redraw_all();
  mw.push_undo_snapshot();
  return true;
}

bool release_point(World& w, AnsiString& message) {
  if (!fits_release(w)) return false;
  Dot* p = as_point(w.selected_list[0]);
  for (const Base_Transfer* o : w.object_list) {
    if (o->type_code != TYPE_OTHER_CURVE) continue;
    const Other_Curve* c = dynamic_cast<const Other_Curve*>(o);
    if (!c || c->type != OTHER_LOCUS) continue;
    // A locus has both its tracing point and its driving point as parents, so either role blocks
    // the release. The match is by name, not by pointer, and it is finished before the point is
    // changed.
    for (const Base_Transfer* q : c->parents) {
      if (q->name == p->name) {
        message = Translate(58, "该对象关联了着点的轨迹曲线(") + c->name +
                  Translate(59, ")，不能脱离，请删除了轨迹曲线后再脱离！");
        return false;
      }
    }
  }
  p->type = DOT_FREE;
  p->parents.clear();
  w.document_modified = true;
  w.ports.main_window->push_undo_snapshot();
  return true;
}

bool fits_picture_to_point(const World& w) {
  Dot* p = nullptr;
  Base_Transfer* o = nullptr;
  return w.selected_list.size() == 2 && point_and_other(w, p, o) && o->type_code == TYPE_PHOTOGRAPH;
}

bool bind_picture_to_point(World& w) {
  Dot* p = nullptr;
  Base_Transfer* o = nullptr;
  if (!point_and_other(w, p, o) || o->type_code != TYPE_PHOTOGRAPH) return false;
  if (position(w, o) < position(w, p)) {
    // Erasing drops only the pointer; the picture lives on and becomes the last object on the
    // page.
    w.object_list.erase(w.object_list.begin() + position(w, o));
    w.object_list.push_back(o);
  }
  o->parents = {p};
  // The point counts as moving just for this one recompute, which places the picture from its new
  // parent; then both flags are lowered.
  p->moving = true;
  o->recompute();
  p->moving = false;
  o->moving = false;
  w.ports.main_window->redraw_all();
  return true;
}

}  // namespace geomsim

namespace geomsim {
namespace {

// The curve's name, its text label and the common tail of both commands.
Base_Transfer* add_traced_curve(World& w, Other_Curve* c, const AnsiString& label_text, int canvas_height) {
  c->name = new_other_curve_name(w);
  c->color = w.current_colour;
  c->draw_style = w.current_line_style;
  c->text = label_text;
  // The curve is listed before its label because the label has it as parent.
  w.object_list.push_back(c);
  auto* label = new Labels(w, next_label_position(w, canvas_height), label_text, LABEL_TEXT);
  label->name = new_label_name(w);
  label->parents = {c};
  *label->font = w.text_font;
  w.object_list.push_back(label);
  w.document_modified = true;
  MainWindowPort& mw = *w.ports.main_window;
  mw.recalc_all(true);
  // The selection holds the source objects up to here; from now on it is the curve alone, without
  // the label.
  clear_selection(w);
  c->selected = true;
  w.selected_list.push_back(c);
  mw.redraw_all();
  mw.push_undo_snapshot();
  return c;
}

bool depends_on(const Base_Transfer* o, const Base_Transfer* on, int depth = 0) {
  // The walk climbs through parents at any distance; a branch deeper than 10000 is given up and
  // counts as not dependent, which bounds the recursion.
  if (depth > 10000) return false;
  for (const Base_Transfer* p : o->parents)
    if (p == on || depends_on(p, on, depth + 1)) return true;
  return false;
}

}  // namespace

bool fits_trace_line(const World& w) {
  if (w.selected_list.size() != 1) return false;
  const int c = w.selected_list[0]->type_code;
  return c >= TYPE_SEGMENT && c <= TYPE_RAY;
}

bool fits_locus(const World& w) {
  if (w.selected_list.size() != 2) return false;
  // The roles follow selection order and are not swapped: the first point traces, the second
  // drives.
  const Dot* t = dynamic_cast<const Dot*>(w.selected_list[0]);
  const Dot* d = dynamic_cast<const Dot*>(w.selected_list[1]);
  if (!t || !d || t->type_code != TYPE_DOT || d->type_code != TYPE_DOT || d->type != DOT_ON_OBJECT) return false;
  if (d->parents.empty()) return false;
  const int c = d->parents[0]->type_code;
  // Lines and rays, which is_carrier accepts for binding, are left out here.
  const bool runs_on =
      c == TYPE_SEGMENT || c == TYPE_CIRCLE || c == TYPE_ARC || c == TYPE_STANDARD_CURVE || c == TYPE_OTHER_CURVE;
  // The tracing point must be built on the driving point, directly or through other objects, or
  // moving the driver would not move it.
  return runs_on && depends_on(t, d);
}

Base_Transfer* make_trace_line(World& w, int canvas_height) {
  if (!fits_trace_line(w)) return nullptr;
  Base_Transfer* l = w.selected_list[0];
  auto* c = new Other_Curve(w, OTHER_LINE_TRACE, "", "", 500, -1000.0, 1000.0, 1, w.current_line_style);
  c->parents = {l};
  // A trace starts with no values, whereas make_locus fills its curve at once through
  // compute_points, after the parents are set.
  c->values.clear();
  return add_traced_curve(w, c, l->name + Translate(61, "跟踪线"), canvas_height);
}

Base_Transfer* make_locus(World& w, int canvas_height) {
  if (!fits_locus(w)) return nullptr;
  Base_Transfer* t = w.selected_list[0];
  Base_Transfer* d = w.selected_list[1];
  auto* c = new Other_Curve(w, OTHER_LOCUS, "", "", 200, -1000.0, 1000.0, 1, w.current_line_style);
  c->parents = {t, d};
  c->compute_points();
  return add_traced_curve(w, c, t->name + Translate(62, "相对于") + d->name + Translate(63, "的轨迹"), canvas_height);
}

}  // namespace geomsim

namespace geomsim {

bool fits_trace_point(const World& w) {
  // Only the type code is tested, so a free point and a point bound to an object both pass.
  return w.selected_list.size() == 1 && w.selected_list[0]->type_code == TYPE_DOT;
}

}  // namespace geomsim
