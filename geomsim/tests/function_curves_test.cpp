// 标准曲线 and 其他曲线: what the accepted dialogs make (the curve's kind,
// text, keys, range, sampling, style, parents and name, its formula label),
// the dialog's fresh preset, and the inputs that make nothing.
#include <gtest/gtest.h>

#include <memory>

#include <cmath>

#include "geomsim/commands/function_curves.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/objects_fixture.h"

namespace geomsim {
namespace {

using testing::Page;

// A page 810 × 600 pixels, origin at its centre, 50 px per unit, with the
// variables a = 2 and t = 0.5 and a point to prove the selection is replaced.
struct CurvePage {
  // The objects a, t and d are added in this order. The counter-name test takes object_list[3] as
  // the first curve, so another object added here would shift that place.
  Page p;
  Var* a;
  Var* t;
  Dot* d;
  CurvePage() {
    World& w = *p.w;
    // With this origin and scale a screen x maps to (x - 405) / 50, so 20 gives -7.7 and 800 gives
    // 7.9, the ends the graph test expects.
    w.origin_x = 405;
    w.origin_y = 300;
    w.scale_x = w.scale_y = 50;
    a = p.add(new Var(w, "a", VAR_CALCULATED), "a");
    a->values = {2};
    t = p.add(new Var(w, "t", VAR_CALCULATED), "t");
    t->values = {0.5};
    d = p.point("A", 1, 1);
    testing::select(w, {d});
  }
  World& w() { return *p.w; }
};

// Builds a request as an accepted dialog would leave it; tests then change single fields to reach
// other cases. The names are the candidates for the curve's parents and may include x or repeats.
FormulaRequest formula(const char* text, std::vector<AnsiString> names = {}) {
  FormulaRequest q;
  q.kind = FormulaRequest::NEW_CURVE;
  q.text = text;
  q.samples = 101;
  q.line_type = 1;
  q.accepted = true;
  q.variables = std::move(names);
  return q;
}

TEST(FunctionCurves, AFunctionGraphOverTheVisibleRangeWithItsLabel) {
  CurvePage c;
  World& w = c.w();
  w.current_colour = TColor(0x0000FF);
  w.current_line_style = 5;
  const std::size_t before = w.object_list.size();
  // The names hold x, X and a second a on purpose: the first two must be dropped and the repeat
  // merged, which leaves a and t as parents.
  auto* g = dynamic_cast<Standard_Curve*>(add_function_curve(w, formula("a*x+t", {"a", "x", "t", "X", "a"}), 810, 600));
  ASSERT_NE(g, nullptr);
  // Two objects are added per graph: the curve at index before, then its label at the end of the
  // list.
  ASSERT_EQ(w.object_list.size(), before + 2);
  EXPECT_EQ(w.object_list[before], g);
  EXPECT_EQ(g->type, CURVE_FUNCTION);
  EXPECT_EQ(g->text, AnsiString("a*x+t"));
  EXPECT_DOUBLE_EQ(g->begin_x, -7.7);  // screen x 20
  EXPECT_DOUBLE_EQ(g->end_x, 7.9);     // screen x 800
  EXPECT_EQ(g->draw_dot_num, 101);
  EXPECT_EQ(g->line_type, 1);
  EXPECT_EQ(g->draw_style, 5);
  EXPECT_EQ(g->need_cal, 0);
  EXPECT_EQ(g->color, TColor(0x0000FF));
  EXPECT_EQ(g->name, AnsiString("标准函数1"));
  // x never becomes a parent; each variable once, in the order named.
  EXPECT_EQ(g->parents, (BASE_Transfer_LIST{c.a, c.t}));
  // The samples follow the variables: y = 2x + 0.5 at both ends.
  ASSERT_GE(g->values.size(), 4u);
  // The values lie in x, y pairs, so the first two are the left end and the last one is the y of
  // the right end. With a = 2 and t = 0.5 these y values are -14.9 and 16.3.
  EXPECT_NEAR(g->values[0], -7.7, 1e-9);
  EXPECT_NEAR(g->values[1], 2 * -7.7 + 0.5, 1e-9);
  EXPECT_NEAR(g->values[g->values.size() - 1], 2 * 7.9 + 0.5, 1e-9);
  // The new curve alone is selected; its label is not.
  EXPECT_EQ(w.selected_list, (BASE_Transfer_LIST{g}));
  EXPECT_FALSE(c.d->selected);
  auto* label = dynamic_cast<Labels*>(w.object_list.back());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->type, LABEL_FUNCTION_FORMULA);
  EXPECT_EQ(label->text, AnsiString("a*x+t"));
  EXPECT_EQ(label->parents, (BASE_Transfer_LIST{g}));
  EXPECT_EQ(label->name, AnsiString("标签1"));
  EXPECT_FALSE(label->selected);
}

TEST(FunctionCurves, LineStyleZeroDrawsThinAndJoiningFollowsTheEditor) {
  CurvePage c;
  c.w().current_line_style = 0;
  FormulaRequest q = formula("x*x");
  q.line_type = 0;
  auto* g = dynamic_cast<Standard_Curve*>(add_function_curve(c.w(), q, 810, 600));
  ASSERT_NE(g, nullptr);
  // Style 0 is stored as 1, whereas the 5 in the test above is kept as it is.
  EXPECT_EQ(g->draw_style, 1);
  EXPECT_EQ(g->line_type, 0);
  EXPECT_TRUE(g->parents.empty());
}

TEST(FunctionCurves, CancelledOrEmptyFormulasMakeNothing) {
  CurvePage c;
  World& w = c.w();
  const std::size_t before = w.object_list.size();
  FormulaRequest cancelled = formula("x*x");
  cancelled.accepted = false;
  EXPECT_EQ(add_function_curve(w, cancelled, 810, 600), nullptr);
  EXPECT_EQ(add_function_curve(w, formula(""), 810, 600), nullptr);
  EXPECT_EQ(w.object_list.size(), before);
  // A refused request must not use up a number either, or the next curve and label would skip one.
  EXPECT_EQ(w.name_counters.function_curve_counter, 0);
  EXPECT_EQ(w.name_counters.label_counter, 0);
  EXPECT_EQ(w.selected_list, (BASE_Transfer_LIST{c.d}));
}

TEST(FunctionCurves, CounterNamesGrowAndSkipNamesInUse) {
  CurvePage c;
  World& w = c.w();
  // A user renamed an object to what the next counter would give.
  c.d->name = "标准函数2";
  Base_Transfer* first = add_function_curve(w, formula("x"), 810, 600);
  Base_Transfer* second = add_function_curve(w, formula("x"), 810, 600);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->name, AnsiString("标准函数1"));
  // The counter's next number is 2, but the point already bears that name, so the curve moves on
  // to 3.
  EXPECT_EQ(second->name, AnsiString("标准函数3"));
  // A deleted curve's number is not given again: the counter only grows.
  std::unique_ptr<Base_Transfer> deleted(w.object_list[3]);  // off the page, freed at the end
  // Index 3 is the first curve, after a, t and d. Its label still lists it as a parent, so the
  // object is kept alive in `deleted` while the next curve is added.
  w.object_list.erase(w.object_list.begin() + 3);
  Base_Transfer* third = add_function_curve(w, formula("x"), 810, 600);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->name, AnsiString("标准函数4"));
  // Labels have a counter of their own: the curves were numbered 1, 3 and 4, but no label name was
  // taken, so the labels run 1, 2, 3.
  EXPECT_EQ(w.object_list.back()->name, AnsiString("标签3"));
}

