#include "platform/win/region.h"

#include <algorithm>

#include "platform/vcl/raster_p.h"

namespace {
// Regions are kept within a window of this size around the origin, so that
// wild coordinates cannot ask for an enormous mask.
constexpr TRect kRegionWindow{-32768, -32768, 32768, 32768};

TRect Normalised(const TRect& r) {
  return TRect{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
               std::max(r.Top, r.Bottom)};
}
}  // namespace

struct RegionObject {
  Region region;
};

Region Region::FromRect(const TRect& r) {
  Region g;
  const raster::Mask m = raster::RectRegion(r, kRegionWindow);
  g.bounds_ = m.Bounds();
  g.mask_.assign(std::size_t(g.bounds_.Width()) * std::size_t(g.bounds_.Height()), 1);
  return g;
}

Region Region::FromEllipse(const TRect& box) {
  Region g;
  const raster::Mask m = raster::EllipseRegion(Normalised(box), kRegionWindow);
  g.bounds_ = m.Bounds();
  g.mask_.resize(std::size_t(g.bounds_.Width()) * std::size_t(g.bounds_.Height()));
  std::size_t k = 0;
  for (int y = g.bounds_.Top; y < g.bounds_.Bottom; ++y)
    for (int x = g.bounds_.Left; x < g.bounds_.Right; ++x) g.mask_[k++] = m.Get(x, y) ? 1 : 0;
  return g;
}

Region Region::FromPolygon(const TPoint* pts, int count, int fillMode) {
  Region g;
  if (!pts || count < 3) return g;
  const raster::Mask m = raster::PolygonRegion(pts, count, fillMode == WINDING ? WINDING : ALTERNATE, kRegionWindow);
  g.bounds_ = m.Bounds();
  g.mask_.resize(std::size_t(g.bounds_.Width()) * std::size_t(g.bounds_.Height()));
  std::size_t k = 0;
  for (int y = g.bounds_.Top; y < g.bounds_.Bottom; ++y)
    for (int x = g.bounds_.Left; x < g.bounds_.Right; ++x) g.mask_[k++] = m.Get(x, y) ? 1 : 0;
  return g;
}

bool Region::Contains(int x, int y) const {
  if (x < bounds_.Left || y < bounds_.Top || x >= bounds_.Right || y >= bounds_.Bottom) return false;
  return mask_[std::size_t(y - bounds_.Top) * std::size_t(bounds_.Width()) + std::size_t(x - bounds_.Left)] != 0;
}

bool Region::Intersects(const TRect& r0) const {
  const TRect r = raster::Intersect(Normalised(r0), bounds_);
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (Contains(x, y)) return true;
  return false;
}

TRect Region::Bounds() const {
  TRect b{0, 0, 0, 0};
  bool any = false;
  for (int y = bounds_.Top; y < bounds_.Bottom; ++y)
    for (int x = bounds_.Left; x < bounds_.Right; ++x) {
      if (!Contains(x, y)) continue;
      if (!any) {
        b = TRect{x, y, x + 1, y + 1};
        any = true;
      }
      b.Left = std::min(b.Left, x);
      b.Right = std::max(b.Right, x + 1);
      b.Top = std::min(b.Top, y);
      b.Bottom = std::max(b.Bottom, y + 1);
    }
  return b;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return new RegionObject{Region::FromRect(Normalised(TRect{left, top, right, bottom}))};
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  return new RegionObject{Region::FromEllipse(TRect{left, top, right, bottom})};
}

HRGN CreatePolygonRgn(const POINT* pts, int count, int fillMode) {
  return new RegionObject{Region::FromPolygon(pts, count, fillMode)};
}

bool PtInRegion(HRGN rgn, int x, int y) { return rgn && rgn->region.Contains(x, y); }

bool RectInRegion(HRGN rgn, const RECT* r) { return rgn && r && rgn->region.Intersects(*r); }

bool DeleteObject(HRGN rgn) {
  if (!rgn) return false;
  delete rgn;
  return true;
}

const Region* RegionOf(HRGN rgn) { return rgn ? &rgn->region : nullptr; }
