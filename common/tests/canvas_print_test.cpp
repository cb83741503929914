// The canvas on a printed page: its rectangle and the pixel copy.
#include <gtest/gtest.h>

#include "common/io/canvas_print.h"
#include "platform/vcl/graphics.h"

namespace common {
namespace {

TEST(CanvasPrint, TheCanvasSpansThePageWidthInItsOwnProportions) {
  const struct {
    int page, width, height;
    int printed_height;
  } cases[] = {
      {4960, 1024, 534, 2586},  // 2586.56 truncated
      {4960, 1024, 1024, 4960},
      {100, 3, 2, 66},
      {500, 0, 300, 0},  // no canvas: nothing to scale by
  };
  for (const auto& c : cases) {
    const TRect r = print_rect(c.page, c.width, c.height);
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Top, 0);
    EXPECT_EQ(r.Right, c.page);
    EXPECT_EQ(r.Bottom, c.printed_height) << c.page << " " << c.width << "x" << c.height;
  }
}

TEST(CanvasPrint, TheStretchCopiesPixelsUnchanged) {
  TBitmap source;
  source.SetSize(2, 1);
  source.Canvas->Pixels[0][0] = 0x0000FF;
  source.Canvas->Pixels[1][0] = 0x00FF00;
  TBitmap page;
  page.SetSize(40, 40);
  page.Canvas->Brush->Color = clWhite;
  page.Canvas->FillRect(TRect{0, 0, 40, 40});
  StretchBltBitmap(page.Canvas, 10, 10, 20, 10, &source);
  EXPECT_EQ(page.Canvas->Pixels[12][15], static_cast<TColor>(0x0000FF));
  EXPECT_EQ(page.Canvas->Pixels[27][15], static_cast<TColor>(0x00FF00));
  EXPECT_EQ(page.Canvas->Pixels[5][5], clWhite);
  StretchBltBitmap(page.Canvas, 0, 0, 40, 40, nullptr);  // nothing to print
  EXPECT_EQ(page.Canvas->Pixels[5][5], clWhite);
}

}  // namespace
}  // namespace common