// The range ends are text, as typed in the dialog, and are turned into numbers only when the curve
// is made. The caller still has to fill in the fields its kind needs.
OtherCurveRequest accepted_other(int kind) {
  OtherCurveRequest q;
  q.kind = kind;
  q.begin_rad = "0";
  q.end_rad = "6.28";
  q.samples = 300;
  q.line_type = 1;
  q.accepted = true;
  return q;
}

TEST(FunctionCurves, EachOtherKindKeepsItsFieldsAndEquation) {
  // The expected equation is built from the field texts, not from their values: the hyperbola
  // keeps the letter a although that variable is 2. The circle puts brackets round its centre, so
  // -2 becomes y-(-2). Fields a kind does not use are empty strings.
  struct Case {
    int kind;
    const char *a, *b, *r, *x, *y;
    const char* equation;
  } cases[] = {
      {OTHER_CIRCLE, "1", "-2", "3", "", "", "cub(x-(1);2)+cub(y-(-2);2)=cub(3;2)"},
      {OTHER_ELLIPSE, "3", "2", "", "", "", "cub(x;2)/cub(3;2)+cub(y;2)/cub(2;2)=1"},
      {OTHER_HYPERBOLA, "1", "a", "", "", "", "cub(x;2)/cub(1;2)-cub(y;2)/cub(a;2)=1"},
      {OTHER_PARAMETRIC, "", "", "", "cos(p)", "sin(p)", "lak(2;x=cos(p):y=sin(p))"},
      {OTHER_POLAR, "2*Φ", "", "", "", "", "r =2*Φ"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.equation);
    // A new page for each row restarts the counters, which is why every curve below is named with
    // number 1.
    CurvePage c;
    World& w = c.w();
    w.current_line_style = 6;
    w.current_colour = TColor(0x00AA00);
    OtherCurveRequest q = accepted_other(k.kind);
    q.a = k.a;
    q.b = k.b;
    q.r = k.r;
    q.str_x = k.x;
    q.str_y = k.y;
    // Only the hyperbola row refers to a variable, so it alone should end up with a parent.
    if (k.kind == OTHER_HYPERBOLA) q.variables = {"a"};
    auto* o = dynamic_cast<Other_Curve*>(add_other_curve(w, q, 600));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->type, k.kind);
    EXPECT_EQ(o->text, AnsiString(k.equation));
    // Only the kind's own fields are written; the polar r lies in `a`.
    EXPECT_EQ(o->a, AnsiString(k.a));
    EXPECT_EQ(o->b, AnsiString(k.b));
    EXPECT_EQ(o->r, AnsiString(k.r));
    // The sampling writes the other kinds' parametric forms into str_x/str_y.
    if (k.kind == OTHER_PARAMETRIC) {
      EXPECT_EQ(o->str_x, AnsiString(k.x));
      EXPECT_EQ(o->str_y, AnsiString(k.y));
    }
    EXPECT_DOUBLE_EQ(o->begin_rad, 0);
    EXPECT_DOUBLE_EQ(o->end_rad, 6.28);
    EXPECT_EQ(o->draw_dot_num, 300);
    EXPECT_EQ(o->line_type, 1);
    EXPECT_EQ(o->draw_style, 6);
    EXPECT_EQ(o->color, TColor(0x00AA00));
    EXPECT_EQ(o->name, AnsiString("其他函数1"));
    EXPECT_EQ(o->parents, k.kind == OTHER_HYPERBOLA ? BASE_Transfer_LIST{c.a} : BASE_Transfer_LIST{});
    EXPECT_EQ(w.selected_list, (BASE_Transfer_LIST{o}));
    auto* label = dynamic_cast<Labels*>(w.object_list.back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->type, LABEL_FUNCTION_FORMULA);
    EXPECT_EQ(label->text, AnsiString(k.equation));
    EXPECT_EQ(label->parents, (BASE_Transfer_LIST{o}));
  }
}

