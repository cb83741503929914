// The properties command: which objects it edits, what the curve dialogs
// write back, and when it recomputes, repaints and takes a snapshot.
#include <gtest/gtest.h>

#include "geomsim/commands/properties.h"
#include "geomsim/objects/fill_area.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/objects_fixture.h"
#include "geomsim/tests/window_recorder.h"

namespace geomsim {
namespace {

using testing::Page;
using testing::WindowRecorder;

// Dialogs that answer as a user would: OK with the given fields.
struct Answers : PropertyDialogs {
  int opened = 0;
  OtherCurveRequest other;
  FormulaEditorRequest formula;
  // The request as the command filled it in, copied before the answer overwrites it, so a test can
  // check what the dialog was offered.
  OtherCurveRequest seen_other;
  void other_curve(OtherCurveRequest& q) override {
    ++opened;
    seen_other = q;
    // Replaces the whole request, not single fields: what a test leaves unset in `other` reaches
    // the command as the request's default, not as the curve's old value.
    q = other;
  }
  void formula_editor(FormulaEditorRequest& q) override {
    ++opened;
    q = formula;
  }
  bool object_properties() override {
    ++opened;
    return false;
  }
};

// Member order matters: `window` is built from `p.w`, so `p` must come first. The world's port
// points at `dialogs` inside this object.
struct PropertyPage {
  Page p;
  WindowRecorder window{*p.w};
  Answers dialogs;
  PropertyPage() { p.w->ports.property_dialogs = &dialogs; }
  World& w() { return *p.w; }
  void select(Base_Transfer* o) {
    w().selected_list = {o};
    o->selected = true;
  }
};

// One page serves all three steps, so the counters add up: the zero snapshots hold for the whole
// test, and the one opened dialog belongs to the last step alone.
TEST(GeomsimProperties, OnlyASingleSelectionOpensAndVariablesOnlyRefresh) {
  PropertyPage t;
  World& w = t.w();
  Dot* a = t.p.point("点A", 0, 0);
  Dot* b = t.p.point("点B", 1, 0);
  w.selected_list = {a, b};
  EXPECT_EQ(edit_properties(w), PropertiesOutcome::nothing);
  EXPECT_EQ(t.window.redraws, 0);
  EXPECT_EQ(t.window.recalcs, 0);
  EXPECT_EQ(t.dialogs.opened, 0);

  Var* v = t.p.add(new Var(w, "v", VAR_CALCULATED), "v");
  t.select(v);
  EXPECT_EQ(edit_properties(w), PropertiesOutcome::unchanged);
  // The variable is recomputed and repainted although the outcome is `unchanged` and no dialog
  // opens.
  EXPECT_EQ(t.window.recalcs, 1);
  EXPECT_EQ(t.window.redraws, 1);
  EXPECT_EQ(t.window.snapshots, 0);
  EXPECT_EQ(t.dialogs.opened, 0);

  // A point: the general dialog, which writes by itself; no snapshot here.
  t.select(a);
  EXPECT_EQ(edit_properties(w), PropertiesOutcome::unchanged);
  EXPECT_EQ(t.dialogs.opened, 1);
  EXPECT_EQ(w.selected_list, BASE_Transfer_LIST{a});
  EXPECT_EQ(t.window.snapshots, 0);
}

TEST(GeomsimProperties, TheEquationDialogWritesTheTextOfTheChosenKind) {
  // `text` is the formula the command must build from the typed strings. Kind 1 puts each centre
  // coordinate in parentheses, so b = "-2" gives y-(-2) and the sign survives. Kind 4 joins the x
  // and y strings with a colon, and kind 5 uses `a` alone.
  struct Case {
    int kind;
    const char *a, *b, *r, *x, *y;
    const char* text;
  } cases[] = {
      {1, "1", "-2", "3", "", "", "cub(x-(1);2)+cub(y-(-2);2)=cub(3;2)"},
      {3, "2", "3", "", "", "", "cub(x;2)/cub(2;2)-cub(y;2)/cub(3;2)=1"},
      {4, "", "", "", "cos(Φ)", "sin(Φ)", "lak(2;x=cos(Φ):y=sin(Φ))"},
      {5, "2*Φ", "", "", "", "", "r =2*Φ"},
  };
  for (const Case& c : cases) {
    // A fresh page for each case keeps the snapshot count at 1.
    PropertyPage t;
    World& w = t.w();
    auto* curve = t.p.add(new Other_Curve(w, OTHER_ELLIPSE, "", "", 100, 0, 6.28, 1, 1), "其他函数1");
    // 5 and 4 match no answer in the table, so finding "5" in `seen_other` shows that the dialog
    // was offered the curve's own value.
    curve->a = "5";
    curve->b = "4";
    OtherCurveRequest& q = t.dialogs.other;
    q.kind = c.kind;
    q.a = c.a;
    q.b = c.b;
    q.r = c.r;
    q.str_x = c.x;
    q.str_y = c.y;
    q.begin_rad = "0";
    q.end_rad = "6.28";
    q.samples = 200;
    q.line_type = 1;
    q.accepted = true;
    t.select(curve);
    EXPECT_EQ(edit_properties(w), PropertiesOutcome::changed) << c.text;
    EXPECT_EQ(t.dialogs.seen_other.kind, OTHER_ELLIPSE);
    EXPECT_EQ(t.dialogs.seen_other.a, AnsiString("5"));
    EXPECT_EQ(curve->text, AnsiString(c.text));
    EXPECT_EQ(curve->type, c.kind) << "the chosen kind is stored";
    EXPECT_EQ(curve->draw_dot_num, 200);
    EXPECT_EQ(curve->need_cal, 0);
    EXPECT_EQ(t.window.snapshots, 1);
  }
}

TEST(GeomsimProperties, ACancelledDialogLeavesTheCurveAndTakesNoSnapshot) {
  PropertyPage t;
  World& w = t.w();
  auto* curve = t.p.add(new Other_Curve(w, OTHER_CIRCLE, "", "", 100, 0, 6.28, 1, 1), "其他函数1");
  curve->text = "old";
  t.dialogs.other.accepted = false;
  t.select(curve);
  EXPECT_EQ(edit_properties(w), PropertiesOutcome::unchanged);
  EXPECT_EQ(curve->text, AnsiString("old"));
  EXPECT_EQ(t.window.snapshots, 0);
  // Cancelling still repaints once; only the snapshot is left out.
  EXPECT_EQ(t.window.redraws, 1);
}

TEST(GeomsimProperties, AFunctionCurveTakesTheVariablesOfItsNewTextButNotX) {
  PropertyPage t;
  World& w = t.w();
  // The variable is on the page before the edit, so the name "a" in the new text has an object to
  // become the parent.
  Var* a = t.p.add(new Var(w, "a", VAR_CALCULATED), "a");
  a->values = {2};
  auto* curve = t.p.add(new Standard_Curve(w, 0, "x", 50, -5, 5, 1, 1), "标准函数1");
  t.dialogs.formula.text = "a*x";
  t.dialogs.formula.samples = 80;
  t.dialogs.formula.line_type = 0;
  t.dialogs.formula.accepted = true;
  // The editor reports x along with a, yet the parents checked below hold only a.
  t.dialogs.formula.variables = {"a", "x"};
  t.select(curve);
  EXPECT_EQ(edit_properties(w), PropertiesOutcome::changed);
  EXPECT_EQ(curve->text, AnsiString("a*x"));
  EXPECT_EQ(curve->parents, BASE_Transfer_LIST{a});
  EXPECT_EQ(curve->draw_dot_num, 80);
  EXPECT_EQ(curve->line_type, 0);
}

TEST(GeomsimProperties, TheMemoOfATransformedConicNamesItsParents) {
  // Code 8 puts both names into the sentence; code 10 gives a fixed sentence that uses neither.
  EXPECT_EQ(derived_curve_memo(8, "c", "O"), AnsiString("是c关于中心点O旋转生成的二次曲线"));
  EXPECT_EQ(derived_curve_memo(10, "c", "O"), AnsiString("是一条平移二次曲线"));
}

}  // namespace
}  // namespace geomsim
