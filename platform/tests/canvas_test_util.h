#pragma once
// Small helpers for the canvas tests.
#include <memory>

#include "platform/vcl/graphics.h"

// A w x h bitmap filled with colour.
inline std::unique_ptr<TBitmap> MakeBitmap(int w, int h, TColor fill = clWhite) {
  auto b = std::make_unique<TBitmap>(w, h);
  b->Canvas->Brush->Color = fill;
  b->Canvas->Brush->Style = bsSolid;
  b->Canvas->FillRect(TRect{0, 0, w, h});
  return b;
}

// Smallest rectangle holding every pixel that is not bg (right/bottom
// exclusive); all zero when there is none.
inline TRect InkBounds(const TBitmap& b, TColor bg = clWhite) {
  TRect r{0, 0, 0, 0};
  bool any = false;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      if ((PixelToColor(b.Row(y)[x]) & 0xFFFFFF) == bg) continue;
      if (!any) {
        r = TRect{x, y, x + 1, y + 1};
        any = true;
      }
      r.Left = std::min(r.Left, x);
      r.Top = std::min(r.Top, y);
      r.Right = std::max(r.Right, x + 1);
      r.Bottom = std::max(r.Bottom, y + 1);
    }
  return r;
}

inline int CountColour(const TBitmap& b, TColor c) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += (PixelToColor(b.Row(y)[x]) & 0xFFFFFF) == c;
  return n;
}

inline TColor At(TBitmap& b, int x, int y) { return b.Canvas->Pixels[x][y]; }
