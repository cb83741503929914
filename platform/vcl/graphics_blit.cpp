// Copying pictures onto a canvas: Draw, StretchDraw and CopyRect.
#include "platform/vcl/canvas_paint_p.h"
#include "platform/vcl/graphics.h"

void TCanvas::Draw(int x, int y, const TGraphic* g) {
  const TBitmap* src = g ? g->PixelSource() : nullptr;
  if (!src) return;
  StretchDraw(TRect{x, y, x + src->Width(), y + src->Height()}, g);
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic* g) {
  const TBitmap* src = g ? g->PixelSource() : nullptr;
  if (!src) return;
  paint::Blit b;
  b.x = r.Left;
  b.y = r.Top;
  b.w = r.Width();
  b.h = r.Height();
  b.src = src;
  b.sw = src->Width();
  b.sh = src->Height();
  b.pattern = Brush;
  if (src->Transparent()) {
    b.rop = cmSrcCopy;
    b.key = ColorToPixel(src->TransparentColor());
  } else {
    b.rop = CopyMode;
  }
  paint::DoBlit(*target_, b);
  Changed();
}

void TCanvas::CopyRect(const TRect& d, const TCanvas* src, const TRect& s) {
  if (!src) return;
  paint::Blit b;
  b.x = d.Left;
  b.y = d.Top;
  b.w = d.Width();
  b.h = d.Height();
  b.src = src->Target();
  b.sx = s.Left;
  b.sy = s.Top;
  b.sw = s.Width();
  b.sh = s.Height();
  b.rop = CopyMode;
  b.pattern = Brush;
  paint::DoBlit(*target_, b);
  Changed();
}
