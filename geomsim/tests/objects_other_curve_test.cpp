// Curves by expressions, transformed copies, traces and loci.
#include <gtest/gtest.h>

#include <cmath>
#include "geomsim/objects/other_curve.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/objects_fixture.h"

namespace geomsim {
namespace {

using testing::Page;
using testing::record_of;
using testing::to_list;

// Samples lie flat in values as x, y pairs, so sample i is at entries 2i and 2i + 1.
TEST(ObjectsOtherCurve, ExpressionCurves) {
  Page page;
  auto* c = page.add(new Other_Curve(*page.w, OTHER_CIRCLE, "", "", 200, 0, 6.28, 1, 1), "c");
  c->a = "1";
  c->b = "2";
  c->r = "3";
  c->compute_points();
  // The brackets keep each of a, b and r one operand, so a radius such as 1+2 would still be
  // multiplied as a whole.
  EXPECT_EQ(c->str_x, "(1)+(3)*cos(x)");
  EXPECT_EQ(c->str_y, "(2)+(3)*sin(x)");
  // 200 samples make 400 numbers. The first is taken at parameter 0: x = 1 + 3·cos 0 = 4, y = 2 +
  // 3·sin 0 = 2.
  ASSERT_EQ(c->values.size(), 400u);
  EXPECT_NEAR(c->values[0], 4, 1e-12);
  EXPECT_NEAR(c->values[1], 2, 1e-12);

  // Φ and p are the parameter as whole names only: exp keeps its p.
  auto* phi = page.add(new Other_Curve(*page.w, OTHER_PARAMETRIC, "exp(Φ)", "Φ*2", 5, 0, 1, 1, 1), "q");
  auto* p = page.add(new Other_Curve(*page.w, OTHER_PARAMETRIC, "exp(p)", "p*2", 5, 0, 1, 1, 1), "q2");
  phi->compute_points();
  p->compute_points();
  EXPECT_EQ(phi->values, p->values);
  // Five samples from 0 to 1 step by 0.25, so entries 8 and 9 are the last one, at parameter 1.
  EXPECT_NEAR(phi->values[8], std::exp(1.0), 1e-9);
  EXPECT_NEAR(phi->values[9], 2, 1e-12);

  // A variable of the curve is put in.
  Var* k = page.add(new Var(*page.w, "k", VAR_BUILTIN), "k");
  k->values = {2};
  auto* polar = page.add(new Other_Curve(*page.w, OTHER_POLAR, "", "", 3, 0, GEO_PI, 1, 1), "pol", {k});
  polar->a = "k";
  polar->compute_points();
  // The three angles are 0, π/2 and π. With k = 2 the first x is 2·cos 0 = 2, and the last y,
  // entry 5, is 2·sin π, which is 0 within the tolerance.
  EXPECT_NEAR(polar->values[0], 2, 1e-9);
  EXPECT_NEAR(polar->values[5], 0, 1e-6);

  // Sample counts: none, one at the start.
  for (auto [n, size] : {std::pair{0, 0u}, std::pair{1, 2u}}) {
    p->draw_dot_num = n;
    p->compute_points();
    EXPECT_EQ(p->values.size(), size);
  }
  // The loop ended with one sample, taken at the start of the range: exp(0) = 1 and 0·2 = 0.
  EXPECT_EQ(p->values, (Values{1, 0}));

  // At most two samples: never hit.
  EXPECT_EQ(p->hit_test(nullptr, {1, 0}), 0);
  EXPECT_EQ(c->hit_test(nullptr, {4, 2}), 1);

  auto rec = record_of(*c);
  EXPECT_EQ(rec.size(), std::size_t(COMMON_RECORD_LINES + OTHER_CURVE_OWN_LINES));
  page.w->batch_list = page.w->object_list;
  Other_Curve back(*page.w);
  TStringList l;
  ASSERT_TRUE(back.read_record(to_list(l, rec), false));
  EXPECT_EQ(record_of(back), rec);
  auto bad = rec;
  // A word where one of the curve's own lines needs a number fails the whole read; no default is
  // put in.
  bad[COMMON_RECORD_LINES + 4] = "x";
  Other_Curve broken(*page.w);
  EXPECT_FALSE(broken.read_record(to_list(l, bad), false));
}

TEST(ObjectsOtherCurve, TransformedCopiesKeepGaps) {
  Page page;
  auto* src = page.add(new Other_Curve(*page.w, 6, "", "", 0, 0, 0, 1, 1), "s");
  // The source is filled by hand and never computed: three samples, the middle one a gap marked in
  // both coordinates.
  src->values = {1, 0, UNDEFINED_SAMPLE, UNDEFINED_SAMPLE, 0, 1};
  Dot* o = page.point("O", 0, 0);
  auto* rot = page.add(new Other_Curve(*page.w, OTHER_ROTATED, "", "", 0, 0, 0, 1, 1), "r", {src, o});
  // The angle is an expression in radians. Half a turn about O takes (1, 0) to (-1, 0).
  rot->bhcs1 = "3.1415926";
  rot->compute_points();
  ASSERT_EQ(rot->values.size(), 6u);
  EXPECT_NEAR(rot->values[0], -1, 1e-6);
  // The marker must be copied untouched: turned like a coordinate it would change sign and no
  // longer be known as a gap.
  EXPECT_EQ(rot->values[2], UNDEFINED_SAMPLE);
  auto* bad = page.add(new Other_Curve(*page.w, OTHER_TRANSLATED, "", "", 0, 0, 0, 1, 1), "t", {src});
  bad->bhcs1 = "1";
  bad->bhcs2 = "zz";
  // One good shift is not enough: zz has no value, so the whole copy becomes undefined.
  bad->compute_points();
  EXPECT_FALSE(bad->defined);
}

TEST(ObjectsOtherCurve, LocusOfAMidpoint) {
  Page page;
  Dot* a = page.point("A", 0, 0);
  Dot* b = page.point("B", 4, 0);
  Line* ab = page.line("ab", TYPE_SEGMENT, a, b);
  Dot* q = page.point("Q", 0, 2);
  Dot* r = page.constructed("R", DOT_ON_OBJECT, {ab}, 0.5);
  Line* qr = page.line("qr", TYPE_SEGMENT, q, r);
  Dot* m = page.constructed("M", DOT_MIDPOINT, {qr});
  // Q is selected so that the end of the test can show that computing a locus leaves the selection
  // alone.
  page.w->selected_list = {q};
  q->selected = true;
  // Computing the locus drives R along ab, and qr and M follow. These records are compared
  // afterwards to prove that all three are put back.
  const auto before_r = record_of(*r), before_m = record_of(*m), before_qr = record_of(*qr);
  // The order of the parents matters: first the traced point, then the point that drives it.
  auto* locus = page.add(new Other_Curve(*page.w, OTHER_LOCUS, "", "", 200, -1000, 1000, 1, 1), "locus", {m, r});
  locus->compute_points();
  // 200 steps with both ends included give 201 samples, so the last one is at entries 400 and 401.
  ASSERT_EQ(locus->values.size(), 402u);
  EXPECT_NEAR(locus->values[0], 0, 1e-9);  // R at A: M = (0, 1)
  EXPECT_NEAR(locus->values[1], 1, 1e-9);
  EXPECT_NEAR(locus->values[400], 2, 1e-9);  // R at B: M = (2, 1)
  EXPECT_NEAR(locus->values[401], 1, 1e-9);
  EXPECT_EQ(record_of(*r), before_r);
  EXPECT_EQ(record_of(*m), before_m);
  EXPECT_EQ(record_of(*qr), before_qr);
  EXPECT_TRUE(q->selected);
  EXPECT_EQ(page.w->selected_list, (BASE_Transfer_LIST{q}));

  // On a circle: 201 samples thanks to the tolerance.
  Cir* k = page.add(new Cir(*page.w, {0, 0}, 1, TYPE_CIRCLE), "k");
  Dot* on = page.constructed("On", DOT_ON_OBJECT, {k}, 0);
  Dot* img = page.constructed("Img", DOT_MIRRORED, {on, ab});
  auto* l2 = page.add(new Other_Curve(*page.w, OTHER_LOCUS, "", "", 200, 0, 0, 1, 1), "l2", {img, on});
  l2->compute_points();
  EXPECT_EQ(l2->values.size(), 402u);

  // A traced point that does not follow the driving point: nothing, and the walk ends.
  auto* l3 = page.add(new Other_Curve(*page.w, OTHER_LOCUS, "", "", 200, 0, 0, 1, 1), "l3", {a, on});
  // Made-up samples, so that a locus that computes nothing can be told from one that empties its
  // values.
  l3->values = {7, 7};
  l3->compute_points();
  EXPECT_EQ(l3->values, (Values{7, 7}));
}

TEST(ObjectsOtherCurve, LocusOnSampledCurves) {
  Page page;
  // 500 samples of y = x from 0 to 499 step by 1, so sample i is exactly (i, i).
  auto* g = page.add(new Standard_Curve(*page.w, CURVE_FUNCTION, "x", 500, 0, 499, 1, 1), "g");
  g->compute_points();
  Dot* p = page.constructed("P", DOT_ON_OBJECT, {g}, 0);
  Dot* o = page.point("O", 0, 0);
  Dot* t = page.constructed("T", DOT_RATIO, {p, o});
  t->bhs1 = "0";
  // The point was computed before its ratio was set, so it is computed again. Ratio 0 puts T on P,
  // and the locus repeats the curve's own samples.
  page.refresh(t);
  auto* locus = page.add(new Other_Curve(*page.w, OTHER_LOCUS, "", "", 200, 0, 0, 1, 1), "l", {t, p});
  locus->compute_points();
  ASSERT_EQ(locus->values.size(), 400u);
  // With 500 samples for 200 steps, step k takes sample trunc(2.5k). The last, k = 199, gives
  // 497.5, so sample 497.
  EXPECT_NEAR(locus->values[2 * 199], std::trunc(199 * 2.5), 1e-6);
  // Fewer samples than steps: one per sample, with the gaps.
  g->draw_dot_num = 50;
  g->end_x = 49;
  // The formula equals x except at x = 10, where it divides by zero. With 50 samples from 0 to 49
  // that is sample 10.
  g->text = "1/(x-10)*0+x";
  g->compute_points();
  g->values[2 * 10 + 1] = UNDEFINED_SAMPLE;
  locus->compute_points();
  ASSERT_EQ(locus->values.size(), 100u);
  // Entry 20 is the x of sample 10: the gap keeps its place, so later samples do not shift.
  EXPECT_EQ(locus->values[20], UNDEFINED_SAMPLE);
}

TEST(ObjectsOtherCurve, TracesRecordWhileRunning) {
  Page page;
  Dot* q = page.point("Q", 20, 0);
  auto* trace = page.add(new Other_Curve(*page.w, OTHER_POINT_TRACE, "", "", 100, -15, 15, 1, 1), "tr", {q});
  trace->begin_y = -15;
  trace->end_y = 15;
  page.w->run_mode = 1;
  // Resetting need_cal ends a step: the next pass then adds a point. Without the reset the next
  // pass overwrites the last point.
  auto pass = [&] {
    update_pass(*page.w);
    trace->need_cal = 0;  // as the main window does after its pass
  };
  q->moving = true;
  pass();
  EXPECT_TRUE(trace->values.empty());  // outside the window
  q->values = {1, 1};
  q->moving = true;
  pass();
  q->values = {2, 1};
  q->moving = true;
  update_pass(*page.w);  // a drag pass moves the provisional point
  q->values = {3, 1};
  q->moving = true;
  update_pass(*page.w);
  // (2, 1) was provisional and (3, 1) took its place, because need_cal was not reset between those
  // two passes.
  EXPECT_EQ(trace->values, (Values{1, 1, 3, 1}));
  TBitmap canvas(50, 50);
  trace->draw(canvas.Canvas);
  EXPECT_EQ(trace->values.size(), 4u);
  page.w->run_mode = 0;
  // The samples outlive the end of the run until the next draw, which drops them.
  trace->draw(canvas.Canvas);
  EXPECT_TRUE(trace->values.empty());

  Dot* a = page.point("A", 0, 0);
  Dot* b = page.point("B", 1, 1);
  Line* s = page.line("s", TYPE_SEGMENT, a, b);
  auto* lt = page.add(new Other_Curve(*page.w, OTHER_LINE_TRACE, "", "", 1, -1000, 1000, 1, 1), "lt", {s});
  page.w->run_mode = 1;
  for (int i = 0; i < 3; ++i) {
    // A pass clears the moving flags, so A is marked again each time; the segment and its trace
    // follow from A.
    a->moving = true;
    update_pass(*page.w);
  }
  EXPECT_EQ(lt->values, (Values{0, 0, 1, 1, 0, 0, 1, 1}));  // draw_dot_num + 1 entries at most
}

}  // namespace
}  // namespace geomsim
