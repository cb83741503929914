#include <gtest/gtest.h>

#include "platform/win/region.h"

TEST(Regions, ConcavePolygonHoldsOnlyItsInside) {
  // A U shape: two prongs joined at the bottom.
  const POINT u[] = {{0, 0}, {10, 0}, {10, 20}, {20, 20}, {20, 0}, {30, 0}, {30, 30}, {0, 30}};
  HRGN rgn = CreatePolygonRgn(u, 8, ALTERNATE);
  struct Case {
    int x, y;
    bool in;
  };
  const Case cases[] = {
      {5, 5, true},   {25, 5, true},   {15, 5, false}, {15, 19, false}, {15, 20, true},  {15, 25, true}, {0, 0, true},
      {29, 29, true}, {30, 15, false}, {5, 30, false}, {9, 10, true},   {10, 10, false}, {-1, 5, false}, {20, 10, true},
  };
  for (const Case& c : cases) EXPECT_EQ(PtInRegion(rgn, c.x, c.y), c.in) << c.x << "," << c.y;
  const RECT gap{12, 2, 18, 18}, across{12, 2, 18, 22};
  EXPECT_FALSE(RectInRegion(rgn, &gap));
  EXPECT_TRUE(RectInRegion(rgn, &across));
  EXPECT_TRUE(DeleteObject(rgn));
}

TEST(Regions, FillModeDecidesTheMiddleOfAStar) {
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
  HRGN e = CreateEllipticRgn(0, 0, 20, 10);
  EXPECT_TRUE(PtInRegion(e, 10, 5));
  EXPECT_FALSE(PtInRegion(e, 0, 0));
  EXPECT_FALSE(PtInRegion(e, 19, 9));
  EXPECT_EQ(RegionOf(e)->Bounds(), (TRect{0, 0, 20, 10}));
  // Degenerate input gives empty regions, not failures.
  HRGN line = CreatePolygonRgn(corners, 2, ALTERNATE);
  EXPECT_FALSE(PtInRegion(line, 2, 3));
  EXPECT_TRUE(RegionOf(line)->Empty());
  EXPECT_FALSE(PtInRegion(nullptr, 0, 0));
  EXPECT_FALSE(DeleteObject(static_cast<HRGN>(nullptr)));
  for (HRGN h : {r, p, e, line}) DeleteObject(h);
}
