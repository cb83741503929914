// The Edit menu's clipboard: what a copy takes along, how a paste links,
// names and places the new objects, and that the copies outlive the page
// they came from.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "geomsim/commands/clipboard.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/tests/objects_fixture.h"
#include "geomsim/tests/window_recorder.h"

namespace geomsim {
namespace {

using testing::Page;
using testing::WindowRecorder;

// The page must stay declared before the recorder: members are initialised in that order, and the
// recorder is built from the page's world.
struct ClipPage {
  Page p;
  WindowRecorder window{*p.w};
  World& w() { return *p.w; }
  // Keeps the two records of a selection in step, the world's list and each object's own flag. The
  // flags of the whole page are cleared first, so nothing stays flagged from an earlier call.
  void select(BASE_Transfer_LIST picks) {
    for (Base_Transfer* o : w().object_list) o->selected = false;
    w().selected_list = picks;
    for (Base_Transfer* o : picks) o->selected = true;
  }
  std::vector<std::string> names(const BASE_Transfer_LIST& l) {
    std::vector<std::string> out;
    for (const Base_Transfer* o : l) out.push_back(o->name.str());
    return out;
  }
};

TEST(GeomsimClipboard, ASegmentTakesItsEndPointsHiddenAndMovesByThePointer) {
  ClipPage t;
  World& w = t.w();
  Dot* a = t.p.point("A", 0, 0);
  Dot* b = t.p.point("B", 2, 0);
  Line* s = t.p.line("s", TYPE_SEGMENT, a, b);
  t.select({s});
  ObjectClipboard clip;
  ASSERT_EQ(clip.copy(w, 100, 100), 3u);
  EXPECT_EQ(w.object_list.size(), 3u) << "a copy changes no page";
  EXPECT_EQ(w.selected_list, BASE_Transfer_LIST{s});
  for (Base_Transfer* o : w.object_list) EXPECT_EQ(o->mark, 0) << o->name.str();
  // The copies stand parents first: A, B, then the segment, which alone was selected and so stays
  // visible.
  EXPECT_FALSE(clip.copies()[0]->visible);  // needed only: hidden
  EXPECT_TRUE(clip.copies()[2]->visible);

  // 50 px right and 100 px up: one and two world units at 50 px per unit.
  ASSERT_EQ(clip.paste(w, 150, 0), 3u);
  // Pasted objects are appended in the order of the copies, so the three new ones sit at 3 to 5;
  // the size is asserted before they are indexed.
  ASSERT_EQ(w.object_list.size(), 6u);
  Base_Transfer* pa = w.object_list[3];
  Base_Transfer* pb = w.object_list[4];
  Base_Transfer* ps = w.object_list[5];
  EXPECT_EQ(ps->parents, (BASE_Transfer_LIST{pa, pb}));
  EXPECT_FALSE(pa->visible || pb->visible);
  EXPECT_EQ(w.selected_list, BASE_Transfer_LIST{ps}) << "only the visible pasted objects";
  // The shift is (150 - 100) / 50 = 1 to the right and (100 - 0) / 50 = 2 up, as pixel rows count
  // downwards. A goes from (0, 0) to (1, 2), and B from x = 2 to x = 3.
  EXPECT_NEAR(pa->values[0], 1, 1e-9);
  EXPECT_NEAR(pa->values[1], 2, 1e-9);
  EXPECT_NEAR(pb->values[0], 3, 1e-9);
  EXPECT_EQ(t.window.recalcs, 1);
  EXPECT_EQ(t.window.snapshots, 0) << "the window takes the undo step";

  // A second paste is a second set under new names; none repeats.
  const auto first = t.names({pa, pb, ps});
  // Pasted at the very pixel of the copy, so with no shift; the names must be new all the same,
  // against both the first paste and the page's A and B.
  ASSERT_EQ(clip.paste(w, 100, 100), 3u);
  const auto second = t.names({w.object_list[6], w.object_list[7], w.object_list[8]});
  for (const std::string& n : second) {
    EXPECT_EQ(std::count(first.begin(), first.end(), n), 0) << n;
    EXPECT_NE(n, "A");
    EXPECT_NE(n, "B");
  }
  EXPECT_EQ(w.object_list[8]->text, w.object_list[8]->name) << "a line's label is its name";
}

TEST(GeomsimClipboard, APointKeepsItsCarrierOnlyWhenBothAreCopied) {
  ClipPage t;
  World& w = t.w();
  Dot* o = t.p.point("O", 0, 0);
  Dot* r = t.p.point("R", 1, 0);
  Cir* c = t.p.circle("c", o, r);
  Dot* p = t.p.constructed("P", DOT_ON_OBJECT, {c});
  // The top of the circle about O with radius 1, set by hand; the copy made without the circle has
  // to keep this place.
  p->values = {0, 1};
  ObjectClipboard clip;
  t.select({p});
  ASSERT_EQ(clip.copy(w, 0, 0), 1u);
  auto* alone = static_cast<Dot*>(clip.copies()[0]);
  // With its circle left out the point has nothing to lie on, so its copy becomes a free,
  // draggable point without parents.
  EXPECT_EQ(alone->type, DOT_FREE);
  EXPECT_TRUE(alone->parents.empty());
  EXPECT_TRUE(alone->draggable);
  EXPECT_NEAR(alone->values[1], 1, 1e-12) << "where it was";

  t.select({c, p});
  ASSERT_EQ(clip.copy(w, 0, 0), 4u);  // O and R come along
  // The order is O, R, the circle, P. The parent compared below is the clipboard's own copy of the
  // circle, not the one on the page.
  auto* on = static_cast<Dot*>(clip.copies()[3]);
  EXPECT_EQ(on->type, DOT_ON_OBJECT);
  EXPECT_EQ(on->parents, BASE_Transfer_LIST{clip.copies()[2]});
}

TEST(GeomsimClipboard, CurvesStayBehindWithWhatNeedsThem) {
  ClipPage t;
  World& w = t.w();
  Dot* a = t.p.point("A", 0, 0);
  auto* f = t.p.add(new Standard_Curve(w, CURVE_FUNCTION, "x", 41, -2, 2, 1, 1), "f");
  auto* label = t.p.add(new Labels(w, Values{10, 10}, "f(x)=x", LABEL_FUNCTION_FORMULA), "标签1", {f});
  Dot* q = t.p.constructed("Q", DOT_ON_OBJECT, {f});
  t.select({a, f, label, q});
  ObjectClipboard clip;
  // Four objects are selected and two copied: the curve is left out, and so is the label that has
  // it as parent. A and Q remain, Q as a free point.
  ASSERT_EQ(clip.copy(w, 0, 0), 2u);
  EXPECT_EQ(clip.copies()[0]->type_code, TYPE_DOT);
  EXPECT_EQ(static_cast<Dot*>(clip.copies()[1])->type, DOT_FREE) << "Q, off its curve";
  for (Base_Transfer* o : clip.copies()) EXPECT_NE(o->type_code, TYPE_LABELS);
}

TEST(GeomsimClipboard, CopiesOutliveThePageTheyCameFrom) {
  // Declared outside the block so that it outlives the page: t is destroyed at the closing brace,
  // and the paste below has only the clipboard's objects to work from.
  ObjectClipboard clip;
  {
    ClipPage t;
    Dot* a = t.p.point("A", 0, 0);
    Dot* b = t.p.point("B", 1, 1);
    t.select({t.p.line("l", TYPE_LINE, a, b)});
    ASSERT_EQ(clip.copy(t.w(), 0, 0), 3u);
  }
  ClipPage other;
  ASSERT_EQ(clip.paste(other.w(), 0, 0), 3u);
  EXPECT_EQ(other.w().object_list.size(), 3u);
  EXPECT_EQ(other.w().object_list[2]->type_code, TYPE_LINE);
  EXPECT_FALSE(clip.empty()) << "a paste keeps the clipboard";
  // Nothing selected: the clipboard keeps what it had.
  other.select({});
  // A copy of nothing returns 0 but does not empty the clipboard; the line and its two points are
  // still there.
  EXPECT_EQ(clip.copy(other.w(), 0, 0), 0u);
  EXPECT_EQ(clip.size(), 3u);
}

}  // namespace
}  // namespace geomsim
