#include "geomsim/editing/construction_tools.h"

#include <algorithm>
#include <cmath>
#include "geomsim/objects/cir.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/line.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

EditingState kept_across_pages(const EditingState& e) {
  EditingState k;
  k.current_tool = e.current_tool;
  k.pointer_x = e.pointer_x;
  k.pointer_y = e.pointer_y;
  k.pan_mode = e.pan_mode == 0 ? 0 : 1;
  return k;
}

AnsiString letter_name(int n) {
  if (n >= 1 && n <= 26) return AnsiString(std::string(1, char(64 + n)));
  return IntToStr(n);
}

AnsiString small_letter_name(int n) {
  if (n >= 1 && n <= 26) return AnsiString(std::string(1, char(96 + n)));
  return "a" + IntToStr(n);
}

namespace {

template <class Make>
AnsiString unused_name(World& w, int& counter, Make make) {
  for (;;) {
    ++counter;
    AnsiString name = make(counter);
    if (!find_by_name(w.object_list, name)) return name;
  }
}

Values world_at(const World& w, int x, int y) { return screen_to_world(w, {double(x), double(y)}); }

// A new free point at the pixel, named, in the current colour and style.
Dot* make_point(World& w, int x, int y) {
  auto* d = new Dot(w, world_at(w, x, y));
  d->name = new_point_name(w);
  d->text = d->name;
  d->color = w.current_colour;
  d->brush_style = w.current_dot_style;
  *d->font = w.text_font;
  w.object_list.push_back(d);
  d->moving = true;
  d->recompute();
  d->moving = false;
  return d;
}

bool carries_points(const Base_Transfer* o) {
  const int t = o->type_code;
  return (t >= TYPE_SEGMENT && t <= TYPE_ARC) || t == TYPE_STANDARD_CURVE || t == TYPE_OTHER_CURVE;
}

// The visible line, circle, function graph or other curve under the pixel,
// the first in page order.
Base_Transfer* carrier_at(World& w, int x, int y) {
  const Values p = world_at(w, x, y);
  for (Base_Transfer* o : w.object_list) {
    if (!carries_points(o) || !o->visible || !o->defined) continue;
    if (o->hit_test(nullptr, p)) return o;
  }
  return nullptr;
}

// A press on a line, circle or curve makes a point bound to it: placed at
// the press and moved onto the carrier as a drag along it would move it (a
// graph: its value at the press's x; another curve: its nearest sample).
Dot* make_point_on(World& w, Base_Transfer* carrier, int x, int y) {
  auto* d = new Dot(w, world_at(w, x, y));
  d->type = DOT_ON_OBJECT;
  d->parents = {carrier};
  d->name = new_point_name(w);
  d->text = d->name;
  d->color = w.current_colour;
  d->brush_style = w.current_dot_style;
  *d->font = w.text_font;
  w.object_list.push_back(d);
  d->drag_by({0, 0}, false);
  d->moving = true;
  d->recompute();
  d->moving = false;
  return d;
}

// A point on what lies under the pixel, or a free one.
Dot* new_point_at(World& w, int x, int y) {
  if (Base_Transfer* carrier = carrier_at(w, x, y)) return make_point_on(w, carrier, x, y);
  return make_point(w, x, y);
}

Dot* point_or_new(World& w, int x, int y, bool& made) {
  Dot* d = point_at(w, x, y);
  made = d == nullptr;
  return d ? d : new_point_at(w, x, y);
}

void select_alone(World& w, Base_Transfer* o) {
  clear_selection(w);
  o->selected = true;
  w.selected_list.push_back(o);
}

void add_built(World& w, Base_Transfer* o, Dot* a, Dot* b) {
  o->parents = {a, b};
  o->color = w.current_colour;
  o->text = o->name;
  *o->font = w.label_font;
  // What stands on a point that cannot be dragged cannot be dragged either.
  o->draggable = a->draggable && b->draggable;
  w.object_list.push_back(o);
  a->moving = b->moving = true;
  o->recompute();
  a->moving = b->moving = false;
  o->moving = false;
}

// Builds the pending construction's object from its first point to b; the
// object is selected alone.
void complete(World& w, EditingState& ed, Dot* b) {
  Dot* a = ed.first_point;
  const int style = w.current_line_style < 1 ? 1 : w.current_line_style;
  Base_Transfer* built;
  if (ed.pending_tool == TOOL_CIRCLE) {
    auto* c = new Cir(w, {0, 0}, 0, TYPE_CIRCLE);
    c->name = new_circle_name(w);
    c->draw_style = style;
    add_built(w, c, a, b);
    built = c;
  } else {
    const int code = ed.pending_tool == TOOL_SEGMENT ? TYPE_SEGMENT
                     : ed.pending_tool == TOOL_RAY   ? TYPE_RAY
                                                     : TYPE_LINE;
    auto* l = new Line(w, {}, code);
    l->name = new_line_name(w);
    l->draw_style = style;
    add_built(w, l, a, b);
    built = l;
  }
  select_alone(w, built);
  ed.construction_pending = false;
  ed.first_point = nullptr;
  ed.first_point_made = false;
}

bool two_point_tool(int tool) { return tool >= TOOL_SEGMENT && tool <= TOOL_CIRCLE; }

}  // namespace

