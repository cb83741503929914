// The relation passes (holders, tube ends) and the attachment geometry, on
// objects with blank pictures of the sizes the drawn ones have.
#include <gtest/gtest.h>

#include <memory>

#include "platform/vcl/sysutils.h"
#include "reactsim/editing/dragging.h"
#include "reactsim/relations/attachment.h"
#include "reactsim/relations/holders.h"

namespace reactsim::test {
namespace {

class Relations : public ::testing::Test {
protected:
  Relations() : wp(std::make_unique<World>()), w(*wp) {}
  int add(int type, int variant, int x, int y, int width, int height) {
    const int n = w.rq_count++;
    init_rq(w, n);
    RONGQI& r = w.rq[n];
    r.in_use = 1;
    r.name = AnsiString("容器") + IntToStr(n);
    r.type = type;
    r.variant = variant;
    r.x = x;
    r.y = y;
    w.bitmap[static_cast<std::size_t>(BMP_RQ_WORK + n)] = std::make_shared<TBitmap>(width, height);
    return n;
  }
  // Iron stand of style 0, 100 x 200, clamp at 140 and a bare ring at 72.
  int stand(int x = 400, int y = 300) {
    const int s = add(301, 0, x, y, 100, 200);
    w.rq[s].outlet_closed = 1;
    w.rq[s].aux2 = 140;
    w.rq[s].ring_mode = 1;
    w.rq[s].aux4 = 72;
    return s;
  }
  int tube(int shape, int x1, int y1, int x2, int y2) {
    const int k = w.dg_count++;
    w.dg[k] = DAOGUAN{};
    w.dg[k].name = AnsiString("导管") + IntToStr(k);
    w.dg[k].shape = shape;
    w.dg[k].x1 = x1, w.dg[k].y1 = y1, w.dg[k].x2 = x2, w.dg[k].y2 = y2;
    return k;
  }
  std::unique_ptr<World> wp;
  World& w;
};

TEST_F(Relations, ATestTubeInTheClampIsCentredOnItAndOneBesideItIsNot) {
  struct Case {
    int x;
    int holder, snapped_x;
  };
  for (const Case c : {Case{405, 3011, 407}, Case{403, 0, 403}, Case{409, 3011, 407}, Case{410, 0, 410}}) {
    w.rq_count = 0;
    const int s = stand();
    const int t = add(101, 0, c.x, 280, 16, 96);
    find_rq_holders(w);
    EXPECT_EQ(w.rq[t].holder_type, c.holder) << c.x;
    EXPECT_EQ(w.rq[t].holder_name, c.holder ? w.rq[s].name : AnsiString()) << c.x;
    EXPECT_EQ(w.rq[t].x, c.snapped_x) << c.x;
    EXPECT_EQ(w.rq[t].y, 280) << c.x;
  }
}

TEST_F(Relations, AFunnelSitsInTheBareRingAndABeakerOnTheBasePlate) {
  const int s = stand();
  const int funnel = add(209, 50, 400, 380 - 30, 40, 60);           // bottom 380
  const int beaker = add(102, 200, 400, 400 - 3 - 7 - 40, 60, 80);  // bottom 3 px above the snap line
  const int far_beaker = add(102, 200, 380, 400 - 20 - 7 - 40, 60, 80);
  find_rq_holders(w);
  EXPECT_EQ(w.rq[funnel].holder_type, 3012);
  EXPECT_EQ(w.rq[funnel].y + 30, 382);  // bottom 54 below the ring level 328
  EXPECT_EQ(w.rq[beaker].holder_type, 301);
  EXPECT_EQ(w.rq[beaker].y + 40, 400 - 7);
  EXPECT_EQ(w.rq[far_beaker].holder_type, 0);
  EXPECT_EQ(w.rq[far_beaker].y, 400 - 20 - 7 - 40);
  EXPECT_EQ(w.rq[beaker].holder_name, w.rq[s].name);
}

TEST_F(Relations, OfTwoFittingStandsTheLowerSlotWins) {
  const int first = stand(400, 300);
  stand(402, 300);
  const int t = add(101, 0, 406, 280, 16, 96);
  find_rq_holders(w);
  EXPECT_EQ(w.rq[t].holder_name, w.rq[first].name);
  EXPECT_EQ(w.rq[t].x, 407);
}

TEST_F(Relations, WhatTheSnappedObjectHoldsFollowsIt) {
  // A test tube dropped low in the clamp carries its thermometer (held by
  // kind) and the tube end in its mouth when the clamp moves.
  const int s = stand();
  const int t = add(101, 0, 405, 280, 16, 96);
  const int thermometer = add(303, 100, 405, 250, 6, 120);
  const int k = tube(1, 405, 250, 520, 150);
  find_rq_holders(w);
  w.rq[thermometer].holder_type = 101;  // held by kind, as the first pass writes it for other kinds
  w.rq[thermometer].holder_name = w.rq[t].name;
  attach_dg_ends(w);
  ASSERT_EQ(w.dg[k].end1_type, 101);
  // Pulled far up, the clamp stops at 200 and the test tube rises 60 with
  // what it holds; the stand and its base stay.
  w.sel_type = 301, w.sel_index = s, w.sel_part = 1;
  EditingState e;
  drag_step(w, e, 400, 0);
  EXPECT_EQ(w.rq[s].aux2, 200);
  EXPECT_EQ(w.rq[t].y, 220);
  EXPECT_EQ(w.rq[thermometer].y, 190);
  EXPECT_EQ(w.dg[k].y1, 190);
  EXPECT_EQ(w.dg[k].y2, 90);  // end 2 was loose: the whole tube moved
  EXPECT_EQ(w.rq[s].y, 300);
}

TEST_F(Relations, TubeEndsEnterAMouthOnlyFromBeyondIt) {
  const int beaker = add(102, 200, 300, 300, 60, 80);
  struct Case {
    int shape, x1, y1, x2, y2;
    int end1_type, end2_type;
  };
  const Case cases[] = {
      {1, 290, 300, 400, 200, 102, 0},                                 // end 1 inside, end 2 above the top
      {1, 290, 300, 400, 270, 0, 0},                                   // end 2 lower than the top
      {1, 281, 300, 400, 200, 0, 0},                                   // on the mouth's left bound
      {2, 400, 200, 320, 300, 0, 102}, {3, 290, 300, 400, 300, 0, 0},  // a straight horizontal tube enters no mouth
      {4, 300, 300, 300, 200, 102, 0}, {4, 300, 200, 300, 300, 0, 102},
  };
  for (const Case& c : cases) {
    w.dg_count = 0;
    const int k = tube(c.shape, c.x1, c.y1, c.x2, c.y2);
    attach_dg_ends(w);
    EXPECT_EQ(w.dg[k].end1_type, c.end1_type) << c.shape << " " << c.x1 << "," << c.y2;
    EXPECT_EQ(w.dg[k].end2_type, c.end2_type) << c.shape << " " << c.x1 << "," << c.y2;
    if (c.end1_type) { EXPECT_EQ(w.dg[k].end1_name, w.rq[beaker].name); }
  }
  // Of two vessels that take the same end, the higher slot is recorded.
  w.dg_count = 0;
  const int other = add(102, 200, 302, 300, 60, 80);
  const int k = tube(1, 290, 300, 400, 200);
  attach_dg_ends(w);
  EXPECT_EQ(w.dg[k].end1_name, w.rq[other].name);
}

TEST_F(Relations, LooseEndsThatMeetAreJoinedAndTheFirstPairWins) {
  struct Case {
    double zoom;
    int gap;
    bool joined;
  };
  for (const Case c : {Case{1.0, 4, true}, Case{1.0, 5, false}, Case{2.0, 9, true}}) {
    w.dg_count = 0;
    w.zoom = c.zoom;
    const int a = tube(3, 100, 100, 200, 100);
    const int b = tube(5, 200 + c.gap, 100, 300, 150);
    attach_dg_ends(w);
    EXPECT_EQ(w.dg[a].end2_type, c.joined ? 1001 : 0) << c.gap;
    EXPECT_EQ(w.dg[b].end1_type, c.joined ? 1002 : 0) << c.gap;
    if (!c.joined) continue;
    EXPECT_EQ(w.dg[a].end2_name, w.dg[b].name);
    // b's end 1 is the one found first (for each tube its end 1 is tried
    // before any end 2): it comes onto a's end 2, and b's loose end 2 follows.
    EXPECT_EQ(w.dg[b].x1, 200);
    EXPECT_EQ(w.dg[b].x2, 300 - c.gap);
    EXPECT_EQ(w.dg[a].x1, 100);
  }
  // Three ends together: the first pair found (b's end 1 with c's end 1)
  // is joined; a's end 2 stays loose.
  w.dg_count = 0;
  w.zoom = 1.0;
  const int a = tube(5, 50, 50, 100, 100);
  const int b = tube(5, 101, 101, 150, 150);
  const int c = tube(5, 102, 100, 150, 40);
  attach_dg_ends(w);
  EXPECT_EQ(w.dg[b].end1_type, 1001);
  EXPECT_EQ(w.dg[b].end1_name, w.dg[c].name);
  EXPECT_EQ(w.dg[c].end1_name, w.dg[b].name);
  EXPECT_EQ(w.dg[a].end2_type, 0);
}

TEST_F(Relations, AKippValveTakesTheTubeOntoItsOutletAndLosesItWithTheTube) {
  w.zoom = 1.5;
  const int valve = add(289, 25, 200, 200, 20, 20);
  tube(1, 300, 100, 210, 202);
  attach_dg_ends(w);
  EXPECT_EQ(w.dg[0].end2_type, 289);
  EXPECT_EQ(w.dg[0].x2, 212);
  EXPECT_EQ(w.dg[0].y2, 203);
  EXPECT_EQ(w.rq[valve].stopper, 1);
  w.dg_count = 0;
  attach_dg_ends(w);
  EXPECT_EQ(w.rq[valve].stopper, 0);
}

TEST_F(Relations, AStraightTubeHeldAtBothEndsStaysStraightWhenOneMoves) {
  const int flask = add(104, 100, 100, 300, 60, 90);
  const int jar = add(107, 100, 300, 300, 40, 60);
  const int k = tube(3, 100, 280, 300, 280);
  w.dg[k].end1_type = 104, w.dg[k].end1_name = w.rq[flask].name;
  w.dg[k].end2_type = 107, w.dg[k].end2_name = w.rq[jar].name;
  move_dg_ends(w, w.rq[flask].name, 5, -10);
  EXPECT_EQ(w.dg[k].x1, 105);
  EXPECT_EQ(w.dg[k].y1, 270);
  EXPECT_EQ(w.dg[k].x2, 300);
  EXPECT_EQ(w.dg[k].y2, 270);
  EXPECT_EQ(w.dg[k].straightened, 1);
  // Until the next drag step clears the mark, neither end moves again.
  move_dg_ends(w, w.rq[jar].name, 0, 50);
  EXPECT_EQ(w.dg[k].y2, 270);
}

TEST_F(Relations, AJoinedChainMovesOneLinkAndARingEnds) {
  const int a = tube(5, 0, 0, 100, 0);
  const int b = tube(5, 100, 0, 200, 50);
  const int c = tube(5, 200, 50, 300, 50);
  w.dg[a].end2_type = 1001, w.dg[a].end2_name = w.dg[b].name;
  w.dg[b].end1_type = 1002, w.dg[b].end1_name = w.dg[a].name;
  w.dg[b].end2_type = 1001, w.dg[b].end2_name = w.dg[c].name;
  w.dg[c].end1_type = 1002, w.dg[c].end1_name = w.dg[b].name;
  w.dg[a].x2 = 110, w.dg[a].y2 = 10;
  snap_joined_dg(w, w.dg[a].name);
  EXPECT_EQ(w.dg[b].x1, 110);
  EXPECT_EQ(w.dg[b].y1, 10);
  EXPECT_EQ(w.dg[b].x2, 200);  // held at end 2: reshaped, not moved
  EXPECT_EQ(w.dg[c].x1, 200);
  // Close the ring: every end is placed at most once, so the call returns.
  w.dg[c].end2_type = 1002, w.dg[c].end2_name = w.dg[a].name;
  w.dg[a].end1_type = 1002, w.dg[a].end1_name = w.dg[c].name;
  for (int k = 0; k < 3; ++k) w.dg[k].end1_moved = w.dg[k].end2_moved = 0;
  w.dg[a].x2 = 120;
  snap_joined_dg(w, w.dg[a].name);
  EXPECT_EQ(w.dg[b].x1, 120);
}

TEST_F(Relations, AGlassSlideCoversAnUprightJarAndCarriesAnInvertedOne) {
  const int slide = add(317, 0, 300, 200, 60, 6);
  const int jar = add(107, 100, 300, 200 + 3 + 30, 40, 60);  // top on the slide's bottom
  find_rq_holders(w);
  EXPECT_EQ(w.rq[slide].holder_type, 107);
  EXPECT_EQ(w.rq[slide].y, w.rq[jar].y - 33);
  EXPECT_EQ(w.rq[jar].stopper, 3);
  // A rubber stopper keeps its mark.
  w.rq[jar].stopper = 1;
  find_rq_holders(w);
  EXPECT_EQ(w.rq[jar].stopper, 1);
  // Turned over and standing on the slide.
  w.rq[jar].stopper = 0;
  w.rq[jar].pose = 1;
  w.rq[jar].y = w.rq[slide].y - 3 - 30 + 2;
  find_rq_holders(w);
  EXPECT_EQ(w.rq[jar].holder_type, 317);
  EXPECT_EQ(w.rq[jar].y, w.rq[slide].y - 33);
  EXPECT_EQ(w.rq[jar].stopper, 3);
}

TEST_F(Relations, AWeightOffThePansGoesBackToItsBoxAndABalanceWithoutABoxIsLeftAlone) {
  const int box = add(306, 0, 100, 300, 120, 60);
  const int balance = add(305, 0, 300, 300, 200, 100);
  w.bitmap[static_cast<std::size_t>(BMP_RQ_MASK + balance)] = std::make_shared<TBitmap>(60, 10);
  for (int k = 15; k < 20; ++k) w.bitmap[static_cast<std::size_t>(k)] = std::make_shared<TBitmap>(10, 10);
  RONGQI& b = w.rq[balance];
  b.mouth2_x1 = 240, b.mouth2_y1 = 290, b.mouth2_x2 = 360, b.mouth2_y2 = 290;
  RONGQI& wb = w.rq[box];
  wb.state[0] = 3051;
  wb.mouth_x1 = 500, wb.mouth_y1 = 500;  // dropped far from both pans
  wb.state[1] = 306;
  wb.mouth_x2 = 240, wb.mouth_y2 = 280;  // on the left pan
  find_rq_holders(w);
  EXPECT_EQ(wb.state[0], 306);
  EXPECT_EQ(wb.mouth_x1, 90);
  EXPECT_EQ(wb.mouth_y1, 289);
  EXPECT_EQ(wb.state[1], 3051);
  EXPECT_EQ(wb.mouth_y2, 290 - (5 + 5 - 8));
  // A beaker on the right pan sits on it.
  const int beaker = add(102, 100, 360, 275, 40, 20);
  find_rq_holders(w);
  EXPECT_EQ(w.rq[beaker].holder_type, 3052);
  EXPECT_EQ(w.rq[beaker].y, 290 - (5 + 10 - 8));
  // The record before a balance that is not a weight box is never written.
  w.rq[box].type = 102;
  w.rq[box].mouth_x1 = 7;
  find_rq_holders(w);
  EXPECT_EQ(w.rq[box].mouth_x1, 7);
}

TEST_F(Relations, DraggingAStandByItsRingCarriesOnlyWhatLiesOnTheRing) {
  const int s = stand();
  const int on_ring = add(209, 50, 400, 352, 40, 60);
  const int in_clamp = add(101, 0, 405, 280, 16, 96);
  const int on_base = add(102, 200, 400, 353, 60, 80);
  find_rq_holders(w);
  ASSERT_EQ(w.rq[on_ring].holder_type, 3012);
  ASSERT_EQ(w.rq[in_clamp].holder_type, 3011);
  ASSERT_EQ(w.rq[on_base].holder_type, 301);
  const int ring_y = w.rq[on_ring].y, clamp_y = w.rq[in_clamp].y, base_y = w.rq[on_base].y;
  w.sel_part = 2;
  move_attached_rq(w, w.rq[s].name, 0, -10);
  EXPECT_EQ(w.rq[on_ring].y, ring_y - 10);
  EXPECT_EQ(w.rq[in_clamp].y, clamp_y);
  EXPECT_EQ(w.rq[on_base].y, base_y);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(Relations, ATubeDraggedByItsBodyTakesTheTubeJoinedToItAlong) {
  const int a = tube(3, 100, 100, 200, 100);
  const int b = tube(5, 203, 100, 300, 150);
  attach_dg_ends(w);
  ASSERT_EQ(w.dg[b].end1_type, 1002);
  ASSERT_EQ(w.dg[b].x1, 200);  // snapped onto a's end 2
  w.sel_type = 1001, w.sel_index = a, w.sel_part = 0;
  EditingState e;
  drag_step(w, e, 110, 120);  // a's end 1 to (110, 120)
  EXPECT_EQ(w.dg[a].x2, 210);
  EXPECT_EQ(w.dg[b].x1, 210);
  EXPECT_EQ(w.dg[b].y1, 120);
  EXPECT_EQ(w.dg[b].x2, 307);  // b's other end is loose: it moved whole
}

}  // namespace
}  // namespace reactsim::test
