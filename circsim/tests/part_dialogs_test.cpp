// The part property dialogs: checks, refusals, renaming and what is stored.
#include <gtest/gtest.h>

#include "circsim/dialogs/simple_part_dialogs.h"
#include "circsim/tests/circuit_fixture.h"
#include "circsim/variables/part_variables.h"
#include "platform/testing/modal.h"

namespace circsim::testing {
namespace {

// Drives a dialog the way a user would: select makes a part current, then run opens that part's
// dialog modally and hands the live form to the test's callback, so refusals can be checked while
// it is still open.
class PartDialogTest : public CircuitTest {
protected:
  // Index and type are set together because run picks the dialog by sel_type. Call it before run,
  // or the dialog of an earlier selection opens.
  int select(int slot) {
    w.editor.sel_index = slot;
    w.editor.sel_type = part(slot).type;
    return slot;
  }
  // Shows the selection's dialog; `drive` works it like a user.
  template <class Form>
  void run(const std::function<void(Form&)>& drive) {
    PartDialogRegistry registry;
    register_part_dialogs(registry);
    // The cast is to a reference, so a dialog of another form type throws std::bad_cast here
    // instead of being driven as the wrong form. The driver must exist before show_modal is
    // called.
    seam::ModalDriver driver([&](TForm& f) { drive(dynamic_cast<Form&>(f)); });
    std::unique_ptr<PartDialog> d = registry.create(w.editor.sel_type, w);
    // Inside a helper this ASSERT leaves run alone; the calling test goes on.
    ASSERT_TRUE(d);
    d->show_modal();
    // Exactly one form must have been driven. With none, the expectations inside `drive` would
    // have been skipped without notice.
    EXPECT_EQ(driver.Count(), 1);
  }
};

TEST_F(PartDialogTest, ResistorRefusesBadResistancesAndStoresNothing) {
  const int k = select(add_part(T_RESISTOR, 5, 0, "R1"));
  // Entry 0 of the variable table is "t", so the resistor's variables land at 1 to 3, the indexes
  // used below.
  ASSERT_TRUE(dingyibl(w, k, T_RESISTOR));
  run<TForm2>([&](TForm2& d) {
    EXPECT_EQ(d.ComboBox1->GetText().str(), "5");
    EXPECT_EQ(d.Edit2->GetText().str(), "R1");
    d.Edit2->Text = "R9";
    // Zero, a negative, a word, an empty field and a number too large for a double (about 1.8e308
    // is the limit) all get the same message.
    for (const char* bad : {"0", "-5", "abc", "", "1e999"}) {
      messages.clear();
      // Leaving the first page beforehand makes the page check below mean something: the refusal
      // itself has to turn back to page 0, where the faulty field is.
      d.PageControl1->SetActivePageIndex(1);
      d.ComboBox1->Text = bad;
      d.BitBtn1Click(nullptr);
      EXPECT_EQ(d.ModalResult, mrNone) << bad;
      EXPECT_EQ(messages, std::vector<std::string>{"请输入一个正实数！"}) << bad;
      EXPECT_EQ(d.PageControl1->ActivePageIndex(), 0) << bad;
      EXPECT_EQ(d.refused_field, d.ComboBox1) << bad;
      EXPECT_EQ(part(k).r, 5);
      EXPECT_EQ(part(k).name.str(), "R1");
    }
    // The variables page shows the typed name before it is confirmed.
    d.PageControl1Change(nullptr);
    // Cells takes the column before the row: (1, 1) is the name in the first data row, (0, 3) the
    // label of the third. The grid already says R9 although the record is still called R1.
    EXPECT_EQ(d.StringGrid1->Cells(1, 1).get().str(), "R9.u");
    EXPECT_EQ(d.StringGrid1->Cells(0, 3).get().str(), "消耗功率");
  });
  EXPECT_EQ(part(k).name.str(), "R1");  // Cancel
  // The typed R9 reached the grid of the form but not the variable table.
  EXPECT_EQ(w.bl_tab.items[1].name.str(), "R1.u");

  // A second dialog on the same part, now confirmed. "1e3" shows that exponent notation is
  // accepted and stored as 1000.
  run<TForm2>([&](TForm2& d) {
    d.ComboBox1->Text = "1e3";
    d.Edit2->Text = "R7";
    d.CheckBox1->Checked = true;
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrOk);
  });
  EXPECT_EQ(part(k).r, 1000);
  EXPECT_EQ(part(k).name.str(), "R7");
  EXPECT_EQ(part(k).show_label, 1);
  // Confirming a new name renames the part's variables too, both the script name and the binding
  // text in obj_name.
  EXPECT_EQ(w.bl_tab.items[1].name.str(), "R7.u");
  EXPECT_EQ(w.bl_tab.items[3].obj_name.str(), "R7 功率");
}

TEST_F(PartDialogTest, ANameAnotherPartOrAVariableBearsIsRefused) {
  const int k = select(add_part(T_RESISTOR, 5, 0, "R1"));
  ASSERT_TRUE(dingyibl(w, k, T_RESISTOR));
  // The names to be refused are spread over separate tables: rheostats, switches, dual-range
  // ammeters and the variables. Looking through the two-terminal parts alone would miss them.
  const int h = add_rheostat(10, 0.5);
  w.hdbzq_tab[h].name = "P1";
  const int s = add_switch(1);
  w.ddszkg_tab[s].name = "S1";
  const int m = add_meter(w.fact_06_3abiao_tab);
  w.fact_06_3abiao_tab[m].name = "A1";
  // No part is called R2, but renaming R1 to R2 would turn R1.u into a second R2.u, so the user's
  // variable blocks the name as well.
  const int user = w.bl_tab.count++;
  w.bl_tab.items[user].name = "R2.u";
  run<TForm2>([&](TForm2& d) {
    for (const char* taken : {"P1", "S1", "A1", "R2"}) {
      messages.clear();
      d.Edit2->Text = taken;
      d.BitBtn1Click(nullptr);
      EXPECT_EQ(d.ModalResult, mrNone) << taken;
      EXPECT_EQ(messages, std::vector<std::string>{"对象名称已存在！"}) << taken;
      EXPECT_EQ(d.refused_field, d.Edit2);
    }
    // The part's own name is already in use, by itself, and has to pass; otherwise no dialog could
    // be confirmed without a rename.
    d.Edit2->Text = "R1";  // its own name
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrOk);
  });
}

