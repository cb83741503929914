// The arrangement picker, the microammeter dialog and the dial viewer.
#include <gtest/gtest.h>

#include "circsim/dialogs/dial_dialogs.h"
#include "circsim/dialogs/simple_part_dialogs.h"
#include "circsim/model/maintenance.h"
#include "circsim/tests/circuit_fixture.h"
#include "circsim/variables/part_variables.h"
#include "platform/testing/modal.h"

namespace circsim::testing {
namespace {

// Runs the dialogs of the dial meters against the fixture's world. Through run, a test selects a
// part slot, creates that part's registered dialog and works its controls while it is modal;
// afterwards the test looks at the part table for what was, or was not, written. The viewer tests
// need no modal loop: they set potentials or currents and ask for the needle's angle.
class DialDialogTest : public CircuitTest {
protected:
  // The driver calls drive while show_modal is running, and the reference cast throws if another
  // form comes up. The count at the end matters because the expectations sit inside drive: if no
  // dialog opened, none of them would run and the test would pass.
  void run(int slot, const std::function<void(TForm40&)>& drive) {
    w.editor.sel_type = T_MILLIAMMETER;
    w.editor.sel_index = slot;
    PartDialogRegistry registry;
    register_part_dialogs(registry);
    seam::ModalDriver driver([&](TForm& f) { drive(dynamic_cast<TForm40&>(f)); });
    std::unique_ptr<PartDialog> d = registry.create(T_MILLIAMMETER, w);
    ASSERT_TRUE(d);
    d->show_modal();
    EXPECT_EQ(driver.Count(), 1);
  }
};

TEST_F(DialDialogTest, PickerGivesTwoForTheLeftButtonAndOneOtherwise) {
  for (int pressed : {0, 1, 2}) {
    seam::ModalDriver driver([&](TForm& f) {
      auto& p = dynamic_cast<TForm39&>(f);
      // The left button gives 2, the right one 1, and closing the picker without pressing either
      // also leaves 1.
      if (pressed == 1) p.SpeedButton1->Click();
      if (pressed == 2) p.SpeedButton2->Click();
    });
    TForm39 picker(nullptr, w);
    picker.meter_type = T_GALVANOMETER;
    picker.ShowModal();
    EXPECT_EQ(picker.choice, pressed == 1 ? 2 : 1) << pressed;
  }
}

TEST_F(DialDialogTest, MicroammeterOpensOnItsDialAndChecksBeforeWriting) {
  const int k = add_part(T_MILLIAMMETER, 1e12, 0, "M1");
  part(k).p2 = 2;
  ASSERT_TRUE(dingyibl(w, k, T_MILLIAMMETER));
  const int a = add_meter(w.fact_06_3abiao_tab);
  w.fact_06_3abiao_tab[a].name = "A1";
  run(k, [&](TForm40& d) {
    EXPECT_TRUE(d.RadioButton2->Checked);
    EXPECT_TRUE(d.Edit2->Visible);
    EXPECT_FALSE(d.Edit1->Visible);
    // 1e12 must appear written out in full, without an exponent.
    EXPECT_EQ(d.Edit2->GetText().str(), "1000000000000");
    EXPECT_EQ(d.Edit3->GetText().str(), "M1");
    EXPECT_EQ(d.dial_mode, 2);
    d.RadioButton1->Checked = true;
    EXPECT_EQ(d.Edit3->GetText().str(), "微安表1");  // a name proposed for the dial
    for (const auto& [text, message] :
         {std::pair{"0", "内阻的阻值必须大于零."}, {"abc", "内阻的阻值必须是一个实数."}}) {
      d.Edit1->Text = text;
      d.BitBtn1Click(nullptr);
      EXPECT_EQ(messages.back(), message) << text;
      EXPECT_EQ(d.refused_field, d.Edit1);
    }
    // The resistance is valid now, so the refusal comes from the name alone. A1 belongs to a dual
    // ammeter in another table, so names must be unique across the tables.
    d.Edit1->Text = "50";
    d.Edit3->Text = "A1";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages.back(), "对象名称已存在！");
    EXPECT_EQ(part(k).r, 1e12);  // nothing written before every check passed
    EXPECT_EQ(part(k).p2, 2);
    // This button puts 100 in the resistance field but leaves the part alone: it still has 1e12
    // and the name M1 after the dialog has closed.
    d.BitBtn2Click(nullptr);
    EXPECT_EQ(d.Edit1->GetText().str(), "100");
  });
  EXPECT_EQ(part(k).r, 1e12);
  EXPECT_EQ(part(k).name.str(), "M1");
  run(k, [&](TForm40& d) {
    // The third dial offers no resistance field; OK stores its fixed values instead, 22.523 and 1.
    d.RadioButton3->Checked = true;
    EXPECT_FALSE(d.Edit1->Visible);
    EXPECT_FALSE(d.Edit2->Visible);
    d.Edit3->Text = "M2";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrOk);
  });
  EXPECT_EQ(part(k).r, 22.523);
  EXPECT_EQ(part(k).emf, 1);
  EXPECT_EQ(part(k).p2, 3);
  EXPECT_GE(find_variable(w, "M2.u"), 0);
}

