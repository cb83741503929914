#include "geomsim/objects/region_fill.h"

#include <algorithm>
#include <cmath>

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

void fill_region_masked(TCanvas* canvas, const Region& region, TColor colour) {
  const TRect b = region.Bounds();
  const TRect clip = canvas->ClipRect();
  const TColor c = ColorToRGB(colour);
  for (int y = std::max(b.Top, clip.Top); y < std::min(b.Bottom, clip.Bottom); ++y)
    for (int x = std::max(b.Left, clip.Left); x < std::min(b.Right, clip.Right); ++x)
      if (region.Contains(x, y)) canvas->SetPixel(x, y, TColor(ColorToRGB(canvas->Pixel(x, y)) & c));
  canvas->Changed();
}

void hatch_region(TCanvas* canvas, const Region& region) {
  const TRect b = region.Bounds();
  const TRect clip = canvas->ClipRect();
  for (int y = std::max(b.Top, clip.Top); y < std::min(b.Bottom, clip.Bottom); ++y)
    for (int x = std::max(b.Left, clip.Left); x < std::min(b.Right, clip.Right); ++x)
      if (((x + y) % 8 == 0 || (((x - y) % 8) + 8) % 8 == 0) && region.Contains(x, y)) canvas->SetPixel(x, y, clBlack);
  canvas->Changed();
}

bool quad_meets_band(const TPoint (&corners)[4], TRect band) {
  HRGN rgn = CreatePolygonRgn(corners, 4, ALTERNATE);
  const bool hit = RectInRegion(rgn, &band);
  DeleteObject(rgn);
  return hit;
}

}  // namespace geomsim
