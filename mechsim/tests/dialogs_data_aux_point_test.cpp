// The auxiliary point dialog: a new point and its coordinate variables, the
// refusals that write nothing, renaming, and the vector and font fields.
#include <gtest/gtest.h>

#include "mechsim/dialogs/data/aux_point_dialog.h"
#include "mechsim/tests/dialogs_data_fixture.h"

namespace mechsim {
namespace {

class AuxPointDialog : public DialogsTest {
protected:
  // The base SetUp clears the world, so the body has to be added after it. Tests use it as the
  // second object of a distance and as the target of filler measurements.
  void SetUp() override {
    DialogsTest::SetUp();
    add_body(0, "球1");
  }
  // What the auxiliary-point tool leaves in slot i before the dialog.
  void placed(int i, const char* name, double x, double y) {
    GU_DING_DIAN& g = w.gu_ding_dian_tab[i];
    g.in_use = 0;
    g.name = name;
    g.x = x;
    g.y = y;
    w.cur_index = i;
  }
  // The dialog opened on slot w.cur_index, confirmed after `edit`.
  template <class F>
  void confirm(F edit) {
    TF_gdd dlg(nullptr, w);
    dlg.FormActivate(nullptr);
    edit(dlg);
    dlg.BitBtn1Click(nullptr);
  }
};

TEST_F(AuxPointDialog, NewPointWithItsCoordinateVariables) {
  placed(0, "辅助点1", 1.5, -2);
  confirm([](TF_gdd& d) {
    EXPECT_EQ(d.Edit1->Text, "辅助点1");
    EXPECT_EQ(d.Edit2->Text, "1.5");
    EXPECT_EQ(d.Edit6->Text, "");
    d.Edit6->Text = "px";
    d.Edit7->Text = "py";
    d.CheckBox2->Checked = true;
    d.Edit5->Text = "x={px}";
  });
  const GU_DING_DIAN& g = w.gu_ding_dian_tab[0];
  EXPECT_EQ(g.in_use, 1);
  EXPECT_EQ(g.show_trace, 1);
  EXPECT_EQ(g.dyn_text, "x={px}");
  // Each named coordinate gets a measurement of its own, x in slot 0 with quantity 100 and y in
  // slot 1 with 101. Kind -1 marks one made by the dialog, against kind 1 for a drawn one.
  const DU_LIANG& mx = w.du_liang_tab[0];
  EXPECT_EQ(mx.kind, -1);
  EXPECT_EQ(mx.obj_kind1, 2);
  EXPECT_EQ(mx.quantity, 100);
  EXPECT_EQ(mx.obj_name1, "辅助点1");
  EXPECT_EQ(mx.label_text, "辅助点1 坐标 x ");
  EXPECT_EQ(w.du_liang_tab[1].quantity, 101);
  EXPECT_EQ(w.du_liang_tab[1].var_name, "py");
  // The cleared world already holds "t" at index 0, so the new variables land at 1 and 2, starting
  // with the point's coordinates 1.5 and -2.
  ASSERT_EQ(var_names(), (std::vector<std::string>{"t", "px", "py"}));
  EXPECT_EQ(w.bl_tab.items[1].value, "1.5");
  EXPECT_EQ(w.bl_tab.items[2].value, "-2");
  EXPECT_EQ(w.bl_tab.items[1].kind, 1);
  // Opening again shows them.
  TF_gdd dlg(nullptr, w);
  dlg.FormActivate(nullptr);
  EXPECT_EQ(dlg.x_meas_slot, 0);
  EXPECT_EQ(dlg.Edit6->Text, "px");
  EXPECT_EQ(dlg.Edit7->Text, "py");
}

TEST_F(AuxPointDialog, RefusalsWriteNothing) {
  // One taken name for points and one for variables, for the duplicate cases to run into; the new
  // point goes into slot 1.
  add_point(0, "辅助点1");
  add_var("used");
  struct Case {
    const char* field;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"Edit2", "1,5x", "请输入一个实数。"},
      {"Edit1", "", "请输入辅助点的名称。"},
      {"Edit1", "辅助点1", "已经有同名的辅助点，请输入其它的名称。"},
      {"Edit4", "0", "矢量比例不能为零。"},
      {"Edit4", "abc", "请输入一个实数。"},
      {"Edit6", "used", "已经有此名称的变量,请用另外一个名称"},
      {"Edit7", "used", "已经有此名称的变量,请用另外一个名称"},
      {"Edit7", "px", "已经有此名称的变量,请用另外一个名称"},  // the name the x variable takes
  };
  for (const Case& c : cases) {
    placed(1, "辅助点2", 3, 4);
    boxes.Clear();
    confirm([&](TF_gdd& d) {
      // Valid edits go in first and the case then overwrites one field, so each case has a single
      // fault. The px set here is also what the last case collides with, although no such variable
      // exists yet.
      d.Edit6->Text = "px";
      d.Edit2->Text = "7";
      d.CheckBox1->Checked = true;
      d.Edit4->Text = "2";
      auto* e = dynamic_cast<TEdit*>(d.FindComponent(c.field));
      ASSERT_NE(e, nullptr);
      e->Text = c.text;
    });
    EXPECT_EQ(last_box(), c.message) << c.field << " " << c.text;
    // Every check has to pass before the first write: x is still 3 although the field said 7, and
    // the vector tick, the measurement and px have left no trace.
    const GU_DING_DIAN& g = w.gu_ding_dian_tab[1];
    EXPECT_EQ(g.in_use, 0) << c.text;
    EXPECT_EQ(g.x, 3) << c.text;
    EXPECT_EQ(g.show_vec, 0) << c.text;
    EXPECT_EQ(w.du_liang_tab[0].kind, 0) << c.text;
    EXPECT_EQ(var_names(), (std::vector<std::string>{"t", "used"})) << c.text;
  }
}

TEST_F(AuxPointDialog, NoSlotForANewVariableIsRefusedFirst) {
  // With 98 measurements stored there is no slot left for the one px needs. The refusal must come
  // before the point is taken or the variable appended, so the count stays at 1, which is "t".
  for (int i = 0; i < 98; ++i) {
    w.du_liang_tab[i].kind = 1;
    w.du_liang_tab[i].obj_kind1 = 1;
    w.du_liang_tab[i].obj_name1 = "球1";
  }
  placed(0, "辅助点1", 0, 0);
  confirm([](TF_gdd& d) { d.Edit6->Text = "px"; });
  EXPECT_EQ(last_box(), "您的变量定义的太多了。");
  EXPECT_EQ(w.gu_ding_dian_tab[0].in_use, 0);
  EXPECT_EQ(w.bl_tab.count, 1);
}

TEST_F(AuxPointDialog, RenamingCarriesTheNameIntoItsMeasurements) {
  placed(0, "A", 0, 0);
  confirm([](TF_gdd& d) { d.Edit6->Text = "ax"; });
  // A distance from the point to the body, placed by hand beside the x measurement in slot 0.
  // Measurements refer to objects by name, so a rename that missed one would cut it off from its
  // point.
  DU_LIANG& dist = w.du_liang_tab[1];
  dist.kind = 2;
  dist.obj_kind1 = 2;
  dist.obj_name1 = "A";
  dist.obj_kind2 = 1;
  dist.obj_name2 = "球1";
  confirm([](TF_gdd& d) {
    d.Edit1->Text = "B";
    d.Edit6->Text = "bx";
  });
  EXPECT_EQ(w.gu_ding_dian_tab[0].name, "B");
  EXPECT_EQ(dist.obj_name1, "B");
  EXPECT_EQ(w.du_liang_tab[0].obj_name1, "B");
  EXPECT_EQ(w.du_liang_tab[0].var_name, "bx");
  // The variable is renamed in place: "bx" replaces "ax" and no second entry appears.
  EXPECT_EQ(var_names(), (std::vector<std::string>{"t", "bx"}));
}

TEST_F(AuxPointDialog, EmptyingTheVariableRemovesWhatTheDialogMade) {
  placed(0, "A", 0, 0);
  confirm([](TF_gdd& d) {
    d.Edit6->Text = "ax";
    d.Edit7->Text = "ay";
  });
  // A drawn measurement of y with its own variable replaces the hidden one.
  confirm([](TF_gdd& d) { d.Edit7->Text = ""; });
  EXPECT_EQ(var_names(), (std::vector<std::string>{"t", "ax"}));
  // Emptying the field removes the measurement along with its variable, which frees slot 1 for the
  // drawn one.
  EXPECT_EQ(w.du_liang_tab[1].kind, 0);
  DU_LIANG& drawn = w.du_liang_tab[1];
  drawn.kind = 1;
  drawn.obj_kind1 = 2;
  drawn.obj_name1 = "A";
  drawn.quantity = 101;
  drawn.var_name = "ydrawn";
  add_var("ydrawn");
  confirm([](TF_gdd& d) {
    // The dialog finds the drawn measurement by point name and quantity 101, so its variable shows
    // in the y field just as a hidden one would.
    EXPECT_EQ(d.Edit7->Text, "ydrawn");
    d.Edit6->Text = "";
    d.Edit7->Text = "";
  });
  // Both variables go, but only the hidden x measurement is deleted. The table closes up, so the
  // drawn one moves from slot 1 to slot 0 and loses just its variable name; `drawn` still refers
  // to slot 1 and must not be read from here on.
  EXPECT_EQ(var_names(), (std::vector<std::string>{"t"}));
  ASSERT_EQ(w.du_liang_tab[0].kind, 1);  // the drawn measurement moved down and stays
  EXPECT_EQ(w.du_liang_tab[0].quantity, 101);
  EXPECT_EQ(w.du_liang_tab[0].var_name, "");
}

TEST_F(AuxPointDialog, GivingTheSameNameChangesNothingAnotherVariableIsRefused) {
  placed(0, "A", 0, 0);
  confirm([](TF_gdd& d) { d.Edit6->Text = "ax"; });
  add_var("other");
  // The duplicate check has to leave out the variable the point already owns, or confirming an
  // unchanged dialog would be refused.
  confirm([](TF_gdd& d) { d.Edit6->Text = "ax"; });
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(var_names(), (std::vector<std::string>{"t", "ax", "other"}));
  confirm([](TF_gdd& d) { d.Edit6->Text = "other"; });
  EXPECT_EQ(last_box(), "已经有此名称的变量,请用另外一个名称");
  EXPECT_EQ(w.du_liang_tab[0].var_name, "ax");
  confirm([](TF_gdd& d) { d.Edit6->Text = "axx"; });
  // The new name keeps the old position, ahead of "other", instead of being appended.
  EXPECT_EQ(var_names(), (std::vector<std::string>{"t", "axx", "other"}));
  EXPECT_EQ(w.du_liang_tab[0].var_name, "axx");
}

TEST_F(AuxPointDialog, VectorFields) {
  add_var("vr");
  add_var("vth");
  placed(0, "A", 0, 0);
  confirm([](TF_gdd& d) {
    d.CheckBox1->Checked = true;
    EXPECT_TRUE(d.Panel2->Visible);
    d.Edit4->Text = "5";
  });
  GU_DING_DIAN& g = w.gu_ding_dian_tab[0];
  EXPECT_EQ(g.show_vec, 1);
  EXPECT_EQ(g.vec_mode, 0);
  EXPECT_EQ(g.vec_var1, "0");  // "NULL" in both lists
  EXPECT_EQ(g.vec_var2, "0");
  confirm([](TF_gdd& d) {
    d.show_page(2);
    // The lists start with "NULL" and go on in table order: NULL 0, t 1, vr 2, vth 3.
    d.ComboBox3->ItemIndex = 2;  // vr
    d.ComboBox4->ItemIndex = 3;  // vth
  });
  EXPECT_EQ(g.vec_mode, 1);
  EXPECT_EQ(g.vec_var1, "vr");
  EXPECT_EQ(g.vec_var2, "vth");
  {
    TF_gdd d(nullptr, w);
    d.FormActivate(nullptr);
    // Page 2 is stored as vec_mode 1, and opening turns it back into the page; the list index is
    // looked up again from the stored variable name.
    EXPECT_EQ(d.page(), 2);
    EXPECT_EQ(d.ComboBox3->ItemIndex, 2);
  }
  // Unticking clears show_vec alone; scale, mode and variable names stay in the slot.
  confirm([](TF_gdd& d) { d.CheckBox1->Checked = false; });
  EXPECT_EQ(g.show_vec, 0);
  EXPECT_EQ(g.vec_scale, 5);
  EXPECT_EQ(g.vec_mode, 1);
  EXPECT_EQ(g.vec_var1, "vr");
  TF_gdd d(nullptr, w);
  d.FormActivate(nullptr);
  EXPECT_EQ(d.Edit4->Text, "5");
  // With the vector off the dialog opens on page 1 with the first list entry, although vec_mode is
  // still 1; only the scale is shown as stored.
  EXPECT_EQ(d.page(), 1);
  EXPECT_EQ(d.ComboBox1->ItemIndex, 0);
  EXPECT_FALSE(d.Panel2->Visible);
}

TEST_F(AuxPointDialog, FontIsWrittenAtOnceAndKeptOnCancel) {
  placed(0, "A", 0, 0);
  TF_gdd d(nullptr, w);
  d.FormActivate(nullptr);
  TFont f;
  f.Name = "SimHei";
  f.Height = -20;
  f.Style << fsBold;
  dialogs.Font(f);
  // The font goes straight into the slot on this click, so the cancel that follows does not take
  // it back. in_use stays 0, as cancelling does not create the point.
  d.Button1Click(nullptr);
  d.BitBtn2Click(nullptr);
  const GU_DING_DIAN& g = w.gu_ding_dian_tab[0];
  EXPECT_EQ(g.font_name, "SimHei");
  EXPECT_EQ(g.font_height, -20);
  EXPECT_EQ(g.font_style, 1);
  EXPECT_EQ(g.in_use, 0);
}

}  // namespace
}  // namespace mechsim
