#pragma once
// Integer rasteriser behind TCanvas, the GDI calls and regions: pixel masks,
// digital lines, ellipse and polygon coverage, and the raster operations.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/vcl/graphics.h"

namespace raster {

// A boolean pixel set over a bounding rectangle.
class Mask {
public:
  Mask() = default;
  explicit Mask(const TRect& bounds);
  const TRect& Bounds() const { return bounds_; }
  bool Get(int x, int y) const {
    if (x < bounds_.Left || y < bounds_.Top || x >= bounds_.Right || y >= bounds_.Bottom) return false;
    return bits_[Index(x, y)] != 0;
  }
  void Set(int x, int y, bool on = true) {
    if (x < bounds_.Left || y < bounds_.Top || x >= bounds_.Right || y >= bounds_.Bottom) return;
    bits_[Index(x, y)] = on ? 1 : 0;
  }
  // Sets x0 <= x < x1 on row y.
  void SetSpan(int y, int x0, int x1);
  bool Any() const;
  // Pixels of this mask with a 4-neighbour outside it.
  Mask Boundary() const;
  // Removes the boundary (one 4-neighbour erosion step).
  Mask Eroded() const;
  // this minus other.
  void Subtract(const Mask& other);
  // Row y of the mask from Bounds().Left (Bounds().Width() bytes, 0 or 1).
  std::uint8_t* RowBits(int y) { return bits_.data() + Index(bounds_.Left, y); }
  const std::uint8_t* RowBits(int y) const { return bits_.data() + Index(bounds_.Left, y); }

private:
  std::size_t Index(int x, int y) const {
    return std::size_t(y - bounds_.Top) * std::size_t(bounds_.Width()) + std::size_t(x - bounds_.Left);
  }
  TRect bounds_;
  std::vector<std::uint8_t> bits_;
};

// Binary raster operation (R2_ code 1 ... 16) of pen p on destination d.
inline std::uint32_t Rop2(int r2, std::uint32_t p, std::uint32_t d) {
  const unsigned t = unsigned(r2 - 1) & 15u;
  std::uint32_t r = 0;
  if (t & 1u) r |= ~p & ~d;
  if (t & 2u) r |= ~p & d;
  if (t & 4u) r |= p & ~d;
  if (t & 8u) r |= p & d;
  return r & 0x00FFFFFFu;
}
int PenModeToRop2(TPenMode m);
TPenMode Rop2ToPenMode(int r2);

// Ternary raster operation: the truth table is bits 16..23 of rop, indexed
// by pattern * 4 + source * 2 + destination.
inline std::uint32_t Rop3(std::uint32_t rop, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
  const unsigned code = (rop >> 16) & 0xFFu;
  switch (code) {         // the common ones directly
    case 0xCC: return s;  // a plain copy keeps the fourth byte, as GDI does
    case 0x88: return s & d & 0x00FFFFFFu;
    case 0xEE: return (s | d) & 0x00FFFFFFu;
    case 0x66: return (s ^ d) & 0x00FFFFFFu;
    default: break;
  }
  std::uint32_t r = 0;
  for (unsigned i = 0; i < 8; ++i) {
    if (!((code >> i) & 1u)) continue;
    r |= ((i & 4u) ? p : ~p) & ((i & 2u) ? s : ~s) & ((i & 1u) ? d : ~d);
  }
  return r & 0x00FFFFFFu;
}
inline bool Rop3UsesPattern(std::uint32_t rop) {
  const unsigned c = (rop >> 16) & 0xFFu;
  return ((c >> 4) & 0x0Fu) != (c & 0x0Fu);
}
inline bool Rop3UsesSource(std::uint32_t rop) {
  const unsigned c = (rop >> 16) & 0xFFu;
  return ((c >> 2) & 0x33u) != (c & 0x33u);
}

// Walks the pixels of the line from a towards b, b itself left out, in order:
// f(x, y) for each.
template <class F>
void WalkLinePixels(TPoint a, TPoint b, F&& f) {
  const long long dx = std::llabs((long long)b.x - a.x), dy = std::llabs((long long)b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  const long long n = std::max(dx, dy);
  long long err = dx - dy;
  int x = a.x, y = a.y;
  for (long long i = 0; i < n; ++i) {
    f(x, y);
    const long long e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    }
    if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}
// Pixels of a digital line from a to b in drawing order, b left out.
std::vector<TPoint> LinePixels(TPoint a, TPoint b);

// A region with at most one run of pixels per row (an ellipse, a rectangle),
// kept as the runs: row y holds left[i] <= x < right[i], i = y - bounds.Top,
// empty where left >= right. Runs lie within bounds.
struct Spans {
  TRect bounds{0, 0, 0, 0};
  std::vector<int> left, right;
  bool Has(int y, int x) const {
    if (y < bounds.Top || y >= bounds.Bottom) return false;
    const std::size_t i = std::size_t(y - bounds.Top);
    return x >= left[i] && x < right[i];
  }
};
// The pixels with a 4-neighbour outside the region removed (what Mask::Eroded
// does to the same pixels).
Spans Eroded(const Spans& s);
// Sets the pixels of s in m (those inside m's bounds).
void AddTo(Mask& m, const Spans& s);
// The pixels of region not in inner, which lies within region: per row the
// run left of inner's run and the run right of it.
std::pair<Spans, Spans> Difference(const Spans& region, const Spans& inner);

// Ellipse inscribed in box (right/bottom exclusive): the pixels whose centres
// lie inside it.
// Every region is computed only inside window (the mask's bounds are the
// shape's bounds clipped to it).
inline constexpr TRect kNoWindow{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30};
Mask EllipseRegion(const TRect& box, const TRect& window);
Spans EllipseSpans(const TRect& box, const TRect& window);
// The same runs found by a binary search on each row in wide integers (what
// EllipseSpans answers for the largest boxes; tests hold the two together).
Spans EllipseSpansBySearch(const TRect& box, const TRect& window);
// Rectangle with elliptic corners of size cw x ch.
Mask RoundRectRegion(const TRect& box, int cw, int ch, const TRect& window);
Mask RectRegion(const TRect& box, const TRect& window);
// Pixels whose centres lie inside the polygon (ALTERNATE or WINDING).
Mask PolygonRegion(const TPoint* pts, int count, int fillMode, const TRect& window);
// The pixels of PolygonRegion(pts, count, fillMode, window) as runs, row by
// row from bounds.Top: row i's runs are runs[row_start[i]] up to
// runs[row_start[i + 1]], left to right, apart and not touching. No mask is
// made: the cost is the polygon's rows and edges, not its area.
struct PolygonRuns {
  struct Run {
    int x0, x1;  // x0 <= x < x1
  };
  TRect bounds{0, 0, 0, 0};
  std::vector<std::uint32_t> row_start;
  std::vector<Run> runs;
};
PolygonRuns PolygonRegionRuns(const TPoint* pts, int count, int fillMode, const TRect& window);
// Whether PolygonRegion(pts, count, fillMode, window) holds pixel (x, y),
// found on row y alone.
bool PolygonContains(const TPoint* pts, int count, int fillMode, const TRect& window, int x, int y);
TRect Intersect(const TRect& a, const TRect& b);

// Angles of radial points measured counter-clockwise on screen (y down)
// from the centre of box.
struct Sweep {
  double start = 0;   // radians, [0, 2pi)
  double extent = 0;  // radians, (0, 2pi]
  bool Contains(double angle) const;
};
Sweep SweepOf(const TRect& box, TPoint p3, TPoint p4);
double PixelAngle(const TRect& box, int x, int y);

// Flattens cubic Bezier segments (1 + 3n control points) into a polyline.
std::vector<TPoint> FlattenBezier(const TPoint* pts, int count);

}  // namespace raster
