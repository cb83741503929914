/*
 * GDI-style calls carried out on a canvas, which serves as the device context. State set here
 * lives in the canvas and its pen, brush and font, so it is shared with code that draws on the
 * canvas directly. The block transfers all pass through one helper, and the other calls check
 * their arguments and forward to the canvas. Fonts are heap objects in two groups: those a caller
 * creates and must delete, and those that hold what a selection replaced, owned here per canvas.
 */
#include "platform/win/gdi.h"

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/vcl/gbk.h"

#include "platform/vcl/canvas_paint_p.h"
#include "platform/vcl/raster_p.h"

namespace {
// The common path of the block transfers. A null `src` is passed on as no source, and `key`, when
// set, is the pixel value to leave out. The canvas is told of a change only when the transfer
// succeeded.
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
  // The source size is the destination size, so nothing is scaled.
  return Blit(dst, x, y, w, h, src, sx, sy, w, h, rop, std::nullopt);
}

bool StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop) {
  return Blit(dst, x, y, w, h, src, sx, sy, sw, sh, rop, std::nullopt);
}

bool TransparentBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, UINT transparent) {
  // Mirroring is not allowed here, as in GDI.
  if (!src || w < 0 || h < 0 || sw < 0 || sh < 0) return false;
  // The colour is resolved to RGB and then to the bitmap's pixel form, since the key is compared
  // with pixels and not with TColor values.
  return Blit(dst, x, y, w, h, src, sx, sy, sw, sh, SRCCOPY, ColorToPixel(ColorToRGB(TColor(transparent))));
}

bool PatBlt(HDC dst, int x, int y, int w, int h, DWORD rop) {
  // Refused before the transfer, because the call below has no source to give.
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

// The code is kept as the Mode of the canvas's pen, translated both ways. The accepted codes run
// from 1 to 16, so 0 is free to report failure.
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
  // Resolved to RGB, so a symbolic colour comes back as the actual one; putting the result back
  // stores that fixed value.
  const COLORREF old = ColorToRGB(dc->Font->Color);
  dc->Font->Color = c;
  return old;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF c) {
  // Reading the pixel first tells whether the position can be drawn on; if it has no colour to
  // give, nothing is written.
  if (!dc || dc->Pixel(x, y) == CLR_INVALID) return CLR_INVALID;
  dc->SetPixel(x, y, c);
  return ColorToRGB(c);
}

COLORREF GetPixel(HDC dc, int x, int y) { return dc ? dc->Pixel(x, y) : CLR_INVALID; }

bool MoveToEx(HDC dc, int x, int y, POINT* previous) {
  if (!dc) return false;
  // Must be read before the move, which overwrites the pen position.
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

// ---------------------------------------------------------------- fonts

struct FontObject {
  TFont font;
};

namespace {
// The handles DeleteObject may free. Those returned by SelectObject are not in this set, so
// deleting one, or deleting a created font twice, returns false and frees nothing.
std::set<FontObject*>& CreatedFonts() {
  static std::set<FontObject*> fonts;
  return fonts;
}
// The font each canvas had before its latest selection.
std::map<TCanvas*, std::unique_ptr<FontObject>>& ReplacedFonts() {
  static std::map<TCanvas*, std::unique_ptr<FontObject>> fonts;
  return fonts;
}

HFONT MakeFont(int height, int escapement, int weight, DWORD italic, DWORD underline, DWORD strikeOut,
               const AnsiString& face) {
  auto* f = new FontObject;
  f->font.Name = face;
  f->font.Height = height;
  f->font.Orientation = escapement;
  TFontStyles style;
  if (weight >= 600) style << fsBold;
  if (italic) style << fsItalic;
  if (underline) style << fsUnderline;
  if (strikeOut) style << fsStrikeOut;
  f->font.Style = style;
  CreatedFonts().insert(f);
  return f;
}

// Joins surrogate pairs before encoding: D83D DE00 becomes 1F600, written as F0 9F 98 80. A
// surrogate without its partner is encoded by itself in three bytes.
std::string Utf16ToUtf8(const WCHAR* s, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t c = s[i];
    // The bound on i + 1 is checked first, so a high surrogate in last place does not read past
    // the text.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (std::uint32_t(s[++i]) - 0xDC00);
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}
}  // namespace

HFONT CreateFontA(int height, int, int escapement, int, int weight, DWORD italic, DWORD underline, DWORD strikeOut,
                  DWORD, DWORD, DWORD, DWORD, DWORD, const char* face) {
  return MakeFont(height, escapement, weight, italic, underline, strikeOut, AnsiString(face ? face : ""));
}

HFONT CreateFontW(int height, int, int escapement, int, int weight, DWORD italic, DWORD underline, DWORD strikeOut,
                  DWORD, DWORD, DWORD, DWORD, DWORD, const WCHAR* face) {
  std::size_t n = 0;
  while (face && face[n]) ++n;
  // Font names are held as GBK, so the wide name goes through UTF-8 to reach the same form as in
  // CreateFontA.
  return MakeFont(height, escapement, weight, italic, underline, strikeOut,
                  Utf8ToGbk(face ? Utf16ToUtf8(face, n) : std::string()));
}

// Copies the font's settings into the canvas, so deleting the handle afterwards leaves the
// canvas's font as it is. To restore, select the returned handle before selecting anything else on
// that canvas.
HFONT SelectObject(HDC dc, HFONT font) {
  if (!dc || !font) return nullptr;
  // The current font has to be copied before Assign overwrites it.
  auto replaced = std::make_unique<FontObject>();
  replaced->font = *dc->Font;
  dc->Font->Assign(font->font);  // read before the old replaced font may go
  std::unique_ptr<FontObject>& slot = ReplacedFonts()[dc];
  // Frees the font that the previous selection returned, which may be `font` itself; it must not
  // be used past this point.
  slot = std::move(replaced);
  return slot.get();
}

bool DeleteObject(HFONT font) {
  // The pointer is looked up by value and only followed once it is found in the set.
  if (!font || !CreatedFonts().erase(font)) return false;
  delete font;
  return true;
}

bool TextOutA(HDC dc, int x, int y, const char* text, int count) {
  if (!dc || !text || count < 0) return false;
  // The count sets the length, so the text needs no terminating zero.
  dc->TextOut(x, y, AnsiString(text, std::size_t(count)));
  return true;
}

bool TextOutW(HDC dc, int x, int y, const WCHAR* text, int count) {
  if (!dc || !text || count < 0) return false;
  dc->TextOutW(x, y, std::u16string(text, std::size_t(count)));
  return true;
}

COLORREF GetTextColor(HDC dc) { return dc ? ColorToRGB(dc->Font->Color) : CLR_INVALID; }

COLORREF SetBkColor(HDC dc, COLORREF c) {
  if (!dc) return CLR_INVALID;
  const COLORREF old = ColorToRGB(dc->Brush->Color);
  // The block transfers take this same brush as their pattern, so a later PatBlt is affected too.
  dc->Brush->Color = c;
  return old;
}

COLORREF GetBkColor(HDC dc) { return dc ? ColorToRGB(dc->Brush->Color) : CLR_INVALID; }