TEST_F(PartDialogTest, SupplyChecksEveryFieldBeforeWritingAny) {
  // The arguments are resistance, then voltage: r is 2 and emf is 6, the values that must survive
  // the refusals.
  const int k = select(add_part(T_SUPPLY, 2, 6, "E1"));
  const int other = add_part(T_RESISTOR, 1, 0, "R1");
  (void)other;
  run<TForm3>([&](TForm3& d) {
    d.Edit1->Text = "x";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages.back(), "请输入一个实数。");
    // A text that is no number is replaced by "0" in the field.
    EXPECT_EQ(d.Edit1->GetText().str(), "0");
    // A negative voltage is legal for a supply, so -12 and 0.5 both pass and the refusal comes
    // from the name alone.
    d.Edit1->Text = "-12";
    d.Edit2->Text = "0.5";
    d.Edit3->Text = "R1";  // taken: refused after both values passed
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrNone);
    // Values that passed their own check are still not written when a later field fails.
    EXPECT_EQ(part(k).emf, 6);
    EXPECT_EQ(part(k).r, 2);
    // The name goes back to the part's own, which leaves the negative resistance as the sole
    // fault. Zero would be allowed here, as the message says.
    d.Edit2->Text = "-1";
    d.Edit3->Text = "E1";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages.back(), "请输入一个大于或等于零的实数!");
    EXPECT_EQ(d.refused_field, d.Edit2);
  });
  EXPECT_EQ(part(k).emf, 6);  // Cancel keeps the record as at opening
  EXPECT_EQ(part(k).r, 2);
}

