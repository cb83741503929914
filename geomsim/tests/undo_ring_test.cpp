// The undo ring: 20 steps back, as many forward, a change after an undo
// ends the redo steps, and a running page takes no snapshot.
#include <gtest/gtest.h>

#include "geomsim/documents/page_format.h"
#include "geomsim/documents/undo_ring.h"
#include "geomsim/objects/dot.h"

namespace geomsim {
namespace {

// The page after change k holds k points.
void change(World& w, UndoRing& ring) {
  // The list size is read before the push, so on a blank page of five objects the first point is
  // P5 at (5, 0) and the next P6 at (6, 0).
  auto* d = new Dot(w, {double(w.object_list.size()), 0});
  d->name = "P" + std::to_string(w.object_list.size());
  w.object_list.push_back(d);
  ring.push(w);
}

// A blank page already holds five objects, so a list of six means one added point.
int points(const World& w) { return int(w.object_list.size()) - 5; }

TEST(UndoRing, TwentyStepsEachWay) {
  auto w = std::make_unique<World>();
  reset_to_blank_page(*w, 400, 300);
  UndoRing ring;
  ring.reset();
  ring.push(*w);
  w->document_modified = false;
  EXPECT_FALSE(ring.can_undo());
  EXPECT_FALSE(ring.can_redo());
  // With the blank page this makes 26 snapshots, more than the ring keeps: twenty undos lead from
  // 25 points to 5, not to 0.
  for (int k = 0; k < 25; ++k) change(*w, ring);
  EXPECT_TRUE(w->document_modified);
  for (int k = 1; k <= 20; ++k) {
    ASSERT_TRUE(ring.can_undo()) << k;
    w = ring.undo(*w);
    ASSERT_TRUE(w) << k;
    EXPECT_EQ(points(*w), 25 - k);
  }
  EXPECT_FALSE(ring.can_undo());
  // A refused undo gives null. The result is not assigned to w, which must survive with its 5
  // points for the redo loop.
  EXPECT_FALSE(ring.undo(*w));
  for (int k = 1; k <= 20; ++k) {
    ASSERT_TRUE(ring.can_redo()) << k;
    w = ring.redo(*w);
    ASSERT_TRUE(w) << k;
    EXPECT_EQ(points(*w), 5 + k);
  }
  EXPECT_FALSE(ring.can_redo());
}

TEST(UndoRing, ChangeAfterUndoEndsRedo) {
  auto w = std::make_unique<World>();
  reset_to_blank_page(*w, 400, 300);
  UndoRing ring;
  ring.reset();
  ring.push(*w);
  for (int k = 0; k < 3; ++k) change(*w, ring);
  w = ring.undo(*w);
  w = ring.undo(*w);
  ASSERT_TRUE(w);
  EXPECT_EQ(points(*w), 1);
  EXPECT_TRUE(ring.can_redo());
  // The page goes from one point to two here, so the undo below comes back to one.
  change(*w, ring);
  EXPECT_FALSE(ring.can_redo());
  w = ring.undo(*w);
  EXPECT_EQ(points(*w), 1);
}

TEST(UndoRing, RunningPageTakesNoSnapshot) {
  World w;
  reset_to_blank_page(w, 400, 300);
  UndoRing ring;
  ring.reset();
  ring.push(w);
  w.run_mode = 1;
  w.document_modified = false;
  ring.push(w);
  EXPECT_FALSE(w.document_modified);
  // The first push left the position at 1, so the refused one did not move it.
  EXPECT_EQ(ring.current(), 1);
  EXPECT_FALSE(ring.undo(w));
}

TEST(UndoRing, ASnapshotOfTheDocumentShownIsNoStep) {
  auto w = std::make_unique<World>();
  reset_to_blank_page(*w, 400, 300);
  UndoRing ring;
  ring.reset();
  ring.push(*w);
  w->document_modified = false;
  EXPECT_FALSE(ring.push_if_changed(*w));
  EXPECT_FALSE(ring.can_undo());
  EXPECT_FALSE(w->document_modified);
  // A moved point is a step, and one back is the point where it was.
  auto* d = new Dot(*w, {1, 0});
  d->name = "P";
  w->object_list.push_back(d);
  ring.push(*w);
  // The point is changed in place with no push, so only a comparison of contents can find this
  // step.
  d->values = {2, 0};
  EXPECT_TRUE(ring.push_if_changed(*w));
  EXPECT_FALSE(ring.push_if_changed(*w));
  w = ring.undo(*w);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->object_list.back()->values[0], 1);
  // The step that added the point is still there to undo.
  EXPECT_TRUE(ring.can_undo());
}

}  // namespace
}  // namespace geomsim
