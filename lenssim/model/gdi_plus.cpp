/*
 * Draws smoothed lines, polygons and pies into the bitmap behind a canvas. Each shape fetches the
 * target, leaves the pixels alone when there is none, clips to the canvas's rectangle and reports
 * the change afterwards. The pen's alpha byte picks the routine: 255 takes the plain colour one,
 * anything less the ARGB one.
 */
#include "lenssim/model/gdi_plus.h"

#include <utility>

namespace lenssim {

// A TColor keeps red in its low byte and ARGB keeps blue there, so the two swap: 0x0080FF at alpha
// 255 becomes 0xFFFF8000. A default pen ignores both colour and alpha.
std::uint32_t TGDIPen::Argb() const {
  if (default_) return default_argb_;
  const std::uint32_t c = std::uint32_t(ColorToRGB(color_));
  return std::uint32_t(alpha_) << 24 | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

// Null means no fill, so callers must test it; unlisted types fall back to the solid brush.
const gdiplus::Brush* TGDIBrush::Current() const {
  switch (type_) {
    case 1: return &HatchBrush;
    case 2: return &TextureBrush;
    case 3: return &LinearGradientBrush;
    case 4: return &PathGradientBrush;
    case 5: return nullptr;
    default: return &SolidBrush;
  }
}

namespace {

std::vector<float> flat(const FloatPoint* pts, int n) {
  std::vector<float> xy;
  xy.reserve(2 * std::size_t(n));
  for (int i = 0; i < n; ++i) {
    xy.push_back(pts[i].X);
    xy.push_back(pts[i].Y);
  }
  return xy;
}

}  // namespace

void TGDIPlusCanvas::LineTo(float x, float y) {
  Line(pos_.X, pos_.Y, x, y);
  pos_ = {x, y};
}

void TGDIPlusCanvas::Line(float x1, float y1, float x2, float y2) {
  // The position moves even without a bitmap. LineTo's start survives this because it was passed
  // by value.
  pos_ = {x2, y2};
  if (TBitmap* b = canvas_->Target()) {
    if (Pen.Argb() >> 24 == 255) gdiplus::SmoothLine(*b, x1, y1, x2, y2, Pen.Width(), Pen.Color(), canvas_->ClipRect());
    else gdiplus::SmoothLineArgb(*b, x1, y1, x2, y2, Pen.Width(), Pen.Argb(), canvas_->ClipRect());
    canvas_->Changed();
  }
}

void TGDIPlusCanvas::FillPolygon(const FloatPoint* pts, int n, gdiplus::FillMode mode) {
  const gdiplus::Brush* brush = Brush.Current();
  TBitmap* b = canvas_->Target();
  if (!brush || !b || n < 3) return;
  const std::vector<float> xy = flat(pts, n);
  gdiplus::SmoothFillPolygon(*b, xy.data(), n, mode, *brush, canvas_->ClipRect());
  canvas_->Changed();
}

void TGDIPlusCanvas::Polygon(const FloatPoint* pts, int n) {
  if (n < 2) return;
  // Filling comes first so the outline stays on top; two points get an outline only.
  if (!Brush.OutlineOnly()) FillPolygon(pts, n, gdiplus::FillMode::Alternate);
  if (TBitmap* b = canvas_->Target()) {
    const std::vector<float> xy = flat(pts, n);
    if (Pen.Argb() >> 24 == 255)
      gdiplus::SmoothPolygon(*b, xy.data(), n, Pen.Width(), Pen.Color(), canvas_->ClipRect());
    else gdiplus::SmoothPolygonArgb(*b, xy.data(), n, Pen.Width(), Pen.Argb(), canvas_->ClipRect());
    canvas_->Changed();
  }
}

void TGDIPlusCanvas::Pie(float x1, float y1, float x2, float y2, float start, float sweep) {
  // Ordering the corners keeps width and height from going negative: x from 30 to 10 becomes left
  // 10, width 20.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  TBitmap* b = canvas_->Target();
  if (!b) return;
  const gdiplus::Brush* brush = Brush.Current();
  if (!Brush.OutlineOnly() && brush)
    gdiplus::SmoothFillPie(*b, x1, y1, x2 - x1, y2 - y1, start, sweep, *brush, canvas_->ClipRect());
  if (Pen.Argb() >> 24 == 255)
    gdiplus::SmoothArc(*b, x1, y1, x2 - x1, y2 - y1, start, sweep, Pen.Width(), Pen.Color(), canvas_->ClipRect());
  else gdiplus::SmoothArcArgb(*b, x1, y1, x2 - x1, y2 - y1, start, sweep, Pen.Width(), Pen.Argb(), canvas_->ClipRect());
  canvas_->Changed();
}

}  // namespace lenssim
