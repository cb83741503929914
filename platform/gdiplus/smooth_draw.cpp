#include "platform/gdiplus/smooth_draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gdiplus {

namespace {

void blend(std::uint32_t& px, TColor c, float a) {
  const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  const int pr = (px >> 16) & 0xFF, pg = (px >> 8) & 0xFF, pb = px & 0xFF;
  auto mix = [a](int from, int to) { return int(std::lround(from + (to - from) * a)); };
  px = std::uint32_t(mix(pr, r)) << 16 | std::uint32_t(mix(pg, g)) << 8 | std::uint32_t(mix(pb, b));
}

double seg_distance(double px, double py, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = x1 + t * dx - px, ey = y1 + t * dy - py;
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

void SmoothLine(TBitmap& bmp, float x1, float y1, float x2, float y2, float width, TColor color, const TRect& clip) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  const double half = std::max(0.5, double(width) * 0.5);
  const int l = std::max({clip.Left, 0, int(std::floor(std::min(x1, x2) - half - 1))});
  const int t = std::max({clip.Top, 0, int(std::floor(std::min(y1, y2) - half - 1))});
  const int r = std::min({clip.Right, bmp.Width(), int(std::ceil(std::max(x1, x2) + half + 1))});
  const int b = std::min({clip.Bottom, bmp.Height(), int(std::ceil(std::max(y1, y2) + half + 1))});
  const TColor c = ColorToRGB(color);
  for (int y = t; y < b; ++y) {
    std::uint32_t* row = bmp.Row(y);
    for (int x = l; x < r; ++x) {
      // Coverage of the pixel by the stroke, from the distance of its centre.
      const double d = seg_distance(x + 0.5, y + 0.5, x1, y1, x2, y2);
      const double cover = std::clamp(half + 0.5 - d, 0.0, 1.0);
      if (cover > 0) blend(row[x], c, float(cover));
    }
  }
  bmp.Changed();
}

void SmoothPolygon(TBitmap& bmp, const float* xy, int n, float width, TColor color, const TRect& clip) {
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    SmoothLine(bmp, xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1], width, color, clip);
  }
}

void SmoothArc(TBitmap& bmp, float x, float y, float w, float h, float start, float sweep, float width, TColor color,
               const TRect& clip) {
  if (!std::isfinite(sweep) || !std::isfinite(start)) return;
  const double cx = x + w * 0.5, cy = y + h * 0.5, rx = w * 0.5, ry = h * 0.5;
  const int steps = std::clamp(int(std::fabs(sweep) / 3) + 1, 1, 360);
  const double pi = 3.14159265358979323846;
  double px = cx + rx * std::cos(start * pi / 180), py = cy + ry * std::sin(start * pi / 180);
  for (int i = 1; i <= steps; ++i) {
    const double a = (start + sweep * double(i) / steps) * pi / 180;
    const double qx = cx + rx * std::cos(a), qy = cy + ry * std::sin(a);
    SmoothLine(bmp, float(px), float(py), float(qx), float(qy), width, color, clip);
    px = qx;
    py = qy;
  }
}

}  // namespace gdiplus
