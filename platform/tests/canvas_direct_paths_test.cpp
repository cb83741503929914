// The canvas's direct paths held to its general ones, pixel for pixel:
// copy-mode lines put straight onto the bitmap against their pixel lists and
// masks, ellipses' runs from a square root against the search on each row,
// polygons' runs going down the rows against their masks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/tests/canvas_test_util.h"
#include "platform/vcl/canvas_paint_p.h"
#include "platform/vcl/raster_p.h"

namespace {

struct PenCase {
  const char* name;
  TPenMode mode;
  TPenStyle style;
  int bkMode;
};

// Pens that take the direct paths (copy mode, solid or inside-frame) and
// pens that do not (other modes, dashes with and without their background,
// no pen at all).
const PenCase kPens[] = {
    {"copy solid", pmCopy, psSolid, TRANSPARENT}, {"copy inside frame", pmCopy, psInsideFrame, OPAQUE},
    {"copy dot opaque", pmCopy, psDot, OPAQUE},   {"copy dash", pmCopy, psDash, TRANSPARENT},
    {"xor solid", pmXor, psSolid, TRANSPARENT},   {"merge solid", pmMerge, psSolid, OPAQUE},
    {"copy clear", pmCopy, psClear, TRANSPARENT}, {"not copy", pmNotCopy, psSolid, TRANSPARENT},
};

bool SamePixels(const TBitmap& a, const TBitmap& b) {
  for (int y = 0; y < a.Height(); ++y)
    if (std::memcmp(a.Row(y), b.Row(y), sizeof(std::uint32_t) * std::size_t(a.Width())) != 0) return false;
  return true;
}

std::string FirstDifference(const TBitmap& a, const TBitmap& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if ((a.Row(y)[x] & 0xFFFFFFu) != (b.Row(y)[x] & 0xFFFFFFu)) return std::to_string(x) + "," + std::to_string(y);
  return "none";
}

class DirectLines : public ::testing::Test {
protected:
  void TearDown() override { paint::SetDirectLines(true); }
};

}  // namespace

// Every direction (the eight octants and the axes), lengths 0, 1, 2, 4 and
// long, from the middle, from beside each edge and from outside it, with
// pens 0 to 4 pixels wide, with and without a clip: drawn by LineTo and by a
// polyline turning at its end, each line in a colour of its own so that a
// pixel set by the wrong line shows too.
TEST_F(DirectLines, LinesDrawTheSamePixelsAsThroughTheirMasks) {
  constexpr int kW = 40, kH = 36;
  const TPoint starts[] = {{20, 18}, {0, 18},  {1, 17},  {39, 18}, {38, 19}, {20, 0},  {19, 1}, {20, 35}, {21, 34},
                           {-3, 12}, {43, 20}, {18, -3}, {22, 40}, {-2, -2}, {41, 38}, {6, 5},  {33, 30}};
  const int steps[] = {0, 1, 2, 17};
  const TRect clips[] = {{0, 0, kW, kH}, {6, 5, 33, 30}};
  int drawn = 0;
  for (const TRect& clip : clips)
    for (const PenCase& pen : kPens)
      for (int width = 0; width <= 4; ++width) {
        auto direct = MakeBitmap(kW, kH, TColor(0x204060)), general = MakeBitmap(kW, kH, TColor(0x204060));
        for (TBitmap* b : {direct.get(), general.get()}) {
          TCanvas* c = b->Canvas;
          c->SetClipRect(clip);
          c->Pen->Width = width;
          c->Pen->Mode = pen.mode;
          c->Pen->Style = pen.style;
          c->SetBkMode(pen.bkMode);
          c->Brush->Color = TColor(0x30C050);
          c->Brush->Style = bsSolid;
        }
        unsigned colour = 0x123456;
        for (const TPoint& s : starts)
          for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
              for (int m : steps) {
                if (dx == 0 && dy == 0 && m != 0) continue;
                const TPoint e{s.x + dx * m, s.y + dy * m};
                const TPoint poly[] = {s, e, {e.x + dy * m, e.y - dx * m}};
                colour = colour * 1664525u + 1013904223u;
                for (TBitmap* b : {direct.get(), general.get()}) {
                  paint::SetDirectLines(b == direct.get());
                  b->Canvas->Pen->Color = TColor(colour & 0xFFFFFF);
                  b->Canvas->MoveTo(s.x, s.y);
                  b->Canvas->LineTo(e.x, e.y);
                  b->Canvas->Pen->Color = TColor((colour >> 8) & 0xFFFFFF);
                  b->Canvas->Polyline(poly, 3);
                }
                ++drawn;
                ASSERT_TRUE(SamePixels(*direct, *general))
                    << pen.name << " width " << width << " clip " << clip.Left << " from " << s.x << "," << s.y
                    << " to " << e.x << "," << e.y << ": first differing pixel " << FirstDifference(*direct, *general);
              }
      }
  EXPECT_GT(drawn, 10000);
}

