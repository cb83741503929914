/*
 * Turns the current selection into action buttons and steps the one that is running. Each maker
 * checks the selection, has add_button construct and name the button with its parents, sets the
 * fields its kind needs and ends in place, which puts it on the page. The menu uses the same fits_
 * rules as the makers, so the two agree except for the popup's stricter move. Group and
 * simultaneous buttons collect their members in the world's shared parent_list, which is emptied
 * before and after use. The timer tick works on w.active_button and resets the run state when the
 * action ends.
 */
#include "geomsim/commands/action_buttons.h"

#include <algorithm>

#include "geomsim/commands/measurements.h"
#include "geomsim/commands/placed_objects.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/fill_area.h"
#include "geomsim/ports/property_dialogs.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {
namespace {

bool is_point(const Base_Transfer* o) { return o->type_code == TYPE_DOT; }

// Gives -1 for anything that is not a Dot, so callers can compare the result without a check of
// their own.
int point_kind(const Base_Transfer* o) {
  const Dot* d = dynamic_cast<const Dot*>(o);
  return d ? d->type : -1;
}

// The first test relies on the type codes from TYPE_SEGMENT to TYPE_ARC being contiguous. A fill
// area counts only when its own type is below 4.
bool is_path(const Base_Transfer* o) {
  const int c = o->type_code;
  if (c >= TYPE_SEGMENT && c <= TYPE_ARC) return true;
  if (c == TYPE_STANDARD_CURVE || c == TYPE_OTHER_CURVE) return true;
  if (c == TYPE_FILL_AREA) {
    const FillArea* f = dynamic_cast<const FillArea*>(o);
    return f && f->type < 4;
  }
  return false;
}

// The point and the path of an animation: the first selected if it is a
// point, else the second.
bool point_and_path(const World& w, Base_Transfer*& p, Base_Transfer*& o) {
  if (w.selected_list.size() != 2) return false;
  // With two points the first selected is the one that moves. With no point at all, p still gets
  // the second object, so a caller that needs a point must test p itself.
  const bool first = is_point(w.selected_list[0]);
  p = w.selected_list[first ? 0 : 1];
  o = w.selected_list[first ? 1 : 0];
  return true;
}

const Active_Button* as_button(const Base_Transfer* o) {
  return o && o->type_code == TYPE_ACTIVE_BUTTON ? dynamic_cast<const Active_Button*>(o) : nullptr;
}

// The counter moves on before each try and keeps its place: at 2, with number 3 already in use,
// the result ends in 4 and the counter stays at 4.
AnsiString button_name(World& w, bool with_blank) {
  const AnsiString k = Translate("458", "按钮");
  for (;;) {
    ++w.name_counters.button_counter;
    const AnsiString n = k + AnsiString(with_blank ? " " : "") + IntToStr(w.name_counters.button_counter);
    if (!find_by_name(w.object_list, n)) return n;
  }
}

// The button is not yet on the page when this returns; the caller must pass it to place. end_move
// starts true, which marks the button as not running.
Active_Button* add_button(World& w, int type, int style, const AnsiString& caption, const BASE_Transfer_LIST& parents,
                          int canvas_height, bool blank_name = false) {
  const Values at = next_label_position(w, canvas_height);
  auto* b = new Active_Button(w, at, type, style, caption);
  b->name = button_name(w, blank_name);
  // The list is copied here because callers pass selected_list or parent_list itself, and both
  // change before the button is finished.
  b->parents = parents;
  b->end_move = true;
  return b;
}

// The snapshot comes last, so it is taken with the new button already on the page and selected.
Base_Transfer* place(World& w, Active_Button* b) {
  w.object_list.push_back(b);
  clear_selection(w);
  b->selected = true;
  w.selected_list.push_back(b);
  w.document_modified = true;
  w.ports.main_window->redraw_all();
  w.ports.main_window->push_undo_snapshot();
  return b;
}

// True for an empty list, so callers rule that out first.
bool all_buttons(const BASE_Transfer_LIST& l) {
  return std::all_of(l.begin(), l.end(), [](const Base_Transfer* o) { return o->type_code == TYPE_ACTIVE_BUTTON; });
}

// The selection is read in pairs, each moving point followed by its target: A, B, C, D moves A to
// B and C to D. For the popup only the moving points, at even indices, must be free.
bool fits_move(const World& w, bool popup) {
  const BASE_Transfer_LIST& s = w.selected_list;
  if (s.empty() || s.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!is_point(s[i])) return false;
    if (popup && i % 2 == 0 && point_kind(s[i]) != DOT_FREE) return false;
  }
  return true;
}

