// The canvas on a printed page: its rectangle and the pixel copy.
#include <gtest/gtest.h>

#include "common/io/canvas_print.h"
#include "platform/vcl/graphics.h"

namespace common {
namespace {

TEST(CanvasPrint, TheCanvasSpansThePageWidthInItsOwnProportionsAndStaysOnThePage) {
  const struct {
    int page_width, page_height, width, height;
    int printed_width, printed_height;
  } cases[] = {
      {4960, 7016, 1024, 534, 4960, 2586},  // 2586.56 truncated
      {4960, 7016, 1024, 1024, 4960, 4960}, {100, 150, 3, 2, 100, 66},
      {500, 700, 0, 300, 500, 0},          // no canvas: nothing to scale by
      {1169, 826, 1280, 1000, 1057, 826},  // a page on its side: as tall as the page
      {1169, 826, 1169, 826, 1169, 826},   // just fits
  };
  for (const auto& c : cases) {
    const TRect r = print_rect(c.page_width, c.page_height, c.width, c.height);
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Top, 0);
    EXPECT_EQ(r.Right, c.printed_width) << c.page_width << "x" << c.page_height << " " << c.width << "x" << c.height;
    EXPECT_EQ(r.Bottom, c.printed_height) << c.page_width << "x" << c.page_height << " " << c.width << "x" << c.height;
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
