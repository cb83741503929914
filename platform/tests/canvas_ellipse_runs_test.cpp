// Ellipses are rasterised as one run of pixels per row. These tests hold
// the runs to the pixel-by-pixel definition: the pixels whose centres lie
// inside, eroded through the pixel masks, on random boxes, pens and clips.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/tests/canvas_test_util.h"
#include "platform/vcl/canvas_paint_p.h"
#include "platform/vcl/raster_p.h"

namespace {

// Centre of pixel (x, y) inside the ellipse inscribed in box, in doubles
// with a margin check in exact integers.
bool CentreInside(const TRect& box, int x, int y) {
  // Everything is in 64-bit integers, so no rounding decides an edge pixel. Doubling the
  // coordinates keeps half-pixel centres whole: u and v are twice the distance from the ellipse's
  // centre, and (u/w)² + (v/h)² <= 1 is multiplied out by w²h². In a 4 x 4 box at the origin,
  // pixel (0, 0) gives 144 + 144 > 256, outside; pixel (1, 0) gives 16 + 144, inside.
  const long long w = box.Width(), h = box.Height();
  const long long u = 2LL * x + 1 - (box.Left + box.Right), v = 2LL * y + 1 - (box.Top + box.Bottom);
  return u * u * h * h + v * v * w * w <= w * w * h * h;
}

// The reference shape, testing each pixel on its own. Its bounds are the box cut by the window
// even when no pixel is set, because ExpectSameMask compares bounds too.
raster::Mask PlainEllipse(const TRect& box, const TRect& window) {
  raster::Mask m(raster::Intersect(box, window));
  if (box.Width() <= 0 || box.Height() <= 0) return m;
  const TRect& b = m.Bounds();
  for (int y = b.Top; y < b.Bottom; ++y)
    for (int x = b.Left; x < b.Right; ++x)
      if (CentreInside(box, x, y)) m.Set(x, y);
  return m;
}

// A failed ASSERT returns from this helper only; the calling test goes on.
void ExpectSameMask(const raster::Mask& a, const raster::Mask& b) {
  ASSERT_EQ(a.Bounds(), b.Bounds());
  const TRect& r = a.Bounds();
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) ASSERT_EQ(a.Get(x, y), b.Get(x, y)) << x << "," << y;
}

// Sizes may be 0, so empty boxes come up too, and corners may lie left of or above the origin.
TRect RandomBox(std::mt19937& rng, int span) {
  std::uniform_int_distribution<int> pos(-span / 4, span), size(0, span);
  const int l = pos(rng), t = pos(rng);
  return TRect{l, t, l + size(rng), t + size(rng)};
}

TEST(CanvasEllipseRuns, RunsErosionAndOutlineMatchThePixelMasks) {
  std::mt19937 rng(7);
  for (int n = 0; n < 400; ++n) {
    const TRect box = RandomBox(rng, 60);
    // Windows that cut the ellipse and windows that hold it whole.
    const TRect window = (n % 3 == 0) ? raster::kNoWindow : RandomBox(rng, 60);
    SCOPED_TRACE("case " + std::to_string(n));
    const raster::Spans runs = raster::EllipseSpans(box, window);
    raster::Mask region(runs.bounds);
    raster::AddTo(region, runs);
    const raster::Mask plain = PlainEllipse(box, window);
    ExpectSameMask(region, plain);
    ExpectSameMask(raster::EllipseRegion(box, window), plain);

    raster::Spans inner = runs;
    raster::Mask innerPlain = plain;
    // Both shapes carry over from pass to pass, so pass w compares the result of w erosions, while
    // the outline is taken from the uneroded runs and is a ring w deep.
    for (int w = 1; w <= 4; ++w) {
      inner = raster::Eroded(inner);
      innerPlain = innerPlain.Eroded();
      raster::Mask innerMask(inner.bounds);
      raster::AddTo(innerMask, inner);
      ExpectSameMask(innerMask, innerPlain);

      // Taking the inner run out of a row can leave a piece on either side: 2 to 10 without 4 to 8
      // leaves 2 to 4 and 8 to 10.
      const auto [left, right] = raster::Difference(runs, inner);
      raster::Mask outline(runs.bounds);
      raster::AddTo(outline, left);
      raster::AddTo(outline, right);
      raster::Mask outlinePlain = plain;
      outlinePlain.Subtract(innerPlain);
      ExpectSameMask(outline, outlinePlain);
    }
  }
}

