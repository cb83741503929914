// A distance a measured, a calculation b = a+1 made through 计算…, then both
// renamed in the variables editor: the labels on the canvas show the new
// names in what they show before the value, follow a drag of what a is
// measured on, come back with 撤消 and go again with 重做, and the page saves
// and opens again with them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/variables/variables_dialog.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

class MainWindowRenamedVariableLabelsTest : public MainWindowFixture {
protected:
  void choose(const char* name) { seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, name)); }
  // The texts of the page's labels, in page order.
  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    for (Base_Transfer* o : f->world->object_list)
      if (o->type_code == TYPE_LABELS) out.push_back(o->text.str());
    return out;
  }
  static void click_row(TForm6& d, int row) {
    const TRect cell = d.StringGrid1->CellRect(0, row);
    seam::MouseClick(d.StringGrid1, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
  }
};

TEST_F(MainWindowRenamedVariableLabelsTest, LabelsShowTheNewNamesOfTheirVariables) {
  place(0, -3);
  place(2, -3);
  pick({{0, -3}, {2, -3}});
  choose("N25");  // 距离: a
  {
    seam::ModalDriver driver([](TForm& form) {
      auto& e = dynamic_cast<Tformularymain&>(form);
      e.set_input("a+1");
      seam::MouseClick(e.BitBtn8, 5, 5);  // 确定
    });
    choose("N82");  // 计算…: b
    ASSERT_EQ(driver.Count(), 1);
  }
  const std::vector<std::string> before{"(a)AB=2.00厘米", "b=a+1=3.00"};
  ASSERT_EQ(labels(), before);
  {
    // Rows 6 and 7 are a and b, after the five built-in variables.
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm6&>(form);
      for (const auto& [row, name] : {std::pair{6, "k"}, std::pair{7, "c"}}) {
        click_row(d, row);
        d.Edit3->SetFocus();
        d.Edit3->SelectAll();
        seam::TypeText(d.Edit3, name);
        seam::MouseClick(d.BitBtn2, 5, 5);  // 修改
      }
      seam::MouseClick(d.BitBtn5, 5, 5);
    });
    choose("N89");  // 变量编辑器
    ASSERT_EQ(driver.Count(), 1);
  }
  const std::vector<std::string> renamed{"(k)AB=2.00厘米", "c=k+1=3.00"};
  EXPECT_EQ(labels(), renamed);
  // B dragged one unit to the right: both values follow under the new names.
  pick({});
  seam::MousePress(f->Image1, px(2), py(-3));
  seam::MouseMove(f->Image1, px(2.5), py(-3), ssLeft);
  seam::MouseMove(f->Image1, px(3), py(-3), ssLeft);
  seam::MouseRelease(f->Image1, px(3), py(-3));
  EXPECT_EQ(labels(), (std::vector<std::string>{"(k)AB=3.00厘米", "c=k+1=4.00"}));
  choose("U1");  // 撤消 the drag
  EXPECT_EQ(labels(), renamed);
  choose("U1");  // 撤消 the editor
  EXPECT_EQ(labels(), before);
  choose("R2");  // 重做
  EXPECT_EQ(labels(), renamed);
  save_and_reopen();
  EXPECT_EQ(labels(), renamed);
}

}  // namespace
}  // namespace geomsim
