// Action buttons made from the selection: the menu rules, captions, names,
// members of group and simultaneous buttons, and the end of the timer's run.
#include <gtest/gtest.h>

#include "geomsim/commands/action_buttons.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/tests/objects_fixture.h"
#include "geomsim/tests/window_recorder.h"

namespace geomsim {
namespace {

using testing::Page;
using testing::WindowRecorder;

// A page with a recorder attached to its world; p is declared first because window's initializer
// reads p.w. select() keeps the two forms of a selection in step, the flag on each object and the
// ordered selected_list, and clears old flags before setting new ones. The order of the picks
// matters to the captions and member lists tested below.
struct ButtonPage {
  Page p;
  WindowRecorder window{*p.w};
  World& w() { return *p.w; }
  void select(BASE_Transfer_LIST picks) {
    for (Base_Transfer* o : w().object_list) o->selected = false;
    w().selected_list = picks;
    for (Base_Transfer* o : picks) o->selected = true;
  }
};

TEST(GeomsimButtons, TheMenuFollowsTheSelection) {
  ButtonPage t;
  World& w = t.w();
  ButtonMenu m = action_button_menu(w, false);
  EXPECT_FALSE(m.show_hide || m.move || m.free_move || m.animation || m.group || m.simultaneous);
  // The link button is offered even with nothing selected.
  EXPECT_TRUE(m.link);
  Dot* a = t.p.point("A", 0, 0);
  Dot* b = t.p.point("B", 1, 0);
  Dot* m1 = t.p.constructed("M", DOT_MIDPOINT, {});
  Line* c = t.p.line("c", TYPE_SEGMENT, a, b);
  t.select({a, b});
  m = action_button_menu(w, false);
  EXPECT_TRUE(m.show_hide && m.move && m.free_move);
  EXPECT_FALSE(m.animation || m.group);
  // M is a midpoint, hence a constructed point, and is picked first as the one to move: the menu
  // accepts it with the flag false and refuses it with the flag true.
  t.select({m1, b});
  EXPECT_TRUE(action_button_menu(w, false).move);
  EXPECT_FALSE(action_button_menu(w, true).move) << "the popup wants the moving point free";
  t.select({c, a});
  EXPECT_TRUE(action_button_menu(w, false).animation);
}

TEST(GeomsimButtons, CaptionsAndNames) {
  ButtonPage t;
  World& w = t.w();
  Dot* a = t.p.point("A", 0, 0);
  Dot* b = t.p.point("B", 4, 0);
  Dot* c = t.p.point("C", 0, 4);
  Dot* d = t.p.point("D", 4, 4);
  Line* path = t.p.line("c", TYPE_SEGMENT, c, d);
  t.select({a, b});
  EXPECT_EQ(move_caption(w), AnsiString("移动: A->B"));
  // Picks are read in pairs of moving point and target, so A, B, C, D gives A to B and C to D,
  // with the caption listing the moving points first.
  t.select({a, b, c, d});
  EXPECT_EQ(move_caption(w), AnsiString("移动: (A,C)->(B,D)"));
  t.select({path, a});
  EXPECT_EQ(animation_caption(w), AnsiString("动画:A 沿着 c"));

  t.p.add(new Active_Button(w, {0, 0}, BUTTON_SHOW_HIDE, 1, "x"), "按钮1");
  Base_Transfer* anim = make_animation_button(w, animation_caption(w), 5, 2, true, 600);
  ASSERT_NE(anim, nullptr);
  // Animation names have a space before the number, so "按钮 1" does not clash with the existing
  // "按钮1"; the show/hide button below has no space and must go on to 2.
  EXPECT_EQ(anim->name, AnsiString("按钮 1"));
  auto* ab = static_cast<Active_Button*>(anim);
  EXPECT_EQ(ab->style, 3);
  EXPECT_EQ(ab->move_type, -1);
  // The path was picked first, yet the moving point comes first among the parents.
  EXPECT_EQ(ab->parents, (BASE_Transfer_LIST{a, path}));
  EXPECT_EQ(w.selected_list, BASE_Transfer_LIST{anim});
  t.select({a, b});
  Base_Transfer* hide = make_show_hide_button(w, 600);
  ASSERT_NE(hide, nullptr);
  EXPECT_EQ(hide->name, AnsiString("按钮2")) << "按钮1 is in use";
  EXPECT_EQ(hide->text, AnsiString("隐藏"));
  // One snapshot for each of the two buttons made through the commands; the button added directly
  // to the page takes none.
  EXPECT_EQ(t.window.snapshots, 2);
}

TEST(GeomsimButtons, GroupRunsEveryOccurrenceAndSimultaneousEachOnce) {
  ButtonPage t;
  World& w = t.w();
  auto* x = t.p.add(new Active_Button(w, {0, 0}, BUTTON_SHOW_HIDE, 1, "X"), "X");
  auto* y = t.p.add(new Active_Button(w, {0, 30}, BUTTON_SHOW_HIDE, 1, "Y"), "Y");
  t.select({x, y});
  Base_Transfer* g = make_group_button(w, 600);
  ASSERT_NE(g, nullptr);
  // A group inside the selection is replaced by its members: g stands for x and y, so {g, x}
  // becomes x, y, x. The simultaneous button made from the same picks drops the repeated x.
  t.select({g, x});
  Base_Transfer* gg = make_group_button(w, 600);
  EXPECT_EQ(gg->parents, (BASE_Transfer_LIST{x, y, x}));
  EXPECT_EQ(static_cast<Active_Button*>(gg)->move_num, -1);
  t.select({g, x});
  Base_Transfer* s = make_simultaneous_button(w, 600);
  EXPECT_EQ(s->parents, (BASE_Transfer_LIST{x, y}));
  EXPECT_TRUE(w.parent_list.empty());
  // A single pick that is not a button makes the command return null.
  t.select({x, t.p.point("P", 0, 0)});
  EXPECT_EQ(make_group_button(w, 600), nullptr);
}

TEST(GeomsimButtons, TheEndOfARunStopsTheTimerAndTakesASnapshotOnlyWhileEditing) {
  for (const int mode : {0, 1}) {
    ButtonPage t;
    World& w = t.w();
    Dot* a = t.p.point("A", 0, 0);
    auto* hide = t.p.add(new Active_Button(w, {0, 0}, BUTTON_SHOW_HIDE, 1, "隐藏"), "按钮1", {a});
    w.run_mode = mode;
    // Clearing end_move marks the button as running. Hiding needs one tick, so that first tick
    // already returns false and must undo the running state set up here, including the pending
    // redraw request of 2.
    hide->end_move = false;
    w.active_button = hide;
    w.run_controls.button_timer_enabled = true;
    w.redraw_request = 2;
    EXPECT_FALSE(button_timer_tick(w, 800, 600));
    EXPECT_FALSE(a->visible);
    EXPECT_FALSE(w.run_controls.button_timer_enabled);
    EXPECT_FALSE(w.animation_running);
    EXPECT_EQ(w.redraw_request, 0);
    EXPECT_EQ(t.window.snapshots, mode == 0 ? 1 : 0);
  }
  // A button no longer on the page ends the run.
  ButtonPage t;
  World& w = t.w();
  // This button lives on the stack and is never added to object_list, so the tick has to notice
  // that and drop the pointer.
  Active_Button gone(w, {0, 0}, BUTTON_SHOW_HIDE, 1, "x");
  w.active_button = &gone;
  w.run_controls.button_timer_enabled = true;
  EXPECT_FALSE(button_timer_tick(w, 800, 600));
  EXPECT_EQ(w.active_button, nullptr);
  EXPECT_FALSE(w.run_controls.button_timer_enabled);
}

TEST(GeomsimButtons, AMovingButtonRunsOverSeveralTicksOverTheCachedLayer) {
  ButtonPage t;
  World& w = t.w();
  Dot* a = t.p.point("A", 0, 0);
  Dot* b = t.p.point("B", 5, 0);
  t.select({a, b});
  auto* m = static_cast<Active_Button*>(make_move_button(w, move_caption(w), 5, 600));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->speed, 5);
  m->end_move = false;
  m->move_num = -1;
  w.active_button = m;
  w.run_controls.button_timer_enabled = true;
  int ticks = 0;
  // The tick that ends the move returns false and skips the body, so the checks inside apply to
  // ticks with the move still under way. The limit keeps a move that never ends from hanging the
  // test.
  while (button_timer_tick(w, 800, 600) && ticks < 100000) {
    ++ticks;
    EXPECT_EQ(w.redraw_request, 2);
    EXPECT_EQ(w.static_layer_valid, 1);
  }
  EXPECT_GT(ticks, 1);
  // A started at x = 0 and must land on B's x of 5, within rounding.
  EXPECT_NEAR(a->values[0], 5, 1e-6);
  // The window made its picture of what stands still once, at the first tick.
  EXPECT_EQ(t.window.layers, 1);
  EXPECT_EQ(w.static_layer_valid, 0) << "and dropped it at the end";
}

}  // namespace
}  // namespace geomsim
