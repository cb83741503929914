/*
 * Fills polygons and pies on white bitmaps and reads pixels back, and asks brushes directly for
 * their colour at a point. Brush colours are ARGB with alpha in the top byte, while the bitmap is
 * read back as TColor, so opaque red is 0xFFFF0000 going in and clRed coming out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gdiplus/smooth_draw.h"
#include "platform/tests/canvas_test_util.h"

namespace {

const TRect ALL{0, 0, 60, 60};

TEST(SmoothFill, PolygonFillsItsInsideAndShadesItsEdges) {
  auto b = MakeBitmap(60, 60);
  const float square[] = {10, 10, 40.5f, 10, 40.5f, 40, 10, 40};
  gdiplus::Brush red;
  red.color = 0xFFFF0000;
  gdiplus::SmoothFillPolygon(*b, square, 4, gdiplus::FillMode::Alternate, red, ALL);
  EXPECT_EQ(At(*b, 25, 25), clRed);
  EXPECT_EQ(At(*b, 10, 10), clRed);
  EXPECT_EQ(At(*b, 9, 25), clWhite);
  EXPECT_EQ(At(*b, 41, 25), clWhite);
  // The right edge lies half across column 40: half red.
  const TColor edge = At(*b, 40, 25);
  // Red over white keeps the red channel at 255, while green falls by the covered half, from 255
  // to about 128.
  EXPECT_EQ(GetRValue(edge), 255);
  EXPECT_NEAR(GetGValue(edge), 128, 2);
}

TEST(SmoothFill, FillRulesDifferOnlyWhereTheOutlineCrossesItself) {
  // A square drawn twice around: winding fills it, alternate leaves it empty.
  const float twice[] = {10, 10, 40, 10, 40, 40, 10, 40, 10, 10, 40, 10, 40, 40, 10, 40};
  // A brush with nothing set paints opaque black; the tests below rely on that too.
  gdiplus::Brush black;
  auto alt = MakeBitmap(60, 60), wind = MakeBitmap(60, 60);
  gdiplus::SmoothFillPolygon(*alt, twice, 8, gdiplus::FillMode::Alternate, black, ALL);
  gdiplus::SmoothFillPolygon(*wind, twice, 8, gdiplus::FillMode::Winding, black, ALL);
  EXPECT_EQ(At(*alt, 25, 25), clWhite);
  EXPECT_EQ(At(*wind, 25, 25), clBlack);
}

TEST(SmoothFill, FiveBrushesGiveTheirColours) {
  gdiplus::Brush hatch{gdiplus::Brush::Hatch};
  hatch.hatch_fore = 0xFF0000FF;
  hatch.hatch_back = 0xFFFFFF00;
  EXPECT_EQ(hatch.ColorAt(3, 8.5f), 0xFF0000FFu);
  EXPECT_EQ(hatch.ColorAt(3, 9.5f), 0xFFFFFF00u);
  gdiplus::Brush texture{gdiplus::Brush::Texture};
  EXPECT_EQ(texture.ColorAt(5, 5) >> 24, 0u);  // no picture: nothing painted
  auto pic = MakeBitmap(2, 2);
  // The texture repeats every two pixels: (4.5, 3.5) falls on column 0 of row 1, this pixel. Its
  // top byte is zero here, yet the brush must return it opaque.
  pic->Row(1)[0] = 0x00123456;
  texture.texture = pic.get();
  EXPECT_EQ(texture.ColorAt(4.5f, 3.5f), 0xFF123456u);  // tiled
  gdiplus::Brush linear{gdiplus::Brush::LinearGradient};
  EXPECT_EQ(linear.ColorAt(0, 0), 0xFF000000u);
  EXPECT_EQ(linear.ColorAt(50, 50), 0xFF808080u);
  EXPECT_EQ(linear.ColorAt(150, 150), 0xFF808080u);  // repeated beyond p2
  gdiplus::Brush path{gdiplus::Brush::PathGradient};
  EXPECT_EQ(path.ColorAt(50, 50), 0xFFFFFFFFu);
  EXPECT_EQ(path.ColorAt(0, 50), 0xFF000000u);
  EXPECT_EQ(path.ColorAt(150, 50) >> 24, 0u);  // outside the path
}

TEST(SmoothFill, AlphaBlendsFillsAndStrokes) {
  auto b = MakeBitmap(60, 60);
  const float square[] = {0, 0, 60, 0, 60, 60, 0, 60};
  gdiplus::Brush half;
  // Alpha 0x80 is 128 of 255, so black over white leaves 255 - 128 = 127.
  half.color = 0x80000000;
  gdiplus::SmoothFillPolygon(*b, square, 4, gdiplus::FillMode::Alternate, half, ALL);
  EXPECT_NEAR(GetRValue(At(*b, 30, 30)), 127, 1);
  auto s = MakeBitmap(60, 60);
  // Width 2 about 30.5 covers row 30 fully, so only the alpha lightens the pixel.
  gdiplus::SmoothLineArgb(*s, 5, 30.5f, 55, 30.5f, 2, 0x80000000, ALL);
  EXPECT_NEAR(GetRValue(At(*s, 30, 30)), 127, 1);
  auto none = MakeBitmap(60, 60);
  gdiplus::SmoothLineArgb(*none, 5, 30.5f, 55, 30.5f, 2, 0x00000000, ALL);
  EXPECT_EQ(At(*none, 30, 30), clWhite);
}

TEST(SmoothFill, PieFillsItsSectorOnly) {
  auto b = MakeBitmap(60, 60);
  gdiplus::Brush black;
  // The quarter from 0° (right) clockwise to 90° (down) of the circle about (30, 30).
  gdiplus::SmoothFillPie(*b, 10, 10, 40, 40, 0, 90, black, ALL);
  // Measured from (30, 30), this pixel's centre is about 12 away and the one at (48, 48) about 26,
  // past the radius of 20.
  EXPECT_EQ(At(*b, 38, 38), clBlack);
  EXPECT_EQ(At(*b, 22, 22), clWhite);
  EXPECT_EQ(At(*b, 22, 38), clWhite);
  EXPECT_EQ(At(*b, 48, 48), clWhite);  // beyond the circle
  auto whole = MakeBitmap(60, 60);
  gdiplus::SmoothFillPie(*whole, 10, 10, 40, 40, 0, 360, black, ALL);
  EXPECT_EQ(At(*whole, 22, 22), clBlack);
}

}  // namespace