AnsiString new_point_name(World& w) {
  const AnsiString k = Translate(456, "点");
  return unused_name(w, w.name_counters.point_counter, [&](int n) { return k + letter_name(n); });
}
AnsiString new_line_name(World& w) {
  const AnsiString k = Translate(460, "线");
  return unused_name(w, w.name_counters.line_counter, [&](int n) { return k + letter_name(n); });
}
AnsiString new_circle_name(World& w) {
  const AnsiString k = Translate(461, "圆");
  return unused_name(w, w.name_counters.circle_counter, [&](int n) { return k + letter_name(n); });
}
AnsiString new_object_name(World& w) {
  return unused_name(w, w.name_counters.object_name_counter, [](int n) { return small_letter_name(n); });
}
AnsiString new_fill_name(World& w) {
  const AnsiString k = Translate(463, "填充");
  return unused_name(w, w.name_counters.fill_counter, [&](int n) { return k + IntToStr(n); });
}
AnsiString new_label_name(World& w) {
  const AnsiString k = Translate(457, "标签");
  return unused_name(w, w.name_counters.label_counter, [&](int n) { return k + IntToStr(n); });
}
AnsiString new_picture_name(World& w) {
  const AnsiString k = Translate(459, "图片");
  return unused_name(w, w.name_counters.picture_counter, [&](int n) { return k + IntToStr(n); });
}
AnsiString new_other_curve_name(World& w) {
  const AnsiString k = Translate(467, "其他函数");
  return unused_name(w, w.name_counters.other_curve_counter, [&](int n) { return k + IntToStr(n); });
}

Dot* point_at(World& w, int x, int y) {
  const Values p = world_at(w, x, y);
  for (Base_Transfer* o : w.object_list) {
    if (o->type_code != TYPE_DOT || !o->visible || !o->defined) continue;
    if (o->hit_test(nullptr, p)) return static_cast<Dot*>(o);
  }
  return nullptr;
}

bool cancel_pending(World& w, EditingState& ed) {
  if (!ed.construction_pending) return false;
  if (ed.first_point_made && ed.first_point) {
    for (auto it = w.object_list.begin(); it != w.object_list.end(); ++it)
      if (*it == ed.first_point) {
        w.object_list.erase(it);
        break;
      }
    auto& sel = w.selected_list;
    sel.erase(std::remove(sel.begin(), sel.end(), ed.first_point), sel.end());
    delete ed.first_point;
    --w.name_counters.point_counter;
  }
  ed.construction_pending = false;
  ed.first_point = nullptr;
  ed.first_point_made = false;
  return true;
}

ToolOutcome tool_press(World& w, EditingState& ed, bool left_button, int x, int y) {
  if (!left_button) return cancel_pending(w, ed) ? ToolOutcome::cancelled : ToolOutcome::nothing;
  ed.mouse_pressed = true;
  ed.pointer_x = x;
  ed.pointer_y = y;
  if (ed.current_tool == TOOL_POINT) {
    // Points are not hit: a press on a point makes another one there. The
    // selection goes first, as at every tool action: a selected carrier
    // would carry the new point along instead of taking it onto itself.
    clear_selection(w);
    select_alone(w, new_point_at(w, x, y));
    return ToolOutcome::changed;
  }
  const bool completing = ed.construction_pending && two_point_tool(ed.pending_tool);
  if (!completing && !two_point_tool(ed.current_tool)) return ToolOutcome::nothing;
  if (completing) {
    bool made = false;
    Dot* b = point_at(w, x, y);
    if (b == ed.first_point) return ToolOutcome::pending;  // the same point again
    clear_selection(w);
    b = point_or_new(w, x, y, made);
    complete(w, ed, b);
    ed.mouse_pressed = false;  // this press ended the construction
    return ToolOutcome::changed;
  }
  clear_selection(w);
  ed.first_point = point_or_new(w, x, y, ed.first_point_made);
  ed.construction_pending = true;
  ed.pending_tool = ed.current_tool;
  return ToolOutcome::pending;
}

ToolOutcome tool_release(World& w, EditingState& ed, int x, int y) {
  const bool pressed = ed.mouse_pressed;
  ed.mouse_pressed = false;
  if (!pressed || !ed.construction_pending || !two_point_tool(ed.pending_tool)) return ToolOutcome::nothing;
  // The slack is measured from the first point, which may have snapped
  // onto a line or curve away from the press.
  const Values& a = ed.first_point->values;
  const double ax = a.size() >= 2 ? world_to_screen_x(w, a[0]) : ed.pointer_x;
  const double ay = a.size() >= 2 ? world_to_screen_y(w, a[1]) : ed.pointer_y;
  if (std::fabs(x - ax) <= kClickSlack && std::fabs(y - ay) <= kClickSlack) return ToolOutcome::pending;
  // Dragged past the slack: the second point is the one under the release,
  // or a new one there, on what lies under it (also when the release still
  // touches the first).
  Dot* b = point_at(w, x, y);
  if (!b || b == ed.first_point) b = new_point_at(w, x, y);
  complete(w, ed, b);
  return ToolOutcome::changed;
}

void clear_selection(World& w) {
  for (Base_Transfer* o : w.object_list) o->selected = false;
  w.selected_list.clear();
}

}  // namespace geomsim
