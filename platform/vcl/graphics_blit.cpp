// Copying pictures onto a canvas: Draw, DrawPart, StretchDraw and CopyRect.
#include <algorithm>

#include "platform/vcl/canvas_paint_p.h"
#include "platform/vcl/graphics.h"

namespace {

// A transparent picture leaves its key colour out; any other is laid on by the canvas's copy mode.
void SetPictureMode(paint::Blit& b, const TBitmap* src, const TBrush* pattern, TCopyMode copy_mode) {
  b.pattern = pattern;
  if (src->Transparent()) {
    b.rop = cmSrcCopy;
    b.key = ColorToPixel(src->TransparentColor());
  } else {
    b.rop = copy_mode;
  }
}

}  // namespace

// Passing a rectangle of the picture's own size makes StretchDraw copy it unscaled; the change
// notice is sent there, once.
void TCanvas::Draw(int x, int y, const TGraphic* g) {
  const TBitmap* src = g ? g->PixelSource() : nullptr;
  if (!src) return;
  StretchDraw(TRect{x, y, x + src->Width(), y + src->Height()}, g);
}

// The whole picture is the source, so only its size is set here and the source corner keeps its
// initial value. With no pixel source nothing is drawn and Changed is not called.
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
  SetPictureMode(b, src, Brush, CopyMode);
  paint::DoBlit(*target_, b);
  Changed();
}

void TCanvas::DrawPart(int x, int y, const TGraphic* g, const TRect& part) {
  const TBitmap* src = g ? g->PixelSource() : nullptr;
  if (!src) return;
  // The part is cut to the picture's bounds; one that is empty or wholly outside ends below
  // without a change notice.
  const int left = std::max(part.Left, 0), top = std::max(part.Top, 0);
  const int right = std::min(part.Right, src->Width()), bottom = std::min(part.Bottom, src->Height());
  if (right <= left || bottom <= top) return;
  paint::Blit b;
  // (x, y) is where the picture's own corner would lie, so the part keeps its offset: x = 100 with
  // columns 10 to 30 fills 110 to 130.
  b.x = x + left;
  b.y = y + top;
  b.w = b.sw = right - left;
  b.h = b.sh = bottom - top;
  b.src = src;
  b.sx = left;
  b.sy = top;
  SetPictureMode(b, src, Brush, CopyMode);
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
  // CopyMode applies here even when the source bitmap is transparent, since no key colour is set.
  b.rop = CopyMode;
  b.pattern = Brush;
  paint::DoBlit(*target_, b);
  Changed();
}
