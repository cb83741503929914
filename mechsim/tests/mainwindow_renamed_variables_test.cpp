// What plots or shows a variable keeps it when the variable is renamed:
// through the object's own 属性 dialog (a ball named anew) or in
// 变量编辑器. The curve objects and the auxiliary points' vectors follow the
// new name, and their dialogs show it, instead of falling back to NULL; a
// note showing the variable in braces shows it under the new name.
#include <functional>
#include <string>
#include <utility>

#include "common/dialogs/bl_form.h"
#include "mechsim/dialogs/data/aux_point_dialog.h"
#include "mechsim/dialogs/data/fun_graph_dialog.h"
#include "mechsim/dialogs/data/note_dialogs.h"
#include "mechsim/model/program_tables.h"
#include "mechsim/tests/curve_object_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/win/keys.h"

namespace mechsim {
namespace {

class RenamedVariablesTest : public CurveObjectTest {
protected:
  // A note at (150, 500) with the text typed into its dialog.
  void place_note(const char* text) {
    seam::ModalDriver d([&](TForm& form) {
      auto& n = dynamic_cast<TForm27&>(form);
      retype(n.Edit1, text);
      seam::MouseClick(n.BitBtn5, 5, 5);
    });
    tool(62);
    click(150, 500);
    ASSERT_EQ(d.Count(), 1);
  }
};

TEST_F(RenamedVariablesTest, ABallNamedAnewKeepsItsCurveAndItsAuxiliaryPointsVector) {
  {
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    place_ball(600, 400);
  }
  const AnsiString ball = w->s_obj_tab[0].name;
  place_curve({{"t", ball + ".x"}});
  {
    seam::ModalDriver d([&](TForm& form) {
      auto& g = dynamic_cast<TF_gdd&>(form);
      seam::MouseClick(g.CheckBox1, 5, 5);  // 显示矢量
      EXPECT_TRUE(choose(g.ComboBox1, ball + ".vx"));
      EXPECT_TRUE(choose(g.ComboBox2, ball + ".vy"));
      seam::MouseClick(g.BitBtn1, 5, 5);
    });
    tool(51);
    click(600, 150);
    ASSERT_EQ(d.Count(), 1);
  }
  ASSERT_EQ(w->gu_ding_dian_tab[0].vec_var1, ball + ".vx");
  place_note(("x = {" + ball + ".x} m").c_str());
  ASSERT_EQ(w->zhu_shi_tab[0].text, "x = {" + ball + ".x} m");

  click(600, 400);
  ASSERT_EQ(w->sel_kind, 1);
  {
    seam::ModalDriver d([](TForm& form) {
      auto& o = dynamic_cast<PropertyDialog&>(form);
      retype(o.NameEdit, "小球");
      press_ok(o);
    });
    seam::ChooseMenuItem(f->N69);  // 属性
    ASSERT_EQ(d.Count(), 1);
  }
  ASSERT_EQ(w->s_obj_tab[0].name, "小球");
  ASSERT_NE(find_bl_index(w->bl_tab, "小球.x"), -1);

  EXPECT_EQ(w->fun_graph_tab[0].y_var[0], "小球.x");
  EXPECT_EQ(curves_shown(1)[0], std::make_pair(AnsiString("t"), AnsiString("小球.x")));
  const GU_DING_DIAN& p = w->gu_ding_dian_tab[0];
  EXPECT_EQ(p.vec_var1, "小球.vx");
  EXPECT_EQ(p.vec_var2, "小球.vy");
  EXPECT_EQ(w->zhu_shi_tab[0].text, "x = {小球.x} m");
}

TEST_F(RenamedVariablesTest, AVariableRenamedInTheVariableEditorKeepsItsCurve) {
  auto click_row = [](common::TBlForm& bl, const AnsiString& name) {
    for (int row = 1; row < bl.StringGrid1->RowCount; ++row)
      if (bl.StringGrid1->GetCell(1, row) == name) {
        const TRect cell = bl.StringGrid1->CellRect(1, row);
        seam::MouseClick(bl.StringGrid1, cell.Left + 3, cell.Top + 3);
        return true;
      }
    return false;
  };
  auto in_editor = [&](const std::function<void(common::TBlForm&)>& act) {
    seam::ModalDriver editor([&](TForm& form) {
      auto& bl = dynamic_cast<common::TBlForm&>(form);
      act(bl);
      seam::MouseClick(bl.SpeedButton3, 5, 5);
    });
    seam::ChooseMenuItem(f->N76);
    seam::ChooseMenuItem(f->N77);  // 变量编辑器
    ASSERT_EQ(editor.Count(), 1);
  };
  in_editor([](common::TBlForm& bl) {
    retype(bl.Edit1, "h0");
    retype(bl.Edit2, "2");
    seam::MouseClick(bl.SpeedButton1, 5, 5);
  });
  place_curve({{"t", "h0"}});
  place_note("h0 = {h0}, {h0}");
  in_editor([&](common::TBlForm& bl) {
    ASSERT_TRUE(click_row(bl, "h0"));
    retype(bl.Edit3, "h");
    seam::MouseClick(bl.SpeedButton4, 5, 5);  // 修改
  });
  ASSERT_NE(find_bl_index(w->bl_tab, "h"), -1);

  EXPECT_EQ(w->fun_graph_tab[0].y_var[0], "h");
  EXPECT_EQ(curves_shown(1)[0], std::make_pair(AnsiString("t"), AnsiString("h")));
  EXPECT_EQ(w->zhu_shi_tab[0].text, "h0 = {h}, {h}");
}

// A note or an auxiliary point's text may name a ball or an auxiliary point
// in full, "{运动对象,name,x}", with either comma: the object named anew in
// its 属性 dialog, the reference follows it and the value stays shown.
TEST_F(RenamedVariablesTest, AReferenceInBracesFollowsTheObjectItNames) {
  {
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    place_ball(600, 400);
  }
  const AnsiString ball = w->s_obj_tab[0].name;
  {
    seam::ModalDriver d([&](TForm& form) {
      auto& g = dynamic_cast<TF_gdd&>(form);
      retype(g.Edit5, ("{运动对象," + ball + ",x}").c_str());
      seam::MouseClick(g.BitBtn1, 5, 5);
    });
    tool(51);
    click(300, 150);
    ASSERT_EQ(d.Count(), 1);
  }
  const AnsiString point = w->gu_ding_dian_tab[0].name;
  const AnsiString text = "{运动对象," + ball + ",x} {运动对象，" + ball + "，y} {辅助点," + point + ",x} {运动对象," +
                          ball + "} {运动对象,其它,x}";
  place_note(text.c_str());
  ASSERT_EQ(w->zhu_shi_tab[0].text, text);

  auto rename = [&](int x, int y, int kind, const char* name) {
    click(x, y);
    ASSERT_EQ(w->sel_kind, kind);
    seam::ModalDriver d([&](TForm& form) {
      if (auto* g = dynamic_cast<TF_gdd*>(&form)) {
        retype(g->Edit1, name);
        seam::MouseClick(g->BitBtn1, 5, 5);
        return;
      }
      auto& o = dynamic_cast<PropertyDialog&>(form);
      retype(o.NameEdit, name);
      press_ok(o);
    });
    seam::ChooseMenuItem(f->N69);  // 属性
    ASSERT_EQ(d.Count(), 1);
  };
  rename(600, 400, 1, "小球");
  rename(300, 150, 51, "P");
  ASSERT_EQ(w->s_obj_tab[0].name, "小球");
  ASSERT_EQ(w->gu_ding_dian_tab[0].name, "P");

  EXPECT_EQ(w->zhu_shi_tab[0].text,
            "{运动对象,小球,x} {运动对象，小球，y} {辅助点,P,x} {运动对象," + ball + "} {运动对象,其它,x}");
  EXPECT_EQ(w->gu_ding_dian_tab[0].dyn_text, "{运动对象,小球,x}");
  // The note shows the values, not the references as typed.
  const std::string shown = w->ports.variables->str_bl_to_str(w->zhu_shi_tab[0].text).str();
  EXPECT_EQ(shown.find("{运动对象,小球"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("{辅助点"), std::string::npos) << shown;
  EXPECT_NE(shown.find(" {运动对象," + ball.str() + "} {运动对象,其它,x}"), std::string::npos) << shown;
}

}  // namespace
}  // namespace mechsim
