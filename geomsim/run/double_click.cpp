/*
 * Turns a double click, or a press while an animation runs, into changes of selection, labels and
 * button state, plus a result for the window. canvas_double_click looks for two curves under the
 * pointer first and falls back to the selected object, whose button action ends in a recompute.
 * Moves are only armed or ended here, through end_move, move_sign, move_num, active_button and the
 * button timer flag; press_during_animation works on the same state. Stopping also marks the
 * static layer invalid.
 */
#include "geomsim/run/double_click.h"

#include <algorithm>

#include "geomsim/commands/construction_commands.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/objects/dot.h"
#include "geomsim/run/recompute_pass.h"

namespace geomsim {

namespace {

// Relies on the order of the type codes: whatever lies between TYPE_SEGMENT and TYPE_ARC counts as
// a curve, so a new code put in between would too.
bool is_curve_of_two(const Base_Transfer* o) { return o->type_code >= TYPE_SEGMENT && o->type_code <= TYPE_ARC; }

// Whether the page has the intersection point of a and b already.
bool has_intersection(const World& w, const Base_Transfer* a, const Base_Transfer* b) {
  for (const Base_Transfer* o : w.object_list) {
    // The parent count is tested first because both parents are read below.
    if (o->type_code != TYPE_DOT || o->parents.size() < 2) continue;
    const int kind = static_cast<const Dot*>(o)->type;
    if (kind != DOT_FIRST_INTERSECTION && kind != DOT_SECOND_INTERSECTION) continue;
    const AnsiString &p = o->parents[0]->name, &q = o->parents[1]->name;
    // Parents are matched by name and in either order. One intersection point of either kind is
    // enough, so a pair with only its first point already counts as done.
    if ((p == a->name && q == b->name) || (p == b->name && q == a->name)) return true;
  }
  return false;
}

// The object's flag and the list are two records of one selection and must change together. A null
// object leaves the selection empty.
void select_only(World& w, Base_Transfer* o) {
  clear_selection(w);
  if (!o) return;
  o->selected = true;
  w.selected_list.push_back(o);
}

// Arms the members in the half-open range from … to, cut off at the end of the list: (n, n + 1)
// starts one member, (0, size) all of them. Parents that are not buttons are passed over.
void start_members(Active_Button* group, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to && i < group->parents.size(); ++i) {
    auto* m = dynamic_cast<Active_Button*>(group->parents[i]);
    if (!m) continue;
    m->move_sign = m->move_type;
    m->move_num = -1;
    m->end_move = false;
  }
}

// Reaches the button and its direct members only; the members of a member are not visited.
void end_all(Active_Button* b) {
  b->end_move = true;
  for (Base_Transfer* p : b->parents)
    if (auto* m = dynamic_cast<Active_Button*>(p)) m->end_move = true;
}

void stop_animation(World& w) {
  w.run_controls.button_timer_enabled = false;
  w.animation_running = false;
  w.static_layer_valid = 0;
}

}  // namespace

bool press_during_animation(World& w) {
  if (!w.animation_running) return false;
  auto* b = dynamic_cast<Active_Button*>(w.active_button);
  const bool on_page =
      b && std::find(w.object_list.begin(), w.object_list.end(), w.active_button) != w.object_list.end();
  if (!on_page) {
    stop_animation(w);
    w.active_button = nullptr;
    return true;
  }
  if (b->type == BUTTON_GROUP) {
    // move_num is the index of the member now moving, -1 for none. With three members and move_num
    // 1, a press ends member 1 and starts member 2; the next press gives 3, past the end, so
    // everything stops and move_num returns to -1.
    int n = b->move_num;
    if (n >= 0 && std::size_t(n) < b->parents.size())
      if (auto* m = dynamic_cast<Active_Button*>(b->parents[std::size_t(n)])) m->end_move = true;
    ++n;
    if (n >= 0 && std::size_t(n) < b->parents.size()) {
      b->move_num = n;
      start_members(b, std::size_t(n), std::size_t(n) + 1);
      // The next member moves from where the page is: a picture anew.
      w.static_layer_valid = 0;
    } else {
      stop_animation(w);
      end_all(b);
      b->move_num = -1;
    }
    return true;
  }
  stop_animation(w);
  // The members of a simultaneous button move together, so each must be ended along with the
  // button itself.
  if (b->type == BUTTON_SIMULTANEOUS) end_all(b);
  else b->end_move = true;
  return true;
}

