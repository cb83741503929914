// The galvanometer, bell, dual-range and digital meter dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "circsim/dialogs/meter_dialogs.h"
#include "circsim/dialogs/simple_part_dialogs.h"
#include "circsim/tests/circuit_fixture.h"
#include "circsim/variables/part_variables.h"
#include "platform/testing/modal.h"

namespace circsim::testing {
namespace {

// Each test fills a slot in the world's tables, opens the part's dialog with a lambda playing the
// user, then reads the slot again to see what OK stored. A refused OK leaves the dialog open, so
// one session can try several bad inputs in turn before a good one.
class MeterDialogTest : public CircuitTest {
protected:
  // The selection is set before the registry creates the dialog, and the driver must exist before
  // show_modal() so that it can answer the form. A form of another class makes the reference cast
  // throw. The final count matters because expectations inside `drive` would otherwise pass
  // unnoticed if no form ever showed.
  template <class Form>
  void run(int type, int slot, const std::function<void(Form&)>& drive) {
    w.editor.sel_type = type;
    w.editor.sel_index = slot;
    PartDialogRegistry registry;
    register_part_dialogs(registry);
    seam::ModalDriver driver([&](TForm& f) { drive(dynamic_cast<Form&>(f)); });
    std::unique_ptr<PartDialog> d = registry.create(type, w);
    ASSERT_TRUE(d);
    d->show_modal();
    EXPECT_EQ(driver.Count(), 1);
  }
  // The resistances are deliberately not in the ratio 1 to 4: 990 + 4000 gives 4990, whose even
  // split would be 998 and 3992. Tests can therefore tell an untouched meter from a recomputed
  // one.
  int volt_meter(int range) {
    const int m = add_meter(w.fact_3_15vbiao_tab);
    FACT_3_15VBIAO& v = w.fact_3_15vbiao_tab[m];
    v.name = "V1";
    v.r1 = 990;
    v.r2 = 4000;
    v.range = range;
    return m;
  }
};

TEST_F(MeterDialogTest, GalvanometerSensitivityAndResistanceChecks) {
  // `index` is the list entry expected for the stored p2. A value that is not in the list, such as
  // 5, selects nothing (-1), and OK then stores 0.001.
  struct Case {
    double stored;
    int index;
    double after_ok;
  } cases[] = {{10, 3, 10}, {0.01, 0, 0.01}, {1000, 5, 1000}, {5, -1, 0.001}};
  for (const Case& c : cases) {
    // Empties the slot used by the previous case, so that every case has a single galvanometer and
    // the name G1 is free again.
    w.fact_two_obj_tab[0] = FACT_TWO_OBJ{};
    const int k = add_part(T_GALVANOMETER, 95, 0, "G1");
    part(k).p2 = c.stored;
    run<TForm13>(T_GALVANOMETER, k, [&](TForm13& d) {
      EXPECT_EQ(d.ComboBox1->ItemIndex, c.index) << c.stored;
      d.BitBtn1Click(nullptr);
      EXPECT_EQ(d.ModalResult, mrOk);
    });
    EXPECT_NEAR(part(k).p2, c.after_ok, 1e-12) << c.stored;
  }
  run<TForm13>(T_GALVANOMETER, 0, [&](TForm13& d) {
    // Zero and negative numbers share one message, while text that is no number gets its own. All
    // three run in one session, and the resistance must still be 95 afterwards.
    for (const auto& [text, message] : {std::pair{"0", "内部电阻的阻值必须大于0。"},
                                        {"-1", "内部电阻的阻值必须大于0。"},
                                        {"abc", "内部电阻的阻值必须是一个实数。"}}) {
      d.Edit1->Text = text;
      d.BitBtn1Click(nullptr);
      EXPECT_EQ(messages.back(), message) << text;
      EXPECT_EQ(d.refused_field, d.Edit1);
    }
  });
  EXPECT_EQ(part(0).r, 95);
}

// The program's own pictures, beside the sources.
AnsiString res_folder() {
  namespace fs = std::filesystem;
  // With an error code, a failed read_symlink returns an empty path instead of throwing. The loop
  // then ends at once and the current directory is used.
  std::error_code ec;
  // Climbs from the executable's folder until one holds circsim/res/obj. The root has itself as
  // parent, so without the root_path test the loop would never end.
  for (fs::path p = fs::read_symlink("/proc/self/exe", ec).parent_path(); !p.empty() && p != p.root_path();
       p = p.parent_path())
    if (fs::exists(p / "circsim" / "res" / "obj")) return AnsiString((p / "circsim" / "res").string());
  return AnsiString((fs::current_path() / "circsim" / "res").string());
}

TEST_F(MeterDialogTest, GalvanometerListIsBoldYellowOnDarkBlueAndItsNeedleStandsUp) {
  w.editor.exe_dir = res_folder();
  const int k = add_part(T_GALVANOMETER, 95, 0, "G1");
  part(k).p2 = 1;
  run<TForm13>(T_GALVANOMETER, k, [&](TForm13& d) {
    EXPECT_EQ(d.ComboBox1->Style, csOwnerDrawFixed);
    EXPECT_EQ(d.ComboBox1->ItemHeight, 16);
    for (int i = 0; i < 6; ++i) {
      // Only item 2 is drawn as selected, yet it must pass the same colour counts as the others.
      const TBitmap* b = d.ComboBox1->DrawItem(i, 100, i == 2 ? unsigned{odSelected} : 0u);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->Height(), 16);
      int yellow = 0, blue = 0, other = 0;
      for (int y = 0; y < b->Height(); ++y)
        for (int x = 0; x < b->Width(); ++x) {
          const TColor c = b->Canvas->Pixel(x, y);
          if (c == clYellow) ++yellow;
          else if (c == TForm13::SENSITIVITY_BACK) ++blue;
          else ++other;
        }
      // Selected or not, the item's own colours; the text is drawn.
      EXPECT_GT(yellow, 10) << i;
      EXPECT_GT(blue, 1000) << i;
      // Each pixel falls into exactly one of the three counts, so with the height known to be 16 a
      // total of 1600 proves the width is 100.
      EXPECT_EQ(blue + yellow + other, 1600) << i;
    }
    // The longer item writes more yellow.
    auto yellow_of = [&](int i) {
      const TBitmap* b = d.ComboBox1->DrawItem(i, 100, 0);
      int n = 0;
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 100; ++x) n += b->Canvas->Pixel(x, y) == clYellow;
      return n;
    };
    EXPECT_GT(yellow_of(5), yellow_of(2));

    // The needle: a red line 1 x 49 over the picture, straight up from the
    // pivot, and nothing red beside it.
    TBitmap* pic = d.Image1->Picture->Bitmap;
    ASSERT_FALSE(pic->Empty());
    // Rows 20 to 68 are the 49 pixels of the needle. Row 69 and the columns 58 and 60 bound it on
    // three sides.
    for (int y = 20; y < 69; ++y) EXPECT_EQ(pic->Canvas->Pixel(59, y), clRed) << y;
    EXPECT_NE(pic->Canvas->Pixel(59, 69), clRed);
    EXPECT_NE(pic->Canvas->Pixel(60, 40), clRed);
    EXPECT_NE(pic->Canvas->Pixel(58, 40), clRed);
    d.BitBtn1Click(nullptr);
  });
  EXPECT_EQ(part(k).p2, 1);
}

