/*
 * Sets a canvas's clip to the bounding rectangle of a region; a null region clears it.
 */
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
