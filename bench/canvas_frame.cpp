// What one frame of a laboratory asks of the canvas on an 800 x 600 picture:
// clear, draw the background layer, place the moving objects, draw lines,
// discs and a label.
#include <benchmark/benchmark.h>

#include "platform/vcl/graphics.h"
#include "platform/win/gdi.h"

namespace {
constexpr int W = 800, H = 600;

void BM_ClearWithRectangle(benchmark::State& state) {
  TBitmap b(W, H);
  for (auto _ : state) {
    // Rectangle outlines with the pen and fills with the brush, so both must be white or a border
    // of the pen's colour would remain.
    b.Canvas->Pen->Color = clWhite;
    b.Canvas->Brush->Color = clWhite;
    b.Canvas->Rectangle(0, 0, W, H);
  }
}
BENCHMARK(BM_ClearWithRectangle);

void BM_DrawBackgroundLayer(benchmark::State& state) {
  TBitmap b(W, H), layer(W, H);
  for (auto _ : state) b.Canvas->Draw(0, 0, &layer);
}
BENCHMARK(BM_DrawBackgroundLayer);

void BM_BitBltSrcAnd(benchmark::State& state) {
  TBitmap b(W, H), layer(W, H);
  // SRCAND combines each source pixel with the one already in b, so the destination is read as
  // well as written.
  for (auto _ : state) BitBlt(b.Canvas->Handle, 0, 0, W, H, layer.Canvas->Handle, 0, 0, SRCAND);
}
BENCHMARK(BM_BitBltSrcAnd);

void BM_FiftyTransparentBalls(benchmark::State& state) {
  TBitmap b(W, H), ball(24, 24);
  ball.Canvas->Brush->Color = clBlack;
  // Black is the transparent colour set below, so the corners outside the disc are skipped when
  // the ball is drawn.
  ball.Canvas->FillRect(TRect{0, 0, 24, 24});
  ball.Canvas->Brush->Color = clRed;
  ball.Canvas->Ellipse(0, 0, 24, 24);
  ball.SetTransparent(true);
  ball.SetTransparentColor(clBlack);
  // The steps wrap at the edges: ball 22 lands at x = 814 % 800 = 14, y = 1166 % 600 = 566. Ball
  // 11, at y = 583, runs past the bottom and is clipped.
  for (auto _ : state)
    for (int i = 0; i < 50; ++i) b.Canvas->Draw((i * 37) % W, (i * 53) % H, &ball);
}
BENCHMARK(BM_FiftyTransparentBalls);

void BM_HundredLines(benchmark::State& state) {
  TBitmap b(W, H);
  for (auto _ : state)
    for (int i = 0; i < 100; ++i) {
      b.Canvas->MoveTo((i * 7) % W, (i * 11) % H);
      b.Canvas->LineTo((i * 13) % W, (i * 17) % H);
    }
}
BENCHMARK(BM_HundredLines);

void BM_FiftyDiscs(benchmark::State& state) {
  TBitmap b(W, H);
  // Set once before the loop, so the timing covers the discs alone.
  b.Canvas->Brush->Color = clBlue;
  for (auto _ : state)
    for (int i = 0; i < 50; ++i) {
      const int x = (i * 37) % W, y = (i * 53) % H;
      b.Canvas->Ellipse(x, y, x + 20, y + 20);
    }
}
BENCHMARK(BM_FiftyDiscs);

void BM_Label(benchmark::State& state) {
  TBitmap b(W, H);
  b.Canvas->Font->Name = "宋体";
  // A negative height gives the character height without internal leading, by the Windows font
  // convention.
  b.Canvas->Font->Height = -12;
  // A clear brush leaves the background behind the glyphs unpainted.
  b.Canvas->Brush->Style = bsClear;
  for (auto _ : state) b.Canvas->TextOut(10, 10, "t = 1.25 s  力学");
}
BENCHMARK(BM_Label);
}  // namespace