// A pack holds a cell count in p2 and a resistance per cell in p3. Three cells of 0.5 ohm give r =
// 1.5, and the voltage is 3 x 1.5 = 4.5 V for the dry pack, 3 x 2 = 6 V for the storage pack.
TEST_F(PartDialogTest, BatteryPacksDeriveTheirValuesFromTheCount) {
  struct Case {
    int type;
    double volts;
  };
  for (const Case c : {Case{T_DRY_PACK, 4.5}, Case{T_STORAGE_PACK, 6.0}}) {
    // Blanking slot 0 keeps the dry pack's values out of the storage pack's case.
    w.fact_two_obj_tab[0] = FACT_TWO_OBJ{};
    const int k = select(add_part(c.type, 0, 6, "B1"));
    part(k).p2 = 4;
    auto drive = [&](TPackForm& d) {
      EXPECT_EQ(d.Edit2->GetText().str(), "4");
      // "3e0" equals 3 but is not written as an integer, so it is refused along with 2.5, zero and
      // negatives.
      for (const char* bad : {"0", "-2", "2.5", "3e0"}) {
        messages.clear();
        d.Edit2->Text = bad;
        d.BitBtn1Click(nullptr);
        EXPECT_EQ(messages, std::vector<std::string>{"请输入一个大于零的整数!"}) << bad;
        EXPECT_EQ(d.refused_field, d.Edit2);
      }
      d.Edit1->Text = "0.5";
      d.Edit2->Text = "3";
      d.BitBtn1Click(nullptr);
      EXPECT_EQ(d.ModalResult, mrOk);
    };
    // One callback serves both forms because TForm18 and TForm19 both convert to TPackForm&.
    if (c.type == T_DRY_PACK) run<TForm18>(drive);
    else run<TForm19>(drive);
    EXPECT_EQ(part(k).r, 1.5) << c.type;
    EXPECT_EQ(part(k).emf, c.volts) << c.type;
    EXPECT_EQ(part(k).p2, 3);
    EXPECT_EQ(part(k).p3, 0.5);
  }
}

TEST_F(PartDialogTest, ResistanceWireComputesAndRefusesAZeroSection) {
  const int k = select(add_part(T_RES_WIRE, 1, 0, "W1"));
  // The resistance is p2 * p3 / p4, here 1e-6 * 1 / 1e-6 = 1 ohm, and the label shows it as soon
  // as the dialog opens.
  part(k).p2 = 1e-6;
  part(k).p3 = 1;
  part(k).p4 = 1e-6;
  run<TForm11>([&](TForm11& d) {
    EXPECT_EQ(d.Label14->GetCaption().str(), "1欧姆");
    EXPECT_TRUE(messages.empty());
    d.Edit1->Text = "1.1E-6";
    d.Edit3->Text = "0";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages.back(), "电阻丝的截面积必须是一个正实数");
    // With p2 now 1.1e-6 and the section 1e-7 the result is 1.1e-6 * 1 / 1e-7 = 11 ohm. The zero
    // section before it had to be stopped, since it is the divisor.
    d.Edit3->Text = "1E-7";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrOk);
    EXPECT_EQ(d.Label14->GetCaption().str(), "11欧姆");
  });
  // The quotient may differ in its last bits, hence the tolerant comparison; p4 is parsed straight
  // from the text and must match exactly.
  EXPECT_DOUBLE_EQ(part(k).r, 1.1e-6 / 1e-7);
  EXPECT_EQ(part(k).p4, 1e-7);
}

TEST_F(PartDialogTest, FuseIsFilledOnceAndRefusesZero) {
  const int k = select(add_part(T_FUSE, 0, 0, "F1"));
  part(k).p1 = 2;
  run<TForm17>([&](TForm17& d) {
    EXPECT_EQ(d.Edit1->GetText().str(), "2");
    // If the repaint filled the field from the record again, this "0" would turn back into 2 and
    // the refusal below would not be reached.
    d.Edit1->Text = "0";
    d.FormPaint(nullptr);  // a repaint keeps the typing
    EXPECT_EQ(d.Edit1->GetText().str(), "0");
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages.back(), "保险丝的最大电流必须是正实数。");
    d.Edit1->Text = "0.5";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrOk);
  });
  EXPECT_EQ(part(k).p1, 0.5);
}

}  // namespace
}  // namespace circsim::testing
