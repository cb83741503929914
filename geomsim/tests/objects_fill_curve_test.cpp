// Filled areas and function graphs.
#include <gtest/gtest.h>

#include <cmath>
#include "geomsim/objects/fill_area.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/objects_fixture.h"

namespace geomsim {
namespace {

using testing::Page;
using testing::record_of;
using testing::to_list;

struct Canvas {
  TBitmap bmp{600, 400};
  TCanvas* c = bmp.Canvas;
  TColor at(int x, int y) const { return bmp.Canvas->Pixel(x, y); }
};

Page centred() {
  Page page;
  page.w->origin_x = 300;
  page.w->origin_y = 200;
  return page;
}

TEST(ObjectsFill, StarLeavesItsPentagonEmpty) {
  Page page = centred();
  std::vector<Base_Transfer*> pts;
  // A five-point star: every second corner of a pentagon, radius 3.
  for (int k = 0; k < 5; ++k) {
    const double a = GEO_HALF_PI + k * 2 * (2 * GEO_PI / 5);
    pts.push_back(page.point("P", 3 * std::cos(a), 3 * std::sin(a)));
  }
  auto* star = page.add(new FillArea(*page.w, FILL_POLYGON), "填充1", pts);
  star->color = clRed;
  Canvas cv;
  star->draw(cv.c);
  EXPECT_EQ(cv.at(300, 200), clWhite);      // the pentagon inside
  EXPECT_EQ(cv.at(300, 200 - 130), clRed);  // a point of the star
  EXPECT_EQ(star->hit_test(nullptr, {0, 0}), 0);
  EXPECT_EQ(star->hit_test(nullptr, {0, 2.6}), 1);
  // Mask: what is under the area darkens but stays.
  Canvas under;
  under.c->Pen->Color = clBlue;
  under.c->MoveTo(0, 70);
  under.c->LineTo(600, 70);
  star->draw(under.c);
  EXPECT_EQ(under.at(300, 70), clBlack);  // blue AND red
  // Selected: the hatch is drawn over the colour.
  star->selected = true;
  Canvas sel;
  star->draw(sel.c);
  int black = 0;
  for (int y = 60; y < 100; ++y) black += sel.at(300, y) == clBlack;
  EXPECT_GT(black, 0);
  // Dragging the area drags its points.
  star->drag_by({1, 0}, false);
  EXPECT_NEAR(pts[0]->values[0], 1, 1e-6);
  EXPECT_EQ(record_of(*star).size(), std::size_t(COMMON_RECORD_LINES + FILL_AREA_OWN_LINES));
}

TEST(ObjectsFill, SectorCircleAndCurveRegions) {
  Page page = centred();
  Cir* k = page.add(new Cir(*page.w, {0, 0}, 2, TYPE_ARC), "k");
  k->end_rad = 1.5707963;
  auto* sector = page.add(new FillArea(*page.w, FILL_SECTOR), "s", {k});
  EXPECT_EQ(sector->hit_test(nullptr, {1, 1}), 1);
  EXPECT_EQ(sector->hit_test(nullptr, {-1, 1}), 0);
  EXPECT_EQ(sector->hit_test(nullptr, {1, -1}), 0);
  auto* segment = page.add(new FillArea(*page.w, FILL_SEGMENT), "g", {k});
  EXPECT_EQ(segment->hit_test(nullptr, {1.3, 1.3}), 1);
  EXPECT_EQ(segment->hit_test(nullptr, {0.5, 0.5}), 0);  // inside the triangle cut off by the chord
  auto* disc = page.add(new FillArea(*page.w, FILL_CIRCLE), "d", {k});
  EXPECT_EQ(disc->hit_test(nullptr, {-1, -1}), 1);

  auto* graph = page.add(new Standard_Curve(*page.w, CURVE_FUNCTION, "x*x-1", 41, -2, 2, 1, 1), "f");
  graph->compute_points();
  auto* under = page.add(new FillArea(*page.w, FILL_UNDER_GRAPH), "u", {graph});
  EXPECT_EQ(under->hit_test(nullptr, {0, -0.5}), 1);  // below the axis
  EXPECT_EQ(under->hit_test(nullptr, {1.8, 1}), 1);   // above it
  EXPECT_EQ(under->hit_test(nullptr, {0, 0.5}), 0);
  EXPECT_TRUE(under->select_in_region(nullptr, TRect{295, 205, 305, 215}));
}

TEST(ObjectsCurve, SamplesOfOneOverX) {
  Page page;
  auto* g = page.add(new Standard_Curve(*page.w, CURVE_FUNCTION, "1/x", 5, -2, 2, 1, 1), "f");
  g->compute_points();
  EXPECT_EQ(g->values, (Values{-2, -0.5, -1, -1, 0, UNDEFINED_SAMPLE, 1, 1, 2, 0.5}));
  EXPECT_EQ(record_of(*g).size(), std::size_t(COMMON_RECORD_LINES + STANDARD_CURVE_OWN_LINES));
  // Not joined across 0: nothing drawn between x = -1 and 1 off the axis column.
  page.w->origin_x = 300;
  page.w->origin_y = 200;
  Canvas cv;
  g->draw(cv.c);
  EXPECT_EQ(cv.at(300, 250), clWhite);
  EXPECT_EQ(cv.at(300, 150), clWhite);
  EXPECT_TRUE(cv.at(225, 237) == clBlack || cv.at(225, 238) == clBlack);  // (−1.5, −0.75) on the piece

  // One sample stands at the start; none gives none; no arrowheads then.
  for (auto [n, size] : {std::pair{1, 2u}, std::pair{0, 0u}, std::pair{-3, 0u}}) {
    g->draw_dot_num = n;
    g->compute_points();
    EXPECT_EQ(g->values.size(), size) << n;
    Canvas one;
    g->draw(one.c);
  }
  g->draw_dot_num = 1;
  g->compute_points();
  EXPECT_EQ(g->values, (Values{-2, -0.5}));
}

TEST(ObjectsCurve, KindsAndParents) {
  Page page;
  Var* a = page.add(new Var(*page.w, "a", VAR_BUILTIN), "a");
  a->values = {2};
  Var* x = page.add(new Var(*page.w, "x", VAR_BUILTIN), "x");
  x->values = {100};  // the free variable is never put in
  auto* g = page.add(new Standard_Curve(*page.w, CURVE_FUNCTION, "a*x", 3, 0, 2, 1, 1), "f", {a, x});
  g->compute_points();
  EXPECT_EQ(g->values, (Values{0, 0, 1, 2, 2, 4}));
  a->values = {3};
  a->moving = true;
  update_pass(*page.w);
  EXPECT_EQ(g->values, (Values{0, 0, 1, 3, 2, 6}));
  // A hit on the continuation of the graph outside its range.
  EXPECT_EQ(g->hit_test(nullptr, {5, 15}), 1);
  EXPECT_EQ(g->hit_test(nullptr, {5, 16}), 0);

  Dot* o = page.point("O", 0, 0);
  Dot* v = page.point("V", 1, 2);
  auto* rot = page.add(new Standard_Curve(*page.w, CURVE_ROTATED, "", 0, 0, 0, 1, 1), "r", {g, o});
  rot->bhcs1 = "3.1415926";
  rot->compute_points();
  ASSERT_EQ(rot->values.size(), 6u);
  EXPECT_NEAR(rot->values[4], -2, 1e-6);
  EXPECT_NEAR(rot->values[5], -6, 1e-6);
  auto* tr = page.add(new Standard_Curve(*page.w, CURVE_TRANSLATED, "", 0, 0, 0, 1, 1), "t", {g, o, v});
  tr->compute_points();
  EXPECT_EQ(tr->values, (Values{1, 2, 2, 5, 3, 8}));
  auto* tr2 = page.add(new Standard_Curve(*page.w, CURVE_TRANSLATED, "", 0, 0, 0, 1, 1), "t2", {g});
  tr2->bhcs1 = "1";
  tr2->bhcs2 = "2";
  tr2->compute_points();
  EXPECT_EQ(tr2->values, (Values{1, 2, 2, 5, 3, 8}));
  auto* bad = page.add(new Standard_Curve(*page.w, CURVE_SCALED, "", 0, 0, 0, 1, 1), "b", {g, o});
  bad->bhcs1 = "1/0";
  bad->compute_points();
  EXPECT_FALSE(bad->defined);
  EXPECT_TRUE(bad->values.empty());
  auto* d = page.add(new Standard_Curve(*page.w, CURVE_DERIVATIVE, "", 0, 0, 0, 1, 1), "d", {g});
  d->compute_points();
  EXPECT_EQ(d->text, "derive(a*x,x)");
  EXPECT_NEAR(d->values[1], 3, 1e-9);

  // Record round trip, and the 19 own lines.
  page.w->batch_list = page.w->object_list;
  Standard_Curve back(*page.w);
  TStringList l;
  auto rec = record_of(*rot);
  ASSERT_TRUE(back.read_record(to_list(l, rec), false));
  EXPECT_EQ(record_of(back), rec);
}

}  // namespace
}  // namespace geomsim
