// The coordinate system's pixels and tick steps, the zoom range, and the
// layers of the repaint.
#include <gtest/gtest.h>

#include "geomsim/documents/page_format.h"
#include "geomsim/view/canvas_painting.h"
#include "platform/vcl/graphics.h"

namespace geomsim {
namespace {

TColor pixel(TBitmap& bm, int x, int y) { return bm.Canvas->Pixels[x][y]; }

TEST(CanvasPainting, TickSteps) {
  const struct {
    double scale, label, pixels;
  } cases[] = {{1, 100, 100},   {5, 20, 100}, {50, 2, 100}, {60, 1, 60}, {100, 1, 100}, {100.0001, 0.5, 50.00005},
               {5000, 0.01, 50}};
  for (const auto& c : cases) {
    const TickStep s = tick_step(c.scale);
    EXPECT_EQ(s.label, c.label) << c.scale;
    EXPECT_DOUBLE_EQ(s.pixels, c.pixels) << c.scale;
  }
}

TEST(CanvasPainting, AxesBlackOnWhite) {
  World w;
  reset_to_blank_page(w, 400, 300);
  w.axes_shown = 1;
  TBitmap bm(400, 300);
  redraw_all(w, bm.Canvas, 400, 300);
  const int ox = w.origin_x, oy = w.origin_y;
  // A minor tick 20 px right of the origin in the half tone, white above it.
  EXPECT_EQ(pixel(bm, ox + 20, oy + 2), TColor(0x7F7F7F));
  EXPECT_EQ(pixel(bm, ox + 20, oy - 2), TColor(0x7F7F7F));
  EXPECT_EQ(pixel(bm, ox + 20, oy - 5), TColor(0xFFFFFF));
  // The x axis itself in the axis colour.
  EXPECT_EQ(pixel(bm, ox + 57, oy), TColor(0));

  // With the grid the minor lines cross the canvas in the light tone.
  w.grid_shown = true;
  redraw_all(w, bm.Canvas, 400, 300);
  EXPECT_EQ(pixel(bm, ox + 20, 5), TColor(0xBFBFBF));
  EXPECT_EQ(pixel(bm, ox + 100, 5), TColor(0x7F7F7F));
}

TEST(CanvasPainting, HiddenAxesLeaveTheBackground) {
  World w;
  reset_to_blank_page(w, 200, 100);
  w.background_colour = TColor(0x00FF00);
  TBitmap bm(200, 100);
  redraw_all(w, bm.Canvas, 200, 100);
  EXPECT_EQ(pixel(bm, w.origin_x + 20, w.origin_y), TColor(0x00FF00));
}

TEST(CanvasPainting, PolarAxesEnd) {
  World w;
  reset_to_blank_page(w, 300, 200);
  w.axes_shown = 1;
  w.coord_kind = 2;
  w.grid_shown = true;
  TBitmap bm(300, 200);
  for (double s : {1.0, 2.5, 50.0}) {  // small steps must still end
    w.scale_x = w.scale_y = s;
    redraw_all(w, bm.Canvas, 300, 200);
  }
  // The 45-degree ray of the grid runs up to the border.
  EXPECT_EQ(pixel(bm, w.origin_x + 90, w.origin_y - 90), TColor(0xBFBFBF));
}

// A page drawn onto a picture just made (all white) is the page drawn over
// whatever a picture held, whatever its background.
TEST(CanvasPainting, APageOnANewPictureIsThePageOverAnOldOne) {
  const struct {
    TColor background;
    int axes;
  } cases[] = {{clWhite, 0}, {clWhite, 1}, {TColor(0xCFF4F8), 0}, {TColor(0xCFF4F8), 1}};
  for (const auto& c : cases) {
    World w;
    reset_to_blank_page(w, 200, 100);
    w.background_colour = c.background;
    w.axes_shown = c.axes;
    TBitmap fresh(200, 100), used(200, 100);
    used.Canvas->Brush->Color = TColor(0);
    used.Canvas->FillRect(TRect{0, 0, 200, 100});
    redraw_all_on_white(w, fresh.Canvas, 200, 100);
    redraw_all(w, used.Canvas, 200, 100);
    int differing = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) differing += fresh.Row(y)[x] != used.Row(y)[x];
    EXPECT_EQ(differing, 0) << std::hex << c.background << " axes " << c.axes;
    EXPECT_EQ(pixel(fresh, 5, 5), c.background);
  }
}

TEST(CanvasPainting, ZoomStaysInRange) {
  World w;
  for (int i = 0; i < 100; ++i) zoom_by(w, 1.2);
  EXPECT_EQ(w.scale_x, kMaxScale);
  for (int i = 0; i < 200; ++i) zoom_by(w, 1 / 1.2);
  EXPECT_EQ(w.scale_y, kMinScale);
}

}  // namespace
}  // namespace geomsim