TEST(FunctionCurves, TheNewCircleIsSampledOnItsEquation) {
  CurvePage c;
  OtherCurveRequest q = accepted_other(OTHER_CIRCLE);
  // The centre's x comes from the variable a = 2, so the samples must lie at distance 3 from (2,
  // -2); for example (5, -2) fits, as hypot(3, 0) = 3.
  q.a = "a";
  q.b = "-2";
  q.r = "3";
  q.variables = {"a"};
  auto* o = add_other_curve(c.w(), q, 600);
  ASSERT_NE(o, nullptr);
  // Without this minimum of ten pairs an empty sampling would pass, since the loop would check
  // nothing.
  ASSERT_GE(o->values.size(), 20u);
  for (std::size_t i = 0; i + 1 < o->values.size(); i += 2) {
    // Pairs that are not finite, or whose x is beyond 1e6 in size, are passed over, as they cannot
    // be points of this circle.
    if (!std::isfinite(o->values[i]) || !std::isfinite(o->values[i + 1]) || std::fabs(o->values[i]) > 1e6) continue;
    EXPECT_NEAR(std::hypot(o->values[i] - 2, o->values[i + 1] + 2), 3, 1e-6) << i;
  }
}

TEST(FunctionCurves, AnUnknownDrawingModeIsKeptAsMinusOne) {
  CurvePage c;
  OtherCurveRequest q = accepted_other(OTHER_POLAR);
  q.a = "1";
  // The value is neither refused nor replaced by a default; the curve is made and carries -1.
  q.line_type = -1;
  auto* o = dynamic_cast<Other_Curve*>(add_other_curve(c.w(), q, 600));
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->line_type, -1);
}

