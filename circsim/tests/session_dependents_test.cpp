// What hangs on a part follows it when the user changes the part from the
// main window: a curve that plots the part's variables, ...
#include <gtest/gtest.h>

#include <string>

#include "circsim/dialogs/curve_dialog.h"
#include "circsim/dialogs/simple_part_dialogs.h"
#include "circsim/tests/session_fixture.h"
#include "circsim/variables/part_variables.h"

namespace circsim::testing {
namespace {

// A resistor renamed in its 属性 dialog keeps its curve: the curve plots
// the renamed variable, its dialog shows it chosen, and a new resistor that
// takes up the old name is not plotted in its stead.
TEST_F(Session, ACurveFollowsItsPartRenamedInTheDialog) {
  place("电阻", "普通电阻", 200, 500);
  f->SpeedButton_curve->Click();
  click(500, 300);
  click(500, 350);
  ASSERT_EQ(w().editor.sel_type, TOOL_CURVE);
  {
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TForm_fungraph&>(form);
      d.XBox[0]->ItemIndex = find_variable(w(), "t") + 1;
      d.YBox[0]->ItemIndex = find_variable(w(), "电阻1.i") + 1;
      d.XBox[1]->ItemIndex = find_variable(w(), "t") + 1;
      d.YBox[1]->ItemIndex = find_variable(w(), "电阻1.u") + 1;
      d.BitBtn2->Click();
    });
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
  }
  const FUN_GRAPH& g = w().fun_graph_tab[0];
  ASSERT_EQ(g.y_name[0].str(), "电阻1.i");

  click(200, 500);
  ASSERT_EQ(w().editor.sel_type, T_RESISTOR);
  {
    seam::ModalDriver dialog([](TForm& form) {
      auto& d = dynamic_cast<TForm2&>(form);
      d.Edit2->SetText("R9");
      d.BitBtn1->Click();
    });
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
  }
  ASSERT_EQ(w().fact_two_obj_tab[0].name.str(), "R9");
  EXPECT_EQ(g.x_name[0].str(), "t");
  EXPECT_EQ(g.y_name[0].str(), "R9.i");
  EXPECT_EQ(g.y_name[1].str(), "R9.u");

  place("电阻", "普通电阻", 200, 650);
  ASSERT_EQ(w().fact_two_obj_tab[1].name.str(), "电阻1");
  EXPECT_EQ(g.y_name[0].str(), "R9.i");
  click(500, 300);
  ASSERT_EQ(w().editor.sel_type, TOOL_CURVE);
  std::string shown;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm_fungraph&>(form);
    shown = d.YBox[0]->GetText().str();
    d.BitBtn3->Click();
  });
  f->SpeedButton_props->Click();
  EXPECT_EQ(shown, "R9.i");
}

}  // namespace
}  // namespace circsim::testing
