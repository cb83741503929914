// The resistance box, rheostat and relay dialogs: the dials and the slider
// move the part live, Cancel puts it back, OK checks every field first.
#include <gtest/gtest.h>

#include <cmath>

#include "circsim/dialogs/adjustable_part_dialogs.h"
#include "circsim/dialogs/simple_part_dialogs.h"
#include "circsim/tests/circuit_fixture.h"
#include "circsim/variables/part_variables.h"
#include "platform/testing/modal.h"

namespace circsim::testing {
namespace {

// Runs a registered dialog modally and works its controls from a callback, so a test can check the
// live part while the dialog is open and again after it has closed.
class AdjustableDialogTest : public CircuitTest {
protected:
  template <class Form>
  void run(int type, int slot, const std::function<void(Form&)>& drive) {
    // create() gets a part type and the world but no slot, so the selection has to name the part
    // before the dialog is made.
    w.editor.sel_type = type;
    w.editor.sel_index = slot;
    PartDialogRegistry registry;
    register_part_dialogs(registry);
    // The cast is to a reference, so a dialog of another class throws std::bad_cast instead of
    // being driven as the wrong form.
    seam::ModalDriver driver([&](TForm& f) { drive(dynamic_cast<Form&>(f)); });
    std::unique_ptr<PartDialog> d = registry.create(type, w);
    ASSERT_TRUE(d);
    d->show_modal();
    EXPECT_EQ(driver.Count(), 1);
  }
  // A 10 V supply across the part in `slot`.
  int supply_across(int slot) {
    // The supply has no resistance of its own and the two wires close the loop, so the part gets
    // the full 10 V.
    const int e = add_part(T_SUPPLY, 0, 10, "E1");
    chain(e, slot);
    chain(slot, e);
    return e;
  }
  // A click at the hub of a dial.
  static TPoint hub(int dial) {
    return {DialGeometry::origin[dial].x + DialGeometry::centre.x, DialGeometry::origin[dial].y + 59};
  }
};

// The value is rounded to hundredths before it is split: 12.346 becomes 12.35, which gives 5, 3,
// 2, 1, 0, 0 from the lowest dial up. Negative values show as zeros; 10000, 1e300 and NaN show as
// nines, the highest setting.
TEST(ResistanceBoxDials, DigitsSumsAndClickCircles) {
  struct Case {
    double ohms;
    std::array<int, 6> digits;  // hundredths first
  } cases[] = {
      {9999.99, {9, 9, 9, 9, 9, 9}}, {12.346, {5, 3, 2, 1, 0, 0}},       {0, {0, 0, 0, 0, 0, 0}},
      {0.29, {9, 2, 0, 0, 0, 0}},    {-3, {0, 0, 0, 0, 0, 0}},           {10000, {9, 9, 9, 9, 9, 9}},
      {1e300, {9, 9, 9, 9, 9, 9}},   {std::nan(""), {9, 9, 9, 9, 9, 9}},
  };
  for (const Case& c : cases) EXPECT_EQ(dial_digits_of(c.ohms), c.digits) << c.ohms;
  EXPECT_EQ(dial_sum({0, 9, 9, 9, 9, 8}), 8999.90);
  EXPECT_EQ(dial_sum({9, 9, 9, 9, 9, 8}), 8999.99);
  // Every dial's hub hits it; the corners of its square and the gaps miss.
  for (int k = 0; k < DialGeometry::DIALS; ++k) {
    const TPoint o = DialGeometry::origin[k];
    EXPECT_EQ(dial_at(o.x + 59, o.y + 59), k);
    EXPECT_EQ(dial_at(o.x + 14, o.y + 14), -1);
    EXPECT_EQ(dial_at(o.x + 105, o.y + 105), -1);
  }
  EXPECT_EQ(dial_at(115, 60), -1);
}

// A left click turns a dial one down, a right click one up, and a digit wraps without a carry:
// hundredths 9 goes to 0, so 8999.99 becomes 8999.90 and not 9000.00. Clicks change the part at
// once, so Cancel has to put the opening value back.
TEST_F(AdjustableDialogTest, ResistanceBoxTurnsLiveAndCancelRestores) {
  const int k = add_part(T_RES_BOX, 9999.99, 0, "R1");
  ASSERT_TRUE(dingyibl(w, k, T_RES_BOX));
  supply_across(k);
  run<TForm12>(T_RES_BOX, k, [&](TForm12& d) {
    EXPECT_EQ(d.dial_digits, (std::array<int, 6>{9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(d.Label2->GetCaption().str(), "9999.99 欧姆");
    d.Image1MouseDown(nullptr, mbLeft, TShiftState(), hub(5).x, hub(5).y);  // thousands back
    EXPECT_EQ(part(k).r, 8999.99);
    EXPECT_NEAR(part(k).i, 10 / 8999.99, 1e-12);                             // solved at once
    d.Image1MouseDown(nullptr, mbRight, TShiftState(), hub(0).x, hub(0).y);  // hundredths 9 -> 0
    EXPECT_EQ(part(k).r, 8999.90);
    EXPECT_EQ(d.Label2->GetCaption().str(), "8999.90 欧姆");
    d.Image1MouseDown(nullptr, mbLeft, TShiftState(), 2, 2);  // no dial: nothing turns
    EXPECT_EQ(part(k).r, 8999.90);
    d.BitBtn3Click(nullptr);
  });
  EXPECT_EQ(part(k).r, 9999.99);
}

// Opening the dialog rounds what it shows but leaves the part at 12.346. The first turn stores the
// sum of the dials, so units 2 to 3 gives 13.35 and not 13.346.
TEST_F(AdjustableDialogTest, ResistanceBoxShowsRoundedUntilTheFirstClickAndRenamesOnOk) {
  const int k = add_part(T_RES_BOX, 12.346, 0, "R1");
  ASSERT_TRUE(dingyibl(w, k, T_RES_BOX));
  add_part(T_RESISTOR, 1, 0, "R5");
  run<TForm12>(T_RES_BOX, k, [&](TForm12& d) {
    EXPECT_EQ(d.Label2->GetCaption().str(), "12.35 欧姆");
    EXPECT_EQ(part(k).r, 12.346);
    d.Edit1->Text = "R5";  // taken
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrNone);
    EXPECT_EQ(messages.back(), "对象名称已存在！");
    EXPECT_EQ(d.refused_field, d.Edit1);
    d.Image1MouseDown(nullptr, mbRight, TShiftState(), hub(2).x, hub(2).y);  // units 2 -> 3
    d.Edit1->Text = "R8";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrOk);
  });
  EXPECT_EQ(part(k).r, 13.35);
  EXPECT_EQ(part(k).name.str(), "R8");
  // The rename reaches the part's variables too: the entry is found under the new name and its
  // descriptive text begins with it.
  EXPECT_EQ(w.bl_tab.items[find_variable(w, "R8.i")].obj_name.str(), "R8 电流");
}

TEST_F(AdjustableDialogTest, ResistanceBoxWithoutItsPictureDrawsPlainDials) {
  const int k = add_part(T_RES_BOX, 5, 0, "R1");
  w.editor.exe_dir = "/nonexistent";
  run<TForm12>(T_RES_BOX, k, [&](TForm12& d) {
    EXPECT_FALSE(d.has_picture());
    // A white face inside the thousands dial, the red hub at its centre.
    TCanvas& c = *d.dial_image->Canvas;
    EXPECT_EQ(c.Pixel(238 + 59 - 20, 116 + 61 + 20), clWhite);
    EXPECT_EQ(c.Pixel(238 + 59, 116 + 61), clRed);
    d.Image1MouseDown(nullptr, mbLeft, TShiftState(), hub(2).x, hub(2).y);
    d.BitBtn3Click(nullptr);
  });
  EXPECT_EQ(part(k).r, 5);
}

// The track bar counts hundredths, and 0.29 x 100 falls just below 29 in floating point, so the
// opening position has to be rounded. Opening must not solve: the resistor still shows 0 where a
// solve would give 2 A.
TEST_F(AdjustableDialogTest, RheostatOpensUnchangedAndCancelRestores) {
  const int r = add_part(T_RESISTOR, 5, 0, "R1");
  supply_across(r);
  const int h = add_rheostat(20, 0.29);
  w.hdbzq_tab[h].name = "P";
  ASSERT_TRUE(dingyibl(w, h, T_RHEOSTAT));
  run<TForm7>(T_RHEOSTAT, h, [&](TForm7& d) {
    EXPECT_EQ(d.TrackBar1->Position, 29);
    EXPECT_EQ(d.Label5->GetCaption().str(), "29");
    EXPECT_EQ(w.hdbzq_tab[h].slider, 0.29);  // not moved
    EXPECT_EQ(part(r).i, 0);                 // and not solved
    // The slider moves the part and solves; a bad resistance is not taken.
    d.Edit1->Text = "-5";
    // Setting Position fires the change handler. The -5 is ignored, so the old 20 ohms are split
    // and 20 x 0.6 = 12 lie on the left. The resistor's 2 A is 10 V / 5 ohms; the rheostat is not
    // wired to it, so this shows just that a solve took place.
    d.TrackBar1->Position = 60;
    EXPECT_EQ(w.hdbzq_tab[h].slider, 0.6);
    EXPECT_EQ(w.hdbzq_tab[h].r_total, 20);
    EXPECT_EQ(w.hdbzq_tab[h].r_left, 12);
    EXPECT_NEAR(part(r).i, 2, 1e-9);
    d.Edit1->Text = "40";
    d.TrackBar1->Position = 50;
    EXPECT_EQ(w.hdbzq_tab[h].r_total, 40);
    EXPECT_EQ(w.hdbzq_tab[h].r_right, 20);
    // OK refuses a resistance that is no positive number, and a taken name.
    for (const char* bad : {"0", "-5", "x"}) {
      d.Edit1->Text = bad;
      d.BitBtn1Click(nullptr);
      EXPECT_EQ(messages.back(), "请输入一个正实数！") << bad;
      EXPECT_EQ(d.refused_field, d.Edit1);
    }
    d.Edit1->Text = "40";
    d.Edit2->Text = "R1";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages.back(), "对象名称已存在！");
    EXPECT_EQ(d.refused_field, d.Edit2);
    EXPECT_EQ(d.ModalResult, mrNone);
    // The slider moves have already changed the table entry to 40 ohms at 0.5, so Cancel has to
    // bring back both numbers.
    d.BitBtn3Click(nullptr);
  });
  EXPECT_EQ(w.hdbzq_tab[h].slider, 0.29);
  EXPECT_EQ(w.hdbzq_tab[h].r_total, 20);
  EXPECT_EQ(w.hdbzq_tab[h].name.str(), "P");
  EXPECT_EQ(hdbzq_count(w), 1);
}

TEST_F(AdjustableDialogTest, RheostatOkStoresAndRenamesItsSevenVariables) {
  const int h = add_rheostat(20, 0.5);
  w.hdbzq_tab[h].name = "R1";
  ASSERT_TRUE(dingyibl(w, h, T_RHEOSTAT));
  run<TForm7>(T_RHEOSTAT, h, [&](TForm7& d) {
    d.Edit2->Text = "R1";  // its own name passes
    d.PageControl1Change(nullptr);
    EXPECT_EQ(d.StringGrid1->RowCount, 8);
    EXPECT_EQ(d.StringGrid1->Cells(1, 4).get().str(), "R1.ru");
    EXPECT_EQ(d.StringGrid1->Cells(0, 7).get().str(), "总消耗功率");
    d.Edit2->Text = "R2";
    d.Edit1->Text = "50";
    d.TrackBar1->Position = 20;
    d.CheckBox1->Checked = false;
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrOk);
  });
  const FACT_HDBZQ& p = w.hdbzq_tab[h];
  EXPECT_EQ(p.name.str(), "R2");
  EXPECT_EQ(p.r_total, 50);
  EXPECT_EQ(p.slider, 0.2);
  EXPECT_EQ(p.r_left, 10);
  EXPECT_EQ(p.r_right, 40);
  EXPECT_EQ(p.show_label, 0);
  // A rename moves the entries instead of adding new ones: the seven are found under R2, and R1.lu
  // is gone.
  for (const char* v : {"R2.lu", "R2.li", "R2.lr", "R2.ru", "R2.ri", "R2.rr", "R2.p"})
    EXPECT_GE(find_variable(w, v), 0) << v;
  EXPECT_EQ(find_variable(w, "R1.lu"), -1);
}

// k refers to the table entry itself, so the check after a refusal would show an early write. The
// first bad field ends the click: 0 and abc together give one message, about the coil. With the
// coil corrected to 50 the current is refused, and coil_r must still be 100.
TEST_F(AdjustableDialogTest, RelayChecksCoilFirstAndWritesNothingBeforeOk) {
  FACT_dcjdq& k = w.dcjdq_tab[0];
  k.state = 1;
  k.name = "K1";
  k.coil_r = 100;
  k.pull_in = 0.02;
  run<TForm22>(T_RELAY, 0, [&](TForm22& d) {
    EXPECT_EQ(d.Edit1->GetText().str(), "100");
    EXPECT_EQ(d.Edit2->GetText().str(), "0.02");
    d.Edit1->Text = "0";
    d.Edit2->Text = "abc";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages, std::vector<std::string>{"电磁线圈的电阻必须是正实数。"});
    EXPECT_EQ(d.refused_field, d.Edit1);
    d.FormPaint(nullptr);  // a repaint keeps the typing
    EXPECT_EQ(d.Edit1->GetText().str(), "0");
    d.Edit1->Text = "50";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages.back(), "吸合电流必须是正实数。");
    EXPECT_EQ(d.refused_field, d.Edit2);
    EXPECT_EQ(k.coil_r, 100);
    d.Edit2->Text = "0.05";
    d.CheckBox1->Checked = true;
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrOk);
  });
  EXPECT_EQ(k.coil_r, 50);
  EXPECT_EQ(k.pull_in, 0.05);
  EXPECT_EQ(k.show_label, 1);
}

}  // namespace
}  // namespace circsim::testing
