// Drawing, hit tests and selection of points, lines, circles and labels.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include "geomsim/objects/region_fill.h"
#include "geomsim/tests/objects_fixture.h"
#include "platform/win/region.h"

namespace geomsim {
namespace {

using testing::Page;

struct Canvas {
  TBitmap bmp{600, 400};
  TCanvas* c = bmp.Canvas;
  TColor at(int x, int y) const { return bmp.Canvas->Pixel(x, y); }
};

// The band test of pictures, labels and buttons meets the pixels the
// quadrilateral's region holds, for turned, crossed and flat ones alike,
// and for a quadrilateral far larger than any region is made for.
TEST(ObjectsDraw, QuadrilateralMeetsABandWhereItsRegionDoes) {
  std::mt19937 random(54);
  std::uniform_int_distribution<int> coordinate(-5, 45);
  for (int trial = 0; trial < 3000; ++trial) {
    TPoint q[4];
    for (TPoint& c : q) c = {coordinate(random), coordinate(random)};
    TRect band{coordinate(random), coordinate(random), coordinate(random), coordinate(random)};
    const Region region = Region::FromPolygon(q, 4, ALTERNATE);
    ASSERT_EQ(quad_meets_band(q, band), region.Intersects(band))
        << trial << ": (" << q[0].x << "," << q[0].y << ") (" << q[1].x << "," << q[1].y << ") (" << q[2].x << ","
        << q[2].y << ") (" << q[3].x << "," << q[3].y << ") band " << band.Left << "," << band.Top << " " << band.Right
        << "," << band.Bottom;
  }
  const TPoint huge[4] = {{60, 70}, {60, 70 + (1 << 28)}, {60 + (1 << 28), 70 + (1 << 28)}, {60 + (1 << 28), 70}};
  EXPECT_TRUE(quad_meets_band(huge, TRect{0, 0, 61, 71}));
  EXPECT_FALSE(quad_meets_band(huge, TRect{0, 0, 60, 900}));
  EXPECT_FALSE(quad_meets_band(huge, TRect{0, 0, 900, 70}));
}

// A fill leaves every pixel its region holds ANDed with the colour and every
// other pixel as it was, and the hatch blackens the pattern's pixels inside:
// over a coloured picture, crossed polygons and an ellipse, clipped or not,
// on canvases of different sizes one after another.
TEST(ObjectsDraw, MaskedFillAndHatchFollowTheRegion) {
  std::mt19937 random(81);
  std::uniform_int_distribution<int> coordinate(-30, 230), colour(0, 0xFFFFFF);
  const std::pair<int, int> sizes[] = {{200, 150}, {120, 210}, {200, 150}, {64, 48}};
  int trial = 0;
  for (const auto& [w, h] : sizes)
    for (int round = 0; round < 6; ++round, ++trial) {
      TBitmap bmp{w, h};
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) bmp.Canvas->SetPixel(x, y, TColor(colour(random)));
      if (round % 2) bmp.Canvas->SetClipRect(TRect{10, 12, w - 15, h - 9});
      TPoint pts[7];
      for (TPoint& p : pts) p = {coordinate(random), coordinate(random)};
      const Region region = round == 5 ? Region::FromEllipse(TRect{-20, 5, w / 2, h + 30})
                                       : Region::FromPolygon(pts, 3 + round, ALTERNATE);
      const TRect clip = bmp.Canvas->ClipRect();
      TBitmap before{w, h};
      before.Canvas->Draw(0, 0, &bmp);
      const TColor c = TColor(colour(random));
      fill_region_masked(bmp.Canvas, region, c);
      const bool hatched = round >= 3;
      if (hatched) hatch_region(bmp.Canvas, region);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const bool inside =
              region.Contains(x, y) && x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom;
          const bool pattern = (x + y) % 8 == 0 || (((x - y) % 8) + 8) % 8 == 0;
          const TColor was = before.Canvas->Pixel(x, y);
          const TColor expected = !inside ? was : hatched && pattern ? clBlack : TColor(was & c);
          ASSERT_EQ(bmp.Canvas->Pixel(x, y), expected) << "trial " << trial << " at " << x << "," << y;
        }
    }
}

