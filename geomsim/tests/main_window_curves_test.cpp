// The main window's curve commands (标准曲线, 其他曲线, and their 作图 and
// context-menu items) and the canvas's context menu: what a right click
// opens, what it offers for the selection, and when it opens nothing; the
// page tabs under the canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"

namespace geomsim {
namespace {

// Answers the two curve dialogs and records what they were opened with.
struct CurveAnswers : DialogsPort {
  bool accept = true;
  AnsiString formula = "x*x";
  std::vector<FormulaRequest> formulas;
  std::vector<OtherCurveRequest> others;
  void formula_editor(World&, FormulaRequest& q) override {
    formulas.push_back(q);
    q.accepted = accept;
    q.text = formula;
    q.samples = 150;
    q.line_type = 1;
  }
  void other_curve(World&, OtherCurveRequest& q) override {
    others.push_back(q);
    q.accepted = accept;
    q.kind = OTHER_POLAR;
    q.a = "2*Φ";
  }
};

class MainWindowCurvesTest : public MainWindowFixture {
protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    f->world->ports.dialogs = &answers;
  }
  void TearDown() override {
    f->world->ports.dialogs = f->dialog_forms.get();
    MainWindowFixture::TearDown();
  }
  TMenuItem* main_item(const char* name) {
    TMenuItem* it = menu_item(f->MainMenu1->Items, name);
    EXPECT_NE(it, nullptr) << name;
    return it;
  }
  TMenuItem* popup_item(const char* name) {
    TMenuItem* it = menu_item(f->PopupMenu1->Items, name);
    EXPECT_NE(it, nullptr) << name;
    return it;
  }
  void click(int x, int y, TMouseButton b = mbLeft) {
    seam::MousePress(f->Image1, x, y, b);
    seam::MouseRelease(f->Image1, x, y, b);
  }
  CurveAnswers answers;
};

TEST_F(MainWindowCurvesTest, EveryCurveEntryMakesOneUndoableCurve) {
  struct Case {
    const char* entry;
    int type_code;
  } cases[] = {{"SpeedButton18", TYPE_STANDARD_CURVE}, {"N93", TYPE_STANDARD_CURVE}, {"N197", TYPE_STANDARD_CURVE},
               {"SpeedButton19", TYPE_OTHER_CURVE},    {"N94", TYPE_OTHER_CURVE},    {"N198", TYPE_OTHER_CURVE}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.entry);
    ASSERT_FALSE(f->SpeedButton4->Enabled) << "each case starts from the page the window showed";
    choose_tool(TOOL_SEGMENT);
    const std::size_t before = f->world->object_list.size();
    const std::string entry = k.entry;
    if (entry == "SpeedButton18") f->SpeedButton18->Click();
    else if (entry == "SpeedButton19") f->SpeedButton19->Click();
    else if (entry == "N93" || entry == "N94") main_item(k.entry)->Click();
    else popup_item(k.entry)->Click();
    // The select tool is back, and the curve and its label are on the page.
    EXPECT_EQ(f->editing.current_tool, TOOL_SELECT);
    EXPECT_TRUE(f->ToolButtons[TOOL_SELECT]->Down);
    ASSERT_EQ(f->world->object_list.size(), before + 2);
    Base_Transfer* curve = f->world->object_list[before];
    EXPECT_EQ(curve->type_code, k.type_code);
    EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{curve}));
    EXPECT_TRUE(f->world->document_modified);
    EXPECT_TRUE(f->SpeedButton4->Enabled);  // undo
    f->SpeedButton4->Click();
    EXPECT_EQ(f->world->object_list.size(), before);
    // Undo puts a fresh world in place, with the window's own dialogs.
    f->world->ports.dialogs = &answers;
  }
  // The function graph spans the canvas as it was shown, x 20 to width − 10.
  f->SpeedButton18->Click();
  auto* g = dynamic_cast<Standard_Curve*>(f->world->object_list[f->world->object_list.size() - 2]);
  ASSERT_NE(g, nullptr);
  EXPECT_DOUBLE_EQ(g->begin_x, (20 - f->world->origin_x) / f->world->scale_x);
  EXPECT_DOUBLE_EQ(g->end_x, (f->Image1->Width - 10 - f->world->origin_x) / f->world->scale_x);
  EXPECT_EQ(g->draw_dot_num, 150);
  // The editor opened for a new curve; the other-curve dialog fresh.
  ASSERT_FALSE(answers.formulas.empty());
  EXPECT_EQ(answers.formulas.back().kind, FormulaRequest::NEW_CURVE);
  ASSERT_FALSE(answers.others.empty());
  EXPECT_EQ(answers.others.back().kind, OTHER_CIRCLE);
  EXPECT_EQ(answers.others.back().samples, 200);
  EXPECT_EQ(answers.others.back().begin_rad, AnsiString("0"));
}

