// Pictures of the run: the shaded ball and the frame of a curve object.
// Kept apart from the world headers, which this file does not need.
#include <gtest/gtest.h>

#include "mechsim/drawing/ball_bitmap.h"
#include "mechsim/drawing/fun_graph_canvas.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

namespace {

TColor at(const TBitmap& b, int x, int y) { return PixelToColor(b.Row(y)[x]) & 0xFFFFFF; }

TEST(BallBitmap, SizeHighlightAndBlackCorners) {
  struct Case {
    double r, mpp;
    int side;
  } cases[] = {{0.05, 0.1, 6}, {0.9, 0.1, 20}, {0.2, 0.1, 6}};
  for (const Case& c : cases) {
    TBitmap b;
    paint_ball_bitmap(b, c.r, c.mpp, 255, 0, 0);
    ASSERT_EQ(b.Width(), c.side);
    ASSERT_EQ(b.Height(), c.side);
    EXPECT_EQ(at(b, 0, 0), 0);
    EXPECT_EQ(at(b, c.side - 1, c.side - 1), 0);
    const int half = c.side / 2;
    const int h = half - half / 5;
    EXPECT_EQ(at(b, h, h), RGB(255, 48, 48)) << c.r;
  }
  TBitmap b;
  paint_ball_bitmap(b, 0.9, 0.1, 255, 0, 0);
  EXPECT_LT(GetRValue(at(b, 10, 19)), 255);  // the rim is darker red
  EXPECT_GE(GetRValue(at(b, 10, 19)), 48);
}

FunGraphFrame frame(double ox, double oy) { return FunGraphFrame{ox, oy, 1.0, 2.0, clWhite, clBlack, 1, nullptr}; }

TEST(FunGraphFrame, GridAndAxes) {
  EXPECT_EQ(fun_graph_grid_colour(clWhite, clBlack), RGB(189, 189, 189));
  EXPECT_EQ(fun_graph_grid_colour(RGB(0, 0, 0), RGB(255, 255, 255)), RGB(63, 63, 63));

  TBitmap b(240, 240);
  paint_fun_graph_frame(b, frame(45, 45));  // origin 45 px right of the left edge, 45 up from the bottom
  const TColor grey = RGB(189, 189, 189);
  // Grid lines 30 px apart from the origin, the axes in the axis colour.
  EXPECT_EQ(at(b, 45 + 30, 7), grey);
  EXPECT_EQ(at(b, 45 - 30, 7), grey);
  EXPECT_EQ(at(b, 200, 240 - 45 - 30), grey);
  EXPECT_EQ(at(b, 45, 7), clBlack);
  EXPECT_EQ(at(b, 200, 240 - 45), clBlack);
  EXPECT_EQ(at(b, 45 + 15, 240 - 45 - 15), clWhite);

  // An origin dragged above the plot: no x axis, the grid still drawn.
  TBitmap c(240, 240);
  paint_fun_graph_frame(c, frame(45, 250));
  for (int x = 0; x < 240; x += 7) EXPECT_NE(at(c, x, 0), clBlack) << x;
  EXPECT_EQ(at(c, 100, 240 - 250 + 30), grey);
  EXPECT_EQ(at(c, 45, 100), clBlack);  // the y axis is still inside
}

TEST(FunGraphFrame, FarOriginsFinishAndDrawNoAxes) {
  for (double o : {-1e12, 1e12, 1e300}) {
    TBitmap b(240, 240);
    paint_fun_graph_frame(b, frame(o, o));
    EXPECT_EQ(at(b, 120, 120) == clBlack, false);
  }
}

TEST(FunGraphFrame, SegmentIsTwoPixelsWide) {
  TBitmap b(100, 100);
  paint_fun_graph_frame(b, frame(10, 10));
  paint_fun_graph_segment(b, 20, 50, 80, 50, clRed);
  EXPECT_EQ(at(b, 50, 50), clRed);
  EXPECT_TRUE(at(b, 50, 49) == clRed || at(b, 50, 51) == clRed);
  EXPECT_EQ(b.Canvas->Pen->Width, 1);
}

}  // namespace

}  // namespace mechsim