TEST(CanvasEllipseRuns, CanvasEllipseEqualsOutlineAndFillByMasks) {
  std::mt19937 rng(11);
  const TPenStyle styles[] = {psSolid, psInsideFrame, psClear, psDot};
  const TBrushStyle brushes[] = {bsSolid, bsClear, bsDiagCross};
  for (int n = 0; n < 240; ++n) {
    const TRect box = RandomBox(rng, 48);
    // Width changes with each case, style every 4 and brush every 16, giving 48 combinations. As
    // 48 and 5 share no factor, the 240 cases meet each combination five times, once with the
    // clip.
    const int w = 1 + n % 4;
    const TPenStyle style = styles[(n / 4) % 4];
    const TBrushStyle brush = brushes[(n / 16) % 3];
    const bool clip = n % 5 == 0;
    SCOPED_TRACE("case " + std::to_string(n));

    auto b = MakeBitmap(48, 40);
    TCanvas* c = b->Canvas;
    if (clip) c->SetClipRect(TRect{6, 4, 30, 33});
    c->Pen->Color = clRed;
    c->Pen->Width = w;
    c->Pen->Style = style;
    c->Pen->Mode = (n % 7 == 0) ? pmXor : pmCopy;
    c->Brush->Color = clBlue;
    c->Brush->Style = brush;
    c->Ellipse(box.Left, box.Top, box.Right, box.Bottom);

    // The same picture through the pixel masks and the mask painters.
    auto ref = MakeBitmap(48, 40);
    TCanvas* rc = ref->Canvas;
    if (clip) rc->SetClipRect(TRect{6, 4, 30, 33});
    const TRect clipRect = rc->ClipRect();
    const int r2 = raster::PenModeToRop2(c->Pen->Mode);
    const int pw = style == psClear ? 1 : w;
    // The margin exceeds the number of erosions, so whatever they do along the window's cut edge
    // stays outside the clip.
    const TRect window{clipRect.Left - pw - 2, clipRect.Top - pw - 2, clipRect.Right + pw + 2,
                       clipRect.Bottom + pw + 2};
    TBrush fill;
    fill.Color = clBlue;
    fill.Style = brush;
    if (style == psClear) {
      // With no pen, the fill covers a box one pixel shorter at the right and bottom.
      paint::PaintBrush(*ref, PlainEllipse(TRect{box.Left, box.Top, box.Right - 1, box.Bottom - 1}, window), fill, r2);
    } else {
      TRect outer = box;
      // A wide pen straddles the box's edge, with the odd pixel going right and down: at width 4,
      // a box from 10 to 20 becomes 9 to 22. An inside-frame pen keeps the box as it is.
      if (style != psInsideFrame && w > 1)
        outer = TRect{box.Left - (w - 1) / 2, box.Top - (w - 1) / 2, box.Right + w / 2, box.Bottom + w / 2};
      const raster::Mask region = PlainEllipse(outer, window);
      raster::Mask inner = region;
      for (int i = 0; i < w; ++i) inner = inner.Eroded();
      raster::Mask outline = region;
      outline.Subtract(inner);
      paint::PaintBrush(*ref, inner, fill, r2);
      // A dotted pen wider than 1 is expected to draw solid. At width 1 the reference leaves its
      // outline unpainted, which the comparison below allows for.
      if (style != psDot || w > 1) paint::PaintMask(*ref, outline, ColorToPixel(clRed), r2);
    }
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 48; ++x) {
        const bool dashed = style == psDot && w == 1;
        // A dotted outline puts pen or background colour on each outline pixel;
        // everything else must be exactly the reference.
        if (dashed && (b->Row(y)[x] & 0xFFFFFF) != (ref->Row(y)[x] & 0xFFFFFF)) {
          // A difference passes only where the reference is still white, so dots landing on a
          // coloured fill pixel fail.
          ASSERT_EQ(PixelToColor(ref->Row(y)[x]) & 0xFFFFFF, clWhite) << x << "," << y;
          continue;
        }
        ASSERT_EQ(b->Row(y)[x] & 0xFFFFFF, ref->Row(y)[x] & 0xFFFFFF) << x << "," << y;
      }
  }
}

}  // namespace
