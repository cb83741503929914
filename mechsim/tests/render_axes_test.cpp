/*
 * Draws into off-screen bitmaps of 400 by 300 pixels and reads single pixels back, so no window is
 * needed. Most tests clear the canvas to a known colour, set the World fields the renderer reads,
 * draw, and compare pixels with positions worked out from the origin. CanvasRenderer works on the
 * fixture's world and bitmaps, so a changed field takes effect at the next draw. The arrowhead and
 * field line helpers are called directly on the canvas without the renderer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "mechsim/drawing/axes_grid.h"
#include "mechsim/drawing/canvas_renderer.h"
#include "mechsim/model/world.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

namespace {

// With a white axis the fine grid is one third of 255, which is 85, and the coarse grid two
// thirds, 170.
constexpr TColor FINE = RGB(85, 85, 85);
constexpr TColor COARSE = RGB(170, 170, 170);
constexpr TColor AXIS = RGB(255, 255, 255);

class Render : public ::testing::Test {
protected:
  void SetUp() override {
    canvas.SetSize(400, 300);
    trail.SetSize(400, 300);
    w->origin_x = 200;
    w->origin_y = 150;
    w->axes_colour = AXIS;
    r.clear_canvas(clBlack);
  }
  TColor px(int x, int y) const { return canvas.Canvas->Pixel(x, y); }
  // The world and the bitmaps are declared before the renderer because its initialiser uses them.
  std::unique_ptr<World> w = std::make_unique<World>();
  TBitmap canvas, trail;
  CanvasRenderer r{*w, CanvasTargets{&canvas, &trail, nullptr, nullptr, 400, 300}};
};

TEST_F(Render, GridColoursComeFromTheAxisColourByThirds) {
  EXPECT_EQ(fine_grid_colour(AXIS), FINE);
  EXPECT_EQ(coarse_grid_colour(AXIS), COARSE);
  // The fraction applies to each channel: two thirds of 30, 60 and 90.
  EXPECT_EQ(coarse_grid_colour(RGB(30, 60, 90)), RGB(20, 40, 60));
}

TEST_F(Render, GridStepsShrinkWithTheZoom) {
  w->show_axes = 0;
  w->show_grid = 1;
  w->show_fine_grid = 1;
  struct Case {
    double zoom;
    int coarse_x, fine_x, blank_x;
  };
  // At zoom 1 the coarse lines are 100 pixels apart and the fine ones 10, so from x = 200 they
  // fall on 300 and 210. At zoom 2 the steps halve to 50 and 5, giving 250 and 205.
  for (const Case& k : {Case{1.0, 300, 210, 205}, Case{2.0, 250, 205, 202}}) {
    SCOPED_TRACE(k.zoom);
    r.clear_canvas(clBlack);
    w->view_zoom = k.zoom;
    r.Draw_Cross(0);
    // Row 22 and column 22 lie between grid lines at both zooms, so the probe meets only lines
    // running the other way.
    EXPECT_EQ(px(k.coarse_x, 22), COARSE);
    EXPECT_EQ(px(100, 22), COARSE);  // left of the origin too
    EXPECT_EQ(px(k.fine_x, 22), FINE);
    EXPECT_EQ(px(k.blank_x, 22), clBlack);
    EXPECT_EQ(px(22, 150 + (k.coarse_x - 200)), COARSE);
  }
}

TEST_F(Render, AxesAreTwoPixelsWideWithLabels) {
  w->show_grid = 0;
  // At 0.01 metres per pixel, 100 pixels make one metre, which puts the label "1" at x = 300.
  w->metres_per_pixel = 0.01;
  r.Draw_Cross(0);
  EXPECT_EQ(px(20, 150), AXIS);
  EXPECT_EQ(px(200, 20), AXIS);
  // A two pixel pen may widen to either side of the centre line, so both are accepted.
  EXPECT_TRUE(px(20, 149) == AXIS || px(20, 151) == AXIS);
  // A label "1" sits 10 pixels left of x = 300, 3 below the axis.
  int lit = 0;
  for (int x = 290; x < 305; ++x)
    for (int y = 153; y < 168; ++y) lit += px(x, y) == AXIS;
  EXPECT_GT(lit, 3);
  // Nothing between two labels.
  int stray = 0;
  for (int x = 240; x < 280; ++x)
    for (int y = 153; y < 168; ++y) stray += px(x, y) != clBlack;
  EXPECT_EQ(stray, 0);
}

// Mode 1 combines the cross with the canvas by exclusive or, so a second identical draw restores
// what was there. The origin moves so that the cross doesn't coincide with the first one.
TEST_F(Render, ExclusiveOrPairDrawnTwiceLeavesTheCanvas) {
  w->show_fine_grid = 1;
  r.Draw_Cross(0);
  TBitmap before;
  before.Assign(&canvas);
  w->origin_x = 123;
  w->origin_y = 77;
  r.Draw_Cross(1);
  // On black, exclusive or leaves the pen colour itself.
  EXPECT_EQ(px(13, 77), RGB(180, 180, 180));
  r.Draw_Cross(1);
  for (int y = 0; y < 300; y += 1)
    for (int x = 0; x < 400; x += 7) ASSERT_EQ(px(x, y), before.Canvas->Pixel(x, y)) << x << "," << y;
}

// The point given is the tip, and the two angles set the barbs. Style 0 draws no head, 1 fills it
// and 2 leaves it open.
TEST_F(Render, ArrowheadStyles) {
  TCanvas& c = *canvas.Canvas;
  c.Pen->Color = clBlue;
  d_line(c, 100, 100, 0.3, -0.3, clRed, 0);
  EXPECT_EQ(c.Pen->Color, clBlue);
  EXPECT_EQ(px(95, 100), clBlack);
  d_line(c, 100, 100, 0.3, -0.3, clRed, 1);  // filled, pointing right
  EXPECT_EQ(px(95, 100), clRed);
  d_line(c, 300, 100, 0.3, -0.3, clRed, 2);  // open barbs: the middle stays empty
  EXPECT_EQ(px(290, 100), clBlack);
  // A barb is 15 pixels long, so it ends near (285, 104); the probe sits one pixel in from there.
  EXPECT_EQ(px(static_cast<int>(300 - 15 * std::cos(0.3)) + 1, static_cast<int>(100 + 15 * std::sin(0.3))), clRed);
}

TEST_F(Render, UniformFieldLinesAndArrowheadsByDirection) {
  TCanvas& c = *canvas.Canvas;
  const ZLineStyle style{clGreen, clYellow, clRed, 1, 1, 1, 0};  // step trunc(7.5) = 7
  struct Case {
    double angle;
    int lx, ly;
    int hx, hy;
  };
  // (lx, ly) on a field line; (hx, hy) inside its arrowhead near the tip.
  const double pi = 3.14159265358979323846;
  // Angles run counterclockwise with y pointing up, so pi/2 puts the head near the top edge.
  // Angles a full turn apart must agree. The first line lies one step inside the border, at 50 + 7
  // = 57 or 100 + 7 = 107.
  for (const Case& k :
       {Case{0, 150, 57, 198, 57}, Case{pi, 150, 57, 102, 57}, Case{-pi, 150, 57, 102, 57},
        Case{pi / 2, 107, 100, 107, 52}, Case{-pi / 2, 107, 100, 107, 148}, Case{3 * pi / 2, 107, 100, 107, 148}}) {
    SCOPED_TRACE(k.angle);
    r.clear_canvas(clBlack);
    _z_line(c, 100, 50, 200, 150, k.angle, style);
    EXPECT_EQ(px(100, 100), clGreen);  // border
    EXPECT_EQ(px(k.lx, k.ly), clYellow);
    EXPECT_EQ(px(k.hx, k.hy), clRed);
  }
  // Spacing 20: 57 pixels between lines.
  r.clear_canvas(clBlack);
  // The first line now lies at 50 + 57 = 107, so row 57 stays black.
  _z_line(c, 100, 50, 200, 150, 0, ZLineStyle{clGreen, clYellow, clRed, 0, 1, 0, 20});
  EXPECT_EQ(px(150, 107), clYellow);
  EXPECT_EQ(px(150, 57), clBlack);
  // No line style: only the border.
  r.clear_canvas(clBlack);
  _z_line(c, 100, 50, 200, 150, 0, ZLineStyle{clGreen, clYellow, clRed, 1, 0, 1, 0});
  EXPECT_EQ(px(150, 57), clBlack);
  EXPECT_EQ(px(100, 57), clGreen);
}

// Slanted lines have to be clipped to the rectangle. The angles cover all four quadrants, one
// shallow and one steep slope, and no yellow pixel may fall outside.
TEST_F(Render, SlantedFieldFillsTheRectangle) {
  TCanvas& c = *canvas.Canvas;
  const double pi = 3.14159265358979323846;
  for (double angle : {pi / 4, 3 * pi / 4, 5 * pi / 4, 7 * pi / 4, 0.3, 1.3}) {
    SCOPED_TRACE(angle);
    r.clear_canvas(clBlack);
    _z_line(c, 100, 50, 300, 150, angle, ZLineStyle{clGreen, clYellow, clRed, 0, 1, 0, 4});
    int lit = 0, outside = 0;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x) {
        const bool in = x >= 100 && x <= 300 && y >= 50 && y <= 150;
        (in ? lit : outside) += px(x, y) == clYellow;
      }
    EXPECT_GT(lit, 800);
    EXPECT_EQ(outside, 0);
  }
}

TEST_F(Render, SlotBitmapsAreStretchedOnlyFromATenthOfZoom) {
  TBitmap* bmp = new TBitmap(20, 10);
  bmp->Canvas->Brush->Color = clRed;
  bmp->Canvas->FillRect(TRect{0, 0, 20, 10});
  w->obj_bitmaps[0] = bmp;  // the world frees it
  S_OBJ& o = w->s_obj_tab[0];
  o.sub_kind = SK_BODY;
  o.visible = 1;
  o.sx = 100;
  o.sy = 100;
  o.pic_left = -10;
  o.pic_top = -5;
  for (double zoom : {1.05, 2.0, 0.9}) {
    SCOPED_TRACE(zoom);
    r.clear_canvas(clBlack);
    w->view_zoom = zoom;
    r.draw_moving_objects();
    // A larger view_zoom shrinks the picture. At 1.05 it keeps its size and covers x from 90. At
    // 2.0 it starts near 95, so 91 is black. At 0.9 it is stretched by 1/0.9 and reaches 89.
    EXPECT_EQ(px(91, 96), zoom != 2.0 ? clRed : clBlack);
    EXPECT_EQ(px(89, 100), zoom == 0.9 ? clRed : clBlack);
    EXPECT_EQ(px(100, 100), clRed);
  }
  o.visible = 0;
  r.clear_canvas(clBlack);
  r.draw_moving_objects();
  EXPECT_EQ(px(100, 100), clBlack);
}

// Reports the pen mode a test sets and counts the repaints requested.
struct StrokeBoard : DrawingBoard {
  int pen = 0;
  mutable int painted = 0;
  int pen_mode() const override { return pen; }
  void draw_board_to_canvas() override { ++painted; }
};

TEST_F(Render, BackgroundRepaintDuringARunIsBlackAroundThePicture) {
  TBitmap pic(50, 40);
  pic.Canvas->Brush->Color = clWhite;
  pic.Canvas->FillRect(TRect{0, 0, 50, 40});
  r.set_targets(CanvasTargets{&canvas, &trail, &pic, nullptr, 400, 300});
  StrokeBoard board;
  w->ports.board = &board;
  w->show_axes = 0;
  w->back_pic_mode = 2;
  // Blue is drawn nowhere else here, so black around the picture proves that the repaint covered
  // it.
  r.clear_canvas(clBlue);
  r.deal_going_pic();
  EXPECT_EQ(px(175, 130), clWhite);  // 200 - 25, 150 - 20
  EXPECT_EQ(px(174, 130), clBlack);
  EXPECT_EQ(px(10, 10), clBlack);
  EXPECT_EQ(board.painted, 1);
  board.pen = 2;  // a stroke in progress keeps its own overlay
  r.deal_going_pic();
  EXPECT_EQ(board.painted, 1);
  // The board is a local, so the world must drop its pointer before the test returns.
  w->ports = default_ports();
}

TEST_F(Render, TrailLinesPersistInTheTrailPicture) {
  r.clear_canvas(clNavy);
  // Gives the trail picture a navy ground, which later shows that the whole picture is copied back
  // and not just the line.
  r.copy_canvas_to_trail();
  r.trail_line(10, 10, 60, 10, clLime, 1);
  r.clear_canvas(clBlack);
  EXPECT_EQ(px(30, 10), clBlack);  // drawn into the trail only
  r.draw_trail_bitmap();
  EXPECT_EQ(px(30, 10), clLime);
  EXPECT_EQ(px(30, 30), clNavy);
}

}  // namespace

}  // namespace mechsim