TEST(ObjectsDraw, PointMarkPixels) {
  Page page;
  page.w->origin_x = 300;
  page.w->origin_y = 200;
  Dot* p = page.point("P", 0, 0);
  Canvas cv;
  p->draw(cv.c);
  // Top stroke (299, 198)–(302, 198), its end excluded; corners left out.
  for (int x = 299; x <= 301; ++x) EXPECT_EQ(cv.at(x, 198), clBlack) << x;
  EXPECT_EQ(cv.at(302, 198), clWhite);
  EXPECT_EQ(cv.at(298, 198), clWhite);
  // Filled: the inside (299..301, 199..201) is painted.
  for (int y = 199; y <= 201; ++y)
    for (int x = 299; x <= 301; ++x) EXPECT_EQ(cv.at(x, y), clBlack) << x << "," << y;
  // Hollow: the background shows inside.
  Canvas hollow;
  p->brush_style = 0;
  p->draw(hollow.c);
  EXPECT_EQ(hollow.at(300, 200), clWhite);
  // Selected hollow: large red ring and small ring.
  Canvas sel;
  p->selected = true;
  p->draw(sel.c);
  EXPECT_EQ(sel.at(300, 195), clRed);
  EXPECT_EQ(sel.at(300, 199), clRed);
  // Undefined or hidden: nothing.
  for (auto flag : {&Base_Transfer::defined, &Base_Transfer::visible}) {
    Canvas none;
    p->*flag = false;
    p->draw(none.c);
    EXPECT_EQ(none.at(300, 198), clWhite);
    p->*flag = true;
  }
}

TEST(ObjectsDraw, PointHitsAndLabels) {
  Page page;
  Dot* p = page.point("P", 0, 0);
  EXPECT_EQ(p->hit_test(nullptr, {0.1, 0.1}), 1);
  EXPECT_EQ(p->hit_test(nullptr, {0.1001, 0}), 0);
  p->defined = false;
  EXPECT_EQ(p->hit_test(nullptr, {0, 0}), 1);  // undefined but visible: still hit
  p->defined = true;
  p->visible = false;
  EXPECT_EQ(p->hit_test(nullptr, {0, 0}), 0);
  p->visible = true;

  // The label takes the name as caption at its first drawing.
  Canvas cv;
  p->label_visible = true;
  p->draw(cv.c);
  EXPECT_EQ(p->text, "P");
  ASSERT_EQ(p->label_top_left.size(), 2u);
  const Values inside{p->label_top_left[0] + 1, p->label_top_left[1] + 1};
  EXPECT_EQ(p->hit_label(nullptr, inside), 1);
  EXPECT_EQ(p->hit_label(nullptr, {p->label_top_left[0] - 1, inside[1]}), 0);
  // Moving the label 100 pixels away keeps it 20 pixels out at mean scale.
  p->move_label_by({100, 0});
  EXPECT_NEAR(p->label_dist, 20 / std::sqrt(5000.0), 1e-12);

  // Rubber band: in selects, out leaves the selection as it was.
  const double sx = world_to_screen_x(*page.w, 0), sy = world_to_screen_y(*page.w, 0);
  EXPECT_FALSE(p->select_in_region(nullptr, TRect{int(sx) + 5, int(sy) - 5, int(sx) + 10, int(sy) + 5}));
  EXPECT_FALSE(p->selected);
  EXPECT_TRUE(p->select_in_region(nullptr, TRect{int(sx) - 5, int(sy) - 5, int(sx) + 5, int(sy) + 5}));
  EXPECT_TRUE(p->selected);
}

TEST(ObjectsDraw, LineHitsAndSelection) {
  Page page;
  page.w->origin_x = 300;
  page.w->origin_y = 200;
  Dot* a = page.point("A", 0, 0);
  Dot* b = page.point("B", 4, 0);
  Line* seg = page.line("s", TYPE_SEGMENT, a, b);
  Line* ray = page.line("r", TYPE_RAY, a, b);
  Line* full = page.line("l", TYPE_LINE, a, b);
  const double six = 6 / 50.0;
  struct Case {
    Line* l;
    double x, y;
    int hit;
  };
  const Case cases[] = {{seg, 2, six * 0.9, 1}, {seg, 2, six * 1.1, 0}, {seg, 4.2, 0, 0},
                        {ray, 40, 0, 1},        {ray, -0.2, 0, 0},      {full, -40, 0.05, 1}};
  for (const Case& c : cases) EXPECT_EQ(c.l->hit_test(nullptr, {c.x, c.y}), c.hit) << c.l->name.str() << c.x;
  // A band across the segment's middle selects it; one beyond its end does not.
  EXPECT_TRUE(seg->select_in_region(nullptr, TRect{390, 190, 410, 210}));
  seg->selected = false;
  EXPECT_FALSE(seg->select_in_region(nullptr, TRect{520, 190, 540, 210}));
  EXPECT_TRUE(full->select_in_region(nullptr, TRect{520, 190, 540, 210}));

  Canvas cv;
  seg->draw(cv.c);
  EXPECT_EQ(cv.at(350, 200), clBlack);
  EXPECT_EQ(cv.at(550, 200), clWhite);
  // Copy keeps the pen and heads but not the length.
  seg->end_head = true;
  Line copy(*page.w, *seg);
  EXPECT_TRUE(copy.end_head);
  EXPECT_EQ(copy.len, 0);
  EXPECT_EQ(seg->len, 4);
}

