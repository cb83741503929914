#include <algorithm>

#include "platform/win/region.h"

int SelectClipRgn(HDC dc, HRGN rgn) {
  if (!dc) return 0;
  if (!rgn) {
    dc->ClearClipRect();
    return SIMPLEREGION;
  }
  const Region* r = RegionOf(rgn);
  const TRect b = r ? r->Bounds() : TRect{};
  dc->SetClipRect(b);
  return b.Width() > 0 && b.Height() > 0 ? SIMPLEREGION : NULLREGION;
}

bool FillRgn(HDC dc, HRGN rgn, HBRUSH brush) {
  const Region* r = rgn ? RegionOf(rgn) : nullptr;
  if (!dc || !r || !brush) return false;
  const TRect b = r->Bounds();
  const TRect clip = dc->ClipRect();
  const int x0 = std::max(b.Left, clip.Left), x1 = std::min(b.Right, clip.Right);
  const int y0 = std::max(b.Top, clip.Top), y1 = std::min(b.Bottom, clip.Bottom);
  const TColor c = brush->Color;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (r->Contains(x, y)) dc->SetPixel(x, y, c);
  return true;
}
