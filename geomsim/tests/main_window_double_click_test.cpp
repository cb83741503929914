// A double click on the main window's canvas as a teacher gives one: where a
// line crosses a circle it makes both intersection points, and once they are
// there it makes none; on one of several selected objects it works on that
// object alone; on a graph it only repaints.
#include <gtest/gtest.h>

#include <cmath>

#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/objects/dot.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"

namespace geomsim {
namespace {

class MainWindowDoubleClickTest : public MainWindowFixture {
protected:
  void click(double x, double y) { seam::MouseClick(f->Image1, px(x), py(y)); }
  void double_click(double x, double y) { seam::MouseDoubleClick(f->Image1, px(x), py(y)); }
  int intersections() const {
    int n = 0;
    for (const Base_Transfer* o : f->world->object_list)
      if (auto* d = dynamic_cast<const Dot*>(o))
        n += d->type == DOT_FIRST_INTERSECTION || d->type == DOT_SECOND_INTERSECTION;
    return n;
  }
};

TEST_F(MainWindowDoubleClickTest, ALineAcrossACircleGetsBothCrossingsOnce) {
  // The circle about (0, 0) through (2, 0) and the line y = 1.
  choose_tool(TOOL_CIRCLE);
  click(0, 0);
  click(2, 0);
  choose_tool(TOOL_LINE);
  click(-3, 1);
  click(3, 1);
  choose_tool(TOOL_SELECT);
  click(4, -3);  // nothing selected
  const std::size_t before = f->world->object_list.size();
  const double x = std::sqrt(3.0);
  double_click(x, 1);
  ASSERT_EQ(f->world->object_list.size(), before + 2);
  ASSERT_EQ(intersections(), 2);
  std::vector<double> xs;
  for (std::size_t i = before; i < before + 2; ++i) {
    const Base_Transfer* p = f->world->object_list[i];
    ASSERT_GE(p->values.size(), 2u);
    EXPECT_NEAR(p->values[1], 1, 1e-9);
    xs.push_back(std::fabs(p->values[0]));
  }
  EXPECT_NEAR(xs[0], x, 1e-9);
  EXPECT_NEAR(xs[1], x, 1e-9);
  // At either crossing of the page opened again: nothing more.
  save_and_reopen();
  double_click(-x, 1);
  double_click(x, 1);
  EXPECT_EQ(f->world->object_list.size(), before + 2);
  EXPECT_FALSE(f->SpeedButton4->Enabled);
}

TEST_F(MainWindowDoubleClickTest, OneOfThreeSelectedPointsHasItsLabelSwitchedAlone) {
  Base_Transfer* a = place(-2, 2);
  Base_Transfer* b = place(0, 2);
  Base_Transfer* c = place(2, 2);
  pick({{-2, 2}, {0, 2}, {2, 2}});
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{a, b, c}));
  const bool a_shown = a->label_visible, b_shown = b->label_visible, c_shown = c->label_visible;
  double_click(0, 2);
  EXPECT_EQ(b->label_visible, !b_shown);
  EXPECT_EQ(a->label_visible, a_shown);
  EXPECT_EQ(c->label_visible, c_shown);
  EXPECT_EQ(f->world->selected_list, BASE_Transfer_LIST{b});
}

TEST_F(MainWindowDoubleClickTest, AGraphDoubleClickedIsOnlyRepainted) {
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& e = dynamic_cast<Tformularymain&>(form);
      e.Memo1->SetFocus();
      seam::TypeText(e.Memo1, "x*2");
      seam::MouseClick(e.BitBtn8, 5, 5);
    });
    f->SpeedButton18->Click();
    ASSERT_EQ(driver.Count(), 1);
  }
  click(4, -3);
  save_and_reopen();
  const std::size_t before = f->world->object_list.size();
  double_click(1, 2);
  EXPECT_EQ(f->world->object_list.size(), before);
  EXPECT_FALSE(f->SpeedButton4->Enabled);
  EXPECT_FALSE(f->world->selected_list.empty()) << "the graph the press took stays selected";
}

}  // namespace
}  // namespace geomsim