TEST(ObjectsDraw, CircleAndArc) {
  Page page;
  page.w->origin_x = 300;
  page.w->origin_y = 200;
  Cir* k = page.add(new Cir(*page.w, {0, 0}, 2, TYPE_CIRCLE), "k");
  EXPECT_EQ(k->hit_test(nullptr, {2.05, 0}), 1);
  EXPECT_EQ(k->hit_test(nullptr, {1, 0}), 0);  // inside, far from the circumference
  // A band wholly inside the circle touches nothing.
  EXPECT_FALSE(k->select_in_region(nullptr, TRect{290, 190, 310, 210}));
  EXPECT_TRUE(k->select_in_region(nullptr, TRect{390, 190, 410, 210}));

  Cir* arc = page.add(new Cir(*page.w, {0, 0}, 2, TYPE_ARC), "arc");
  arc->begin_rad = 5.5;
  arc->end_rad = 0.5;
  EXPECT_EQ(arc->hit_test(nullptr, {2 * std::cos(6.0), 2 * std::sin(6.0)}), 1);
  EXPECT_EQ(arc->hit_test(nullptr, {2 * std::cos(0.2), 2 * std::sin(0.2)}), 1);
  EXPECT_EQ(arc->hit_test(nullptr, {-2, 0}), 0);
  // Equal angles draw a short arc but the arc itself stays as it was.
  arc->begin_rad = arc->end_rad = 1;
  Canvas cv;
  arc->draw(cv.c);
  EXPECT_EQ(arc->end_rad, 1);
  const int x = 300 + int(100 * std::cos(1.05)), y = 200 - int(100 * std::sin(1.05));
  bool inked = false;
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy) inked |= cv.at(x + dx, y + dy) == clBlack;
  EXPECT_TRUE(inked);
  EXPECT_EQ(cv.at(200, 200), clWhite);  // not the whole circle

  // Arc through three points in clockwise order still passes through the middle one.
  Dot* a = page.point("A", 0, 1);
  Dot* b = page.point("B", 1, 0);
  Dot* c = page.point("C", 0, -1);
  Cir* three = page.add(new Cir(*page.w, {0, 0}, 0, TYPE_ARC), "t", {a, b, c});
  three->type = CIR_ARC_THREE_POINTS;
  page.refresh(three);
  ASSERT_TRUE(three->defined);
  EXPECT_EQ(three->hit_test(nullptr, {1, 0}), 1);
  EXPECT_EQ(three->hit_test(nullptr, {-1, 0}), 0);
  // Collinear points: undefined.
  c->values = {2, -1};
  page.refresh(three);
  EXPECT_FALSE(three->defined);
}

TEST(ObjectsDraw, LabelBoxes) {
  Page page;
  auto* empty = page.add(new Labels(*page.w, {10, 10}, "", LABEL_TEXT), "L");
  Canvas cv;
  empty->draw(cv.c);
  EXPECT_EQ(empty->width, 4);
  EXPECT_EQ(empty->height, cv.c->TextHeight("temp") + 4);
  auto* two = page.add(new Labels(*page.w, {10, 50}, "a\r\nlonger", LABEL_TEXT), "L2");
  two->draw(cv.c);
  EXPECT_EQ(two->width, cv.c->TextWidth("longer") + 4);
  EXPECT_EQ(two->height, 2 * cv.c->TextHeight("temp") + 4);
  // Hit test in pixels, borders excluded.
  const Values inside = screen_to_world(*page.w, {12, 52});
  EXPECT_EQ(two->hit_test(nullptr, inside), 1);
  EXPECT_EQ(two->hit_test(nullptr, screen_to_world(*page.w, {10, 52})), 0);
  EXPECT_TRUE(two->select_in_region(nullptr, TRect{0, 40, 12, 60}));
  // A formula label measures its typeset box.
  auto* f = page.add(new Labels(*page.w, {100, 100}, "x^2+1", LABEL_FORMULA), "F");
  f->draw(cv.c);
  EXPECT_GT(f->width, 8);
  EXPECT_GT(f->height, 8);
  // Dragged during a run: moved only when the pixels changed.
  page.w->run_mode = 1;
  two->drag_by({0, 0}, false);
  EXPECT_FALSE(two->moved);
  two->drag_by({1, 0}, false);
  EXPECT_TRUE(two->moved);
  EXPECT_EQ(two->values[0], 60);
}

}  // namespace
}  // namespace geomsim
