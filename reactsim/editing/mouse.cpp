#include "reactsim/editing/mouse.h"

#include <algorithm>

#include "reactsim/editing/dragging.h"
#include "reactsim/editing/run_tools.h"
#include "reactsim/relations/holders.h"

namespace reactsim {

namespace {

bool current_is_member(const World& w) {
  const int t = w.sel_type, i = w.sel_index;
  if (t >= 101 && t <= 399) return i >= 0 && i < w.rq_count && w.rq[i].multi_selected;
  if (t == 1001) return i >= 0 && i < w.dg_count && w.dg[i].multi_selected;
  if (t == 1000) return i >= 0 && i < MAX_NOTES && w.zhu_shi_s_tab[i].multi_selected;
  if (t == 3000) return i >= 0 && i < MAX_FUN_GRAPHS && w.fun_graph_tab[i].multi_selected;
  return false;
}

bool strictly_in_band(const std::array<int32_t, 4>& b, int X, int Y) {
  const int x1 = std::min(b[0], b[2]), x2 = std::max(b[0], b[2]);
  const int y1 = std::min(b[1], b[3]), y2 = std::max(b[1], b[3]);
  return x1 < X && X < x2 && y1 < Y && Y < y2;
}

}  // namespace

void bench_mouse_down(World& w, EditingState& e, MouseButton b, int X, int Y, const CreationServices& s) {
  e.press_x = e.last_x = X;
  e.press_y = e.last_y = Y;
  e.moved = 0;
  if (b == MouseButton::left) {
    w.mouse_down = 1;
    if (w.palette_type != 0) {
      // A refused placing (a full table, a missing picture, a dialog
      // cancelled) changed nothing: no undo step, the document as it was.
      if (mousedown_left_create(w, e, X, Y, s)) {
        w.document_modified = 1;
        e.snapshot_pending = 1;
      }
    } else {
      mousedown_left_uncreate(w, e, X, Y);
    }
    e.rubber_band = {X, Y, X, Y};
    if (!current_is_member(w)) set_can_move(w, e.rubber_band, 0);
    return;
  }
  if (!cancel_pending_tube(w, e)) set_can_move(w, e.rubber_band, 0);
  if (!strictly_in_band(e.rubber_band, X, Y)) e.rubber_band = {X, Y, X, Y};
}

HitCursor bench_mouse_move(World& w, EditingState& e, int X, int Y) {
  // What is dragged stays where the user can take it again, however far
  // beyond the bench the pointer goes.
  if (w.mouse_down == 1 && w.sel_type > 0 && w.palette_type == 0) {
    if (e.page_width > 0) X = std::clamp(X, 0, e.page_width - 1);
    if (e.page_height > 0) Y = std::clamp(Y, 0, e.page_height - 1);
  }
  if (w.mouse_down == 1 && (w.sel_type > 0 || e.screen_move_mode == 1)) w.document_modified = 1;
  if (w.mouse_down == 1 && (X != e.last_x || Y != e.last_y)) e.moved = 1;
  if (w.mouse_down == 1 && w.sel_type == -1) {
    if (e.screen_move_mode == 1) {
      pan_workbench(w, X - e.rubber_band[0], Y - e.rubber_band[1]);
      e.rubber_band[0] = X;
      e.rubber_band[1] = Y;
      e.snapshot_pending = 1;
      e.last_x = X, e.last_y = Y;
      return HitCursor::keep;
    }
    e.rubber_band[2] = X;
    e.rubber_band[3] = Y;
    if (e.rubber_band[0] != X && e.rubber_band[1] != Y) set_can_move(w, e.rubber_band, 1);
  }
  const HitCursor cursor = w.palette_type != 0 ? HitCursor::keep : mouse_cursor_at(w, X, Y);
  if (e.tube_pending == 1 && w.palette_type == 1001 && w.dg_count > 0) {
    DAOGUAN& d = w.dg[w.dg_count - 1];
    d.x2 = X;
    d.y2 = Y;
    if (d.shape == 3) d.y2 = d.y1;
    if (d.shape == 4) d.x2 = d.x1;
  }
  e.last_x = X, e.last_y = Y;
  if (w.palette_type != 0 || w.sel_type <= 0 || w.mouse_down != 1) return cursor;
  drag_step(w, e, X, Y);
  if (w.run_state == RUN_RUNNING) flame_contact_step(w);
  // A click without a move takes no snapshot; a drag takes one at the release.
  if (e.moved) e.snapshot_pending = 1;
  return cursor;
}

ReleaseMenu bench_mouse_up(World& w, EditingState& e, MouseButton b, int X, int Y, int now_ms) {
  w.mouse_down = 0;
  // A pan leaves no band behind.
  if (w.sel_type == -1 && e.screen_move_mode == 1) e.rubber_band = {0, 0, 0, 0};
  if (w.sel_type == -1) w.sel_type = 0;
  if (e.rubber_band[2] == e.rubber_band[0] || e.rubber_band[3] == e.rubber_band[1]) e.rubber_band = {0, 0, 0, 0};
  // Time spent dragging is not simulated.
  if (w.run_state == RUN_RUNNING) w.last_timer_ms = w.last_tick = now_ms;
  if (b == MouseButton::right) {
    if (w.palette_type != 0) return ReleaseMenu::none;
    right_release_hit(w, e, X, Y);
    if (w.sel_type != 0) return ReleaseMenu::object_menu;
    const auto& band = e.rubber_band;
    if (band[0] != band[2] && band[1] != band[3]) return ReleaseMenu::band_menu;
    return ReleaseMenu::object_menu;
  }
  if (run_release_tools(w, X, Y)) return ReleaseMenu::none;
  // What was dropped finds its holder and its tube ends their apparatus.
  find_rq_holders(w);
  attach_dg_ends(w);
  return ReleaseMenu::none;
}

}  // namespace reactsim
