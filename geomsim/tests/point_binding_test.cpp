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
  w.selected_list = {q};
  ASSERT_TRUE(fits_release(w));
  EXPECT_FALSE(release_point(w, message));
  EXPECT_EQ(message, AnsiString("该对象关联了着点的轨迹曲线(轨迹1)，不能脱离，请删除了轨迹曲线后再脱离！"));
  EXPECT_EQ(q->type, DOT_ON_OBJECT);
  locus->parents.clear();
  const Values at = q->values;
  ASSERT_TRUE(release_point(w, message));
  EXPECT_EQ(q->type, DOT_FREE);
  EXPECT_TRUE(q->parents.empty());
  EXPECT_EQ(q->values, at);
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
  EXPECT_EQ(message.str().rfind("选择的点在选择的线之前创建", 0), 0u);
  EXPECT_EQ(q->type, DOT_FREE);
  EXPECT_EQ(window.snapshots, 0);
}

}  // namespace
}  // namespace geomsim
