#pragma once
// The main window with its dialogs, and the steps of a lesson that plots:
// a curve object placed and read back through its 属性 dialog.
#include <utility>
#include <vector>

#include "mechsim/dialogs/data/fun_graph_dialog.h"
#include "mechsim/tests/object_dialogs_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/win/keys.h"

namespace mechsim {

using Series = std::pair<AnsiString, AnsiString>;  // x, y

class CurveObjectTest : public ObjectDialogsTest {
protected:
  // Steps down the list until it shows `text`, as a user does with the keys.
  static bool choose(TComboBox* c, const AnsiString& text) {
    for (int i = 0; i < 200 && c->Text() != text; ++i) seam::PressKey(c, VK_DOWN);
    return c->Text() == text;
  }
  // A curve object at (300, 250) whose first curves plot the given series.
  void place_curve(const std::vector<Series>& curves) {
    seam::ModalDriver d([&](TForm& form) {
      auto& g = dynamic_cast<TF_fun_graph&>(form);
      for (std::size_t j = 0; j < curves.size(); ++j) {
        EXPECT_TRUE(choose(g.XList[j], curves[j].first)) << curves[j].first.str();
        EXPECT_TRUE(choose(g.YList[j], curves[j].second)) << curves[j].second.str();
      }
      seam::MouseClick(g.BitBtn1, 5, 5);
    });
    tool(300);
    click(300, 250);
    ASSERT_EQ(d.Count(), 1);
  }
  // The series the curve object's 属性 dialog shows for its first curves.
  std::vector<Series> curves_shown(int n) {
    std::vector<Series> shown;
    seam::ModalDriver d([&](TForm& form) {
      auto& g = dynamic_cast<TF_fun_graph&>(form);
      for (int j = 0; j < n; ++j) shown.emplace_back(g.XList[j]->Text(), g.YList[j]->Text());
      seam::MouseClick(g.BitBtn2, 5, 5);
    });
    click(300, 250);
    EXPECT_EQ(w->sel_kind, 300);
    seam::ChooseMenuItem(f->N69);
    EXPECT_EQ(d.Count(), 1);
    return shown;
  }
};

}  // namespace mechsim