TEST_F(MainWindowCurvesTest, CancelledCurveDialogsLeaveThePageAndUndoAlone) {
  answers.accept = false;
  ASSERT_FALSE(f->SpeedButton4->Enabled);
  const std::size_t before = f->world->object_list.size();
  f->SpeedButton18->Click();
  f->SpeedButton19->Click();
  answers.accept = true;
  answers.formula = "";
  f->SpeedButton18->Click();
  EXPECT_EQ(answers.formulas.size() + answers.others.size(), 3u);
  EXPECT_EQ(f->world->object_list.size(), before);
  EXPECT_FALSE(f->world->document_modified);
  EXPECT_FALSE(f->SpeedButton4->Enabled);
}

TEST_F(MainWindowCurvesTest, ARightClickOpensTheMenuForTheSelection) {
  TPopupMenu* m = f->PopupMenu1;
  ASSERT_NE(m, nullptr);
  // Nothing selected: the selection's items off, only the curve commands
  // among the constructions.
  click(300, 200, mbRight);
  EXPECT_EQ(m->PopupCount(), 1);
  const TPoint at = f->Image1->ClientToScreen(TPoint(300, 200));
  EXPECT_EQ(m->LastPopupPoint().x, at.x);
  EXPECT_EQ(m->LastPopupPoint().y, at.y);
  for (const char* name : {"N58", "N59", "N110", "N112", "N113"}) EXPECT_FALSE(popup_item(name)->Enabled) << name;
  EXPECT_TRUE(popup_item("N60")->Enabled);
  EXPECT_TRUE(popup_item("N70")->Enabled);
  for (const char* name : {"N65", "N61", "N188", "N189", "N199", "N202"})
    EXPECT_FALSE(popup_item(name)->Visible) << name;
  EXPECT_TRUE(popup_item("N197")->Visible);
  EXPECT_TRUE(popup_item("N198")->Visible);

  // Two points selected: the two-point constructions show, properties
  // stays off (more than one), the rest of the selection's items are on.
  choose_tool(TOOL_POINT);
  click(100, 100);
  click(200, 100);
  choose_tool(TOOL_SELECT);
  click(300, 300);  // empty canvas
  click(100, 100);
  seam::MousePress(f->Image1, 200, 100, mbLeft, ssShift);
  seam::MouseRelease(f->Image1, 200, 100, mbLeft, ssShift);
  ASSERT_EQ(f->world->selected_list.size(), 2u);
  click(150, 250, mbRight);
  EXPECT_EQ(m->PopupCount(), 2);
  EXPECT_FALSE(popup_item("N58")->Enabled);
  for (const char* name : {"N59", "N110", "N112", "N113"}) EXPECT_TRUE(popup_item(name)->Enabled) << name;
  for (const char* name : {"N65", "N61", "N62", "N63", "N188"}) EXPECT_TRUE(popup_item(name)->Visible) << name;
  for (const char* name : {"N189", "N192", "N199"}) EXPECT_FALSE(popup_item(name)->Visible) << name;
  // Its 线段 builds on the selection as the main menu's does.
  const std::size_t before = f->world->object_list.size();
  popup_item("N61")->Click();
  ASSERT_EQ(f->world->object_list.size(), before + 1);
  EXPECT_EQ(f->world->object_list.back()->type_code, TYPE_SEGMENT);
}

