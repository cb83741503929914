// The measurement dialogs: defaults, the variable lookup, the refusals that
// leave the slot free, and the record and variable that OK writes.
#include <gtest/gtest.h>

#include "mechsim/dialogs/data/measure_dialogs.h"
#include "mechsim/tests/dialogs_data_fixture.h"

namespace mechsim {
namespace {

// Drives the quantity, distance, angle and auxiliary point measurement dialogs by calling their
// handlers directly, without showing a window. w.cur_index picks the slot of w.du_liang_tab that a
// dialog fills and is set before FormActivate. FormActivate fills the controls and looks for a
// variable that already belongs to the chosen quantity. OK then either raises a box and leaves the
// slot's kind at 0, or writes the record and, for a new name, appends a row to w.bl_tab. Row 0 of
// that table is already "t", so the first new variable lands in row 1.
class MeasureDialogs : public DialogsTest {
protected:
  void SetUp() override {
    DialogsTest::SetUp();
    add_body(0, "球1");
    add_body(1, "球2");
    add_point(0, "辅助点1");
  }
  // A measurement that already exists in slot i.
  void existing(int i, int kind, int obj_kind, const char* obj, int quantity, const char* var) {
    DU_LIANG& d = w.du_liang_tab[i];
    d.kind = kind;
    d.obj_kind1 = obj_kind;
    d.obj_name1 = obj;
    d.quantity = quantity;
    d.var_name = var;
    // An empty name makes a measurement without a variable; any other name goes into the variable
    // table as well, as it would after OK.
    if (*var) add_var(var);
  }
};

TEST_F(MeasureDialogs, QuantityOfAMovingObjectWithItsVariable) {
  w.cur_index = 0;
  TF_duliangqj dlg(nullptr, w, 1);
  dlg.FormActivate(nullptr);
  EXPECT_EQ(dlg.ComboBox1->Items->Count(), 2);
  EXPECT_EQ(dlg.ComboBox1->ItemIndex, 1);
  EXPECT_EQ(dlg.ComboBox2->Items->Count(), 16);
  EXPECT_EQ(dlg.ComboBox2->Items->Strings(2), "位移绝对值r ");
  EXPECT_EQ(dlg.Edit1->Text, "球2 位移x分量 ");
  dlg.ComboBox2->ItemIndex = 5;
  // Setting ItemIndex in code does not fire OnChange, so the handler is called by hand to rebuild
  // the label text.
  dlg.ComboBox2Change(nullptr);
  EXPECT_EQ(dlg.Edit1->Text, "球2 速度Vy分量 ");
  dlg.Edit2->Text = "vy2";
  // The colour dialog's answer is queued first; the click on the shape then takes it.
  dialogs.Color(clYellow);
  dlg.Shape1MouseUp(nullptr);
  dlg.BitBtn1Click(nullptr);
  const DU_LIANG& d = w.du_liang_tab[0];
  EXPECT_EQ(d.kind, 1);
  EXPECT_EQ(d.obj_kind1, 1);
  EXPECT_EQ(d.obj_name1, "球2");
  // The stored quantity is 100 plus the list index, so item 5 becomes 105.
  EXPECT_EQ(d.quantity, 105);
  EXPECT_EQ(d.label_text, "球2 速度Vy分量 ");
  EXPECT_EQ(d.colour, clYellow);
  EXPECT_EQ(d.var_name, "vy2");
  EXPECT_EQ(d.show_lines, 1);
  EXPECT_EQ(d.label_x, 10);
  EXPECT_EQ(d.label_y, 10);
  ASSERT_EQ(w.bl_tab.count, 2);
  const bl_record& v = w.bl_tab.items[1];
  EXPECT_EQ(v.name, "vy2");
  EXPECT_EQ(v.explain, "球2 速度Vy分量 ");
  EXPECT_EQ(v.value, "0");
  EXPECT_EQ(v.kind, 1);
  EXPECT_EQ(v.value_kind, 0);
  EXPECT_EQ(v.sub_kind, 0);
}

TEST_F(MeasureDialogs, EmptyNameGivesADrawnMeasurementWithoutVariable) {
  w.cur_index = 0;
  TF_duliangqj dlg(nullptr, w, 0);
  dlg.FormActivate(nullptr);
  dlg.BitBtn1Click(nullptr);
  EXPECT_EQ(w.du_liang_tab[0].kind, 1);
  EXPECT_EQ(w.du_liang_tab[0].var_name, "");
  EXPECT_EQ(w.bl_tab.count, 1);
}

TEST_F(MeasureDialogs, ExistingVariableOfTheQuantityIsShownGreyedAndShared) {
  // Slot 0 already measures quantity 100 of 球1 under x1. That is list item 0, so a dialog for body
  // 0 finds the name as soon as it opens. A slot whose kind is -1 takes part in this lookup too.
  existing(0, -1, 1, "球1", 100, "x1");
  w.cur_index = 1;
  TF_duliangqj dlg(nullptr, w, 0);
  dlg.FormActivate(nullptr);
  EXPECT_EQ(dlg.Edit2->Text, "x1");
  EXPECT_FALSE(dlg.Edit2->Enabled);
  // Another quantity of the same object frees the field again.
  dlg.ComboBox2->ItemIndex = 1;
  dlg.ComboBox2Change(nullptr);
  EXPECT_EQ(dlg.Edit2->Text, "");
  EXPECT_TRUE(dlg.Edit2->Enabled);
  dlg.ComboBox2->ItemIndex = 0;
  dlg.ComboBox2Change(nullptr);
  ASSERT_FALSE(dlg.Edit2->Enabled);
  // x1 is already in the table, yet OK raises no box: a greyed name is taken over as the shared
  // variable and is not refused as a duplicate.
  dlg.BitBtn1Click(nullptr);
  EXPECT_EQ(boxes.Count(), 0) << last_box();
  EXPECT_EQ(w.du_liang_tab[1].kind, 1);
  EXPECT_EQ(w.du_liang_tab[1].var_name, "x1");
  EXPECT_EQ(var_names(), (std::vector<std::string>{"t", "x1"}));  // no second variable
}

TEST_F(MeasureDialogs, ChangingTheObjectKeepsTheTypedName) {
  existing(0, -1, 1, "球1", 100, "x1");
  w.cur_index = 1;
  TF_duliangqj dlg(nullptr, w, 0);
  dlg.FormActivate(nullptr);
  dlg.ComboBox1->ItemIndex = 1;
  // 球2 has no variable for quantity 100, so the field is freed, but its text stays. A change of
  // quantity, in contrast, empties it.
  dlg.ComboBox1Change(nullptr);
  EXPECT_EQ(dlg.measure_obj_index, 1);
  EXPECT_TRUE(dlg.Edit2->Enabled);
  EXPECT_EQ(dlg.Edit2->Text, "x1");
  EXPECT_EQ(dlg.Edit1->Text, "球2 位移x分量 ");
}

TEST_F(MeasureDialogs, RefusalsWriteNothing) {
  // Together with "t" this makes two rows. The first case types "v,a" and still collides with
  // "v.a": comma and point count as the same character when names are compared.
  add_var("v.a");
  struct Case {
    const char* name;
    int vars;  // variables in the table
    const char* message;
  };
  const Case cases[] = {{"v,a", 2, "此变量名已存在，请重新定义变量名。"},
                        {"t", 2, "此变量名已存在，请重新定义变量名。"},
                        {"new", 9999, "变量已经用完了."}};
  for (const Case& c : cases) {
    // For the full table only the count is raised to 9999; no rows are added. It is set in each
    // round because the cases need different sizes.
    w.bl_tab.count = c.vars;
    w.cur_index = 0;
    TF_duliangqj dlg(nullptr, w, 0);
    dlg.FormActivate(nullptr);
    dlg.Edit2->Text = c.name;
    boxes.Clear();
    dlg.BitBtn1Click(nullptr);
    EXPECT_EQ(last_box(), c.message) << c.name;
    EXPECT_EQ(w.du_liang_tab[0].kind, 0) << c.name;
    EXPECT_EQ(w.du_liang_tab[0].var_name, "") << c.name;
    EXPECT_EQ(w.bl_tab.count, c.vars) << c.name;
  }
}

TEST_F(MeasureDialogs, TheFirstEighteenLabelsStackDownTheLeftEdge) {
  // The label's y is 10 + 20 x slot, so slot 17 gets 10 + 340 = 350. Slot 18 is past the stack and
  // keeps the position it had, 300 and 40. Both are freed again below by setting kind to 0.
  for (int i = 0; i < 19; ++i) existing(i, 1, 1, "球1", 100, "");
  w.du_liang_tab[17].kind = 0;
  w.du_liang_tab[18].kind = 0;
  w.du_liang_tab[18].label_x = 300;
  w.du_liang_tab[18].label_y = 40;
  for (int i : {17, 18}) {
    w.cur_index = i;
    TF_duliangqj dlg(nullptr, w, 0);
    dlg.FormActivate(nullptr);
    dlg.BitBtn1Click(nullptr);
  }
  EXPECT_EQ(w.du_liang_tab[17].label_x, 10);
  EXPECT_EQ(w.du_liang_tab[17].label_y, 350);
  EXPECT_EQ(w.du_liang_tab[18].label_x, 300);
  EXPECT_EQ(w.du_liang_tab[18].label_y, 40);
}

// The caller stores the object names in the slot before the dialog opens, so names alone do not
// mean that a slot is taken. Kind 0 keeps it free after Cancel, and the typed name "d" does not
// reach the variable table.
TEST_F(MeasureDialogs, CancelLeavesTheSlotFreeWithTheCallersNames) {
  w.cur_index = 0;
  DU_LIANG& d = w.du_liang_tab[0];
  d.obj_kind1 = 1;
  d.obj_name1 = "球1";
  d.obj_kind2 = 2;
  d.obj_name2 = "辅助点1";
  TF_duliangjl dlg(nullptr, w);
  dlg.FormActivate(nullptr);
  dlg.Edit2->Text = "d";
  dlg.BitBtn2Click(nullptr);
  EXPECT_EQ(d.kind, 0);
  EXPECT_EQ(w.bl_tab.count, 1);
}

TEST_F(MeasureDialogs, DistanceAndAngle) {
  // A reference into the table, so the checks after OK read what the dialog wrote there.
  DU_LIANG& d = w.du_liang_tab[0];
  d.obj_kind1 = 1;
  d.obj_name1 = "球1";
  d.obj_kind2 = 2;
  d.obj_name2 = "辅助点1";
  w.cur_index = 0;
  TF_duliangjl jl(nullptr, w);
  jl.FormActivate(nullptr);
  EXPECT_EQ(jl.Label2->Caption, "辅助点1");
  EXPECT_EQ(jl.Edit1->Text, "球1与辅助点1的距离 ");
  jl.CheckBox1->Checked = false;
  jl.Edit2->Text = "dist";
  jl.BitBtn1Click(nullptr);
  EXPECT_EQ(d.kind, 2);
  EXPECT_EQ(d.show_lines, 0);
  EXPECT_EQ(d.obj_name2, "辅助点1");
  EXPECT_EQ(w.bl_tab.items[1].kind, 2);
  EXPECT_EQ(w.bl_tab.items[1].sub_kind, 3);

  DU_LIANG& e = w.du_liang_tab[1];
  e.obj_kind1 = e.obj_kind2 = e.obj_kind3 = 1;
  e.obj_name1 = "球1";
  e.obj_name2 = "辅助点1";
  e.obj_name3 = "球2";
  w.cur_index = 1;
  TF_duliangjd jd(nullptr, w);
  jd.FormActivate(nullptr);
  EXPECT_EQ(jd.Edit1->Text, "球1、辅助点1、球2的角度 ");
  jd.Edit2->Text = "dist";  // taken by the distance
  jd.BitBtn1Click(nullptr);
  EXPECT_EQ(last_box(), "此变量名已存在，请重新定义变量名。");
  EXPECT_EQ(e.kind, 0);
  // The refusal leaves the dialog usable: the same instance takes a new name and a second OK. "t"
  // and "dist" hold rows 0 and 1, so "ang" goes to row 2.
  jd.Edit2->Text = "ang";
  jd.BitBtn1Click(nullptr);
  EXPECT_EQ(e.kind, 3);
  EXPECT_EQ(e.show_lines, 1);
  EXPECT_EQ(e.label_y, 30);
  EXPECT_EQ(w.bl_tab.items[2].name, "ang");
  EXPECT_EQ(w.bl_tab.items[2].sub_kind, 1);
}

TEST_F(MeasureDialogs, CoordinateOfAnAuxiliaryPoint) {
  add_point(1, "辅助点2");
  // y2 belongs to quantity 101, the second list item. The dialog therefore opens on item 0 with a
  // free field and greys it only after the change to item 1.
  existing(0, -1, 2, "辅助点2", 101, "y2");
  w.cur_index = 1;
  TF_duliangfzd dlg(nullptr, w, 1);
  dlg.FormActivate(nullptr);
  EXPECT_EQ(dlg.ComboBox1->Items->Count(), 2);
  EXPECT_EQ(dlg.Edit1->Text, "辅助点2 坐标 x ");
  EXPECT_TRUE(dlg.Edit2->Enabled);
  dlg.ComboBox2->ItemIndex = 1;
  dlg.ComboBox2Change(nullptr);
  EXPECT_EQ(dlg.Edit2->Text, "y2");
  EXPECT_FALSE(dlg.Edit2->Enabled);
  dlg.ComboBox2->ItemIndex = 0;
  dlg.ComboBox2Change(nullptr);
  dlg.Edit2->Text = "y2";  // typed: the name of another quantity's variable
  // Under item 1 the name y2 was shared; typed for item 0 it belongs to a different quantity, 101
  // instead of 100, and is refused as a duplicate.
  dlg.BitBtn1Click(nullptr);
  EXPECT_EQ(w.du_liang_tab[1].kind, 0);
  dlg.Edit2->Text = "x2";
  dlg.BitBtn1Click(nullptr);
  const DU_LIANG& d = w.du_liang_tab[1];
  EXPECT_EQ(d.kind, 1);
  EXPECT_EQ(d.obj_kind1, 2);
  EXPECT_EQ(d.obj_name1, "辅助点2");
  EXPECT_EQ(d.quantity, 100);
  EXPECT_EQ(w.bl_tab.items[w.bl_tab.count - 1].name, "x2");
}

}  // namespace
}  // namespace mechsim
