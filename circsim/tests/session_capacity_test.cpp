// The tables' limits as the user meets them: the placing tool that would
// take the last slots says so and stays chosen for the next click, and the
// refused press leaves nothing selected.
#include <gtest/gtest.h>

#include "circsim/model/maintenance.h"
#include "circsim/tests/session_fixture.h"
#include "platform/testing/modal.h"

namespace circsim::testing {
namespace {

TEST_F(Session, TheLastSlotsOfATableAreRefusedWithTheirMessage) {
  // Eight curves by the 曲线 button; the ninth is refused.
  for (int k = 0; k < 8; ++k) {
    f->SpeedButton_curve->Click();
    click(150 + 40 * k, 150);
  }
  ASSERT_EQ(fun_graph_count(w()), 8);
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  // A resistor clicked before the refused press: the refusal leaves no
  // selection for Properties to open a dialog on.
  place("电阻", "普通电阻", 600, 650);
  click(600, 650);
  ASSERT_EQ(w().editor.sel_type, T_RESISTOR);
  f->SpeedButton_curve->Click();
  click(500, 450);
  EXPECT_EQ(fun_graph_count(w()), 8);
  EXPECT_EQ(shown_texts(), "您已经用完了实验室中的函数对象。\n");
  EXPECT_EQ(w().tool, TOOL_CURVE);
  int dialogs_shown = 0;
  {
    seam::ModalDriver dialog([&](TForm& form) {
      ++dialogs_shown;
      form.ModalResult = mrCancel;
    });
    seam::PressKey(f.get(), 'A', ssCtrl);
  }
  EXPECT_EQ(dialogs_shown, 0);
  click(700, 380, mbRight);  // the right button gives the tool up
  EXPECT_EQ(w().tool, 0);

  // 198 resistors from the component menu; the next is refused, while the
  // water-level gauge still takes slot 198.
  boxes.Clear();
  for (int k = 1; k < 198; ++k) place("电阻", "普通电阻", 40 + (k % 18) * 40, 420 + (k / 18) * 25);
  ASSERT_EQ(two_obj_count(w()), 198);
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  place("电阻", "普通电阻", 600, 300);
  EXPECT_EQ(two_obj_count(w()), 198);
  EXPECT_EQ(shown_texts(), "实验室中的电阻已经用完了。\n");
  EXPECT_EQ(w().tool, T_RESISTOR);
  place_from_box("水位计", 600, 300);
  EXPECT_EQ(two_obj_count(w()), 199);
  EXPECT_EQ(w().fact_two_obj_tab[198].type, T_LEVEL_GAUGE);
}

}  // namespace
}  // namespace circsim::testing