// Segments far longer than the picture (brought back near it before they are
// walked) and polylines that leave and come back.
TEST_F(DirectLines, LongSegmentsAndPolylinesDrawTheSamePixels) {
  const std::vector<std::vector<TPoint>> lines = {
      {{-200000, 10}, {200000, 12}},
      {{15, -300000}, {17, 300000}},
      {{-100000, -100000}, {100000, 100000}},
      {{300000, -5}, {-300000, 30}},
      {{10, 10}, {40000, 30000}, {50000, -30000}, {20, 30}, {-30000, 60000}, {-40000, -20}},
      {{5, 5}, {30, 5}, {30, 30}, {5, 30}, {5, 5}, {29, 29}},
      {{-5, 20}, {45, 21}, {44, 22}, {-6, 23}},
  };
  for (const PenCase& pen : kPens)
    for (int width : {1, 2, 3, 4})
      for (const auto& pts : lines) {
        auto direct = MakeBitmap(40, 36), general = MakeBitmap(40, 36);
        for (TBitmap* b : {direct.get(), general.get()}) {
          paint::SetDirectLines(b == direct.get());
          TCanvas* c = b->Canvas;
          c->Pen->Width = width;
          c->Pen->Mode = pen.mode;
          c->Pen->Style = pen.style;
          c->Pen->Color = TColor(0x3366CC);
          c->SetBkMode(pen.bkMode);
          c->Polyline(pts.data(), int(pts.size()));
          c->MoveTo(pts.back().x, pts.back().y);
          c->LineTo(pts.front().x, pts.front().y);
        }
        ASSERT_TRUE(SamePixels(*direct, *general)) << pen.name << " width " << width << " from " << pts[0].x << ","
                                                   << pts[0].y << ": " << FirstDifference(*direct, *general);
      }
}

// Every ellipse 0 to 40 pixels wide and high, odd and even, placed so that
// its centre falls on each parity, whole and cut by windows at each edge;
// then boxes about the size where the search takes over again.
TEST(EllipseRuns, RunsBySquareRootEqualTheSearch) {
  const TRect windows[] = {raster::kNoWindow, {3, 2, 1000, 1000}, {-1000, -1000, 14, 11}, {4, 5, 9, 8}};
  auto same = [](const TRect& box, const TRect& window) {
    const raster::Spans a = raster::EllipseSpans(box, window), b = raster::EllipseSpansBySearch(box, window);
    EXPECT_EQ(a.bounds, b.bounds);
    ASSERT_EQ(a.left.size(), b.left.size());
    for (std::size_t i = 0; i < a.left.size(); ++i) {
      const bool emptyA = a.left[i] >= a.right[i], emptyB = b.left[i] >= b.right[i];
      ASSERT_EQ(emptyA, emptyB) << "row " << i;
      if (emptyA) continue;
      ASSERT_EQ(a.left[i], b.left[i]) << "row " << i;
      ASSERT_EQ(a.right[i], b.right[i]) << "row " << i;
    }
  };
  for (int w = 0; w <= 40; ++w)
    for (int h = 0; h <= 40; ++h)
      for (const TPoint at : {TPoint{0, 0}, TPoint{1, -1}, TPoint{-7, 3}, TPoint{-20, -21}})
        for (const TRect& window : windows) {
          SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(at.x) + "," +
                       std::to_string(at.y));
          same(TRect{at.x, at.y, at.x + w, at.y + h}, window);
        }
  const TRect big[] = {{0, 0, 16384, 9},
                       {-3, -8192, 4, 8192},
                       {-8193, -8192, 8191, 8192},
                       {0, 0, 16385, 16385},
                       {-20000, -3, 20000, 5},
                       {100000, 100000, 100031, 100017},
                       {-2000000000, 0, 2000000000, 40},
                       {0, 0, -5, 10}};
  for (const TRect& box : big) {
    SCOPED_TRACE(std::to_string(box.Left) + "," + std::to_string(box.Top) + "," + std::to_string(box.Right) + "," +
                 std::to_string(box.Bottom));
    same(box, TRect{box.Left - 2, box.Top - 2, box.Left + 300, box.Top + 300});
    same(box, TRect{box.Right - 300, box.Bottom - 300, box.Right + 2, box.Bottom + 2});
  }
}

