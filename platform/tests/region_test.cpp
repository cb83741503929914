/*
 * Checks that regions made from rectangles, ellipses and polygons hold the right pixels, report
 * the right bounds and limit FillRgn to what they hold. Fixed shapes pin down the border rules;
 * random shapes are then compared with a plain pixel search, with the rasteriser's masks and with
 * PtInPolygon. The random generators have fixed seeds, so a reported trial number leads back to
 * the same shape. Each test deletes the regions it made once its checks are done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/vcl/raster_p.h"
#include "platform/win/region.h"

TEST(Regions, ConcavePolygonHoldsOnlyItsInside) {
  // A U shape: two prongs joined at the bottom.
  const POINT u[] = {{0, 0}, {10, 0}, {10, 20}, {20, 20}, {20, 0}, {30, 0}, {30, 30}, {0, 30}};
  // With u's corners, the gap is columns 10 to 19 of rows 0 to 19, and the bar that joins the
  // prongs starts at row 20.
  HRGN rgn = CreatePolygonRgn(u, 8, ALTERNATE);
  struct Case {
    int x, y;
    bool in;
  };
  // Most points sit right at a border: left and top edges belong to the region, right and bottom
  // edges do not. So (20, 10) is in and (10, 10) is out, while (15, 19) is the last gap row and
  // (15, 20) the first bar row.
  const Case cases[] = {
      {5, 5, true},   {25, 5, true},   {15, 5, false}, {15, 19, false}, {15, 20, true},  {15, 25, true}, {0, 0, true},
      {29, 29, true}, {30, 15, false}, {5, 30, false}, {9, 10, true},   {10, 10, false}, {-1, 5, false}, {20, 10, true},
  };
  for (const Case& c : cases) EXPECT_EQ(PtInRegion(rgn, c.x, c.y), c.in) << c.x << "," << c.y;
  // Both rectangles lie within the region's bounding box, so a test of bounds alone would accept
  // both. Only the second reaches rows 20 and 21, where the bar has pixels.
  const RECT gap{12, 2, 18, 18}, across{12, 2, 18, 22};
  EXPECT_FALSE(RectInRegion(rgn, &gap));
  EXPECT_TRUE(RectInRegion(rgn, &across));
  EXPECT_TRUE(DeleteObject(rgn));
}

TEST(Regions, FillModeDecidesTheMiddleOfAStar) {
  // The points are joined in this order, so the outline crosses itself and goes round the middle
  // twice. ALTERNATE counts two as even and leaves (50, 55) out; WINDING only asks for a count
  // other than zero. The top arm at (50, 20) is enclosed once and is in under both.
  const POINT star[] = {{50, 2}, {79, 92}, {3, 36}, {97, 36}, {21, 92}};
  HRGN alternate = CreatePolygonRgn(star, 5, ALTERNATE);
  HRGN winding = CreatePolygonRgn(star, 5, WINDING);
  EXPECT_FALSE(PtInRegion(alternate, 50, 55));
  EXPECT_TRUE(PtInRegion(winding, 50, 55));
  EXPECT_TRUE(PtInRegion(alternate, 50, 20));
  EXPECT_TRUE(PtInRegion(winding, 50, 20));
  DeleteObject(alternate);
  DeleteObject(winding);
}

TEST(Regions, RectanglesAndEllipsesExcludeRightAndBottom) {
  // Columns 2 to 5 and rows 3 to 7 are held: (5, 7) is the last pixel, while column 6 and row 8
  // are already outside.
  HRGN r = CreateRectRgn(2, 3, 6, 8);
  EXPECT_TRUE(PtInRegion(r, 2, 3));
  EXPECT_TRUE(PtInRegion(r, 5, 7));
  EXPECT_FALSE(PtInRegion(r, 6, 7));
  EXPECT_FALSE(PtInRegion(r, 5, 8));
  // The four corners as a polygon make the same region.
  const POINT corners[] = {{2, 3}, {6, 3}, {6, 8}, {2, 8}};
  HRGN p = CreatePolygonRgn(corners, 4, ALTERNATE);
  EXPECT_EQ(RegionOf(p)->Bounds(), RegionOf(r)->Bounds());
  EXPECT_EQ(RegionOf(r)->Bounds(), (TRect{2, 3, 6, 8}));
  // The curve touches all four sides, so the bounds are the full box although its corner pixels
  // are outside.
  HRGN e = CreateEllipticRgn(0, 0, 20, 10);
  EXPECT_TRUE(PtInRegion(e, 10, 5));
  EXPECT_FALSE(PtInRegion(e, 0, 0));
  EXPECT_FALSE(PtInRegion(e, 19, 9));
  EXPECT_EQ(RegionOf(e)->Bounds(), (TRect{0, 0, 20, 10}));
  // Degenerate input gives empty regions, not failures.
  HRGN line = CreatePolygonRgn(corners, 2, ALTERNATE);
  // Two corners enclose no area, so not even the first of them is inside. The handle is still a
  // real one and is deleted with the others below.
  EXPECT_FALSE(PtInRegion(line, 2, 3));
  EXPECT_TRUE(RegionOf(line)->Empty());
  EXPECT_FALSE(PtInRegion(nullptr, 0, 0));
  EXPECT_FALSE(DeleteObject(static_cast<HRGN>(nullptr)));
  for (HRGN h : {r, p, e, line}) DeleteObject(h);
}

namespace {

// The bounds as a pixel search: every pixel of a box known to hold the
// region asked in turn. The reference the run form is held to.
TRect PixelBounds(const Region& g, const TRect& search) {
  // Stays all zero when no pixel is found, which is what an empty region's Bounds must equal. The
  // region has to lie wholly within the search box, or the result would be cut short.
  TRect b{0, 0, 0, 0};
  bool any = false;
  for (int y = search.Top; y < search.Bottom; ++y)
    for (int x = search.Left; x < search.Right; ++x) {
      if (!g.Contains(x, y)) continue;
      // The first hit replaces the zero box instead of widening it; otherwise a region away from
      // the origin would have its bounds stretched to (0, 0).
      if (!any) {
        b = TRect{x, y, x + 1, y + 1};
        any = true;
      }
      b.Left = std::min(b.Left, x);
      b.Right = std::max(b.Right, x + 1);
      b.Top = std::min(b.Top, y);
      b.Bottom = std::max(b.Bottom, y + 1);
    }
  return b;
}

}  // namespace

TEST(Regions, BoundsFromTheRunsMatchThePixelsOnRandomRegions) {
  std::mt19937 rng(41);
  std::uniform_int_distribution<int> coord(-40, 40), kind(0, 2), corners(3, 9);
  // Wider than the coordinates drawn, -40 to 40, so that no region reaches the edge of the search.
  const TRect search{-45, -45, 45, 45};
  for (int trial = 0; trial < 600; ++trial) {
    const int k = kind(rng);
    HRGN h = nullptr;
    std::vector<POINT> pts;
    // The braces fix the order of the four draws. The corners may come out reversed or equal, so
    // the create functions meet unsorted and empty boxes too.
    TRect box{coord(rng), coord(rng), coord(rng), coord(rng)};
    if (k == 0) h = CreateRectRgn(box.Left, box.Top, box.Right, box.Bottom);
    if (k == 1) h = CreateEllipticRgn(box.Left, box.Top, box.Right, box.Bottom);
    if (k == 2) {
      pts.resize(std::size_t(corners(rng)));
      for (auto& p : pts) p = {coord(rng), coord(rng)};
      h = CreatePolygonRgn(pts.data(), int(pts.size()), trial % 2 ? WINDING : ALTERNATE);
    }
    const Region& g = *RegionOf(h);
    ASSERT_EQ(g.Bounds(), PixelBounds(g, search)) << "trial " << trial << " kind " << k;
    // The runs hold the pixels the rasteriser gives.
    raster::Mask m;
    // The mask is asked for with sorted corners while the region was created from the raw ones, so
    // the two agree only if CreateEllipticRgn sorts them itself.
    if (k == 1)
      m = raster::EllipseRegion(TRect{std::min(box.Left, box.Right), std::min(box.Top, box.Bottom),
                                      std::max(box.Left, box.Right), std::max(box.Top, box.Bottom)},
                                raster::kNoWindow);
    // The fill mode must be chosen by the same rule as at creation, odd trials WINDING, or the
    // masks would differ on self-crossing polygons.
    if (k == 2)
      m = raster::PolygonRegion(pts.data(), int(pts.size()), trial % 2 ? WINDING : ALTERNATE, raster::kNoWindow);
    if (k != 0) {
      for (int y = search.Top; y < search.Bottom; ++y)
        for (int x = search.Left; x < search.Right; ++x)
          ASSERT_EQ(g.Contains(x, y), m.Get(x, y)) << "trial " << trial << " at " << x << "," << y;
    }
    // A rectangle meets the region exactly when one of its pixels is inside.
    const TRect probe{coord(rng), coord(rng), coord(rng), coord(rng)};
    // RectInRegion gets the unsorted probe and the pixel loop this sorted copy, so a reversed
    // rectangle must count as the same area. A probe without width or height has no pixels and
    // must give false.
    const TRect p{std::min(probe.Left, probe.Right), std::min(probe.Top, probe.Bottom),
                  std::max(probe.Left, probe.Right), std::max(probe.Top, probe.Bottom)};
    bool any = false;
    for (int y = p.Top; y < p.Bottom && !any; ++y)
      for (int x = p.Left; x < p.Right && !any; ++x) any = g.Contains(x, y);
    EXPECT_EQ(RectInRegion(h, &probe), any) << "trial " << trial;
    DeleteObject(h);
  }
}

TEST(Regions, AHugeRectangleIsHeldAsRunsNotPixels) {
  // As wide and tall as the region window allows: a pixel mask would need
  // gigabytes, the runs one per row.
  HRGN h = CreateRectRgn(-1000000, -1000000, 1000000, 1000000);
  // The two million asked for on a side are cut to 65536, from -32768 up to but not including
  // 32768.
  EXPECT_EQ(RegionOf(h)->Bounds(), (TRect{-32768, -32768, 32768, 32768}));
  EXPECT_TRUE(PtInRegion(h, 32767, -32768));
  EXPECT_FALSE(PtInRegion(h, 32768, 0));
  DeleteObject(h);
}

TEST(Regions, FillRgnPaintsTheRegionAndNothingElse) {
  // The arrow head of a curve's vertical axis: a concave quadrilateral.
  TBitmap bmp;
  bmp.SetSize(30, 30);
  bmp.Canvas->Brush->Color = clWhite;
  bmp.Canvas->FillRect(TRect{0, 0, 30, 30});
  const POINT head[] = {{10, 20}, {14, 5}, {15, 5}, {19, 20}, {15, 17}};
  HRGN rgn = CreatePolygonRgn(head, 5, ALTERNATE);
  TBrush brush;
  brush.Color = clRed;
  EXPECT_TRUE(FillRgn(bmp.Canvas->Handle, rgn, &brush));
  // Comparing pixels alone would also pass if the region were empty and nothing painted; the count
  // rules that out.
  int painted = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      const bool red = bmp.Canvas->Pixel(x, y) == clRed;
      EXPECT_EQ(red, PtInRegion(rgn, x, y)) << x << "," << y;
      painted += red;
    }
  EXPECT_GT(painted, 20);
  // The clip rectangle bounds the fill; null arguments paint nothing.
  bmp.Canvas->Brush->Color = clWhite;
  bmp.Canvas->FillRect(TRect{0, 0, 30, 30});
  // Set after the white fill, which must reach the whole bitmap. Rows 0 to 11 stay open: (14, 10)
  // and (14, 14) are both in the arrow, but only the first is within the clip.
  bmp.Canvas->SetClipRect(TRect{0, 0, 30, 12});
  FillRgn(bmp.Canvas->Handle, rgn, &brush);
  EXPECT_EQ(bmp.Canvas->Pixel(14, 10), clRed);
  EXPECT_EQ(bmp.Canvas->Pixel(14, 14), clWhite);
  EXPECT_FALSE(FillRgn(bmp.Canvas->Handle, nullptr, &brush));
  EXPECT_FALSE(FillRgn(bmp.Canvas->Handle, rgn, nullptr));
  DeleteObject(rgn);
}

namespace {

TEST(Regions, FillRgnPaintsExactlyTheRegionInsideTheClip) {
  TBitmap b(20, 20);
  const POINT tri[3] = {{2, 2}, {18, 2}, {2, 18}};
  HRGN r = CreatePolygonRgn(tri, 3, ALTERNATE);
  b.Canvas->SetClipRect(TRect(0, 0, 20, 10));
  TBrush red;
  // A TColor keeps red in its lowest byte, so this is red and 0x00ff00 below is green.
  red.Color = static_cast<TColor>(0x0000ff);
  ASSERT_TRUE(FillRgn(b.Canvas, r, &red));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool want = y < 10 && PtInRegion(r, x, y);
      EXPECT_EQ(b.Canvas->Pixel(x, y) == static_cast<TColor>(0x0000ff), want) << x << "," << y;
    }
  EXPECT_FALSE(FillRgn(b.Canvas, nullptr, &red));
  // A region reaching past the bitmap's edges paints only what lies inside.
  HRGN big = CreateRectRgn(-50, -50, 100, 100);
  // Without this the clip would still end at row 10 and the pixel at (19, 19) could not turn
  // green.
  b.Canvas->ClearClipRect();
  TBrush green;
  green.Color = static_cast<TColor>(0x00ff00);
  EXPECT_TRUE(FillRgn(b.Canvas, big, &green));
  EXPECT_EQ(b.Canvas->Pixel(19, 19), static_cast<TColor>(0x00ff00));
  DeleteObject(r);
  DeleteObject(big);
}

}  // namespace

TEST(Regions, APointTestOfAPolygonAgreesWithItsRegion) {
  // Random polygons, self-crossing ones among them, in both fill modes: every
  // pixel of the bounding box and a ring round it.
  std::mt19937 rng(7);
  // Corners lie between -20 and 60 while the loops below run from -25 to 64, which gives the ring
  // of outside pixels.
  std::uniform_int_distribution<int> coord(-20, 60), corners(3, 9);
  for (int round = 0; round < 200; ++round) {
    std::vector<POINT> pts(static_cast<std::size_t>(corners(rng)));
    for (POINT& p : pts) p = {coord(rng), coord(rng)};
    const int n = static_cast<int>(pts.size());
    for (int mode : {ALTERNATE, WINDING}) {
      HRGN rgn = CreatePolygonRgn(pts.data(), n, mode);
      for (int y = -25; y < 65; ++y)
        for (int x = -25; x < 65; ++x)
          ASSERT_EQ(PtInPolygon(pts.data(), n, mode, x, y), PtInRegion(rgn, x, y))
              << "round " << round << " mode " << mode << " at " << x << "," << y;
      DeleteObject(rgn);
    }
  }
  // A polygon far larger than its region's window: only its edges are walked.
  const POINT huge[] = {{-1 << 28, -1 << 28}, {1 << 28, -1 << 28}, {0, 1 << 28}};
  // At row 0 the triangle is 1 << 27 wide to either side, so x = 40000 is inside the outline but
  // past 32767, the window's last column. Both functions must say no there.
  EXPECT_TRUE(PtInPolygon(huge, 3, ALTERNATE, 0, 0));
  EXPECT_FALSE(PtInPolygon(huge, 3, ALTERNATE, 40000, 0)) << "outside the window, as the region";
  HRGN big = CreatePolygonRgn(huge, 3, ALTERNATE);
  EXPECT_TRUE(PtInRegion(big, 0, 0));
  EXPECT_FALSE(PtInRegion(big, 40000, 0));
  DeleteObject(big);
}