TEST(FunctionCurves, RefusedOtherCurvesChangeNothing) {
  // Each row spoils one part of an otherwise acceptable request, so a null result can be traced to
  // that part. Both "2pi" and an empty text fail as the end of the range because neither is a
  // plain number.
  struct Case {
    const char* what;
    bool accepted;
    int kind;
    const char* end;
  } cases[] = {{"cancelled", false, OTHER_CIRCLE, "6.28"},
               {"kind 0", true, 0, "6.28"},
               {"kind 6", true, 6, "6.28"},
               {"range text", true, OTHER_CIRCLE, "2pi"},
               {"empty range", true, OTHER_CIRCLE, ""}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CurvePage c;
    World& w = c.w();
    const std::size_t before = w.object_list.size();
    OtherCurveRequest q = accepted_other(k.kind);
    q.accepted = k.accepted;
    q.end_rad = k.end;
    // All three circle fields are filled, so a missing centre or radius cannot be the reason for
    // the refusal.
    q.a = q.b = q.r = "1";
    EXPECT_EQ(add_other_curve(w, q, 600), nullptr);
    EXPECT_EQ(w.object_list.size(), before);
    EXPECT_EQ(w.name_counters.other_curve_counter, 0);
    // The point chosen by the fixture must still be selected, which shows that the request is
    // checked before the selection is touched.
    EXPECT_EQ(w.selected_list, (BASE_Transfer_LIST{c.d}));
  }
}

TEST(FunctionCurves, TheOtherCurveDialogOpensFresh) {
  // The separator kind decides how the preset end is written: 1 uses a point and 2 a comma. Other
  // kinds leave it empty, and add_other_curve refuses an empty end, so the user has to type one
  // first.
  struct Case {
    int separator_kind;
    const char* end;
  } cases[] = {{1, "6.28"}, {2, "6,28"}, {0, ""}, {3, ""}};
  for (const Case& k : cases) {
    const OtherCurveRequest q = fresh_other_curve_request(k.separator_kind);
    EXPECT_EQ(q.kind, OTHER_CIRCLE);
    EXPECT_TRUE(q.a.IsEmpty() && q.b.IsEmpty() && q.r.IsEmpty() && q.str_x.IsEmpty() && q.str_y.IsEmpty());
    EXPECT_EQ(q.begin_rad, AnsiString("0"));
    EXPECT_EQ(q.end_rad, AnsiString(k.end)) << k.separator_kind;
    EXPECT_EQ(q.samples, 200);
    EXPECT_EQ(q.line_type, 1);
    // A fresh request counts as not accepted, so passing it on unchanged makes no curve.
    EXPECT_FALSE(q.accepted);
  }
}

}  // namespace
}  // namespace geomsim
