// Creation by type code, hit testing and the drag steps of the bench editor,
// on the drawn pictures of the program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/sysutils.h"
#include "reactsim/editing/creation.h"
#include "reactsim/editing/dragging.h"
#include "reactsim/editing/hit_test.h"
#include "reactsim/editing/mouse.h"
#include "reactsim/editing/undo_redo.h"

namespace reactsim::test {
namespace {

// Drives the bench editor the way a user would, with presses, drags and releases, and checks the
// resulting World. The fixture owns one World, the EditingState that carries a gesture from press
// to release, and the services through which creation reports problems; their messages are
// collected for the tests. Objects are made by choosing a palette type and then pressing, and
// later presses select what lies under the pointer for the drag steps. Positions are picture
// centres, so the expected numbers follow from the sizes of the loaded pictures. The undo history
// is tested last, on its own, without a World.
class EditingTest : public ::testing::Test {
protected:
  EditingTest() : wp(std::make_unique<World>()), w(*wp) {
    w.program_folder = REACTSIM_PROGRAM_DIR;
    w.picture_folder = w.program_folder + "/res";
    w.water_yp = 0;
    // The id is put in front of the text, so one string comparison checks both, as with "27:" for
    // the full button table.
    s.show_message = [this](int id, const char* text) { messages.push_back(std::to_string(id) + ":" + text); };
    s.show_text = [this](const AnsiString& text) { messages.push_back(text.str()); };
  }
  // Returns the new object's slot, or -1 when nothing was added. It judges by rq_count and not by
  // the result of the press. A balance adds two objects, and the slot returned is then the last
  // one, the balance itself.
  int create(int type, int variant, int x = 300, int y = 300) {
    // The palette type is set on every call because a successful creation clears it.
    w.palette_type = type;
    w.palette_variant = variant;
    const int before = w.rq_count;
    mousedown_left_create(w, e, x, y, s);
    return w.rq_count > before ? w.rq_count - 1 : -1;
  }
  // A work picture of the given size in slot i (stands in for a drawn one).
  void picture(int i, int width, int height) {
    w.bitmap[static_cast<std::size_t>(BMP_RQ_WORK + i)] = std::make_shared<TBitmap>(width, height);
  }
  // Must stay declared before w: members are initialised in declaration order, and w is bound to
  // *wp.
  std::unique_ptr<World> wp;
  World& w;
  EditingState e;
  CreationServices s;
  std::vector<std::string> messages;
};

TEST_F(EditingTest, KindsTakeTheirDefaultsFromTheTypeCode) {
  struct Case {
    int type, variant;
    int stored_variant;
    double capacity;
    int outlet_closed;
  };
  // The stored variant can differ from the one asked for: type 107 turns -100 into 100, and type
  // 289 turns 2 into 25. Capacity is separate again, as 97 for type 101 still holds 100.
  const Case cases[] = {
      {213, 100, 100, 108.6, 0}, {214, 50, 50, 55.5, 0},  {107, -100, 100, 100.0, 0},
      {289, 2, 25, 25.0, 0},     {101, 97, 97, 100.0, 0}, {207, 50, 50, 55.5, 1},
      {204, 4, 4, 4.0, 1},       {203, 10, 10, 10.0, 0},  {202, 1000, 1000, 100.0, 1},
  };
  for (const Case& c : cases) {
    const int n = create(c.type, c.variant);
    ASSERT_GE(n, 0) << c.type << (messages.empty() ? "" : messages.back());
    const RONGQI& r = w.rq[n];
    EXPECT_EQ(r.variant, c.stored_variant) << c.type;
    EXPECT_DOUBLE_EQ(r.capacity, c.capacity) << c.type;
    EXPECT_EQ(r.outlet_closed, c.outlet_closed) << c.type;
    // Slot and name number agree only because the World starts empty and each row adds exactly one
    // object.
    EXPECT_EQ(r.name, AnsiString("容器") + IntToStr(n)) << c.type;
    EXPECT_GT(work_width(w, n), 0) << c.type;
    // Selected at once, the palette cleared, its variant kept.
    EXPECT_EQ(w.sel_type, c.type);
    EXPECT_EQ(w.sel_index, n);
    EXPECT_EQ(w.palette_type, 0);
    EXPECT_EQ(w.palette_variant, c.variant);
  }
  // Slots follow the rows, so 8 is type 202 and 7 is type 203. Their stopper values are the
  // reverse of their outlet_closed values, so neither field can stand in for the other.
  EXPECT_EQ(w.rq[8].stopper, 0);
  EXPECT_EQ(w.rq[7].stopper, 1);  // the condenser counts as closed
}

TEST_F(EditingTest, ReactionVesselsAndTheTestCardGetParticleSets) {
  struct Recorder : RenderPort {
    std::vector<int> slots;
    // Notes the slot instead of building particles, so the test sees which creations asked for a
    // set.
    void set_rq_buble_and_deposit(World&, int slot) override { slots.push_back(slot); }
  } render;
  w.ports.render = &render;
  const int beaker = create(102, 100), bottle = create(202, 100), tube = create(101, 45), card = create(291, 1),
            chart = create(291, 2), kipp = create(287, 200), dropper = create(204, 4);
  ASSERT_GE(std::min({beaker, bottle, tube, card, chart, kipp, dropper}), 0);
  // These are slots 0, 2, 3 and 5. Type alone does not decide: both 291 objects are created, but
  // only variant 1 is in the list.
  EXPECT_EQ(render.slots, (std::vector<int>{beaker, tube, card, kipp}));
}

TEST_F(EditingTest, StandTroughAndBalanceGetTheirParts) {
  const int stand = create(301, 1);
  EXPECT_EQ(w.rq[stand].aux2, 100);  // clamp height
  EXPECT_EQ(w.rq[stand].ring_mode, 0);
  EXPECT_EQ(w.rq[stand].outlet_closed, 1);
  const int trough = create(212, 1000);
  ASSERT_EQ(w.rq[trough].yp_count, 1);
  // 33.3 mol at 18.016 g per mol of water gives 599.9328 g, so the mass and the amount agree.
  EXPECT_DOUBLE_EQ(w.rq[trough].mass[0], 599.9328);
  EXPECT_DOUBLE_EQ(w.rq[trough].mol[0], 33.3);

  // A second World is used so that the weight box and the balance get slots 0 and 1 and the
  // numbers 0 and 1. The box comes first, directly before its balance, which is the order that
  // deletion relies on.
  auto fresh = std::make_unique<World>();
  fresh->program_folder = w.program_folder;
  fresh->picture_folder = w.picture_folder;
  fresh->palette_type = 305;
  ASSERT_TRUE(mousedown_left_create(*fresh, e, 100, 100, s));
  ASSERT_EQ(fresh->rq_count, 2);
  EXPECT_EQ(fresh->rq[0].type, 306);
  EXPECT_EQ(fresh->rq[0].name, AnsiString("容器0"));
  EXPECT_EQ(fresh->rq[0].x, 300);
  EXPECT_EQ(fresh->rq[0].y, 300);
  // state tells where a weight lies: 306 means in the box, while 3051, used in the rider test,
  // means on a pan.
  EXPECT_EQ(fresh->rq[0].state[5], 306);
  EXPECT_EQ(fresh->rq[1].name, AnsiString("容器1"));
  EXPECT_EQ(fresh->rq[1].mouth2_x1, 1);  // left pan at x - 99
  EXPECT_EQ(fresh->sel_type, 305);
  EXPECT_EQ(fresh->sel_index, 1);
}

TEST_F(EditingTest, RefusalsLeaveTheBenchAndSayWhy) {
  // A missing picture names the file.
  w.picture_folder = "/nonexistent";
  EXPECT_EQ(create(102, 200), -1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("/nonexistent/sb200.bmp"), std::string::npos);
  // A refused creation must use up neither a slot nor a number, nor leave a picture in the slot it
  // would have taken.
  EXPECT_EQ(w.rq_count, 0);
  EXPECT_EQ(w.rq_next_number, 0);
  EXPECT_FALSE(w.bitmap[BMP_RQ + 0]);
  w.picture_folder = w.program_folder + "/res";
  // A full object table refuses, with a message.
  w.rq_count = MAX_RQ;
  EXPECT_EQ(create(102, 200), -1);
  EXPECT_EQ(w.rq_count, MAX_RQ);
  EXPECT_EQ(messages.size(), 2u);
  w.rq_count = 0;
  // A full button table: message 27 and the tool given up.
  for (int k = 0; k < 100; ++k) w.button_tab[k].in_use = 1;
  w.palette_type = 2000;
  EXPECT_FALSE(mousedown_left_create(w, e, 10, 10, s));
  EXPECT_EQ(messages.back(), "27:您已经使用完了100个按钮对象。");
  EXPECT_EQ(w.palette_type, 0);
  // A cancelled button dialog leaves the slot free.
  w.button_tab[99].in_use = 0;
  w.palette_type = 2000;
  // The fixture sets only the two message services, so no dialog confirms the button, and that
  // counts as cancelling.
  EXPECT_FALSE(mousedown_left_create(w, e, 10, 10, s));
  EXPECT_EQ(w.button_tab[99].in_use, 0);
  EXPECT_EQ(w.palette_type, 0);
}

TEST_F(EditingTest, TubesTakeTwoPressesAndARightPressCancels) {
  w.palette_type = 1001;
  w.palette_variant = 4;
  mousedown_left_create(w, e, 100, 50, s);
  EXPECT_EQ(e.tube_pending, 1);
  EXPECT_EQ(w.palette_type, 1001);  // the next press continues the tube
  mousedown_left_create(w, e, 180, 200, s);
  EXPECT_EQ(e.tube_pending, 0);
  // The second press was at x 180, but variant 4 keeps the x of end 1 and takes only the y from
  // the pointer.
  EXPECT_EQ(w.dg[0].x2, 100);  // a vertical tube ends below end 1
  EXPECT_EQ(w.dg[0].y2, 200);
  EXPECT_EQ(w.palette_type, 0);
  w.palette_type = 1001;
  w.palette_variant = 1;
  bench_mouse_down(w, e, MouseButton::left, 10, 10, s);
  bench_mouse_up(w, e, MouseButton::left, 10, 10, 0);
  // A tube counts from its first press on, while end 2 is still open. That is why the cancel below
  // has to lower dg_count and also give the number back.
  ASSERT_EQ(w.dg_count, 2);
  EXPECT_EQ(w.dg[1].name, AnsiString("导管1"));
  bench_mouse_down(w, e, MouseButton::right, 40, 40, s);
  EXPECT_EQ(w.dg_count, 1);
  EXPECT_EQ(w.dg_next_number, 1);
  EXPECT_EQ(e.tube_pending, 0);
  EXPECT_EQ(w.palette_type, 0);
}

TEST_F(EditingTest, PressHitTestOrder) {
  // Two overlapping vessels: the lower slot wins.
  const int a = create(102, 200, 300, 300);
  const int b = create(102, 200, 310, 300);
  mousedown_left_uncreate(w, e, 305, 300);
  EXPECT_EQ(w.sel_index, a);
  // The offset from the object's centre to the pointer, 305 - 300, is kept so that a drag doesn't
  // make the object jump.
  EXPECT_EQ(e.drag_dx, 5);
  // A tube end within 4 px beats the vessel under it; its path beats it too.
  w.dg_count = 1;
  w.dg[0] = DAOGUAN{};
  w.dg[0].shape = 4;
  w.dg[0].x1 = w.dg[0].x2 = 320;
  w.dg[0].y1 = 280;
  w.dg[0].y2 = 330;
  // The point is 2 px right of and 2 px below end 1, so part 1 is chosen. At (324, 300) no end is
  // near, but the leg is 4 px away, which gives part 0, the tube itself.
  mousedown_left_uncreate(w, e, 322, 282);
  EXPECT_EQ(w.sel_type, 1001);
  EXPECT_EQ(w.sel_part, 1);
  mousedown_left_uncreate(w, e, 324, 300);
  EXPECT_EQ(w.sel_type, 1001);
  EXPECT_EQ(w.sel_part, 0);
  mousedown_left_uncreate(w, e, 325, 300);  // 5 px beside the leg: a vessel
  EXPECT_EQ(w.sel_type, 102);
  EXPECT_EQ(w.sel_index, a);
  // The picture reaches 30 px to each side: the first vessel ends at x 330, so 335 can only hit
  // the second, whose own edge is at 340.
  mousedown_left_uncreate(w, e, 335, 300);  // only the later vessel lies here
  EXPECT_EQ(w.sel_index, b);
  // The border of a picture is a miss; empty bench starts a band.
  mousedown_left_uncreate(w, e, 340, 300);
  EXPECT_EQ(w.sel_type, -1);
}

TEST_F(EditingTest, CaptionsAtZoomTwoAndHeldAlkaliMetal) {
  w.zoom = 2.0;
  w.rq_count = 2;
  w.rq[0].type = 102;
  w.rq[0].x = 300;
  w.rq[0].y = 200;
  picture(0, 10, 10);
  w.rq[0].caption.x = 0;
  w.rq[0].caption.y = 90;
  w.rq[0].caption.width = 40;
  w.rq[0].caption.height = 15;
  // The caption's offset grows with the zoom, 200 + 2 * 90 = 380, so y 381 is inside. Its right
  // edge is at x 340, so 339 hits and 341 misses.
  mousedown_left_uncreate(w, e, 339, 381);
  EXPECT_EQ(w.sel_type, 102);
  EXPECT_EQ(w.sel_part, 1);
  mousedown_left_uncreate(w, e, 341, 381);
  EXPECT_EQ(w.sel_type, -1);
  w.zoom = 1.0;
  w.rq[1].type = 320;
  w.rq[1].x = 500;
  w.rq[1].y = 500;
  // While type 320 has this holder, a left press passes over it, but a right release at the same
  // point still finds it.
  w.rq[1].holder_type = 286;
  picture(1, 12, 12);
  mousedown_left_uncreate(w, e, 502, 501);
  EXPECT_EQ(w.sel_type, -1);
  right_release_hit(w, e, 502, 501);
  EXPECT_EQ(w.sel_type, 320);
  EXPECT_EQ(w.sel_index, 1);
}

TEST_F(EditingTest, ClampStopsAndCarriesItsLoad) {
  const int stand = create(301, 0, 400, 300);
  // A picture 200 high puts the bottom of the stand at 300 + 100 = 400, whatever size the loaded
  // one had.
  picture(stand, 100, 200);
  const int tube = create(101, 0, 407, 280);
  // The tube is tied to the stand by the holder's name together with the holder type; the clamp
  // finds its load through this link.
  w.rq[tube].holder_name = w.rq[stand].name;
  w.rq[tube].holder_type = 3011;
  // Press on the clamp (clamp height 140 above the bottom at y 400).
  mousedown_left_uncreate(w, e, 380, 265);
  ASSERT_EQ(w.sel_type, 301);
  ASSERT_EQ(w.sel_part, 1);
  w.mouse_down = 1;
  // The clamp stops at 200 however far the pointer goes. It rises 200 - 140 = 60, so the tube
  // moves from y 280 to 220. The lower stop is 30.
  drag_step(w, e, 380, -500);
  EXPECT_EQ(w.rq[stand].aux2, 200);
  EXPECT_EQ(w.rq[tube].y, 220);  // rose 60
  drag_step(w, e, 380, 2000);
  EXPECT_EQ(w.rq[stand].aux2, 30);
}

TEST_F(EditingTest, RiderCornersAndPanning) {
  w.palette_type = 305;
  ASSERT_TRUE(mousedown_left_create(w, e, 300, 200, s));
  const int balance = 1, box = 0;
  w.sel_type = 305;
  w.sel_index = balance;
  // Part 1 of a balance is its rider, whose position is kept in outlet_closed and is held between
  // 0 and 112.
  w.sel_part = 1;
  e.drag_dx = 0;
  drag_step(w, e, -50, 0);
  EXPECT_EQ(w.rq[balance].outlet_closed, 0);
  drag_step(w, e, 500, 0);
  EXPECT_EQ(w.rq[balance].outlet_closed, 112);
  // Panning moves every weight once, in the box or on a pan.
  w.rq[box].state[0] = 3051;
  const int wx0 = w.rq[box].mouth_x1, wx1 = w.rq[box].mouth_x2, pan = w.rq[balance].mouth2_x1;
  pan_workbench(w, 7, 3);
  EXPECT_EQ(w.rq[box].mouth_x1, wx0 + 7);
  EXPECT_EQ(w.rq[box].mouth_x2, wx1 + 7);
  EXPECT_EQ(w.rq[balance].mouth2_x1, pan + 7);
  // Moving the balance carries the weight on its pan, not the ones in the box.
  w.sel_part = 0;
  // With no offset the pointer position becomes the balance's position, so the step is exactly 10.
  e.drag_dx = e.drag_dy = 0;
  const int bx = w.rq[balance].x, by = w.rq[balance].y;
  drag_step(w, e, bx + 10, by);
  // 7 from panning and 10 from the balance make 17; the weight in the box has only the 7.
  EXPECT_EQ(w.rq[box].mouth_x1, wx0 + 17);
  EXPECT_EQ(w.rq[box].mouth_x2, wx1 + 7);
  // A wood block's corner freezes below 10 px.
  const int block = create(316, 1, 600, 100);
  ASSERT_GE(block, 0);
  mousedown_left_uncreate(w, e, 600 + 17, 100 + 15);  // bottom-right corner
  ASSERT_EQ(w.sel_type, 316);
  ASSERT_EQ(w.sel_part, 4);
  // The pointer goes 20 left and 10 up, which takes the block from 35 by 30 to 15 by 20. Another
  // 20 to the left would make the width negative, so it stays at 15.
  drag_step(w, e, 600 + 17 - 20, 100 + 15 - 10);
  EXPECT_EQ(work_width(w, block), 15);
  EXPECT_EQ(work_height(w, block), 20);
  drag_step(w, e, 600 + 17 - 40, 100 + 15 - 10);
  EXPECT_EQ(work_width(w, block), 15);
}

TEST_F(EditingTest, ASnapshotForAGestureNoneForAClick) {
  const int n = create(102, 200, 300, 300);
  // Creating the vessel may already have asked for a snapshot, so the flag is cleared to make the
  // click count alone.
  e.snapshot_pending = 0;
  w.palette_type = 0;
  bench_mouse_down(w, e, MouseButton::left, 305, 300, s);
  bench_mouse_up(w, e, MouseButton::left, 305, 300, 0);
  EXPECT_EQ(e.snapshot_pending, 0);
  bench_mouse_down(w, e, MouseButton::left, 305, 300, s);
  bench_mouse_move(w, e, 325, 310);
  // The press was 5 px right of the centre, so the vessel ends at 325 - 5 = 320.
  EXPECT_EQ(w.rq[n].x, 320);
  EXPECT_EQ(w.rq[n].y, 310);
  bench_mouse_up(w, e, MouseButton::left, 325, 310, 0);
  EXPECT_EQ(e.snapshot_pending, 1);
  EXPECT_EQ(w.mouse_down, 0);
}

TEST_F(EditingTest, ReleasingAfterADragWhileRunningAddsNoTime) {
  create(102, 200, 300, 300);
  w.run_state = RUN_RUNNING;
  w.last_tick = w.last_timer_ms = 1000;
  bench_mouse_down(w, e, MouseButton::left, 305, 300, s);
  bench_mouse_move(w, e, 325, 310);
  // The button is released at 9000 with the clocks still at 1000. Both must jump to 9000, or the
  // next tick would count the 8000 ms of dragging as experiment time.
  bench_mouse_up(w, e, MouseButton::left, 325, 310, 9000);
  EXPECT_EQ(w.last_tick, 9000);
  EXPECT_EQ(w.last_timer_ms, 9000);
}

TEST_F(EditingTest, RubberBandGroupsAndMovesTogether) {
  const int a = create(102, 200, 100, 100);
  const int b = create(102, 200, 200, 100);
  const int c = create(102, 200, 500, 500);
  w.palette_type = 0;
  bench_mouse_down(w, e, MouseButton::left, 50, 40, s);
  ASSERT_EQ(w.sel_type, -1);
  // The band covers x 50 to 250 and y 40 to 150, which takes in the first two vessels and not the
  // one at (500, 500).
  bench_mouse_move(w, e, 250, 150);
  bench_mouse_up(w, e, MouseButton::left, 250, 150, 0);
  EXPECT_EQ(w.rq[a].multi_selected + w.rq[b].multi_selected, 2);
  EXPECT_EQ(w.rq[c].multi_selected, 0);
  // Pressing on one member of the group drags the whole group: both vessels move by 10 and 20, and
  // the third stays.
  bench_mouse_down(w, e, MouseButton::left, 100, 100, s);
  bench_mouse_move(w, e, 110, 120);
  bench_mouse_up(w, e, MouseButton::left, 110, 120, 0);
  EXPECT_EQ(w.rq[a].x, 110);
  EXPECT_EQ(w.rq[b].x, 210);
  EXPECT_EQ(w.rq[b].y, 120);
  EXPECT_EQ(w.rq[c].x, 500);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST(UndoRedo, HistoryKeepsSixteenAndAnEditDropsTheRedoBranch) {
  undo_redo h;
  EXPECT_FALSE(h.can_undo());
  EXPECT_FALSE(h.can_redo());
  EXPECT_EQ(h.undo(), nullptr);
  // Each snapshot's text names its edit.
  auto snap = [&](int n) { h.push(std::make_shared<const BenchSnapshot>(BenchSnapshot{std::to_string(n)})); };
  // Pushes 21 snapshots, 0 to 20, of which the last 16 remain, 5 to 20. The newest is the state on
  // show, so 15 undos are possible and the last one shows 5.
  for (int n = 0; n <= 20; ++n) snap(n);  // the empty bench and twenty edits
  EXPECT_EQ(h.count(), 16);
  int undos = 0;
  std::string shown;
  while (h.can_undo()) {
    shown = h.undo()->text;
    ++undos;
  }
  EXPECT_EQ(undos, 15);
  EXPECT_EQ(shown, "5");
  EXPECT_TRUE(h.can_redo());
  EXPECT_EQ(h.redo()->text, "6");
  // Two undos, an edit: no redo, and nothing old dropped.
  h.clear();
  for (int n = 0; n <= 3; ++n) snap(n);
  h.undo();
  h.undo();
  // Two undos from 3 lead back to 1. The push drops 2 and 3 and leaves 0, 1 and 7, so the count is
  // 3 and the next undo shows 1.
  snap(7);
  EXPECT_FALSE(h.can_redo());
  EXPECT_EQ(h.count(), 3);
  EXPECT_EQ(h.undo()->text, "1");
}

}  // namespace
}  // namespace reactsim::test
