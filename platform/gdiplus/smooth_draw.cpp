/*
 * Draws smoothed strokes and fills by working out how much of each pixel a shape covers and mixing
 * the colour in by that share. Outlines and arcs are cut into straight segments that all end in
 * line_alpha, which takes coverage from the distance between pixel centre and segment. Fills go
 * through SmoothFillPolygon, which gathers coverage along sample rows and asks Brush::ColorAt for
 * each covered pixel's colour; a pie is first turned into a polygon. Both paths write through
 * blend and then call the bitmap's Changed. Nothing is kept between calls.
 */
#include "platform/gdiplus/smooth_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace gdiplus {

namespace {

// TColor holds red in its low byte while a bitmap pixel holds it in bits 16 to 23, so the two are
// unpacked in opposite orders. The weight a must lie in 0..1, as an overshooting channel would
// spill into its neighbour. Going from 200 to 100 with a = 0.25 gives 175. The pixel's top byte
// becomes 0.
void blend(std::uint32_t& px, TColor c, float a) {
  const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  const int pr = (px >> 16) & 0xFF, pg = (px >> 8) & 0xFF, pb = px & 0xFF;
  auto mix = [a](int from, int to) { return int(std::lround(from + (to - from) * a)); };
  px = std::uint32_t(mix(pr, r)) << 16 | std::uint32_t(mix(pg, g)) << 8 | std::uint32_t(mix(pb, b));
}

double seg_distance(double px, double py, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
  // A zero-length segment takes t = 0, so the distance is to its single point and the line becomes
  // a round dot.
  double t = len2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / len2 : 0;
  // Past either end the nearest point is the end itself, which is what makes the stroke's ends
  // round.
  t = std::clamp(t, 0.0, 1.0);
  const double ex = x1 + t * dx - px, ey = y1 + t * dy - py;
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

namespace {

void line_alpha(TBitmap& bmp, float x1, float y1, float x2, float y2, float width, TColor color, float alpha,
                const TRect& clip) {
  // Converting a NaN or infinite bound to int below would be undefined.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  // Thinner widths, zero included, are drawn as one pixel wide.
  const double half = std::max(0.5, double(width) * 0.5);
  // The box is widened by half the stroke plus one pixel to take in the partly covered rim; right
  // and bottom are exclusive.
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
      // The edge fades over one pixel. For width 3, half is 1.5: full cover up to d = 1, half
      // cover at 1.5, none from 2.
      const double cover = std::clamp(half + 0.5 - d, 0.0, 1.0);
      if (cover > 0) blend(row[x], c, float(cover) * alpha);
    }
  }
  bmp.Changed();
}

}  // namespace

void SmoothLine(TBitmap& bmp, float x1, float y1, float x2, float y2, float width, TColor color, const TRect& clip) {
  line_alpha(bmp, x1, y1, x2, y2, width, color, 1.0f, clip);
}

void SmoothPolygon(TBitmap& bmp, const float* xy, int n, float width, TColor color, const TRect& clip) {
  for (int i = 0; i < n; ++i) {
    // The last point wraps to the first, which closes the outline; the round ends fill the
    // corners.
    const int j = (i + 1) % n;
    SmoothLine(bmp, xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1], width, color, clip);
  }
}

void SmoothArc(TBitmap& bmp, float x, float y, float w, float h, float start, float sweep, float width, TColor color,
               const TRect& clip) {
  if (!std::isfinite(sweep) || !std::isfinite(start)) return;
  const double cx = x + w * 0.5, cy = y + h * 0.5, rx = w * 0.5, ry = h * 0.5;
  // About one chord per three degrees: a sweep of 90 gives 31.
  const int steps = std::clamp(int(std::fabs(sweep) / 3) + 1, 1, 360);
  const double pi = 3.14159265358979323846;
  double px = cx + rx * std::cos(start * pi / 180), py = cy + ry * std::sin(start * pi / 180);
  for (int i = 1; i <= steps; ++i) {
    // Each angle is computed from the start, not added up, so rounding errors don't accumulate.
    const double a = (start + sweep * double(i) / steps) * pi / 180;
    const double qx = cx + rx * std::cos(a), qy = cy + ry * std::sin(a);
    SmoothLine(bmp, float(px), float(py), float(qx), float(qy), width, color, clip);
    px = qx;
    py = qy;
  }
}

// ---------------------------------------------------------------- fills and ARGB strokes

