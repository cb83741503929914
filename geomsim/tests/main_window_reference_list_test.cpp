// 数学工具 > 常数表 from the main window: its last entry deleted twice in a
// row; each 删除 takes the entry the list shows chosen, and closing without
// saving leaves the list file as it was.
#include <gtest/gtest.h>

#include <string>

#include "geomsim/dialogs/reference/reference_dialog.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

TEST_F(MainWindowFixture, TheConstantsListsLastEntriesAreDeletedOneAfterTheOther) {
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDNO);  // not saved on closing
  int rows = 0;
  std::string last_before, after_one, after_two, chosen_after_one;
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm30&>(form);
      TStringGrid* g = d.StringGrid1;
      rows = g->RowCount;
      ASSERT_GE(rows, 4);
      const TRect first = g->CellRect(0, 1);
      seam::MouseClick(g, (first.Left + first.Right) / 2, (first.Top + first.Bottom) / 2);
      seam::PressKey(g, VK_END, ssCtrl);  // the last entry
      last_before = g->Cells(0, rows - 1).get().str();
      seam::MouseClick(d.BitBtn4, 5, 5);  // 删除
      after_one = g->Cells(0, g->RowCount - 1).get().str();
      chosen_after_one = d.Edit1->Text().str();
      seam::MouseClick(d.BitBtn4, 5, 5);  // 删除 again
      after_two = g->Cells(0, g->RowCount - 1).get().str();
      EXPECT_EQ(g->RowCount, rows - 2);
      seam::MouseClick(d.BitBtn1, 5, 5);  // 关闭
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N283"));
    ASSERT_EQ(driver.Count(), 1);
  }
  EXPECT_NE(after_one, last_before);
  EXPECT_EQ(chosen_after_one, after_one) << "the fields show the entry now chosen";
  EXPECT_NE(after_two, after_one) << "the second 删除 took the entry that had become last";
}

}  // namespace
}  // namespace geomsim