TEST_F(MainWindowCurvesTest, ARightPressThatTakesBackASegmentOpensNoMenu) {
  choose_tool(TOOL_SEGMENT);
  const std::size_t before = f->world->object_list.size();
  click(100, 100);  // the segment's first point, pending
  ASSERT_EQ(f->world->object_list.size(), before + 1);
  click(150, 150, mbRight);
  EXPECT_EQ(f->world->object_list.size(), before);
  EXPECT_EQ(f->PopupMenu1->PopupCount(), 0);
  // With nothing pending the next right click opens it.
  click(150, 150, mbRight);
  EXPECT_EQ(f->PopupMenu1->PopupCount(), 1);
}

TEST_F(MainWindowCurvesTest, BindingAndReleasingAPointFromBothMenus) {
  choose_tool(TOOL_SEGMENT);
  click(100, 100);
  click(300, 100);
  choose_tool(TOOL_POINT);
  click(200, 300);
  choose_tool(TOOL_SELECT);
  World& w = *f->world;
  auto* p = dynamic_cast<Dot*>(w.object_list.back());
  ASSERT_NE(p, nullptr);
  Base_Transfer* segment = nullptr;
  for (Base_Transfer* o : w.object_list)
    if (o->type_code == TYPE_SEGMENT) segment = o;
  ASSERT_NE(segment, nullptr);
  reopen(p, segment);
  // A free point and the segment: 束缚 offered in both menus, 脱离 not.
  select_by_presses(f, {p, segment});
  f->N16->Click();
  EXPECT_TRUE(f->N173->Enabled);
  EXPECT_FALSE(f->N174->Enabled);
  popup_item("N60")->Click();  // the context menu's 作图 opened
  EXPECT_TRUE(popup_item("N180")->Visible);
  EXPECT_FALSE(popup_item("N181")->Visible);
  seam::ChooseMenuItem(f->N173);
  EXPECT_EQ(p->type, DOT_ON_OBJECT);
  // It now lies on the segment, at the height of its ends.
  ASSERT_FALSE(segment->parents.empty());
  EXPECT_NEAR(p->values[1], segment->parents[0]->values[1], 1e-9);
  EXPECT_TRUE(f->SpeedButton4->Enabled);
  // The bound point alone: 脱离 offered; the context menu's frees it.
  select_by_presses(f, {p});
  f->N16->Click();
  EXPECT_TRUE(f->N174->Enabled);
  EXPECT_FALSE(f->N173->Enabled);
  popup_item("N60")->Click();  // the context menu's 作图 opened
  ASSERT_TRUE(popup_item("N181")->Visible);
  seam::ChooseMenuItem(popup_item("N181"));
  EXPECT_EQ(p->type, DOT_FREE);
}

// 束缚 on a point made before the segment is refused with a message: the
// point stays free and the saved page unchanged.
TEST_F(MainWindowCurvesTest, BindingAPointMadeBeforeTheSegmentIsRefusedAndChangesNothing) {
  seam::MouseClick(f->ToolButtons[TOOL_POINT], 5, 5);
  click(200, 300);
  auto* p = dynamic_cast<Dot*>(f->world->object_list.back());
  ASSERT_NE(p, nullptr);
  seam::MouseClick(f->ToolButtons[TOOL_SEGMENT], 5, 5);
  click(100, 100);
  click(300, 100);
  Base_Transfer* segment = nullptr;
  for (Base_Transfer* o : f->world->object_list)
    if (o->type_code == TYPE_SEGMENT) segment = o;
  ASSERT_NE(segment, nullptr);
  save_unchanged();
  select_by_presses(f, {p, segment});
  f->N16->Click();
  ASSERT_TRUE(f->N173->Enabled);
  seam::MessageBoxResponder boxes;
  seam::ChooseMenuItem(f->N173);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("选择的点在选择的线之前创建，不能进行束缚操作！"));
  EXPECT_EQ(p->type, DOT_FREE);
  EXPECT_TRUE(p->parents.empty());
  EXPECT_FALSE(f->world->document_modified);
}

}  // namespace
}  // namespace geomsim
