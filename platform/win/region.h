#pragma once
// GDI regions: sets of pixels made from rectangles, ellipses and polygons,
// asked whether they hold a point. A region is a pixel mask over its bounds,
// rasterised by the same rules the canvas fills with.
#include <cstdint>
#include <vector>

#include "platform/vcl/graphics.h"

using POINT = TPoint;
using RECT = TRect;

class Region {
public:
  Region() = default;
  // Empty when right <= left or bottom <= top.
  static Region FromRect(const TRect& r);
  static Region FromEllipse(const TRect& box);
  // fillMode ALTERNATE (even-odd) or WINDING (non-zero).
  static Region FromPolygon(const TPoint* pts, int count, int fillMode);

  bool Contains(int x, int y) const;
  // True when any pixel of r (right/bottom exclusive) lies in the region.
  bool Intersects(const TRect& r) const;
  bool Empty() const { return bounds_.Width() <= 0 || bounds_.Height() <= 0; }
  // Smallest rectangle holding every pixel of the region.
  TRect Bounds() const;

private:
  TRect bounds_;
  std::vector<std::uint8_t> mask_;  // row-major over bounds_
};

struct RegionObject;  // a Region behind a GDI handle
using HRGN = RegionObject*;

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreatePolygonRgn(const POINT* pts, int count, int fillMode);
bool PtInRegion(HRGN rgn, int x, int y);
bool RectInRegion(HRGN rgn, const RECT* r);
// Frees a region made by one of the Create calls; null is ignored.
bool DeleteObject(HRGN rgn);
const Region* RegionOf(HRGN rgn);

// Clips every later drawing on the canvas to the region's bounding
// rectangle (a copy is taken; the region may be deleted); null removes the
// clip. Returns SIMPLEREGION, NULLREGION for an empty clip, ERROR (0) for a
// null canvas.
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
int SelectClipRgn(HDC dc, HRGN rgn);
