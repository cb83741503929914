// 点的轨迹 as a teacher makes it: a point put on a segment with the point
// tool, a free point, the midpoint of the two through 中点, the midpoint and
// the point on the segment picked, the command chosen from 作图 or from the
// canvas's pop-up menu. The locus runs where the midpoint goes as the point
// runs along the segment, is labelled, selected and undoable; the point it
// is built on cannot be released from its segment.
#include <gtest/gtest.h>

#include <cmath>

#include "geomsim/objects/dot.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

class MainWindowLocusTest : public MainWindowFixture {
protected:
  void choose(const char* name) { seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, name)); }
};

TEST_F(MainWindowLocusTest, TheLocusOfAMidpointAsItsEndRunsAlongASegment) {
  // The segment from (-2, -1) to (2, -1); R on it at (1, -1); Q free at
  // (0, 2); M the midpoint of Q and R.
  place(-2, -1);
  place(2, -1);
  pick({{-2, -1}, {2, -1}});
  choose("N50");
  auto* r = dynamic_cast<Dot*>(place(1, -1));
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->type, DOT_ON_OBJECT);
  place(0, 2);
  pick({{0, 2}, {1, -1}});
  choose("N44");
  Base_Transfer* m = f->world->object_list.back();
  ASSERT_NEAR(m->values[0], 0.5, 1e-9);
  for (const bool from_popup : {false, true}) {
    SCOPED_TRACE(from_popup);
    reopen(m, r);
    pick({{0.5, 0.5}, {1, -1}});
    ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{m, r}));
    const std::size_t before = f->world->object_list.size();
    if (from_popup) {
      seam::MouseClick(f->Image1, 5, 5, mbRight);
      seam::ChooseMenuItem(menu_item(f->PopupMenu1->Items, "N187"));
    } else {
      choose("N178");
    }
    ASSERT_EQ(f->world->object_list.size(), before + 2);
    auto* locus = dynamic_cast<Other_Curve*>(f->world->object_list[before]);
    auto* label = dynamic_cast<Labels*>(f->world->object_list[before + 1]);
    ASSERT_NE(locus, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(locus->type, OTHER_LOCUS);
    EXPECT_EQ(locus->parents, (BASE_Transfer_LIST{m, r}));
    EXPECT_EQ(locus->text, m->name + "相对于" + r->name + "的轨迹");
    EXPECT_EQ(label->parents, (BASE_Transfer_LIST{locus}));
    EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{locus}));
    EXPECT_TRUE(f->Undo1->Enabled);
    // Half way between Q and the segment: y = 0.5, x from -1 to 1.
    ASSERT_GE(locus->values.size(), 20u);
    for (std::size_t i = 0; i + 1 < locus->values.size(); i += 2) {
      if (std::fabs(locus->values[i] + 9999) < 1e-5) continue;
      EXPECT_NEAR(locus->values[i + 1], 0.5, 1e-6);
      EXPECT_LE(std::fabs(locus->values[i]), 1 + 1e-6);
    }
  }
  // 脱离 of R is refused with the locus named.
  pick({{1, -1}});
  seam::MessageBoxResponder boxes;
  choose("N174");
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.str().find("不能脱离"), std::string::npos);
  EXPECT_EQ(r->type, DOT_ON_OBJECT);
}

}  // namespace
}  // namespace geomsim
