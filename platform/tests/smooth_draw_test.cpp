/*
 * Draws smoothed lines, outlines and arcs on small white bitmaps and reads single pixels back.
 * Pixel n spans n to n + 1, so its centre is at n + 0.5, and the expected shades follow from how
 * much of a pixel the stroke covers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gdiplus/smooth_draw.h"
#include "platform/tests/canvas_test_util.h"

namespace {

TEST(SmoothDraw, LineCoversItsWidthAndShadesItsEdges) {
  auto b = MakeBitmap(40, 20);
  // Width 2 about y = 10.5 spans 9.5 to 11.5: row 10 is covered fully, rows 9 and 11 by half.
  gdiplus::SmoothLine(*b, 5, 10.5f, 35, 10.5f, 2, clBlack, TRect{0, 0, 40, 20});
  // Full cover on the centre line, partial cover at the rim, none beyond.
  EXPECT_EQ(At(*b, 20, 10), clBlack);
  const TColor rim = At(*b, 20, 11);
  EXPECT_GT(GetRValue(rim), 0);
  EXPECT_LT(GetRValue(rim), 255);
  EXPECT_EQ(At(*b, 20, 9), rim);
  EXPECT_EQ(At(*b, 20, 13), clWhite);
  EXPECT_EQ(At(*b, 38, 10), clWhite);
}

TEST(SmoothDraw, SlantedLineIsSymmetricAboutItself) {
  auto b = MakeBitmap(40, 40);
  gdiplus::SmoothLine(*b, 5, 5, 35, 35, 3, clBlack, TRect{0, 0, 40, 40});
  for (int i = 5; i < 35; ++i) EXPECT_EQ(At(*b, i, i + 5), At(*b, i + 5, i)) << i;
}

TEST(SmoothDraw, NothingOutsideTheClipOrTheBitmap) {
  auto b = MakeBitmap(40, 40);
  // Both ends lie outside the bitmap; only columns 10 to 29 may change.
  gdiplus::SmoothLine(*b, -100, 20, 200, 20, 4, clBlack, TRect{10, 0, 30, 40});
  EXPECT_EQ(At(*b, 5, 20), clWhite);
  EXPECT_EQ(At(*b, 35, 20), clWhite);
  EXPECT_EQ(At(*b, 20, 20), clBlack);
  gdiplus::SmoothLine(*b, NAN, 0, 10, 10, 1, clBlack, TRect{0, 0, 40, 40});  // ignored
}

TEST(SmoothDraw, PolygonOutlineAndArc) {
  auto b = MakeBitmap(60, 60);
  const float tri[] = {10, 10.5f, 50, 10.5f, 30, 50};
  gdiplus::SmoothPolygon(*b, tri, 3, 1, clBlack, TRect{0, 0, 60, 60});
  EXPECT_EQ(At(*b, 30, 10), clBlack);
  EXPECT_EQ(At(*b, 30, 25), clWhite);
  auto a = MakeBitmap(60, 60);
  // A quarter arc, clockwise from 0 to 90: the lower right of the circle.
  gdiplus::SmoothArc(*a, 10, 10, 40, 40, 0, 90, 2, clBlack, TRect{0, 0, 60, 60});
  // On the circle about (30, 30) with radius 20, 45 degrees falls near (44, 44).
  EXPECT_NE(At(*a, 44, 44), clWhite);
  EXPECT_EQ(At(*a, 15, 15), clWhite);
}

}  // namespace
