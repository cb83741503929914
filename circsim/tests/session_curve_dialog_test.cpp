// A curve object's 属性 dialog as the user opens it on a curve placed with
// the curve tool: the preview's origin dragged with the mouse, a letter typed
// into a scale box, the settings group shown and hidden, a curve bound on one
// side refused, and what OK leaves in the curve.
#include <gtest/gtest.h>

#include <string>

#include "circsim/dialogs/curve_dialog.h"
#include "circsim/tests/session_fixture.h"
#include "circsim/variables/part_variables.h"

namespace circsim::testing {
namespace {

TEST_F(Session, TheCurvesDialogDragsTheOriginKeepsItsNumbersAndRefusesAOneSidedCurve) {
  place("电源", "1.5 V 干电池", 200, 500);
  f->SpeedButton_curve->Click();
  click(300, 200);
  click(300, 250);
  ASSERT_EQ(w().editor.sel_type, TOOL_CURVE);
  const FUN_GRAPH& g = w().fun_graph_tab[0];
  const float dx0 = g.origin_dx, dy0 = g.origin_dy;
  struct Seen {
    std::string scale_after_letter;
    int tall = 0, short_ = 0, tall_again = 0;
    std::string refused;
    bool open_after_refusal = false;
  } seen;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm_fungraph&>(form);
    seam::TypeText(d.Edit1, "x");
    seen.scale_after_letter = d.Edit1->GetText().str();
    seen.tall = d.ClientHeight + 27;
    d.BitBtn1->Click();
    seen.short_ = d.ClientHeight + 27;
    d.BitBtn1->Click();
    seen.tall_again = d.ClientHeight + 27;
    seam::MousePress(d.Image1, 100, 100);
    seam::MouseMove(d.Image1, 105, 98, ssLeft);
    seam::MouseMove(d.Image1, 110, 95, ssLeft);
    seam::MouseRelease(d.Image1, 110, 95);
    d.XBox[1]->ItemIndex = 0;  // NULL
    d.YBox[1]->ItemIndex = find_variable(w(), "干电池1.u") + 1;
    d.BitBtn2->Click();
    seen.refused = shown_texts();
    seen.open_after_refusal = d.ModalResult == mrNone;
    d.XBox[1]->ItemIndex = find_variable(w(), "t") + 1;
    d.BitBtn2->Click();
    if (d.ModalResult == mrNone) d.BitBtn3->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_EQ(seen.scale_after_letter, "1");
  EXPECT_EQ(seen.tall, 474);
  EXPECT_EQ(seen.short_, 302);
  EXPECT_EQ(seen.tall_again, 474);
  EXPECT_EQ(seen.refused, "曲线2的横坐标与纵坐标没有都关联变量！\n");
  EXPECT_TRUE(seen.open_after_refusal);
  EXPECT_EQ(g.origin_dx, dx0 + 10);
  EXPECT_EQ(g.origin_dy, dy0 - 5);
  EXPECT_EQ(g.x_scale, 1);
  EXPECT_EQ(g.x_name[1].str(), "t");
  EXPECT_EQ(g.y_name[1].str(), "干电池1.u");
}

}  // namespace
}  // namespace circsim::testing
