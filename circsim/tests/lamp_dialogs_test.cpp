// The lamp and signal lamp dialogs and the common-bulb picker.
#include <gtest/gtest.h>

#include "circsim/dialogs/lamp_dialogs.h"
#include "circsim/dialogs/simple_part_dialogs.h"
#include "circsim/tests/circuit_fixture.h"
#include "circsim/variables/part_variables.h"
#include "platform/testing/modal.h"

namespace circsim::testing {
namespace {

// Opens the dialogs as the program would, through the registry and a modal loop, and lets each
// test act on the open form from a callback.
class LampDialogTest : public CircuitTest {
protected:
  template <class Form>
  void run(int slot, const std::function<void(Form&)>& drive) {
    // The registry picks the dialog by type, and the selected index tells which part is edited, so
    // both must be set before the dialog is made.
    w.editor.sel_type = part(slot).type;
    w.editor.sel_index = slot;
    PartDialogRegistry registry;
    register_part_dialogs(registry);
    // The driver has to exist before show_modal, which does not return until the form closes. The
    // cast to a reference throws if another kind of form comes up, so a wrong registration cannot
    // pass unnoticed.
    seam::ModalDriver driver([&](TForm& f) { drive(dynamic_cast<Form&>(f)); });
    std::unique_ptr<PartDialog> d = registry.create(w.editor.sel_type, w);
    ASSERT_TRUE(d);
    d->show_modal();
    EXPECT_EQ(driver.Count(), 1);
  }
  // A lamp as placed (10 V, 10 W, level 8, 1.5 A), then preset `k` chosen.
  int lamp(int preset) {
    const int k = add_part(T_LAMP, 10, 0, "L1");
    part(k).p1 = 1.5;
    part(k).p2 = 10;
    part(k).p3 = 8;
    part(k).p4 = 10;
    if (preset >= 0) {
      w.editor.sel_index = k;
      seam::ModalDriver driver([&](TForm& f) { dynamic_cast<TForm32&>(f).choose(preset); });
      TForm32 picker(nullptr, w);
      // ASSERT_EQ could not be used here: it returns without a value, and this function returns
      // the slot.
      EXPECT_EQ(picker.ShowModal(), mrOk);
    }
    return k;
  }
};

// The box shows the rated voltage rounded (2.495 V as "2.5"); OK with the box
// as filled keeps the preset's own resistance.
TEST_F(LampDialogTest, PresetsOpenWithTheirRatedVoltageAndAnUntouchedOkKeepsTheirResistance) {
  // Since resistance goes with the square of the voltage at a given power, working it out again
  // from 2.5 instead of 2.495 would turn 8.3 into about 8.33, far outside the tolerance of 1e-9.
  // The last row, preset -1, skips the picker.
  struct Case {
    int preset;
    const char* shown;
    double rated_r;
    double level;
  } cases[] = {{0, "2.5", 8.3, 3}, {3, "2.2E2", 1210, 3}, {5, "2.2E2", 484, 8}, {-1, "10", 10, 8}};
  for (const Case& c : cases) {
    // Emptying slot 0 lets every case place its lamp there again and start from the same values.
    w.fact_two_obj_tab[0] = FACT_TWO_OBJ{};
    const int k = lamp(c.preset);
    run<TForm10>(k, [&](TForm10& d) {
      EXPECT_EQ(d.Edit1->GetText().str(), c.shown) << c.preset;
      EXPECT_EQ(d.lamp_bright_level, c.level);
      d.BitBtn1Click(nullptr);
      EXPECT_EQ(d.ModalResult, mrOk);
    });
    EXPECT_NEAR(part(k).p4, c.rated_r, 1e-9) << c.preset;
    EXPECT_EQ(part(k).p3, c.level);
  }
  EXPECT_EQ(part(0).r, 10);  // the dialog never writes the working resistance
}

TEST_F(LampDialogTest, LampRefusesInOrderAndCancelDropsAPickedLevel) {
  const int k = lamp(1);
  // The lamp's variables must exist before the rename, so that the last check can find one under
  // the new name.
  ASSERT_TRUE(dingyibl(w, k, T_LAMP));
  add_part(T_RESISTOR, 1, 0, "R1");
  run<TForm10>(k, [&](TForm10& d) {
    struct Bad {
      const char *v, *p, *i;
      const char* message;
      TEdit* TForm10::*field;
    } bad[] = {
        {"x", "0", "0", "额定电压必须是正实数.", &TForm10::Edit1},
        {"-1", "1", "1", "额定电压必须是正实数.", &TForm10::Edit1},
        {"3", "0", "x", "最大限流必须是正实数.", &TForm10::Edit3},  // no number: before any sign
        {"3", "0", "1", "额定功率必须是正实数.", &TForm10::Edit2},
        {"3", "1", "0", "最大限流必须是正实数.", &TForm10::Edit3},
    };
    for (const Bad& b : bad) {
      d.Edit1->Text = b.v;
      d.Edit2->Text = b.p;
      d.Edit3->Text = b.i;
      // The other page is opened before each try, to show that a refusal turns back to page 0.
      d.PageControl1->SetActivePageIndex(1);
      d.BitBtn1Click(nullptr);
      EXPECT_EQ(messages.back(), b.message) << b.v << b.p << b.i;
      EXPECT_EQ(d.refused_field, d.*b.field);
      EXPECT_EQ(d.PageControl1->ActivePageIndex(), 0);
    }
    // The power still holds the 1 from the last bad row, so all three numbers are now valid and
    // only the name, already borne by the resistor, can be refused.
    d.Edit1->Text = "3";
    d.Edit3->Text = "1";
    d.Edit4->Text = "R1";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages.back(), "对象名称已存在！");
    EXPECT_EQ(d.refused_field, d.Edit4);
    d.pick_level(5);
    EXPECT_EQ(d.lamp_bright_level, 5);
    d.pick_level(11);  // the burnt bulb is no choice
    EXPECT_EQ(d.lamp_bright_level, 5);
  });
  // The picked level lived in the dialog only; without an accepted OK the part keeps the preset's
  // 7.
  EXPECT_EQ(part(k).p3, 7);  // Cancel
  EXPECT_EQ(part(k).p2, 1.14);
  run<TForm10>(k, [&](TForm10& d) {
    EXPECT_EQ(d.lamp_bright_level, 7);
    d.Edit4->Text = "L2";
    d.pick_level(5);
    d.BitBtn1Click(nullptr);
  });
  EXPECT_EQ(part(k).p3, 5);
  EXPECT_EQ(part(k).name.str(), "L2");
  // The variables follow the part's new name, otherwise they would still be listed under L1.
  EXPECT_GE(find_variable(w, "L2.p"), 0);
}

TEST_F(LampDialogTest, SignalLampColoursAndChecks) {
  // A stored colour is cut to a whole number, so 2.7 selects 2, and values out of range such as 0
  // and 9 select 1. OK then writes the selected number back, which repairs the stored value.
  struct Case {
    double stored;
    int selected, header;
  } cases[] = {{6, 6, 6}, {1, 1, 0}, {0, 1, 0}, {9, 1, 0}, {2.7, 2, 2}};
  for (const Case& c : cases) {
    w.fact_two_obj_tab[0] = FACT_TWO_OBJ{};
    const int k = add_part(T_SIGNAL_LAMP, 1, 0, "S1");
    part(k).p2 = 0.1;
    part(k).p3 = c.stored;
    run<TForm21>(k, [&](TForm21& d) {
      // The buttons count from 0 and the colours from 1, hence the step down by one.
      EXPECT_TRUE(d.Colour[c.selected - 1]->Checked) << c.stored;
      EXPECT_EQ(d.shown_colour, c.header) << c.stored;
      d.BitBtn1Click(nullptr);
    });
    EXPECT_EQ(part(k).p3, c.selected) << c.stored;
  }
  run<TForm21>(0, [&](TForm21& d) {
    // Both boxes are wrong, but only the resistance is reported. The current gets its turn once
    // the first box is mended.
    d.Edit1->Text = "0";
    d.Edit2->Text = "x";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages.back(), "信号灯的电阻必须是正实数。");
    d.Edit1->Text = "2";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages.back(), "信号灯的起亮电流必须是正实数。");
    EXPECT_EQ(d.refused_field, d.Edit2);
    d.Colour[3]->Checked = true;
    EXPECT_EQ(d.shown_colour, 4);
  });
  EXPECT_EQ(part(0).r, 1);  // Cancel wrote nothing
  // The last case of the loop, 2.7, left colour 2 in this part, and checking the fourth button
  // without OK must not change it.
  EXPECT_EQ(part(0).p3, 2);
}

}  // namespace
}  // namespace circsim::testing