TEST_F(DialDialogTest, ViewerNeedleAngles) {
  const int v = add_meter(w.fact_3_15vbiao_tab);
  FACT_3_15VBIAO& m = w.fact_3_15vbiao_tab[v];
  const int g = add_part(T_GALVANOMETER, 95, 0, "G1");
  part(g).p2 = 1;
  // The voltmeter's needle falls from 150 to 30 degrees over 3 V, so 1.5 V stands at 150 - 1.5 / 3
  // * 120 = 90. The galvanometer rests at 90, and 150e-6 A turns it up to 120. The last two cases
  // lie beyond the scales and stop at the ends, 150 and 30 for the voltmeter, 30 and 150 for the
  // galvanometer.
  struct Case {
    double across, g_current, volts_angle, g_angle;
  } cases[] = {{1.5, 150e-6, 90, 120}, {3, 0, 30, 90}, {-1, -1, 150, 30}, {9, 1, 30, 150}};
  for (const Case& c : cases) {
    // A common terminal away from zero shows that the difference is read, not the link's own
    // potential.
    m.v_com = 1;
    m.v_link = 1 + c.across;
    part(g).i = c.g_current;
    double a = 0;
    ASSERT_TRUE(viewer_needle_angle(w, T_DUAL_VOLTMETER, v, a));
    EXPECT_NEAR(a, c.volts_angle, 1e-9) << c.across;
    ASSERT_TRUE(viewer_needle_angle(w, T_GALVANOMETER, g, a));
    EXPECT_NEAR(a, c.g_angle, 1e-9) << c.g_current;
  }
  // The dual ammeter reads as the canvas does, from the second terminal:
  // 0.3 A into the 0.6 A terminal (R1 0.025 ohm, 0.125 ohm to the second
  // terminal) stands at 90 degrees, wherever the link's potential is.
  const int am = add_meter(w.fact_06_3abiao_tab);
  FACT_06_3ABIAO& amm = w.fact_06_3abiao_tab[am];
  amm.r1 = 0.025;
  amm.v_com = 2;
  amm.v_r2 = 2 + 0.3 * 0.125;
  // Read from the link, the needle would stand at 150 - 0.0075 / 0.025 / 3 * 120 = 138 degrees
  // instead of 90.
  amm.v_link = 2 + 0.3 * 0.025;
  double a = 0;
  ASSERT_TRUE(viewer_needle_angle(w, T_DUAL_AMMETER, am, a));
  EXPECT_NEAR(a, 150 - (0.3 * 0.125 / 0.025 / 3) * 120, 1e-9);
  EXPECT_NEAR(a, 90, 1e-9);
  // A resistor has no dial, so the function reports false even though the slot is in use.
  EXPECT_FALSE(viewer_needle_angle(w, T_RESISTOR, g, a));
}

TEST_F(DialDialogTest, ViewerFollowsItsMeterThroughCompactionAndClosesWhenItIsDeleted) {
  const int first = add_part(T_RESISTOR, 1, 0, "R1");
  const int g = add_part(T_GALVANOMETER, 95, 0, "G1");
  part(g).p2 = 1;
  part(g).i = 150e-6;
  TForm42 viewer(nullptr);
  w.editor.sel_type = T_GALVANOMETER;
  w.editor.sel_index = g;
  viewer.open_for_selection(w);
  EXPECT_TRUE(viewer.dial_viewer_open());
  EXPECT_EQ(viewer.Label[2]->GetCaption().str(), "G");
  EXPECT_NEAR(viewer.needle, 120, 1e-9);
  // The resistor goes: the galvanometer moves down one slot.
  part(first).state = 0;
  compact_fact_two_obj(w);
  viewer.draw(w);
  EXPECT_TRUE(viewer.dial_viewer_open());
  EXPECT_EQ(viewer.viewer_index, 0);
  // The galvanometer itself is in slot 0 by now, so this deletes the meter being viewed.
  part(0).state = 0;
  compact_fact_two_obj(w);
  viewer.draw(w);
  EXPECT_FALSE(viewer.dial_viewer_open());
}

}  // namespace
}  // namespace circsim::testing
