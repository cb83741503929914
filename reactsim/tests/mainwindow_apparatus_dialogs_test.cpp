// The property dialogs of the apparatus beyond the plain vessels, opened from
// the bench as a teacher does: the combustion spoon and the filter paper,
// which hold solids only.
#include <string>

#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "reactsim/dialogs/add_reagent.h"
#include "reactsim/dialogs/vessel_dialog.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

class MainWindowApparatusDialogs : public MainWindowTest {
protected:
  seam::MessageBoxResponder boxes;
};

// The names in the reagent grid of the vessel dialog, one per row.
std::string grid_names(TForm4& d) {
  std::string names;
  for (int r = 1; r < d.StringGrid1->RowCount; ++r)
    names += std::string(d.StringGrid1->Cells(1, r).get().c_str()) + ";";
  return names;
}

TEST_F(MainWindowApparatusDialogs, ASpoonOrFilterPaperRefusesASolutionInItsDialogWaterAndAll) {
  click(700, 500);  // the start picture gives way to the empty bench
  int x = 300;
  for (const char* part : {"燃烧匙", "滤纸"}) {
    SCOPED_TRACE(part);
    seam::MouseClick(part_button(part), 5, 5);
    click(x, 300);
    const int k = w->rq_count - 1;
    ASSERT_GE(k, 0);
    const int messages = boxes.Count();
    std::string after_solution, after_solid;
    seam::ModalDriver user([&](TForm& form) {
      if (auto* a = dynamic_cast<TForm5*>(&form)) {
        // 添加 on the solution page, then on the solid page, then 关闭.
        a->PageControl1->SetActivePageIndex(TForm5::SOLUTION);
        a->name_field(TForm5::SOLUTION)->Text = "HCl(溶液)";
        a->Edit[19]->Text = "1";  // mol/L
        a->Edit[18]->Text = "5";  // ml
        seam::MouseClick(a->BitBtn1, 5, 5);
        a->PageControl1->SetActivePageIndex(TForm5::SOLID);
        a->RadioButton[1]->Checked = true;
        a->name_field(TForm5::SOLID)->Text = "Zn(固体)";
        a->Edit[1]->Text = "0.1";
        seam::MouseClick(a->BitBtn1, 5, 5);
        seam::MouseClick(a->BitBtn2, 5, 5);
        return;
      }
      auto& d = dynamic_cast<TForm4&>(form);
      seam::MouseClick(d.BitBtn3, 5, 5);  // 添加
      after_solid = grid_names(d);
      seam::MouseClick(d.BitBtn1, 5, 5);  // 确定
    });
    click(x, 300, mbRight);
    seam::ChooseMenuItem(f->menu_named("PopupMenu_property"));
    ASSERT_EQ(user.Count(), 2);
    ASSERT_EQ(boxes.Count(), messages + 1);
    EXPECT_EQ(boxes.Last().text, AnsiString("只可以添加固体！"));
    EXPECT_EQ(after_solid, "Zn(固体);") << "no water from the refused solution";
    ASSERT_EQ(w->rq[k].yp_count, 1);
    EXPECT_EQ(w->yp[static_cast<std::size_t>(w->rq[k].yp[0])].yp_name, AnsiString("Zn(固体)"));
    EXPECT_NEAR(w->rq[k].mol[0], 0.1, 1e-12);
    x += 250;
  }
}

}  // namespace
}  // namespace reactsim::test