TEST_F(MeterDialogTest, DualRangeDialogsDrawTheirNeedleLeaningLeft) {
  w.editor.exe_dir = res_folder();
  volt_meter(4);
  const int a = add_meter(w.fact_06_3abiao_tab);
  w.fact_06_3abiao_tab[a].name = "A1";
  // At x 22 the line from the pivot (58, 70) to (10, 33) or (10, 35) runs
  // at y 42.25 or 43.75.
  struct Case {
    int type, y_at_22;
  } cases[] = {{T_DUAL_VOLTMETER, 42}, {T_DUAL_AMMETER, 44}};
  for (const Case& c : cases) {
    // Takes the common base class, so one check serves both forms. An ASSERT in here leaves only
    // the lambda, and the dialog run continues.
    auto look = [&](TDualRangeForm& d) {
      TBitmap* pic = d.Image1->Picture->Bitmap;
      ASSERT_FALSE(pic->Empty());
      EXPECT_EQ(pic->Canvas->Pixel(58, 70), clRed) << c.type;  // the pivot
      // Ends as the largest red row from 30 to 59, or stays -1 if column 22 has no red there,
      // which then fails the comparison below.
      int red_at = -1;
      for (int y = 30; y < 60; ++y)
        if (pic->Canvas->Pixel(22, y) == clRed) red_at = y;
      EXPECT_NEAR(red_at, c.y_at_22, 1) << c.type;
      EXPECT_NE(pic->Canvas->Pixel(70, 50), clRed) << c.type;  // right of the pivot
    };
    if (c.type == T_DUAL_VOLTMETER) run<TForm24>(c.type, 0, [&](TForm24& d) { look(d); });
    else run<TForm25>(c.type, a, [&](TForm25& d) { look(d); });
  }
}

