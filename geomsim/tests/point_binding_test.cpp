// Binding a point to a carrier made before it, and releasing it unless a
// locus uses it.
#include <gtest/gtest.h>

#include "geomsim/commands/point_binding.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/tests/objects_fixture.h"
#include "geomsim/tests/window_recorder.h"

namespace geomsim {
namespace {

using testing::Page;
using testing::WindowRecorder;

// Q is made after the segment, and binding depends on that order. The midpoint of the test is the
// refusal: a locus with Q among its parents blocks the release until that link is gone.
TEST(GeomsimBinding, APointMadeAfterItsCarrierBindsAndReleases) {
  Page p;
  WindowRecorder window(*p.w);
  World& w = *p.w;
  Dot* a = p.point("A", 0, 0);
  Dot* b = p.point("B", 4, 0);
  Line* l = p.line("l", TYPE_SEGMENT, a, b);
  Dot* q = p.point("Q", 2, 1);
  w.selected_list = {l, q};
  ASSERT_TRUE(fits_bind(w));
  AnsiString message;
  ASSERT_TRUE(bind_point(w, message));
  EXPECT_EQ(q->type, DOT_ON_OBJECT);
  EXPECT_EQ(q->parents, BASE_Transfer_LIST{l});
  EXPECT_NEAR(q->values[1], 0, 1e-9) << "placed on its carrier";
  EXPECT_EQ(window.snapshots, 1);

  // A locus using the point keeps it bound.
  auto* locus = p.add(new Other_Curve(w, OTHER_LOCUS, "", "", 100, 0, 1, 1, 1), "轨迹1", {a, q});
  // fits_release still accepts the selection. The refusal comes from release_point, which puts the
  // locus's name in the message and leaves the type as it was.
  w.selected_list = {q};
  ASSERT_TRUE(fits_release(w));
  EXPECT_FALSE(release_point(w, message));
  EXPECT_EQ(message, AnsiString("该对象关联了着点的轨迹曲线(轨迹1)，不能脱离，请删除了轨迹曲线后再脱离！"));
  EXPECT_EQ(q->type, DOT_ON_OBJECT);
  // Cutting the parent link by hand is enough to lift the refusal, although the locus itself stays
  // on the page.
  locus->parents.clear();
  const Values at = q->values;
  ASSERT_TRUE(release_point(w, message));
  EXPECT_EQ(q->type, DOT_FREE);
  EXPECT_TRUE(q->parents.empty());
  EXPECT_EQ(q->values, at);
  // One snapshot came from the bind and one from the successful release, so the refused release
  // took none.
  EXPECT_EQ(window.snapshots, 2);
}

TEST(GeomsimBinding, APointMadeBeforeTheCarrierIsRefused) {
  Page p;
  WindowRecorder window(*p.w);
  World& w = *p.w;
  Dot* q = p.point("Q", 2, 1);
  Dot* a = p.point("A", 0, 0);
  Dot* b = p.point("B", 4, 0);
  Line* l = p.line("l", TYPE_SEGMENT, a, b);
  w.selected_list = {q, l};
  AnsiString message;
  EXPECT_FALSE(bind_point(w, message));
  // rfind with start position 0 can match only at the very beginning, so this checks how the
  // message starts and leaves its ending open.
  EXPECT_EQ(message.str().rfind("选择的点在选择的线之前创建", 0), 0u);
  EXPECT_EQ(q->type, DOT_FREE);
  EXPECT_EQ(window.snapshots, 0);
}

TEST(GeomsimBinding, ALineTraceRecordsOnlyWhileRunningAndKeeps501Positions) {
  Page p;
  WindowRecorder window(*p.w);
  World& w = *p.w;
  Dot* a = p.point("A", 0, 0);
  Dot* b = p.point("B", 1, 1);
  Line* l = p.line("l", TYPE_SEGMENT, a, b);
  w.selected_list = {l};
  auto* trace = dynamic_cast<Other_Curve*>(make_trace_line(w, 600));
  ASSERT_NE(trace, nullptr);
  EXPECT_EQ(trace->text, AnsiString("l跟踪线"));
  EXPECT_EQ(w.selected_list, BASE_Transfer_LIST{trace});
  // The list ends with a label, not with the trace, so code that wants the trace must use the
  // returned pointer or the selection.
  EXPECT_EQ(w.object_list.back()->type_code, TYPE_LABELS);
  EXPECT_EQ(window.snapshots, 1);
  TBitmap bm;
  bm.SetSize(100, 100);
  p.drag(a, 0.01, 0);
  trace->draw(bm.Canvas);
  EXPECT_TRUE(trace->values.empty()) << "a trace shows nothing while editing";
  w.run_mode = 1;
  // 700 moves exceed what the trace keeps. It stops at 501 positions of four numbers each, 2004
  // values, and the 600 given to make_trace_line does not raise that limit.
  for (int i = 0; i < 700; ++i) p.drag(a, 0.01, 0);
  EXPECT_EQ(trace->values.size(), 4u * 501u);
}

TEST(GeomsimBinding, ALocusOfAPointDependingOnAPointOnACircle) {
  Page p;
  WindowRecorder window(*p.w);
  World& w = *p.w;
  Dot* o = p.point("O", 0, 0);
  Dot* r = p.point("R", 1, 0);
  Cir* k = p.circle("k", o, r);
  Dot* d = p.constructed("D", DOT_ON_OBJECT, {k});
  // M has to exist before od here, so it starts without parents, gets od afterwards and is
  // refreshed by hand.
  Dot* m = p.constructed("M", DOT_MIDPOINT, {});
  Line* od = p.line("od", TYPE_SEGMENT, o, d);
  m->parents = {od};
  p.refresh(m);
  w.selected_list = {d, m};
  // Order of selection matters: the dependent point M comes first and the point D that runs on the
  // circle second. The reverse order is refused.
  EXPECT_FALSE(fits_locus(w));
  w.selected_list = {m, d};
  ASSERT_TRUE(fits_locus(w));
  Base_Transfer* locus = make_locus(w, 600);
  ASSERT_NE(locus, nullptr);
  EXPECT_EQ(locus->text, AnsiString("M相对于D的轨迹"));
  EXPECT_FALSE(locus->values.empty());
  w.selected_list = {d};
  AnsiString message;
  EXPECT_FALSE(release_point(w, message));
  EXPECT_NE(message.str().find(locus->name.str()), std::string::npos);
}

}  // namespace
}  // namespace geomsim
