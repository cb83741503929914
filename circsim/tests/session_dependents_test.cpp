// What hangs on a part follows it when the user changes the part from the
// main window: a curve that plots the part's variables, a note that shows
// their values; and where a part is let go: never under the parts box.
#include <gtest/gtest.h>

#include <string>

#include "circsim/dialogs/curve_dialog.h"
#include "circsim/dialogs/simple_part_dialogs.h"
#include "circsim/mainwindow/box_forms.h"
#include "circsim/mainwindow/parts_box.h"
#include "circsim/tests/session_fixture.h"
#include "circsim/variables/part_variables.h"
#include "common/dialogs/bl_form.h"

namespace circsim::testing {
namespace {

class Dependents : public Session {
protected:
  // Draws out a curve there (its picture's top left) plotting 电阻1.i and
  // 电阻1.u against t, chosen in its 属性 dialog.
  void plot_resistor_at(int x, int y) {
    f->SpeedButton_curve->Click();
    click(x, y);
    click(x, y + 50);
    ASSERT_EQ(w().editor.sel_type, TOOL_CURVE);
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TForm_fungraph&>(form);
      d.XBox[0]->ItemIndex = find_variable(w(), "t") + 1;
      d.YBox[0]->ItemIndex = find_variable(w(), "电阻1.i") + 1;
      d.XBox[1]->ItemIndex = find_variable(w(), "t") + 1;
      d.YBox[1]->ItemIndex = find_variable(w(), "电阻1.u") + 1;
      d.BitBtn2->Click();
    });
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
  }
  // Places a note there showing 电阻1's current and voltage, and beside them
  // a 电阻10's current.
  void write_note_at(int x, int y) {
    seam::ModalDriver dialog([](TForm& form) {
      auto& d = dynamic_cast<TForm6&>(form);
      d.Memo1->Lines->Clear();
      d.Memo1->Lines->Add("I = {电阻1.i} A, U = {电阻1.u} V");
      d.Memo1->Lines->Add("{电阻1.i}{电阻10.i}");
      d.BitBtn2->Click();
    });
    f->SpeedButton_note->Click();
    click(x, y);
    ASSERT_EQ(dialog.Count(), 1);
  }
};

// A resistor renamed in its 属性 dialog keeps its curve and its note: the
// curve plots the renamed variable and its dialog shows it chosen, the note
// shows its value, and a new resistor that takes up the old name is neither
// plotted nor shown in its stead.
TEST_F(Dependents, ACurveAndANoteFollowTheirPartRenamedInTheDialog) {
  place("电阻", "普通电阻", 200, 500);
  plot_resistor_at(500, 300);
  const FUN_GRAPH& g = w().fun_graph_tab[0];
  ASSERT_EQ(g.y_name[0].str(), "电阻1.i");
  write_note_at(800, 100);
  const ZHU_SHI_S& note = w().zhu_shi_s_tab[0];
  ASSERT_EQ(note.lines->Count(), 2);

  click(200, 500);
  ASSERT_EQ(w().editor.sel_type, T_RESISTOR);
  {
    seam::ModalDriver dialog([](TForm& form) {
      auto& d = dynamic_cast<TForm2&>(form);
      d.Edit2->SetText("R9");
      d.BitBtn1->Click();
    });
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
  }
  ASSERT_EQ(w().fact_two_obj_tab[0].name.str(), "R9");
  EXPECT_EQ(g.x_name[0].str(), "t");
  EXPECT_EQ(g.y_name[0].str(), "R9.i");
  EXPECT_EQ(g.y_name[1].str(), "R9.u");
  EXPECT_EQ(note.lines->Strings(0).str(), "I = {R9.i} A, U = {R9.u} V");
  EXPECT_EQ(note.lines->Strings(1).str(), "{R9.i}{电阻10.i}");

  place("电阻", "普通电阻", 200, 650);
  ASSERT_EQ(w().fact_two_obj_tab[1].name.str(), "电阻1");
  EXPECT_EQ(g.y_name[0].str(), "R9.i");
  click(500, 300);
  ASSERT_EQ(w().editor.sel_type, TOOL_CURVE);
  std::string shown;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm_fungraph&>(form);
    shown = d.YBox[0]->GetText().str();
    d.BitBtn3->Click();
  });
  f->SpeedButton_props->Click();
  EXPECT_EQ(shown, "R9.i");
}

// A resistor's variable renamed in the 变量编辑器 keeps the curve that plots
// it and the note that shows it; the variable beside it, untouched, stays as
// it was, and so does a note or curve after a change that keeps the name.
TEST_F(Dependents, ACurveAndANoteFollowAVariableRenamedInTheVariableEditor) {
  place("电阻", "普通电阻", 200, 500);
  plot_resistor_at(500, 300);
  write_note_at(800, 100);
  const FUN_GRAPH& g = w().fun_graph_tab[0];
  const ZHU_SHI_S& note = w().zhu_shi_s_tab[0];
  const int current = find_variable(w(), "电阻1.i");
  ASSERT_GT(current, 0);
  seam::ModalDriver editor([&](TForm& form) {
    auto& e = dynamic_cast<common::TBlForm&>(form);
    const int h = e.StringGrid1->DefaultRowHeight;
    seam::MouseClick(e.StringGrid1, 20, (current + 1) * h + h / 2);
    ASSERT_EQ(AnsiString(e.Edit1->Text).str(), "电阻1.i");
    e.Edit1->Text = "I1";
    e.SpeedButton4->Click();  // 修改
    e.Edit2->Text = "3";
    e.SpeedButton4->Click();  // the same name, another initial value
    e.SpeedButton3->Click();  // 关闭
  });
  choose({"程序(&Y)", "变量编辑器"});
  ASSERT_EQ(editor.Count(), 1);
  ASSERT_EQ(find_variable(w(), "I1"), current);
  EXPECT_EQ(g.y_name[0].str(), "I1");
  EXPECT_EQ(g.y_name[1].str(), "电阻1.u");
  EXPECT_EQ(note.lines->Strings(0).str(), "I = {I1} A, U = {电阻1.u} V");
  EXPECT_EQ(note.lines->Strings(1).str(), "{I1}{电阻10.i}");
}

// A part dragged over the docked parts box lands left of it, where it can
// be seen and picked up again; left of the box, or with the box closed, it
// lands where it was let go.
TEST_F(Dependents, APartLetGoOverThePartsBoxLandsLeftOfIt) {
  place("电阻", "普通电阻", 400, 300);
  const FACT_TWO_OBJ& r = w().fact_two_obj_tab[0];
  const TPoint box = f->Image1->ScreenToClient(TPoint{f->Form8->Left, f->Form8->Top});
  ASSERT_TRUE(f->Form8->Visible);
  ASSERT_GT(box.x, 500);
  ASSERT_LT(box.x, f->Image1->Width);
  const int y = box.y + 100;
  static const struct {
    int over;  // the release's distance right of the box's left edge
    bool box_shown;
    int lands;  // the part's distance right of the box's left edge
  } cases[] = {{-50, true, -50}, {30, true, -10}, {1, true, -10}, {30, false, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.over);
    if (f->Form8->Visible != c.box_shown) choose({"视图(&V)", "器件箱"});
    ASSERT_EQ(f->Form8->Visible, c.box_shown);
    drag(r.x, r.y, box.x + c.over, y);
    EXPECT_EQ(r.x, box.x + c.lands);
    EXPECT_EQ(r.y, y);
    drag(r.x, r.y, 400, 300);
    ASSERT_EQ(r.x, 400);
  }
}

}  // namespace
}  // namespace circsim::testing