namespace {

// The action of button b; false when the click ends here without the pass.
bool button_action(World& w, Active_Button* b, int width, int height, DoubleClickResult& r) {
  RunControls& c = w.run_controls;
  b->end_move = false;
  switch (b->type) {
    case BUTTON_CUSTOM: {
      b->end_move = true;
      if (w.run_mode == 0) break;
      // Starts at 1 because program 0 is the clock program, not one that belongs to a button.
      for (int k = 1; k < w.cx_tab.count && k < w.cx_tab.capacity(); ++k) {
        const common::cx_record& p = w.cx_tab.items[std::size_t(k)];
        // False together with run_mode 0 means that the program ended the run. Stop has then
        // rebuilt the page and b may be gone, so nothing may touch it afterwards. False while
        // still running only means that this program was not carried out, and the search goes on.
        if (p.event_kind == 2 && p.obj_name == b->name && !run_event_program(w, k) && w.run_mode == 0) return false;
      }
      break;
    }
    case BUTTON_LINK:
      b->end_move = true;
      r.text = b->connect_str;
      if (b->style == 1) r.kind = DoubleClickResult::show_page;
      else if (b->style == 2) r.kind = DoubleClickResult::open_address;
      else if (b->style == 3) {
        r.kind = DoubleClickResult::open_document;
        // Leaves before run_step, and the false result also spares the caller's recompute.
        return false;
      }
      if (b->style != 1) b->run_step(width, height);
      break;
    case BUTTON_SHOW_HIDE: b->run_step(width, height); break;
    case BUTTON_MOVE:
    case BUTTON_FREE_MOVE:
    case BUTTON_ANIMATION:
      // A second double click works as a stop: if the timer is on, the active button is ended,
      // which may be another than b, and b is not started.
      if (c.button_timer_enabled) {
        c.button_timer_enabled = false;
        w.static_layer_valid = 0;
        if (auto* running = dynamic_cast<Active_Button*>(w.active_button)) running->end_move = true;
      } else {
        w.active_button = b;
        b->move_sign = b->move_type;
        b->move_num = -1;
        c.button_timer_enabled = true;
      }
      break;
    case BUTTON_GROUP: {
      c.button_timer_enabled = true;
      w.active_button = b;
      b->end_move = false;
      // At move_num -1 no member is ended and member 0 starts; at 0, member 0 is ended and member
      // 1 starts. If no member is left, as in an empty group, the timer switched on above goes off
      // again.
      int n = b->move_num;
      if (n >= 0 && std::size_t(n) < b->parents.size())
        if (auto* m = dynamic_cast<Active_Button*>(b->parents[std::size_t(n)])) m->end_move = true;
      ++n;
      if (n >= 0 && std::size_t(n) < b->parents.size()) {
        b->move_num = n;
        start_members(b, std::size_t(n), std::size_t(n) + 1);
      } else {
        c.button_timer_enabled = false;
        w.animation_running = false;
        w.static_layer_valid = 0;
        end_all(b);
      }
      break;
    }
    case BUTTON_SIMULTANEOUS:
      if (c.button_timer_enabled) {
        c.button_timer_enabled = false;
        w.animation_running = false;
        w.static_layer_valid = 0;
        if (auto* running = dynamic_cast<Active_Button*>(w.active_button)) end_all(running);
      } else {
        w.active_button = b;
        b->end_move = false;
        start_members(b, 0, b->parents.size());
        c.button_timer_enabled = true;
      }
      break;
    default: break;
  }
  return true;
}

}  // namespace

DoubleClickResult canvas_double_click(World& w, TCanvas* canvas, Base_Transfer* press_target, int x, int y,
                                      int canvas_width, int canvas_height) {
  DoubleClickResult r;
  const Values at = screen_to_world(w, {double(x), double(y)});
  Base_Transfer *a = nullptr, *b = nullptr;
  // Takes the first two visible curves hit, in list order; further ones under the pointer are
  // ignored.
  for (Base_Transfer* o : w.object_list) {
    if (!is_curve_of_two(o) || !o->visible || !o->hit_test(canvas, at)) continue;
    if (!a) {
      a = o;
      continue;
    }
    b = o;
    break;
  }
  if (b) {
    // Leaves before the selection is touched, so a repeated double click on a finished
    // intersection changes nothing.
    if (has_intersection(w, a, b)) return r;
    clear_selection(w);
    // construct_intersection is given only the world, so the pair is passed to it as the
    // selection.
    for (Base_Transfer* o : {a, b}) {
      o->selected = true;
      w.selected_list.push_back(o);
    }
    // Nothing is constructed while the page runs; the new selection still needs a repaint.
    if (w.run_mode == 0 && construct_intersection(w) > 0) r.kind = DoubleClickResult::changed;
    else r.kind = DoubleClickResult::repaint;
    return r;
  }
  if (w.selected_list.empty()) return r;
  // Several selected objects are narrowed to the one pressed; with a null press_target none
  // remains and the click ends below. A single selected object is used as it is.
  if (w.selected_list.size() > 1) select_only(w, press_target);
  if (w.selected_list.empty()) return r;
  Base_Transfer* o = w.selected_list[0];
  if (o->type_code >= TYPE_DOT && o->type_code <= TYPE_ARC) {
    o->label_visible = !o->label_visible;
    r.kind = DoubleClickResult::changed;
    return r;
  }
  if (o->type_code == TYPE_ACTIVE_BUTTON) {
    if (auto* button = dynamic_cast<Active_Button*>(o))
      if (!button_action(w, button, canvas_width, canvas_height, r)) return r;
  }
  recalc_all(w, true);
  // A link has already set its own kind, which must reach the window unchanged.
  if (r.kind == DoubleClickResult::nothing) r.kind = DoubleClickResult::repaint;
  return r;
}

}  // namespace geomsim
