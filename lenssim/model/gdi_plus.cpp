#include "lenssim/model/gdi_plus.h"

#include "platform/gdiplus/smooth_draw.h"

namespace lenssim {

void TGDIPlusCanvas::LineTo(float x, float y) {
  Line(pos_.X, pos_.Y, x, y);
  pos_ = {x, y};
}

void TGDIPlusCanvas::Line(float x1, float y1, float x2, float y2) {
  if (TBitmap* b = canvas_->Target()) {
    gdiplus::SmoothLine(*b, x1, y1, x2, y2, Pen.Width(), Pen.Color(), canvas_->ClipRect());
    canvas_->Changed();
  }
}

void TGDIPlusCanvas::Polygon(const FloatPoint* pts, int n) {
  if (n < 2) return;
  std::vector<float> xy;
  xy.reserve(2 * n);
  for (int i = 0; i < n; ++i) {
    xy.push_back(pts[i].X);
    xy.push_back(pts[i].Y);
  }
  if (TBitmap* b = canvas_->Target()) {
    gdiplus::SmoothPolygon(*b, xy.data(), n, Pen.Width(), Pen.Color(), canvas_->ClipRect());
    canvas_->Changed();
  }
}

void TGDIPlusCanvas::Pie(float x1, float y1, float x2, float y2, float start, float sweep) {
  if (TBitmap* b = canvas_->Target()) {
    gdiplus::SmoothArc(*b, x1, y1, x2 - x1, y2 - y1, start, sweep, Pen.Width(), Pen.Color(), canvas_->ClipRect());
    canvas_->Changed();
  }
}

}  // namespace lenssim
