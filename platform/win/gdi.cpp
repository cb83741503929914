#include "win/gdi.h"

#include "vcl/canvas_paint_p.h"
#include "vcl/raster_p.h"

namespace {
bool Blit(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop,
          std::optional<std::uint32_t> key) {
  if (!dst) return false;
  paint::Blit b;
  b.x = x;
  b.y = y;
  b.w = w;
  b.h = h;
  b.src = src ? src->Target() : nullptr;
  b.sx = sx;
  b.sy = sy;
  b.sw = sw;
  b.sh = sh;
  b.rop = rop;
  b.pattern = dst->Brush;
  b.key = key;
  const bool ok = paint::DoBlit(*dst->Target(), b);
  if (ok) dst->Changed();
  return ok;
}
}  // namespace

bool BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop) {
  return Blit(dst, x, y, w, h, src, sx, sy, w, h, rop, std::nullopt);
}

bool StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop) {
  return Blit(dst, x, y, w, h, src, sx, sy, sw, sh, rop, std::nullopt);
}

bool TransparentBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, UINT transparent) {
  // Mirroring is not allowed here, as in GDI.
  if (!src || w < 0 || h < 0 || sw < 0 || sh < 0) return false;
  return Blit(dst, x, y, w, h, src, sx, sy, sw, sh, SRCCOPY, ColorToPixel(ColorToRGB(TColor(transparent))));
}

bool PatBlt(HDC dst, int x, int y, int w, int h, DWORD rop) {
  if (raster::Rop3UsesSource(rop)) return false;
  return Blit(dst, x, y, w, h, nullptr, x, y, w, h, rop, std::nullopt);
}

int SetBkMode(HDC dc, int mode) {
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  const int old = dc->BkMode();
  dc->SetBkMode(mode);
  return old;
}

int GetBkMode(HDC dc) { return dc ? dc->BkMode() : 0; }

int SetROP2(HDC dc, int r2) {
  if (!dc || r2 < R2_BLACK || r2 > R2_WHITE) return 0;
  const int old = raster::PenModeToRop2(dc->Pen->Mode);
  dc->Pen->Mode = raster::Rop2ToPenMode(r2);
  return old;
}

int GetROP2(HDC dc) { return dc ? raster::PenModeToRop2(dc->Pen->Mode) : 0; }

int SetPolyFillMode(HDC dc, int mode) {
  if (!dc || (mode != ALTERNATE && mode != WINDING)) return 0;
  const int old = dc->PolyFillMode();
  dc->SetPolyFillMode(mode);
  return old;
}

COLORREF SetTextColor(HDC dc, COLORREF c) {
  if (!dc) return CLR_INVALID;
  const COLORREF old = ColorToRGB(dc->Font->Color);
  dc->Font->Color = c;
  return old;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF c) {
  if (!dc || dc->Pixel(x, y) == CLR_INVALID) return CLR_INVALID;
  dc->SetPixel(x, y, c);
  return ColorToRGB(c);
}

COLORREF GetPixel(HDC dc, int x, int y) { return dc ? dc->Pixel(x, y) : CLR_INVALID; }

bool MoveToEx(HDC dc, int x, int y, POINT* previous) {
  if (!dc) return false;
  if (previous) *previous = dc->PenPos();
  dc->MoveTo(x, y);
  return true;
}

bool LineTo(HDC dc, int x, int y) {
  if (!dc) return false;
  dc->LineTo(x, y);
  return true;
}

bool Polygon(HDC dc, const POINT* pts, int count) {
  if (!dc || !pts || count < 2) return false;
  dc->Polygon(pts, count);
  return true;
}

bool Polyline(HDC dc, const POINT* pts, int count) {
  if (!dc || !pts || count < 2) return false;
  dc->Polyline(pts, count);
  return true;
}

bool Rectangle(HDC dc, int l, int t, int r, int b) {
  if (!dc) return false;
  dc->Rectangle(l, t, r, b);
  return true;
}

bool Ellipse(HDC dc, int l, int t, int r, int b) {
  if (!dc) return false;
  dc->Ellipse(l, t, r, b);
  return true;
}