TEST_F(MeterDialogTest, BellRefusesAZeroStartAndADualMeterName) {
  const int k = add_part(T_BELL, 20, 0, "B1");
  part(k).p2 = 0.5;
  // V1 lives in the dual-range voltmeter table, not among the two-terminal parts, so the bell's
  // name check has to look across tables.
  volt_meter(4);
  run<TForm15>(T_BELL, k, [&](TForm15& d) {
    d.Edit2->Text = "0";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages.back(), "电铃的起震电流必须是正实数。");
    // The current is made valid first, so the next refusal can only come from the name.
    d.Edit2->Text = "0.2";
    d.Edit3->Text = "V1";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages.back(), "对象名称已存在！");
    EXPECT_EQ(d.refused_field, d.Edit3);
    d.Edit3->Text = "B2";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrOk);
  });
  EXPECT_EQ(part(k).p2, 0.2);
  EXPECT_EQ(part(k).name.str(), "B2");
}

TEST_F(MeterDialogTest, DualRangeVoltmeterStoresOneRangeAtATime) {
  // The first range edits r1 alone, the other edits the sum r1 + r2. A new value is stored with r2
  // four times r1: a typed 5000 becomes 1000 and 4000, and the default total of 4990 becomes 998
  // and 3992. Typing the 4990 already shown must keep 990 and 4000.
  struct Case {
    int range;
    bool first;
    const char* typed;  // null: 使用默认值
    double r1, r2;
  } cases[] = {
      {3, true, "1000", 1000, 4000},
      {4, false, "5000", 1000, 4000},
      {4, false, nullptr, 998, 3992},
      {3, true, nullptr, 990, 3960},
      {4, false, "4990", 990, 4000},  // as shown: the meter as it was
      {7, false, "999999999999", 199999999999.8, 799999999999.2},
  };
  for (const Case& c : cases) {
    w.fact_3_15vbiao_tab[0] = FACT_3_15VBIAO{};
    const int m = volt_meter(c.range);
    run<TForm24>(T_DUAL_VOLTMETER, m, [&](TForm24& d) {
      // Only range 3 checks the first button. Any other value, such as the 7 in the last case,
      // opens on the second one and is stored as 4 by OK.
      EXPECT_EQ(d.RadioButton1->Checked, c.range == 3);
      EXPECT_EQ(d.Edit1->Visible, c.first);
      if (c.typed) (c.first ? d.Edit1 : d.Edit2)->Text = c.typed;
      else d.BitBtn2Click(nullptr);
      d.BitBtn1Click(nullptr);
      EXPECT_EQ(d.ModalResult, mrOk);
    });
    const std::string seen = c.typed ? c.typed : "defaults";
    const FACT_3_15VBIAO& v = w.fact_3_15vbiao_tab[m];
    // The tolerance leaves room for rounding in the largest case, where 999999999999 is divided by
    // 5.
    EXPECT_NEAR(v.r1, c.r1, 1e-3) << seen;
    EXPECT_NEAR(v.r2, c.r2, 1e-3) << seen;
    EXPECT_EQ(v.range, c.first ? 3 : 4);
  }
  // The 0-15 V button shows the sum.
  run<TForm24>(T_DUAL_VOLTMETER, 0, [&](TForm24& d) {
    d.RadioButton1->Checked = true;
    d.Edit1->Text = "1000";
    d.BitBtn1Click(nullptr);
  });
  // The run before stored r1 = 1000 with r2 = 4000, hence the 5000 shown here.
  run<TForm24>(T_DUAL_VOLTMETER, 0, [&](TForm24& d) {
    d.RadioButton2->Checked = true;
    EXPECT_EQ(d.Edit2->GetText().str(), "5000");
    // The upper bound is exclusive: 1e12 is refused, while 999999999999 passed in the table above.
    d.Edit2->Text = "1e12";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages.back(), "内阻的阻值必须大于零且小于1e12欧姆.");
    EXPECT_EQ(d.refused_field, d.Edit2);
  });
}

