// The parameter adjustment dialog: the object lists of the kinds and the
// properties command it runs for the chosen object.
#include <gtest/gtest.h>

#include "mechsim/dialogs/data/parameter_adjust.h"
#include "mechsim/tests/dialogs_data_fixture.h"

namespace mechsim {
namespace {

// The dialog is a member, so it is built before SetUp empties the world; each test prepares its
// tables first and then calls FormActivate to fill the lists.
class AdjustDialog : public DialogsTest {
protected:
  TForm32 dlg{nullptr, w, ed};
  // Calls the click handler itself after moving the index, as the refill of ListBox2 is what the
  // tests look at.
  void choose_kind(int row) {
    dlg.ListBox1->ItemIndex = row;
    dlg.ListBox1Click(nullptr);
  }
  std::vector<std::string> objects() const {
    std::vector<std::string> out;
    for (const AnsiString& s : *dlg.ListBox2->Items) out.push_back(s.str());
    return out;
  }
};

TEST_F(AdjustDialog, ListsEachKindInTableOrder) {
  add_body(0, "球1");
  w.s_obj_tab[1].sub_kind = SK_SLIDER;
  w.s_obj_tab[1].name = "滑块1";
  w.s_obj_tab[2].sub_kind = SK_SLOPE;
  w.s_obj_tab[2].name = "斜面1";
  add_point(0, "辅助点1");
  w.th_names[0] = "悬挂弹簧1";
  w.th_names[1] = "悬挂弹簧2";
  // Slot 2 has no name, and the list stops there: row 7 below expects two springs, without this
  // one.
  w.th_names[3] = "after a gap";
  w.ding_zi_tab[0].used = 1;
  w.ding_zi_tab[0].name = "钉子1";
  w.hua_lun_tab[0].used = 1;
  w.hua_lun_tab[0].name = "滑轮1";
  dlg.FormActivate(nullptr);
  EXPECT_EQ(dlg.ListBox1->ItemIndex, 0);
  EXPECT_EQ(objects(), (std::vector<std::string>{"球1", "滑块1", "斜面1"}));
  EXPECT_FALSE(dlg.BitBtn1->Enabled);
  const std::pair<int, std::vector<std::string>> rows[] = {
      {1, {"辅助点1"}}, {7, {"悬挂弹簧1", "悬挂弹簧2"}}, {15, {"钉子1"}}, {16, {"滑轮1"}}, {2, {}}};
  for (const auto& [row, names] : rows) {
    choose_kind(row);
    EXPECT_EQ(objects(), names) << row;
  }
  // Codes do not follow the rows: row 1 gives 51 and row 7 gives 12. The table needs an entry for
  // each of the ADJUST_KIND_COUNT rows, or the loop reads past its end.
  const int codes[] = {1, 51, 2, 3, 5, 6, 7, 12, 13, 16, 17, 18, 19, 14, 15, 20, 21};
  for (int row = 0; row < ADJUST_KIND_COUNT; ++row) EXPECT_EQ(TForm32::kind_code(row), codes[row]) << row;
}

TEST_F(AdjustDialog, AdjustRunsThePropertiesCommandAndStartsAgain) {
  w.e_names[0] = "点电荷1";
  w.e_names[1] = "点电荷2";
  ed.creating = 1;
  dlg.FormActivate(nullptr);
  choose_kind(2);
  dlg.ListBox2->ItemIndex = 1;
  dlg.ListBox2Click(nullptr);
  EXPECT_EQ(dlg.Label4->Caption, "选择:点电荷中的点电荷2");
  EXPECT_TRUE(dlg.BitBtn1->Enabled);
  // Another kind empties the list; the label still names the earlier choice.
  choose_kind(3);
  EXPECT_FALSE(dlg.BitBtn1->Enabled);
  EXPECT_EQ(dlg.Label4->Caption, "选择:点电荷中的点电荷2");
  // The kind change emptied ListBox2, so the object has to be chosen again before the double
  // click.
  choose_kind(2);
  dlg.ListBox2->ItemIndex = 1;
  dlg.ListBox2DblClick(nullptr);
  EXPECT_EQ(ui.properties_opened, 1);
  // The recorder copies sel_kind and cur_index inside open_properties, so both must be set before
  // the dialog makes that call.
  EXPECT_EQ(ui.properties_sel_kind, 2);
  EXPECT_EQ(ui.properties_cur_index, 1);
  EXPECT_EQ(ed.creating, 0);
  EXPECT_EQ(dlg.ListBox1->ItemIndex, 0);
  EXPECT_EQ(dlg.Label4->Caption, "");
}

TEST_F(AdjustDialog, DoubleClickOnAnEmptyListDoesNothing) {
  dlg.FormActivate(nullptr);
  choose_kind(4);
  dlg.ListBox2DblClick(nullptr);
  dlg.BitBtn1Click(nullptr);
  EXPECT_EQ(ui.properties_opened, 0);
  EXPECT_FALSE(dlg.BitBtn1->Enabled);
}

}  // namespace
}  // namespace mechsim