bool fits_animation(const World& w) {
  Base_Transfer *p = nullptr, *o = nullptr;
  if (!point_and_path(w, p, o) || !is_point(p)) return false;
  const int k = point_kind(p);
  return (k == DOT_FREE || k == DOT_ON_OBJECT) && is_path(o);
}

// Takes every second name from index first. For A, B, C, D and first = 1 it builds "B,D,", cuts
// the last comma and, as there is more than one pair, returns "(B,D)".
AnsiString names_at(const BASE_Transfer_LIST& s, std::size_t first) {
  AnsiString t;
  for (std::size_t i = first; i < s.size(); i += 2) t = t + s[i]->name + AnsiString(",");
  if (!t.IsEmpty()) t = AnsiString(t.str().substr(0, t.str().size() - 1).c_str());
  if (s.size() > 2) t = AnsiString("(") + t + AnsiString(")");
  return t;
}

}  // namespace

ButtonMenu action_button_menu(const World& w, bool popup) {
  ButtonMenu m;
  const BASE_Transfer_LIST& s = w.selected_list;
  // With nothing selected only the link item stays on, through its default, since a link needs no
  // objects.
  if (s.empty()) return m;
  m.show_hide = true;
  m.move = fits_move(w, popup);
  m.free_move = is_point(s[0]);
  m.animation = fits_animation(w);
  m.group = m.simultaneous = all_buttons(s);
  return m;
}

AnsiString move_caption(const World& w) {
  return Translate("33", "移动:") + AnsiString(" ") + names_at(w.selected_list, 0) + AnsiString("->") +
         names_at(w.selected_list, 1);
}

AnsiString animation_caption(const World& w) {
  Base_Transfer *p = nullptr, *o = nullptr;
  if (!point_and_path(w, p, o)) return AnsiString();
  return Translate("35", "动画:") + p->name + AnsiString(" ") + Translate("34", "沿着") + AnsiString(" ") + o->name;
}

Base_Transfer* make_show_hide_button(World& w, int canvas_height) {
  if (w.selected_list.empty()) return nullptr;
  return place(w, add_button(w, BUTTON_SHOW_HIDE, 1, Translate("32", "隐藏"), w.selected_list, canvas_height));
}

Base_Transfer* make_move_button(World& w, const AnsiString& caption, int speed, int canvas_height) {
  if (!fits_move(w, false)) return nullptr;
  Active_Button* b = add_button(w, BUTTON_MOVE, 1, caption, w.selected_list, canvas_height);
  b->speed = speed;
  return place(w, b);
}

Base_Transfer* make_animation_button(World& w, const AnsiString& caption, int speed, int mode, bool reversed,
                                     int canvas_height) {
  if (!fits_animation(w)) return nullptr;
  Base_Transfer *p = nullptr, *o = nullptr;
  point_and_path(w, p, o);
  // The parents are stored point first, then path, whatever the order of selection. The clamp
  // keeps the style within 1 to 3: mode 0 gives 1, and mode 5 gives 3.
  Active_Button* b = add_button(w, BUTTON_ANIMATION, std::clamp(mode, 0, 2) + 1, caption, {p, o}, canvas_height, true);
  b->speed = speed;
  b->move_type = reversed ? -1 : 1;
  b->move_sign = b->move_type;
  return place(w, b);
}

Base_Transfer* make_free_move_button(World& w, const AnsiString& caption, int speed, double acc, double angle,
                                     int canvas_height) {
  // Only the first selected object matters; further ones are ignored and do not become parents.
  if (w.selected_list.empty() || !is_point(w.selected_list[0])) return nullptr;
  Active_Button* b = add_button(w, BUTTON_FREE_MOVE, 1, caption, {w.selected_list[0]}, canvas_height);
  b->speed = speed;
  b->acc = acc;
  b->angle = angle;
  b->move_num = 0;
  return place(w, b);
}

