/*
 * Builds new page objects from the selection in pick order. A command first checks that the
 * selection fits and returns early, before it allocates anything, when it does not. Otherwise it
 * makes an object with a kind, a fresh name and the current style, and add links it to its
 * parents, appends it to the page and computes it. select_last then selects the tail of
 * object_list, so nothing else may be appended between add and that call, and the parents must be
 * read from selected_list before it, because it clears that list.
 */
#include "geomsim/commands/construction_commands.h"

#include "geomsim/editing/construction_tools.h"
#include "geomsim/numeric/lines_circles.h"
#include "geomsim/objects/cir.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/line.h"
#include "platform/lang/translate.h"

#include <cmath>

namespace geomsim {

namespace {

// Both tests are ranges over the type codes: they hold only while the straight kinds run from
// TYPE_SEGMENT to TYPE_RAY and the round ones follow up to TYPE_ARC. A new code placed in between
// would be accepted by the menus and the commands alike.
bool is_line(const Base_Transfer* o) { return o->type_code >= TYPE_SEGMENT && o->type_code <= TYPE_RAY; }
bool is_curve_of_two(const Base_Transfer* o) { return o->type_code >= TYPE_SEGMENT && o->type_code <= TYPE_ARC; }

// Appends o with these parents, recomputes it and returns it. What stands
// on an object that cannot be dragged cannot be dragged either.
template <class T>
T* add(World& w, T* o, BASE_Transfer_LIST parents) {
  o->parents = std::move(parents);
  o->color = w.current_colour;
  for (const Base_Transfer* p : o->parents)
    if (!p->draggable) o->draggable = false;
  w.object_list.push_back(o);
  // The parents carry the moving mark for this one recompute only. It is reset to false afterwards
  // whatever it was before, so a mark set by a caller does not survive this function.
  for (Base_Transfer* p : o->parents) p->moving = true;
  o->recompute();
  for (Base_Transfer* p : o->parents) p->moving = false;
  // Whatever mark the recompute left on the new object is cleared too, so it does not enter the
  // next pass as moved.
  o->moving = false;
  return o;
}

Dot* new_dot(World& w, int kind) {
  auto* d = new Dot(w, {0, 0});
  d->type = kind;
  d->name = new_point_name(w);
  d->text = d->name;
  d->brush_style = w.current_dot_style;
  *d->font = w.label_font;
  return d;
}

Line* new_line(World& w, int code, int kind) {
  auto* l = new Line(w, {}, code);
  l->type = kind;
  l->name = new_line_name(w);
  l->text = l->name;
  l->draw_style = w.current_line_style < 1 ? 1 : w.current_line_style;
  *l->font = w.label_font;
  return l;
}

// The arc's name comes from the circle counter, with the arc's own word.
AnsiString new_arc_name(World& w) {
  const AnsiString word = Translate(462, "弧");
  AnsiString name;
  // The counter is raised before each try and keeps its value: at 4 the first name tried uses
  // letter_name(5), and if that name is taken the next uses 6.
  do {
    ++w.name_counters.circle_counter;
    name = word + letter_name(w.name_counters.circle_counter);
  } while (find_by_name(w.object_list, name));
  return name;
}

// n must not exceed the size of object_list, since the start index is unsigned. With 10 objects
// and n = 2 the loop takes indices 8 and 9, in the order they were added.
int select_last(World& w, int n) {
  clear_selection(w);
  for (std::size_t i = w.object_list.size() - std::size_t(n); i < w.object_list.size(); ++i) {
    w.object_list[i]->selected = true;
    w.selected_list.push_back(w.object_list[i]);
  }
  return n;
}

// The point and the line of a two-object selection, in either order.
bool point_and_line(const World& w, Base_Transfer*& point, Base_Transfer*& line) {
  // The outputs are written only on success, so callers set them to nullptr first.
  if (w.selected_list.size() != 2) return false;
  Base_Transfer* a = w.selected_list[0];
  Base_Transfer* b = w.selected_list[1];
  if (a->type_code == TYPE_DOT && is_line(b)) {
    point = a;
    line = b;
    return true;
  }
  if (b->type_code == TYPE_DOT && is_line(a)) {
    point = b;
    line = a;
    return true;
  }
  return false;
}

int line_through_point(World& w, int kind) {
  Base_Transfer *p = nullptr, *l = nullptr;
  if (!point_and_line(w, p, l)) return 0;
  // The point is the first parent and the line the second, whichever was picked first.
  add(w, new_line(w, TYPE_LINE, kind), {p, l});
  return select_last(w, 1);
}

}  // namespace

bool fits_midpoint(const World& w) {
  const auto& s = w.selected_list;
  return (s.size() == 1 && s[0]->type_code == TYPE_SEGMENT) ||
         (s.size() == 2 && s[0]->type_code == TYPE_DOT && s[1]->type_code == TYPE_DOT);
}

bool fits_line_through_point(const World& w) {
  Base_Transfer *p = nullptr, *l = nullptr;
  return point_and_line(w, p, l);
}

bool fits_intersection(const World& w) {
  const auto& s = w.selected_list;
  return s.size() == 2 && is_curve_of_two(s[0]) && is_curve_of_two(s[1]);
}

int construct_midpoint(World& w) {
  if (!fits_midpoint(w)) return 0;
  Base_Transfer* segment = w.selected_list[0];
  int made = 1;
  // With two points the selection holds no segment yet, so a hidden one is added first. It must be
  // on the page and computed before the midpoint, whose only parent it is, and it counts in made,
  // so both new objects end up selected.
  if (w.selected_list.size() == 2) {
    Line* hidden = new_line(w, TYPE_SEGMENT, LINE_THROUGH_POINTS);
    hidden->visible = false;
    add(w, hidden, {w.selected_list[0], w.selected_list[1]});
    segment = hidden;
    made = 2;
  }
  // The midpoint labels with the text font, as a value label does.
  Dot* midpoint = new_dot(w, DOT_MIDPOINT);
  *midpoint->font = w.text_font;
  add(w, midpoint, {segment});
  return select_last(w, made);
}

int construct_perpendicular(World& w) { return line_through_point(w, LINE_PERPENDICULAR); }
int construct_parallel(World& w) { return line_through_point(w, LINE_PARALLEL); }

int construct_intersection(World& w) {
  if (!fits_intersection(w)) return 0;
  Base_Transfer* a = w.selected_list[0];
  Base_Transfer* b = w.selected_list[1];
  // Ascending type codes put a straight object before a circle or arc, whichever was picked first;
  // two objects of the same type keep their pick order.
  if (b->type_code < a->type_code) std::swap(a, b);
  add(w, new_dot(w, DOT_FIRST_INTERSECTION), {a, b});
  // How many points are made depends on the kinds alone, not on whether the pair meets at present.
  if (is_line(a) && is_line(b)) return select_last(w, 1);
  add(w, new_dot(w, DOT_SECOND_INTERSECTION), {a, b});
  return select_last(w, 2);
}

bool fits_two_points(const World& w) {
  const auto& s = w.selected_list;
  return s.size() == 2 && s[0]->type_code == TYPE_DOT && s[1]->type_code == TYPE_DOT;
}

bool fits_three_points(const World& w) {
  const auto& s = w.selected_list;
  return s.size() == 3 && s[0]->type_code == TYPE_DOT && s[1]->type_code == TYPE_DOT && s[2]->type_code == TYPE_DOT;
}

int construct_through_two_points(World& w, int type_code) {
  if (!fits_two_points(w)) return 0;
  add(w, new_line(w, type_code, LINE_THROUGH_POINTS), {w.selected_list[0], w.selected_list[1]});
  return select_last(w, 1);
}

bool fits_circle(const World& w) {
  const auto& s = w.selected_list;
  if (fits_two_points(w)) return true;
  return s.size() == 2 && ((s[0]->type_code == TYPE_DOT && s[1]->type_code == TYPE_SEGMENT) ||
                           (s[1]->type_code == TYPE_DOT && s[0]->type_code == TYPE_SEGMENT));
}

int construct_circle(World& w) {
  if (!fits_circle(w)) return 0;
  Base_Transfer* centre = w.selected_list[0];
  Base_Transfer* other = w.selected_list[1];
  // For a point and a segment the point becomes the centre in either pick order; for two points
  // nothing is swapped and the first pick stays the centre.
  if (centre->type_code != TYPE_DOT) std::swap(centre, other);
  auto* c = new Cir(w, {0, 0}, 0, TYPE_CIRCLE);
  c->type = other->type_code == TYPE_DOT ? CIR_CENTRE_POINT : CIR_CENTRE_SEGMENT;
  c->name = new_circle_name(w);
  c->text = c->name;
  c->draw_style = w.current_line_style < 1 ? 1 : w.current_line_style;
  *c->font = w.label_font;
  add(w, c, {centre, other});
  return select_last(w, 1);
}

int construct_bisector(World& w) {
  if (!fits_three_points(w)) return 0;
  const auto& s = w.selected_list;
  // The vertex leads the parents: picks A, B, C are passed as B, A, C. The list is built before
  // select_last empties the selection that s refers to.
  add(w, new_line(w, TYPE_RAY, LINE_BISECTOR), {s[1], s[0], s[2]});
  return select_last(w, 1);
}

bool fits_arc_on_circle(const World& w) {
  const auto& s = w.selected_list;
  if (s.size() != 3) return false;
  int points = 0, circles = 0;
  for (const Base_Transfer* o : s) {
    points += o->type_code == TYPE_DOT;
    circles += o->type_code == TYPE_CIRCLE;
  }
  // With the size already known to be 3, two points and one circle leave no room for another type.
  return points == 2 && circles == 1;
}

int construct_arc_on_circle(World& w) {
  if (!fits_arc_on_circle(w)) return 0;
  Base_Transfer *a = nullptr, *b = nullptr, *k = nullptr;
  // The fit check guarantees one circle and two points, so all three pointers are set after the
  // loop. a and b keep the pick order, which decides the arc's direction.
  for (Base_Transfer* o : w.selected_list) {
    if (o->type_code != TYPE_DOT) k = o;
    else if (!a) a = o;
    else b = o;
  }
  auto* arc = new Cir(w, {0, 0}, 1.0, TYPE_ARC);
  arc->type = CIR_ARC_ON_CIRCLE;
  arc->name = new_arc_name(w);
  arc->text = arc->name;
  arc->draw_style = w.current_line_style < 1 ? 1 : w.current_line_style;
  *arc->font = w.label_font;
  add(w, arc, {k, a, b});
  return select_last(w, 1);
}

int construct_arc_three_points(World& w) {
  if (!fits_three_points(w)) return 0;
  const auto& s = w.selected_list;
  const Values c = geo_circle_through(s[0]->values, s[1]->values, s[2]->values);
  // c holds the radius, then the centre's x and y. A short result or a number that is not finite
  // means that no circle passes through the points; returning here, before the arc is allocated
  // and named, leaves the page and the circle counter unchanged.
  if (c.size() < 3 || !std::isfinite(c[0]) || !std::isfinite(c[1]) || !std::isfinite(c[2])) return kCollinear;
  auto* arc = new Cir(w, {c[1], c[2]}, c[0], TYPE_ARC);
  arc->type = CIR_ARC_THREE_POINTS;
  arc->name = new_arc_name(w);
  arc->text = arc->name;
  arc->draw_style = w.current_line_style < 1 ? 1 : w.current_line_style;
  *arc->font = w.label_font;
  add(w, arc, {s[0], s[1], s[2]});
  return select_last(w, 1);
}

}  // namespace geomsim
