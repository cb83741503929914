// The variable editor and the program editor as the circuit laboratory
// opens them.
#include <gtest/gtest.h>

#include <functional>

#include "circsim/scripting/program_host.h"
#include "circsim/tests/circuit_fixture.h"
#include "circsim/variables/part_variables.h"
#include "circsim/variables/variable_editor.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace circsim::testing {
namespace {

// The editor is run as a real modal form, with a scripted user acting while it is open. Each
// script passed to use() fills the edit fields and clicks buttons; the results are then read from
// the recorded message boxes and from w.bl_tab, which the form edits in place. The last test opens
// the program editor the same way to watch its busy flag.
class VariableEditorTest : public CircuitTest {
protected:
  void use(const std::function<void(common::TBlForm&)>& user) {
    common::TBlForm form(nullptr, w.bl_tab, variable_editor_options());
    // The driver must exist before ShowModal, which would otherwise wait for a user. The reference
    // cast throws if some other form comes up.
    seam::ModalDriver driver([&](TForm& f) { user(dynamic_cast<common::TBlForm&>(f)); });
    form.ShowModal();
  }
  // Grid row n stands for items[n - 1], since row 0 is the header: row 1 is the time variable, row
  // 2 the first variable of the part.
  void select(common::TBlForm& f, int row) {
    bool can = true;
    f.StringGrid1->SetRow(row);
    f.StringGrid1SelectCell(f.StringGrid1, 0, row, can);
  }
  // Empty when no box has appeared, so a missing message fails the comparison instead of reading
  // an empty list.
  std::string last_box() const { return boxes.Count() ? boxes.Last().text.str() : ""; }
  seam::MessageBoxResponder boxes;
};

TEST_F(VariableEditorTest, TheGridShowsTheCircuitColumns) {
  ASSERT_TRUE(dingyibl(w, add_part(T_RESISTOR, 1, 0, "R1"), T_RESISTOR));
  use([&](common::TBlForm& f) {
    EXPECT_EQ(f.ClientWidth, 560);
    EXPECT_EQ(f.ClientHeight, 380);
    ASSERT_EQ(f.StringGrid1->ColCount, 6);
    const char* header[] = {"编号", "变量名", "初始值", "说明", "变量类型", "值类型"};
    const int widths[] = {42, 64, 64, 151, 60, 62};
    for (int c = 0; c < 6; ++c) {
      EXPECT_EQ(f.StringGrid1->Cells(c, 0).get().str(), header[c]);
      EXPECT_EQ(f.StringGrid1->ColWidths(c), widths[c]);
    }
    EXPECT_EQ(f.StringGrid1->Cells(1, 2).get().str(), "R1.u");
    EXPECT_EQ(f.StringGrid1->Cells(4, 2).get().str(), "1");
  });
}

TEST_F(VariableEditorTest, TheTimeVariableIsRefusedItsMessages) {
  use([&](common::TBlForm& f) {
    select(f, 1);
    f.SpeedButton2->Click();
    EXPECT_EQ(last_box(), "此变量是系统变量，不能删除！");
    f.SpeedButton4Click(nullptr);
    EXPECT_EQ(last_box(), "此变量是系统变量，不能修改！");
  });
  EXPECT_EQ(w.bl_tab.count, 1);
}

TEST_F(VariableEditorTest, AddAndChangeFollowTheCircuitRules) {
  // Adds three variables after the time variable, so the table holds 4 and the next one added
  // lands in items[4].
  ASSERT_TRUE(dingyibl(w, add_part(T_RESISTOR, 1, 0, "R1"), T_RESISTOR));
  // Differs from the initial value, so the check at the end can tell whether a change touches the
  // running value.
  w.bl_tab.items[1].value = "7";
  use([&](common::TBlForm& f) {
    f.Edit1->Text = "R1,u";  // read as R1.u
    f.Edit2->Text = "2.50";
    f.SpeedButton1->Click();
    EXPECT_EQ(last_box(), "已经有此名称的变量,请用另外一个名称");
    f.Edit1->Text = "k";
    f.SpeedButton1->Click();
    EXPECT_EQ(w.bl_tab.count, 5);
    EXPECT_EQ(w.bl_tab.items[4].kind, 2);
    // Adding keeps the text as typed, while changing a variable rewrites it as a number: "2.50"
    // becomes "2.5" below.
    EXPECT_EQ(w.bl_tab.items[4].value.str(), "2.50");
    EXPECT_TRUE(w.bl_tab.items[4].obj_name.IsEmpty());

    select(f, 2);  // R1.u
    // Becomes R1.i, the name of another variable of the same resistor, so the rename is refused.
    f.Edit1->Text = "R1,i";
    f.SpeedButton4Click(nullptr);
    EXPECT_EQ(last_box(), "此变量名已使用，请更名！");
    // A free name, so the change gets past the name check and fails on the number.
    f.Edit1->Text = "X";
    f.Edit2->Text = "abc";
    f.SpeedButton4Click(nullptr);
    EXPECT_EQ(last_box(), "请输入一个实数。");
    f.Edit2->Text = "2.50";
    // Drops the earlier refusals, so that a count of 0 speaks for the accepted change alone.
    boxes.Clear();
    f.SpeedButton4Click(nullptr);
    EXPECT_EQ(boxes.Count(), 0);
  });
  const bl_record& x = w.bl_tab.items[1];
  EXPECT_EQ(x.name.str(), "X");
  EXPECT_EQ(x.init_value.str(), "2.5");
  EXPECT_EQ(x.value.str(), "7");  // the value and the binding stay
  EXPECT_EQ(x.obj_name.str(), "R1 电压");
}

TEST_F(VariableEditorTest, AFullTableRefusesAdd) {
  // Only the count is raised, which is enough to reach the limit; one more entry would lie past
  // the end of items.
  w.bl_tab.count = w.bl_tab.capacity();
  use([&](common::TBlForm& f) {
    f.Edit1->Text = "k";
    f.Edit2->Text = "1";
    f.SpeedButton1->Click();
  });
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(w.bl_tab.count, w.bl_tab.capacity());
}

TEST_F(VariableEditorTest, TheProgramEditorIsBusyOnlyWhileShown) {
  bool busy_inside = false;
  {
    // The flag is sampled while the form is open, as it is cleared again by the time the call
    // returns.
    seam::ModalDriver driver([&](TForm& f) { busy_inside = dynamic_cast<common::TGcForm&>(f).busy_flag; });
    open_clock_program_editor(w, nullptr);
    EXPECT_EQ(driver.Count(), 1);
  }
  EXPECT_TRUE(busy_inside);
  EXPECT_FALSE(program_host(w).editor_busy());
  EXPECT_EQ(w.cx_tab.count, 1);
}

}  // namespace
}  // namespace circsim::testing