namespace {

constexpr double PI = 3.14159265358979323846;

// Swaps red and blue and drops alpha: 0x80112233 becomes 0x332211.
TColor rgb_of(std::uint32_t argb) { return TColor((argb >> 16 & 0xFF) | (argb & 0xFF00) | (argb & 0xFF) << 16); }
float alpha_of(std::uint32_t argb) { return float(argb >> 24) / 255.0f; }

std::uint32_t lerp_argb(std::uint32_t a, std::uint32_t b, double t) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const double ca = double(a >> shift & 0xFF), cb = double(b >> shift & 0xFF);
    out |= std::uint32_t(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

// Four sample rows per pixel row; across a row the coverage of each span is
// exact.
constexpr int SUBROWS = 4;

}  // namespace

std::uint32_t Brush::ColorAt(float x, float y) const {
  switch (kind) {
    case Solid: return color;
    // Masking with 7 also works for negative rows: -8, 0 and 8 all get the fore colour.
    case Hatch: return (int(std::floor(y)) & 7) == 0 ? hatch_fore : hatch_back;
    case Texture: {
      if (!texture || texture->Empty()) return 0;
      const int w = texture->Width(), h = texture->Height();
      int tx = int(std::floor(x)) % w, ty = int(std::floor(y)) % h;
      // The remainder keeps the sign of a negative coordinate: -1 in a tile 10 wide becomes 9.
      if (tx < 0) tx += w;
      if (ty < 0) ty += h;
      const std::uint32_t px = texture->Row(ty)[tx];
      return 0xFF000000 | (px & 0xFFFFFF);
    }
    case LinearGradient: {
      const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
      if (!(len2 > 0)) return color1;
      double t = ((x - x1) * dx + (y - y1) * dy) / len2;
      // Keeps only the fraction, so the gradient restarts at color1 past the end: 1.25 becomes
      // 0.25.
      t -= std::floor(t);
      return lerp_argb(color1, color2, t);
    }
    case PathGradient: {
      if (!(rw > 0 && rh > 0)) return 0;
      const double cx = rx + rw * 0.5, cy = ry + rh * 0.5;
      // The larger of the two relative distances counts, so equal colours form nested rectangles.
      // In a 100 by 50 box, a point 25 across and 20 down from the middle has 0.5 and 0.8, giving
      // t = 0.8.
      const double t = std::max(std::fabs(x - cx) / (rw * 0.5), std::fabs(y - cy) / (rh * 0.5));
      if (t > 1) return 0;
      return lerp_argb(centre, surround, t);
    }
  }
  return color;
}

void SmoothFillPolygon(TBitmap& bmp, const float* xy, int n, FillMode mode, const Brush& brush, const TRect& clip) {
  if (n < 3) return;
  double minx = xy[0], maxx = xy[0], miny = xy[1], maxy = xy[1];
  for (int i = 0; i < n; ++i) {
    const double x = xy[2 * i], y = xy[2 * i + 1];
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    minx = std::min(minx, x);
    maxx = std::max(maxx, x);
    miny = std::min(miny, y);
    maxy = std::max(maxy, y);
  }
  const int l = std::max({clip.Left, 0, int(std::floor(std::max(minx, -1e6)))});
  const int r = std::min({clip.Right, bmp.Width(), int(std::ceil(std::min(maxx, 1e6))) + 1});
  const int t = std::max({clip.Top, 0, int(std::floor(std::max(miny, -1e6)))});
  const int b = std::min({clip.Bottom, bmp.Height(), int(std::ceil(std::min(maxy, 1e6))) + 1});
  // Must come before the buffer is sized, since a negative width would turn into a huge unsigned
  // one.
  if (l >= r || t >= b) return;
  std::vector<float> cover(std::size_t(r - l));
  std::vector<std::pair<double, int>> cross;
  for (int y = t; y < b; ++y) {
    std::fill(cover.begin(), cover.end(), 0.0f);
    bool any = false;
    for (int s = 0; s < SUBROWS; ++s) {
      const double sy = y + (s + 0.5) / SUBROWS;
      cross.clear();
      for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double ax = xy[2 * i], ay = xy[2 * i + 1], bx = xy[2 * j], by = xy[2 * j + 1];
        // An edge counts only if its ends lie on different sides of the sample row, so a vertex
        // exactly on the row isn't counted twice. Horizontal edges drop out too, which keeps the
        // division below from dividing by zero.
        if ((ay <= sy) == (by <= sy)) continue;
        cross.emplace_back(ax + (sy - ay) * (bx - ax) / (by - ay), by > ay ? 1 : -1);
      }
      std::sort(cross.begin(), cross.end());
      int wind = 0;
      for (std::size_t k = 0; k + 1 < cross.size(); ++k) {
        wind += cross[k].second;
        // Alternate fills between crossings 0 and 1, 2 and 3, and so on; Winding fills wherever
        // the summed edge directions are not zero.
        const bool inside = mode == FillMode::Alternate ? (k % 2 == 0) : wind != 0;
        if (!inside) continue;
        // The span [xa, xb) adds its share of each pixel it crosses.
        const double xa = std::max(cross[k].first, double(l)), xb = std::min(cross[k + 1].first, double(r));
        if (xa >= xb) continue;
        any = true;
        for (int x = int(std::floor(xa)); x < int(std::ceil(xb)); ++x) {
          const double part = std::min(xb, x + 1.0) - std::max(xa, double(x));
          // A span from 2.25 to 4.5 covers 0.75, 1 and 0.5 of pixels 2, 3 and 4, each divided by
          // the four sample rows.
          if (part > 0) cover[std::size_t(x - l)] += float(part / SUBROWS);
        }
      }
    }
    if (!any) continue;
    std::uint32_t* row = bmp.Row(y);
    for (int x = l; x < r; ++x) {
      const float c = std::min(cover[std::size_t(x - l)], 1.0f);
      if (c <= 0) continue;
      const std::uint32_t argb = brush.ColorAt(x + 0.5f, y + 0.5f);
      const float a = c * alpha_of(argb);
      if (a > 0) blend(row[x], rgb_of(argb), a);
    }
  }
  bmp.Changed();
}

