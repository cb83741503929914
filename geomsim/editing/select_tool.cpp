/*
 * Turns presses, moves and releases on the canvas into selection changes and drags. A press
 * records in EditingState what it grabbed; each drag step applies the pointer's offset since the
 * last handled position, and the release applies what is left and ends the drag. Drag and release
 * test the grabs in one order: axes, unit tick, curve end, name label, selected objects, rubber
 * band. The selection is held twice, as a flag on the object and as the world's selected_list, so
 * changes must keep both in step.
 */
#include "geomsim/editing/select_tool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/standard_curve.h"

namespace geomsim {
namespace {

// The objects' own region test sets their flag; the list is the truth.
void select(World& w, Base_Transfer* o) {
  // The flag may already be up when the rubber band calls this, so the list is searched instead of
  // trusting the flag; an object already listed is not added twice.
  o->selected = true;
  auto& s = w.selected_list;
  if (std::find(s.begin(), s.end(), o) == s.end()) s.push_back(o);
}

// Lowers the flag and drops the list entry together. The remaining entries keep their order, and
// an object that is not listed leaves the list as it was.
void deselect(World& w, Base_Transfer* o) {
  o->selected = false;
  auto& s = w.selected_list;
  s.erase(std::remove(s.begin(), s.end(), o), s.end());
}

bool shown(const Base_Transfer* o) { return o->visible && o->defined; }

// The end of a shown function curve's samples within 5 pixels of the press.
bool grab_curve_end(World& w, EditingState& ed, int x, int y) {
  for (Base_Transfer* o : w.object_list) {
    auto* c = dynamic_cast<Standard_Curve*>(o);
    if (!c || !shown(c) || c->type != CURVE_FUNCTION || c->values.size() < 2) continue;
    const std::size_t n = c->values.size();
    for (int end = 1; end <= 2; ++end) {
      // Samples lie flat as x, y pairs. With six values the first end is read from indices 0 and
      // 1, the last from 4 and 5, which is why fewer than two values are skipped above.
      const std::size_t i = end == 1 ? 0 : n - 2;
      const double sx = world_to_screen_x(w, c->values[i]), sy = world_to_screen_y(w, c->values[i + 1]);
      if (std::hypot(sx - x, sy - y) > 5.0) continue;
      // The curve must be the sole selected object, because set_curve_end and the release look for
      // it at the front of the list.
      clear_selection(w);
      select(w, c);
      ed.curve_end_drag = end;
      c->need_cal = 1;
      return true;
    }
  }
  return false;
}

}  // namespace

// The first object hit, by the passes' priority.
Base_Transfer* hit_object(World& w, TCanvas* canvas, int x, int y) {
  const Values p = screen_to_world(w, {double(x), double(y)});
  // Each call walks the whole page, so the order of the calls below decides between kinds of
  // object, and page order only decides within one kind.
  auto first = [&](auto&& fits) -> Base_Transfer* {
    for (Base_Transfer* o : w.object_list)
      if (shown(o) && o->type_code != TYPE_VAR && fits(o) && o->hit_test(canvas, p)) return o;
    return nullptr;
  };
  auto is_point = [](Base_Transfer* o) { return o->type_code == TYPE_DOT; };
  auto under = [](Base_Transfer* o) { return o->type_code == TYPE_FILL_AREA || o->type_code == TYPE_PHOTOGRAPH; };
  // A point lying on an object goes before other points, so it stays reachable when a free point
  // covers the same spot.
  if (Base_Transfer* o = first([&](Base_Transfer* o) {
        auto* d = dynamic_cast<Dot*>(o);
        return d && d->type == DOT_ON_OBJECT;
      }))
    return o;
  if (Base_Transfer* o = first(is_point)) return o;
  // Filled areas and pictures are held back for the last pass; otherwise one listed early would
  // take presses meant for a line drawn across it.
  if (Base_Transfer* o = first([&](Base_Transfer* o) { return !is_point(o) && !under(o); })) return o;
  return first(under);
}

namespace {

// The bound is inclusive: with b at 100, pixels 97 to 103 are near.
bool near(int a, double b) { return std::fabs(a - b) <= 3.0; }

bool grab_axes(World& w, EditingState& ed, int x, int y) {
  if (w.axes_shown != 1) return false;
  // Ticks are tested before the axes because each tick lies on an axis and would otherwise be
  // taken as one. With the origin at (300, 200) and both scales 40, the ticks are at (340, 200)
  // and (300, 160), as canvas y grows downward.
  if (near(x, w.origin_x + w.scale_x) && near(y, w.origin_y)) {
    ed.scale_drag = 1;
  } else if (near(x, w.origin_x) && near(y, w.origin_y - w.scale_y) && w.coord_kind == 1) {
    ed.scale_drag = 2;
  } else if (near(x, w.origin_x) || near(y, w.origin_y)) {
    ed.axes_drag = true;
  } else {
    return false;
  }
  return true;
}

// A tick sits one scale away from the origin, so adding the pointer's pixels to the scale makes
// the tick follow the pointer. The floor of 1 also keeps the divisions by the scale in the drag
// code away from zero. When coord_kind is not 1, both scales stay equal.
void scale_by(World& w, int scale_drag, double dx, double dy) {
  if (scale_drag == 1) {
    w.scale_x = std::max(1.0, w.scale_x + dx);
    if (w.coord_kind != 1) w.scale_y = w.scale_x;
  } else {
    w.scale_y = std::max(1.0, w.scale_y + dy);
  }
}

// Places the end at the pointer's absolute x instead of adding an offset, so repeated steps gather
// no error. Nothing happens unless a function curve heads the selection.
void set_curve_end(World& w, EditingState& ed, int x) {
  auto* c = w.selected_list.empty() ? nullptr : dynamic_cast<Standard_Curve*>(w.selected_list.front());
  if (!c) return;
  const double at = screen_to_world_x(w, x);
  if (ed.curve_end_drag == 1) c->begin_x = at;
  else c->end_x = at;
  c->need_cal = 1;
  c->recompute();
}

}  // namespace

ToolOutcome select_press(World& w, EditingState& ed, TCanvas* canvas, bool right, bool toggle, int x, int y) {
  ed.mouse_pressed = true;
  ed.drag_moved = false;
  ed.pointer_x = x;
  ed.pointer_y = y;
  ed.region_selecting = false;
  ed.clicked = nullptr;
  ed.label_drag_index = -1;
  ed.press_on_selected = false;
  if (!right && grab_curve_end(w, ed, x, y)) return ToolOutcome::nothing;
  if (Base_Transfer* o = hit_object(w, canvas, x, y)) {
    // The object is still selected below; the click program's target is only noted in addition.
    if (w.run_mode != 0 && o->type_code != TYPE_DOT) ed.clicked = o;
    if (o->selected) {
      // With several objects selected, the press may mean dragging them all or dropping this one.
      // The choice waits for the release: a drag step lowers press_on_selected, otherwise the
      // release deselects press_target.
      if (w.selected_list.size() > 1) {
        ed.press_on_selected = true;
        ed.press_target = o;
      }
      if (!right && toggle) {
        deselect(w, o);
        ed.press_on_selected = false;
      }
    } else {
      select(w, o);
      ed.press_target = o;
    }
    return ToolOutcome::pending;
  }
  if (grab_axes(w, ed, x, y)) return ToolOutcome::nothing;
  for (std::size_t i = 0; i < w.object_list.size(); ++i) {
    Base_Transfer* o = w.object_list[i];
    if (o->type_code < TYPE_DOT || o->type_code > TYPE_ARC || !o->label_visible || !shown(o)) continue;
    // Labels are tested in canvas pixels, unlike hit_test, which gets world coordinates.
    if (o->hit_label(canvas, Values{double(x), double(y)})) {
      ed.label_drag_index = static_cast<int>(i);
      return ToolOutcome::nothing;
    }
  }
  if (right || toggle) return ToolOutcome::nothing;
  // The selection has to be empty for the band to work: the release looks at selected objects
  // first and reaches the band only when there are none.
  clear_selection(w);
  ed.press_target = nullptr;
  ed.region_selecting = true;
  ed.region_start_x = x;
  ed.region_start_y = y;
  return ToolOutcome::pending;
}

bool drags_selection(const World& w, const EditingState& ed) {
  // An index past the end of the list counts as no label, the same test select_drag makes, so both
  // agree on what will move.
  const bool label = ed.label_drag_index >= 0 && ed.label_drag_index < static_cast<int>(w.object_list.size());
  return ed.mouse_pressed && !ed.axes_drag && ed.scale_drag == 0 && ed.curve_end_drag == 0 && !label &&
         !w.selected_list.empty();
}

ToolOutcome select_drag(World& w, EditingState& ed, int x, int y, bool recompute) {
  if (!ed.mouse_pressed || (x == ed.pointer_x && y == ed.pointer_y)) return ToolOutcome::nothing;
  const int dx = x - ed.pointer_x, dy = y - ed.pointer_y;
  ToolOutcome r = ToolOutcome::pending;
  if (ed.axes_drag) {
    w.origin_x += dx;
    w.origin_y += dy;
  } else if (ed.scale_drag != 0) {
    scale_by(w, ed.scale_drag, dx, -dy);
  } else if (ed.curve_end_drag != 0) {
    set_curve_end(w, ed, x);
  } else if (ed.label_drag_index >= 0 && ed.label_drag_index < static_cast<int>(w.object_list.size())) {
    w.object_list[static_cast<std::size_t>(ed.label_drag_index)]->move_label_by(Values{double(dx), double(dy)});
  } else if (!w.selected_list.empty()) {
    // Pixels become world units, with y turned upward: at scale 40, a move of 20 right and 10 down
    // gives (0.5, -0.25).
    const Values offset{dx / w.scale_x, -dy / w.scale_y};
    for (Base_Transfer* o : w.selected_list) o->drag_by(offset, false);
    if (w.selected_list.size() > 1) ed.press_on_selected = false;
    if (recompute) update_pass(w);
    // Remembered for the release, which often comes with no offset left and must still report a
    // change.
    ed.drag_moved = true;
  } else if (!ed.region_selecting) {
    r = ToolOutcome::nothing;
  }
  // The position advances with every step, so each offset is applied once: x going 10, 14, 19
  // moves things by 4 and then 5.
  ed.pointer_x = x;
  ed.pointer_y = y;
  return r;
}

TCursor canvas_cursor(World& w, const EditingState& ed, TCanvas* canvas, int x, int y) {
  const Values p = screen_to_world(w, {double(x), double(y)});
  const int tool = ed.current_tool;
  if (tool >= TOOL_POINT && tool <= TOOL_CIRCLE) {
    if (tool == TOOL_POINT) {
      std::size_t n = w.object_list.size();
      // While a construction is pending, the last object on the page is left out of the search.
      if (ed.construction_pending && n > 0) --n;
      for (std::size_t i = 0; i < n; ++i) {
        Base_Transfer* o = w.object_list[i];
        const int t = o->type_code;
        const bool carrier = (t >= TYPE_SEGMENT && t <= TYPE_ARC) || t == TYPE_OTHER_CURVE;
        if (carrier && shown(o) && o->hit_test(canvas, p)) return CURSOR_POINT_ON;
      }
      return CURSOR_POINT;
    }
    return tool == TOOL_CIRCLE ? CURSOR_CIRCLE : CURSOR_LINE;
  }
  if (ed.mouse_pressed) return crDefault;
  // Unit ticks are looked at before the tool is checked, so the split cursors also appear for
  // tools outside the select and construction ones.
  if (w.axes_shown == 1) {
    if (near(x, w.origin_x + w.scale_x) && near(y, w.origin_y)) return crHSplit;
    if (w.coord_kind == 1 && near(x, w.origin_x) && near(y, w.origin_y - w.scale_y)) return crVSplit;
  }
  if (tool != TOOL_SELECT) return crDefault;
  for (Base_Transfer* o : w.object_list)
    if (o->type_code == TYPE_DOT && shown(o) && o->hit_test(canvas, p)) return CURSOR_SELECT_POINT;
  for (Base_Transfer* o : w.object_list) {
    const int t = o->type_code;
    if (t == TYPE_DOT || t == TYPE_FILL_AREA || t == TYPE_VAR || !shown(o) || !o->hit_test(canvas, p)) continue;
    switch (t) {
      case TYPE_SEGMENT:
      case TYPE_LINE:
      case TYPE_RAY: return CURSOR_SELECT_LINE;
      case TYPE_CIRCLE: return CURSOR_SELECT_CIRCLE;
      case TYPE_ARC: return CURSOR_SELECT_ARC;
      case TYPE_LABELS: return CURSOR_TEXT;
      case TYPE_STANDARD_CURVE: return CURSOR_SELECT_GRAPH;
      case TYPE_OTHER_CURVE: return CURSOR_SELECT_CURVE;
      default: break;
    }
    // Any other object ends this scan without a cursor of its own.
    break;
  }
  // Filled areas come after the other objects, in keeping with their low priority in hit_object.
  for (Base_Transfer* o : w.object_list)
    if (o->type_code == TYPE_FILL_AREA && shown(o) && o->hit_test(canvas, p)) return crArrow;
  for (Base_Transfer* o : w.object_list) {
    const int t = o->type_code;
    if (t < TYPE_DOT || t > TYPE_ARC || !o->label_visible || !shown(o)) continue;
    if (!o->hit_label(canvas, Values{double(x), double(y)})) continue;
    if (t == TYPE_DOT) return CURSOR_POINT_LABEL;
    if (t == TYPE_CIRCLE) return CURSOR_CIRCLE_LABEL;
    if (t == TYPE_ARC) return CURSOR_ARC_LABEL;
    return CURSOR_LINE_LABEL;
  }
  return crDefault;
}

TRect region_rectangle(const EditingState& ed, int x, int y) {
  // Dragging up and left from (50, 60) to (20, 30) still gives left 20, top 30, right 50, bottom
  // 60.
  return TRect{std::min(ed.region_start_x, x), std::min(ed.region_start_y, y), std::max(ed.region_start_x, x),
               std::max(ed.region_start_y, y)};
}

ToolOutcome select_release(World& w, EditingState& ed, TCanvas* canvas, int x, int y) {
  const bool pressed = ed.mouse_pressed;
  ed.mouse_pressed = false;
  if (!pressed) return ToolOutcome::nothing;
  // Only the part not yet handled by select_drag, which moved pointer_x and pointer_y along.
  const int dx = x - ed.pointer_x, dy = y - ed.pointer_y;
  if (ed.axes_drag) {
    ed.axes_drag = false;
    w.origin_x += dx;
    w.origin_y += dy;
    return ToolOutcome::changed;
  }
  if (ed.scale_drag != 0) {
    scale_by(w, ed.scale_drag, dx, -dy);
    ed.scale_drag = 0;
    return ToolOutcome::changed;
  }
  if (ed.curve_end_drag != 0 && !w.selected_list.empty()) {
    // A purely vertical remainder leaves the interval alone, since only x sets a curve's end.
    if (dx != 0) set_curve_end(w, ed, x);
    if (auto* c = dynamic_cast<Standard_Curve*>(w.selected_list.front())) c->need_cal = 0;
    ed.curve_end_drag = 0;
    return ToolOutcome::changed;
  }
  ed.curve_end_drag = 0;
  if (ed.label_drag_index >= 0) {
    // A name label's drag takes no undo step.
    ed.label_drag_index = -1;
    return ToolOutcome::pending;
  }
  if (!w.selected_list.empty()) {
    // The press hit one of several selected objects and no drag step followed, so that object
    // leaves the selection. At least one other object remains.
    if (ed.press_target && w.selected_list.size() > 1 && ed.press_on_selected) {
      deselect(w, ed.press_target);
      ed.press_on_selected = false;
    }
    if (dx != 0 || dy != 0) {
      const Values offset{dx / w.scale_x, -dy / w.scale_y};
      for (Base_Transfer* o : w.selected_list) o->drag_by(offset, false);
      update_pass(w);
      ed.drag_moved = true;
    }
    const bool moved = ed.drag_moved;
    ed.drag_moved = false;
    return moved ? ToolOutcome::changed : ToolOutcome::pending;
  }
  if (ed.region_selecting) {
    const TRect band = region_rectangle(ed, x, y);
    // The call to select adds each object found to selected_list, which the region test leaves to
    // its caller.
    for (Base_Transfer* o : w.object_list)
      if (shown(o) && o->select_in_region(canvas, band)) select(w, o);
    return ToolOutcome::pending;
  }
  return ToolOutcome::nothing;
}

}  // namespace geomsim
