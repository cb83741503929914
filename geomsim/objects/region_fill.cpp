#include "geomsim/objects/region_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace geomsim {

namespace {

// Outline points of the arc from the start radial to the end radial,
// counter-clockwise on the screen (y down), one point per pixel or so.
std::vector<TPoint> arc_points(const TRect& box, TPoint start, TPoint end) {
  const double cx = (box.Left + box.Right) / 2.0, cy = (box.Top + box.Bottom) / 2.0;
  const double rx = std::fabs(box.Right - box.Left) / 2.0, ry = std::fabs(box.Bottom - box.Top) / 2.0;
  // Screen angles measured counter-clockwise as seen (y flipped).
  double a0 = std::atan2(-(start.y - cy), start.x - cx);
  double a1 = std::atan2(-(end.y - cy), end.x - cx);
  if (a1 <= a0) a1 += 2 * M_PI;  // equal radials: the whole ellipse
  const double r = std::max(rx, ry);
  const int steps = std::clamp(int((a1 - a0) * r) + 2, 2, 20000);
  std::vector<TPoint> pts;
  pts.reserve(std::size_t(steps) + 2);
  for (int i = 0; i <= steps; ++i) {
    const double a = a0 + (a1 - a0) * i / steps;
    pts.push_back({int(std::lround(cx + rx * std::cos(a))), int(std::lround(cy - ry * std::sin(a)))});
  }
  return pts;
}

}  // namespace

Region pie_region(const TRect& box, TPoint start, TPoint end) {
  std::vector<TPoint> pts = arc_points(box, start, end);
  pts.push_back({(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2});
  return Region::FromPolygon(pts.data(), int(pts.size()), ALTERNATE);
}

Region chord_region(const TRect& box, TPoint start, TPoint end) {
  const std::vector<TPoint> pts = arc_points(box, start, end);
  return Region::FromPolygon(pts.data(), int(pts.size()), ALTERNATE);
}

// Both write the bitmap's pixel words in place, run by run of the region's
// own rows, and tell of the change once, at the end: a canvas pixel written
// through the canvas tells of it each time, and a large fill has a million
// of them.
namespace {

// The canvas's clip within its picture.
TRect drawable(TCanvas* canvas) {
  const TRect c = canvas->ClipRect();
  const TBitmap* p = canvas->Target();
  return TRect{std::max(c.Left, 0), std::max(c.Top, 0), std::min(c.Right, p->Width()), std::min(c.Bottom, p->Height())};
}

}  // namespace

void fill_region_masked(TCanvas* canvas, const Region& region, TColor colour) {
  TBitmap* picture = canvas->Target();
  // What a pixel read, masked and set again through the canvas becomes: its
  // colour AND the brush's, without alpha.
  const std::uint32_t mask = ColorToPixel(ColorToRGB(colour) & 0x00FFFFFF);
  region.ForEachRun(drawable(canvas), [&](int y, int x0, int x1) {
    std::uint32_t* row = picture->Row(y);
    for (int x = x0; x < x1; ++x) row[x] &= mask;
  });
  canvas->Changed();
}

void hatch_region(TCanvas* canvas, const Region& region) {
  TBitmap* picture = canvas->Target();
  const std::uint32_t black = ColorToPixel(ColorToRGB(clBlack));
  region.ForEachRun(drawable(canvas), [&](int y, int x0, int x1) {
    std::uint32_t* row = picture->Row(y);
    for (int x = x0; x < x1; ++x)
      if ((x + y) % 8 == 0 || (((x - y) % 8) + 8) % 8 == 0) row[x] = black;
  });
  canvas->Changed();
}

bool quad_meets_band(const TPoint (&corners)[4], TRect band) {
  // The pixels the quadrilateral covers are those whose centres lie inside
  // it by the alternate rule, row by row, as its region would hold them; the
  // band meets it when one of its rows holds such a pixel. Only the band's
  // rows within the corners' span are walked, each across the four edges.
  if (band.Left > band.Right) std::swap(band.Left, band.Right);
  if (band.Top > band.Bottom) std::swap(band.Top, band.Bottom);
  if (band.Left == band.Right || band.Top == band.Bottom) return false;
  long long top = corners[0].y, bottom = corners[0].y;
  for (const TPoint& c : corners) {
    top = std::min<long long>(top, c.y);
    bottom = std::max<long long>(bottom, c.y);
  }
  const long long first = std::max<long long>(band.Top, top), last = std::min<long long>(band.Bottom, bottom);
  for (long long y = first; y < last; ++y) {
    const double yc = double(y) + 0.5;
    double xs[4];
    int n = 0;
    for (int i = 0; i < 4; ++i) {
      const TPoint p = corners[i], q = corners[(i + 1) % 4];
      if (p.y == q.y) continue;
      const double y0 = std::min(p.y, q.y), y1 = std::max(p.y, q.y);
      if (yc < y0 || yc >= y1) continue;
      xs[n++] = p.x + (yc - p.y) * (double(q.x) - p.x) / (double(q.y) - p.y);
    }
    // At most four crossings: sorted in place.
    for (int a = 1; a < n; ++a)
      for (int b = a; b > 0 && xs[b] < xs[b - 1]; --b) std::swap(xs[b], xs[b - 1]);
    for (int k = 0; k + 1 < n; k += 2) {
      // Pixel centres x + 0.5 in [xa, xb).
      const double x0 = std::ceil(xs[k] - 0.5), x1 = std::ceil(xs[k + 1] - 0.5);
      if (x0 < x1 && x0 < band.Right && x1 > band.Left) return true;
    }
  }
  return false;
}

}  // namespace geomsim