void SmoothFillPie(TBitmap& bmp, float x, float y, float w, float h, float start, float sweep, const Brush& brush,
                   const TRect& clip) {
  if (!std::isfinite(start) || !std::isfinite(sweep) || !std::isfinite(w) || !std::isfinite(h)) return;
  const double cx = x + w * 0.5, cy = y + h * 0.5, rx = w * 0.5, ry = h * 0.5;
  const double span = std::clamp(double(sweep), -360.0, 360.0);
  const int steps = std::clamp(int(std::fabs(span)) + 1, 2, 721);
  std::vector<float> pts;
  pts.reserve(2 * (steps + 2));
  const bool full = std::fabs(span) >= 360;
  // A partial sector starts at the centre, and the polygon's closing edge leads back there; a full
  // ellipse needs only its rim.
  if (!full) {
    pts.push_back(float(cx));
    pts.push_back(float(cy));
  }
  for (int i = 0; i <= steps; ++i) {
    const double a = (start + span * double(i) / steps) * PI / 180;
    pts.push_back(float(cx + rx * std::cos(a)));
    pts.push_back(float(cy + ry * std::sin(a)));
  }
  // A negative sweep reverses the edge directions, but the winding sum stays non-zero inside, so
  // it fills as well.
  SmoothFillPolygon(bmp, pts.data(), int(pts.size() / 2), FillMode::Winding, brush, clip);
}

void SmoothLineArgb(TBitmap& bmp, float x1, float y1, float x2, float y2, float width, std::uint32_t argb,
                    const TRect& clip) {
  // With zero alpha the bitmap is left alone and Changed isn't called.
  if ((argb >> 24) == 0) return;
  line_alpha(bmp, x1, y1, x2, y2, width, rgb_of(argb), alpha_of(argb), clip);
}

void SmoothPolygonArgb(TBitmap& bmp, const float* xy, int n, float width, std::uint32_t argb, const TRect& clip) {
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    SmoothLineArgb(bmp, xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1], width, argb, clip);
  }
}

void SmoothArcArgb(TBitmap& bmp, float x, float y, float w, float h, float start, float sweep, float width,
                   std::uint32_t argb, const TRect& clip) {
  if (!std::isfinite(sweep) || !std::isfinite(start)) return;
  const double cx = x + w * 0.5, cy = y + h * 0.5, rx = w * 0.5, ry = h * 0.5;
  // Same chord count as in SmoothArc, so both trace the same shape.
  const int steps = std::clamp(int(std::fabs(sweep) / 3) + 1, 1, 360);
  double px = cx + rx * std::cos(start * PI / 180), py = cy + ry * std::sin(start * PI / 180);
  for (int i = 1; i <= steps; ++i) {
    const double a = (start + sweep * double(i) / steps) * PI / 180;
    const double qx = cx + rx * std::cos(a), qy = cy + ry * std::sin(a);
    SmoothLineArgb(bmp, float(px), float(py), float(qx), float(qy), width, argb, clip);
    px = qx;
    py = qy;
  }
}

}  // namespace gdiplus