// Nested groups are opened recursively down to their plain buttons, and repeats are kept: with a
// group G of A and B, selecting G and A gathers A, B, A. Objects that are not buttons are skipped.
// It appends, so the caller empties parent_list first.
void add_group_members(World& w, Base_Transfer* o) {
  const Active_Button* b = as_button(o);
  if (!b) return;
  if (b->type == BUTTON_GROUP || b->type == BUTTON_SIMULTANEOUS) {
    for (Base_Transfer* p : o->parents) add_group_members(w, p);
  } else {
    w.parent_list.push_back(o);
  }
}

// Opens nested groups in the same way, but a button already in parent_list is not added again: G
// and A from the example above give A, B.
void add_simultaneous_members(World& w, Base_Transfer* o) {
  const Active_Button* b = as_button(o);
  if (!b) return;
  if (b->type == BUTTON_GROUP || b->type == BUTTON_SIMULTANEOUS) {
    for (Base_Transfer* p : o->parents) add_simultaneous_members(w, p);
  } else if (std::find(w.parent_list.begin(), w.parent_list.end(), o) == w.parent_list.end()) {
    w.parent_list.push_back(o);
  }
}

Base_Transfer* make_group_button(World& w, int canvas_height) {
  if (w.selected_list.empty() || !all_buttons(w.selected_list)) return nullptr;
  w.parent_list.clear();
  for (Base_Transfer* o : w.selected_list) add_group_members(w, o);
  Active_Button* b = add_button(w, BUTTON_GROUP, 1, Translate("37", "组合动"), w.parent_list, canvas_height);
  b->move_num = -1;
  w.parent_list.clear();
  return place(w, b);
}

Base_Transfer* make_simultaneous_button(World& w, int canvas_height) {
  if (w.selected_list.empty() || !all_buttons(w.selected_list)) return nullptr;
  w.parent_list.clear();
  for (Base_Transfer* o : w.selected_list) add_simultaneous_members(w, o);
  Active_Button* b = add_button(w, BUTTON_SIMULTANEOUS, 1, Translate("36", "同时动"), w.parent_list, canvas_height);
  w.parent_list.clear();
  return place(w, b);
}

Base_Transfer* make_link_button(World& w, int style, const AnsiString& target, const AnsiString& caption,
                                int canvas_height) {
  Active_Button* b = add_button(w, BUTTON_LINK, style, caption, {}, canvas_height);
  b->connect_str = target;
  return place(w, b);
}

// Unlike the other makers it takes its position from the caller instead of next_label_position,
// and it has neither parents nor a condition on the selection.
Base_Transfer* make_custom_button(World& w, const ButtonRequest& q, int x, int y) {
  auto* b = new Active_Button(w, Values{double(x), double(y)}, BUTTON_CUSTOM, 0, q.caption);
  b->name = button_name(w, false);
  b->end_move = true;
  set_font(*b->font, q);
  return place(w, b);
}

bool button_timer_tick(World& w, int canvas_width, int canvas_height) {
  Base_Transfer* b = w.active_button;
  // The button is looked up on the page before it is touched: New or a page
  // change may have destroyed it while the timer ran.
  const bool on_page = b && std::find(w.object_list.begin(), w.object_list.end(), b) != w.object_list.end() &&
                       b->type_code == TYPE_ACTIVE_BUTTON;
  // Starts true so that a button no longer on the page takes the same way out as one whose action
  // has finished.
  bool over = true;
  if (on_page) {
    w.animation_running = true;
    b->run_step(canvas_width, canvas_height);
    over = static_cast<Active_Button*>(b)->end_move;
    if (!over) {
      // The layer is cached on the first tick that runs on and reused by later ones, until the end
      // of the action marks it invalid again.
      if (w.static_layer_valid == 0) {
        w.ports.main_window->cache_static_layer();
        w.static_layer_valid = 1;
      }
      w.redraw_request = 2;
      return true;
    }
    static_cast<Active_Button*>(b)->end_move = true;
  }
  // The run state is reset before the page is recomputed and redrawn, so that work no longer sees
  // an active button or a running animation.
  w.run_controls.button_timer_enabled = false;
  w.animation_running = false;
  w.active_button = nullptr;
  w.static_layer_valid = 0;
  w.redraw_request = 0;
  MainWindowPort& mw = *w.ports.main_window;
  mw.recalc_all(true);
  mw.redraw_all();
  if (w.run_mode == 0) mw.push_undo_snapshot_if_changed();
  return false;
}

}  // namespace geomsim
