#pragma once
// The GDI calls the programs make on a device context. A device context is
// a TCanvas (Canvas->Handle), so a call draws on that canvas's bitmap with
// the canvas's pen, brush and font.
#include <cstdint>

#include "platform/vcl/graphics.h"
#include "platform/win/region.h"

using DWORD = std::uint32_t;
using UINT = unsigned;
using COLORREF = TColor;
inline constexpr TColor CLR_INVALID = -1;

// Ternary raster operations (the same numbers as TCanvas::CopyMode).
inline constexpr DWORD SRCCOPY = cmSrcCopy;
inline constexpr DWORD SRCPAINT = cmSrcPaint;
inline constexpr DWORD SRCAND = cmSrcAnd;
inline constexpr DWORD SRCINVERT = cmSrcInvert;
inline constexpr DWORD SRCERASE = cmSrcErase;
inline constexpr DWORD NOTSRCCOPY = cmNotSrcCopy;
inline constexpr DWORD NOTSRCERASE = cmNotSrcErase;
inline constexpr DWORD MERGECOPY = cmMergeCopy;
inline constexpr DWORD MERGEPAINT = cmMergePaint;
inline constexpr DWORD PATCOPY = cmPatCopy;
inline constexpr DWORD PATPAINT = cmPatPaint;
inline constexpr DWORD PATINVERT = cmPatInvert;
inline constexpr DWORD DSTINVERT = cmDstInvert;
inline constexpr DWORD BLACKNESS = cmBlackness;
inline constexpr DWORD WHITENESS = cmWhiteness;

// Binary raster operations of the pen (SetROP2).
enum {
  R2_BLACK = 1,
  R2_NOTMERGEPEN,
  R2_MASKNOTPEN,
  R2_NOTCOPYPEN,
  R2_MASKPENNOT,
  R2_NOT,
  R2_XORPEN,
  R2_NOTMASKPEN,
  R2_MASKPEN,
  R2_NOTXORPEN,
  R2_NOP,
  R2_MERGENOTPEN,
  R2_COPYPEN,
  R2_MERGEPENNOT,
  R2_MERGEPEN,
  R2_WHITE
};

// Copies w x h pixels from (sx, sy) of src to (x, y) of dst with a ternary
// raster operation; the pattern is dst's brush. src may be null for
// operations that do not read the source. Both may be the same canvas.
bool BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop);
// The same with scaling (nearest pixel); negative sizes mirror.
bool StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop);
// Copies with scaling, leaving out the source pixels of colour transparent.
bool TransparentBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, UINT transparent);
// Fills with dst's brush through a raster operation that reads no source.
bool PatBlt(HDC dst, int x, int y, int w, int h, DWORD rop);

int SetBkMode(HDC dc, int mode);  // returns the previous mode
int GetBkMode(HDC dc);
int SetROP2(HDC dc, int r2);  // returns the previous R2_ code
int GetROP2(HDC dc);
int SetPolyFillMode(HDC dc, int mode);
COLORREF SetTextColor(HDC dc, COLORREF c);  // returns the previous colour
COLORREF GetTextColor(HDC dc);
// The background colour of opaque text and dashes is the canvas's brush
// colour (as the canvas ties them); these set and read that colour.
COLORREF SetBkColor(HDC dc, COLORREF c);
COLORREF GetBkColor(HDC dc);

// Fonts as GDI objects. A font handle holds a TFont; selecting it copies it
// into the canvas's Font and returns a handle to the font it replaced,
// which stays valid until the next selection on that canvas and must not be
// deleted. Handles from CreateFont are freed with DeleteObject.
struct FontObject;
using HFONT = FontObject*;
using WCHAR = char16_t;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;
// Height as TFont::Height; escapement in tenths of a degree; a weight of
// 600 or more is bold; the face is GBK text. Width, orientation, character
// set, precisions, quality and pitch are accepted and ignored.
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, const char* face);
HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, const WCHAR* face);
inline HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                        DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                        DWORD quality, DWORD pitchAndFamily, const char* face) {
  return CreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                     outPrecision, clipPrecision, quality, pitchAndFamily, face);
}
HFONT SelectObject(HDC dc, HFONT font);
bool DeleteObject(HFONT font);
// Text at (x, y) in the selected font: count bytes of GBK text, or count
// UTF-16 units.
bool TextOutA(HDC dc, int x, int y, const char* text, int count);
bool TextOutW(HDC dc, int x, int y, const WCHAR* text, int count);

COLORREF SetPixel(HDC dc, int x, int y, COLORREF c);
COLORREF GetPixel(HDC dc, int x, int y);
bool MoveToEx(HDC dc, int x, int y, POINT* previous);
bool LineTo(HDC dc, int x, int y);
bool Polygon(HDC dc, const POINT* pts, int count);
bool Polyline(HDC dc, const POINT* pts, int count);
bool Rectangle(HDC dc, int l, int t, int r, int b);
bool Ellipse(HDC dc, int l, int t, int r, int b);
