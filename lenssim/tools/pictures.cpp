/*
 * Paints a candle, its inverted screen image and a landscape with canvas calls, and saves them to
 * files. The screen image is the blurred candle with its rows swapped afterwards. One bitmap
 * serves for all the files, which works because each drawing first sets the size and fills the
 * whole background.
 */
#include "lenssim/tools/pictures.h"

#include <algorithm>
#include <vector>

#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"

namespace lenssim::tools {

namespace {

// Blurs by averaging over a square, split into a horizontal pass from src to tmp and a vertical
// pass back. At radius 12 a pixel then costs 25 + 25 reads instead of 625. A radius of zero or
// less leaves the bitmap as it is.
void box_blur(TBitmap& b, int radius) {
  if (radius <= 0) return;
  const int w = b.Width(), h = b.Height();
  std::vector<std::uint32_t> src(std::size_t(w) * h), tmp(src.size());
  for (int y = 0; y < h; ++y) std::copy(b.Row(y), b.Row(y) + w, src.begin() + std::size_t(y) * w);
  auto pass = [&](const std::vector<std::uint32_t>& in, std::vector<std::uint32_t>& out, bool horizontal) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int sum[3] = {0, 0, 0}, n = 0;
        for (int k = -radius; k <= radius; ++k) {
          // Clamping repeats the edge pixel, so n always ends as 2 * radius + 1. With radius 2 and
          // x = 0 the columns read are 0, 0, 0, 1 and 2.
          const int xx = horizontal ? std::clamp(x + k, 0, w - 1) : x;
          const int yy = horizontal ? y : std::clamp(y + k, 0, h - 1);
          const std::uint32_t p = in[std::size_t(yy) * w + xx];
          sum[0] += p & 0xFF;
          sum[1] += (p >> 8) & 0xFF;
          sum[2] += (p >> 16) & 0xFF;
          ++n;
        }
        // The division rounds down in each pass, and the top byte of the result is zero.
        out[std::size_t(y) * w + x] =
            std::uint32_t(sum[0] / n) | std::uint32_t(sum[1] / n) << 8 | std::uint32_t(sum[2] / n) << 16;
      }
  };
  pass(src, tmp, true);
  pass(tmp, src, false);
  for (int y = 0; y < h; ++y)
    std::copy(src.begin() + std::size_t(y) * w, src.begin() + std::size_t(y + 1) * w, b.Row(y));
  b.Changed();
}

}  // namespace

void DrawCandle(TBitmap& out, int level) {
  out.SetSize(CANDLE_WIDTH, CANDLE_HEIGHT);
  TCanvas* c = out.Canvas;
  c->Brush->Style = bsSolid;
  c->Brush->Color = clWhite;
  c->FillRect(Rect(0, 0, CANDLE_WIDTH, CANDLE_HEIGHT));
  // Without a pen the shapes get no outline; the solid pen is put back once they are drawn.
  c->Pen->Style = psClear;
  // Flame, wick, body and holder, top to bottom.
  c->Brush->Color = RGB(255, 160, 0);
  c->Ellipse(13, 8, 33, 52);
  c->Brush->Color = RGB(255, 235, 80);
  c->Ellipse(18, 22, 28, 50);
  c->Brush->Color = RGB(40, 40, 40);
  c->FillRect(Rect(22, 48, 24, 58));
  c->Brush->Color = RGB(200, 30, 40);
  c->FillRect(Rect(12, 58, 34, 190));
  c->Brush->Color = RGB(120, 90, 60);
  c->FillRect(Rect(4, 190, 42, 204));
  c->Pen->Style = psSolid;
  // The blur comes last so that it softens the whole picture; level 6 gives radius 12, level 0
  // none.
  box_blur(out, 2 * level);
}

void DrawScreenImage(TBitmap& out, int level) {
  DrawCandle(out, level);
  // The real image a lens throws on the screen stands on its head.
  for (int top = 0, bottom = out.Height() - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(out.Row(top), out.Row(top) + out.Width(), out.Row(bottom));
}

void DrawLandscape(TBitmap& out) {
  out.SetSize(24, 24);
  TCanvas* c = out.Canvas;
  c->Brush->Style = bsSolid;
  c->Brush->Color = RGB(150, 200, 255);
  c->FillRect(Rect(0, 0, 24, 24));
  c->Pen->Style = psClear;
  c->Brush->Color = RGB(255, 220, 0);
  c->Ellipse(15, 3, 22, 10);
  c->Brush->Color = RGB(40, 150, 60);
  // The outline starts and ends at y = 24, just below the last row, 23, so the hills reach the
  // bottom edge.
  const TPoint hills[] = {{0, 24}, {0, 15}, {7, 10}, {13, 16}, {18, 12}, {24, 17}, {24, 24}};
  c->Polygon(hills, 7);
  c->Pen->Style = psSolid;
}

void WritePictures(const AnsiString& folder) {
  ForceDirectories(folder + "dat");
  TBitmap b;
  DrawCandle(b, 0);
  b.SaveToFile(folder + "dat/0.dat");
  // The digit is written twice, so n = 3 gives 33.dat, while the upright candle above has the
  // single 0.
  for (int n = 0; n <= 6; ++n) {
    DrawScreenImage(b, n);
    b.SaveToFile(folder + "dat/" + IntToStr(n) + IntToStr(n) + ".dat");
  }
  DrawLandscape(b);
  b.SaveToFile(folder + "tool0.bmp");
}

}  // namespace lenssim::tools