TEST_F(MeterDialogTest, DualRangeAmmeterBoundsAndATakenNameKeepsTheResistances) {
  const int m = add_meter(w.fact_06_3abiao_tab);
  FACT_06_3ABIAO& a = w.fact_06_3abiao_tab[m];
  a.name = "A1";
  a.r1 = 0.025;
  a.r2 = 0.1;
  // Range 0 is neither of the values OK stores, so the later checks can tell a refused OK (still
  // 0) from an accepted one (3).
  a.range = 0;  // as placed: the 0-3 A button stands
  add_part(T_RESISTOR, 1, 0, "R1");
  run<TForm25>(T_DUAL_AMMETER, m, [&](TForm25& d) {
    EXPECT_TRUE(d.RadioButton2->Checked);
    EXPECT_EQ(d.Edit2->GetText().str(), "0.025");
    d.Edit2->Text = "100";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages.back(), "内阻的阻值必须大于零且小于100欧姆.");
    d.Edit2->Text = "x";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages.back(), "内阻的阻值必须是一个实数.");
    // 99.9 lies just under the bound, so the resistance passes and the refusal below belongs to
    // the name.
    d.Edit2->Text = "99.9";
    d.Edit3->Text = "R1";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages.back(), "对象名称已存在！");
    EXPECT_EQ(d.refused_field, d.Edit3);
    EXPECT_EQ(a.r1, 0.025);  // nothing written before every field passed
    EXPECT_EQ(a.range, 0);
    d.RadioButton1->Checked = true;
    // The 0-3 A button shows r1 alone and this one the sum, 0.025 + 0.1 = 0.125. In the voltmeter
    // dialog it is the first button that shows r1 alone.
    EXPECT_EQ(d.Edit1->GetText().str(), "0.125");
    // The defaults also replace the 99.9 left in the other button's field.
    d.BitBtn2Click(nullptr);
    EXPECT_EQ(d.Edit2->GetText().str(), "0.025");
    d.Edit3->Text = "A2";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrOk);
  });
  EXPECT_NEAR(a.r1, 0.025, 1e-15);
  EXPECT_NEAR(a.r2, 0.1, 1e-15);
  EXPECT_EQ(a.range, 3);
  EXPECT_EQ(a.name.str(), "A2");
}

TEST_F(MeterDialogTest, DigitalMetersShowTheirVariablesAsTheNameIsTyped) {
  const int v = add_part(T_VOLTMETER, 1e12, 0, "V1");
  // Defines the meter's variables before the dialog opens. The grid then has two rows, a heading
  // and V1.u.
  ASSERT_TRUE(dingyibl(w, v, T_VOLTMETER));
  add_part(T_RESISTOR, 1, 0, "R1");
  run<TForm37>(T_VOLTMETER, v, [&](TForm37& d) {
    EXPECT_EQ(d.StringGrid1->RowCount, 2);
    EXPECT_EQ(d.StringGrid1->Cells(1, 1).get().str(), "V1.u");
    d.Edit1->Text = "V12";
    EXPECT_EQ(d.StringGrid1->Cells(1, 1).get().str(), "V12.u");
    // Name and resistance are both wrong here. Comparing the whole message list shows that
    // checking stops at the name, with no second message for the resistance.
    d.Edit1->Text = "R1";
    d.Edit2->Text = "0";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages, std::vector<std::string>{"对象名称已存在！"});  // the name first
    d.Edit1->Text = "V2";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(messages.back(), "请输入一个大于零的实数。");
    EXPECT_EQ(d.refused_field, d.Edit2);
  });
  // The names typed above changed only the grid. Since OK was never accepted, the part is still
  // V1.
  EXPECT_EQ(part(v).name.str(), "V1");
  const int o = add_part(T_OHMMETER, 10, 1, "O1");
  ASSERT_TRUE(dingyibl(w, o, T_OHMMETER));
  run<TForm38>(T_OHMMETER, o, [&](TForm38& d) {
    // A heading plus one row each for u, i and p.
    EXPECT_EQ(d.StringGrid1->RowCount, 4);
    EXPECT_EQ(d.StringGrid1->Cells(0, 3).get().str(), "输出功率");
    d.Edit1->Text = "O2";
    d.BitBtn1Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrOk);
  });
  EXPECT_EQ(part(o).r, 10);
  EXPECT_EQ(part(o).emf, 1);
  // An accepted rename must reach the variable table too, so the ohmmeter's three variables are
  // looked up under the new prefix.
  for (const char* n : {"O2.u", "O2.i", "O2.p"}) EXPECT_GE(find_variable(w, n), 0) << n;
}

}  // namespace
}  // namespace circsim::testing