// A polygon's runs are found going down its rows with the edges each row
// meets; they must be the pixels of its mask, found row by row over every
// edge: combs, stars whose edges cross between rows, random polygons of many
// corners (level and upright edges, corners shared), both fill rules, whole
// and cut by windows.
TEST(PolygonRuns, RunsDownTheRowsEqualTheMask) {
  std::vector<std::vector<TPoint>> polygons;
  std::vector<TPoint> comb{{0, 50}, {50, 50}};
  for (int x = 50; x > 2; x -= 4) comb.insert(comb.end(), {{x, 0}, {x - 2, 0}, {x - 2, 40}, {x - 4, 40}});
  comb.push_back({0, 0});
  polygons.push_back(comb);
  for (int n : {5, 7, 17, 60}) {  // stars: every edge crosses others
    std::vector<TPoint> star;
    for (int i = 0; i < n; ++i) {
      const double a = 2 * 3.14159265358979 * (i * (n / 2) % n) / n;
      star.push_back({int(std::lround(25 + 24 * std::cos(a))), int(std::lround(25 + 24 * std::sin(a)))});
    }
    polygons.push_back(star);
  }
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> coord(-10, 60), corners(3, 80);
  for (int i = 0; i < 150; ++i) {
    std::vector<TPoint> pts(std::size_t(corners(rng)));
    for (auto& p : pts) p = {coord(rng), coord(rng)};
    // Some corners repeat the one before in x or in y: level and upright edges.
    for (std::size_t k = 1; k < pts.size(); k += 3) (k % 2 ? pts[k].x : pts[k].y) = k % 2 ? pts[k - 1].x : pts[k - 1].y;
    polygons.push_back(pts);
  }
  const TRect windows[] = {raster::kNoWindow, {5, 7, 41, 33}, {-3, 20, 25, 70}};
  for (std::size_t n = 0; n < polygons.size(); ++n)
    for (int fillMode : {ALTERNATE, WINDING})
      for (const TRect& window : windows) {
        const auto& pts = polygons[n];
        const raster::PolygonRuns runs = raster::PolygonRegionRuns(pts.data(), int(pts.size()), fillMode, window);
        const raster::Mask mask = raster::PolygonRegion(pts.data(), int(pts.size()), fillMode, window);
        const TRect& b = mask.Bounds();
        for (int y = b.Top; y < b.Bottom; ++y) {
          std::vector<bool> row(std::size_t(b.Width()), false);
          if (y >= runs.bounds.Top && y < runs.bounds.Bottom) {
            const std::size_t i = std::size_t(y - runs.bounds.Top);
            for (std::uint32_t r = runs.row_start[i]; r < runs.row_start[i + 1]; ++r)
              for (int x = runs.runs[r].x0; x < runs.runs[r].x1; ++x) row[std::size_t(x - b.Left)] = true;
          }
          for (int x = b.Left; x < b.Right; ++x)
            ASSERT_EQ(row[std::size_t(x - b.Left)], mask.Get(x, y))
                << "polygon " << n << " fill " << fillMode << " window " << window.Left << " at " << x << "," << y;
        }
      }
}
