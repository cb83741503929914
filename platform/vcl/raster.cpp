#include "platform/vcl/raster_p.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace raster {

namespace {
using Wide = __int128;
}  // namespace

TRect Intersect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}

Mask::Mask(const TRect& bounds) : bounds_(bounds) {
  if (bounds_.Right < bounds_.Left) bounds_.Right = bounds_.Left;
  if (bounds_.Bottom < bounds_.Top) bounds_.Bottom = bounds_.Top;
  bits_.assign(std::size_t(bounds_.Width()) * std::size_t(bounds_.Height()), 0);
}

void Mask::SetSpan(int y, int x0, int x1) {
  if (y < bounds_.Top || y >= bounds_.Bottom) return;
  x0 = std::max(x0, bounds_.Left);
  x1 = std::min(x1, bounds_.Right);
  if (x0 < x1) std::fill(bits_.begin() + std::ptrdiff_t(Index(x0, y)), bits_.begin() + std::ptrdiff_t(Index(x1, y)), 1);
}

bool Mask::Any() const {
  return std::any_of(bits_.begin(), bits_.end(), [](std::uint8_t b) { return b != 0; });
}

Mask Mask::Boundary() const {
  Mask out(bounds_);
  const int w = bounds_.Width();
  if (w <= 0) return out;
  for (int y = bounds_.Top; y < bounds_.Bottom; ++y) {
    const std::uint8_t* row = RowBits(y);
    const std::uint8_t* up = y > bounds_.Top ? RowBits(y - 1) : nullptr;
    const std::uint8_t* down = y + 1 < bounds_.Bottom ? RowBits(y + 1) : nullptr;
    std::uint8_t* o = out.RowBits(y);
    for (int i = 0; i < w; ++i) {
      if (!row[i]) continue;
      const bool inside = (i > 0 && row[i - 1]) && (i + 1 < w && row[i + 1]) && (up && up[i]) && (down && down[i]);
      if (!inside) o[i] = 1;
    }
  }
  return out;
}

Mask Mask::Eroded() const {
  Mask out = *this;
  out.Subtract(Boundary());
  return out;
}

void Mask::Subtract(const Mask& other) {
  const TRect r = Intersect(bounds_, other.bounds_);
  const int n = r.Right - r.Left;
  if (n <= 0) return;
  for (int y = r.Top; y < r.Bottom; ++y) {
    std::uint8_t* row = bits_.data() + Index(r.Left, y);
    const std::uint8_t* take = other.bits_.data() + other.Index(r.Left, y);
    for (int i = 0; i < n; ++i) row[i] &= std::uint8_t(take[i] ^ 1u);
  }
}

Spans Eroded(const Spans& s) {
  Spans out;
  out.bounds = s.bounds;
  const std::size_t n = s.left.size();
  out.left.assign(n, 0);
  out.right.assign(n, 0);
  auto empty = [&](std::size_t i) { return s.left[i] >= s.right[i]; };
  for (std::size_t i = 0; i < n; ++i) {
    // A pixel stays when it and its four neighbours are in the region: the
    // row's run narrowed by one each side, cut to the runs above and below.
    if (empty(i) || i == 0 || i + 1 == n || empty(i - 1) || empty(i + 1)) continue;
    const int l = std::max({s.left[i] + 1, s.left[i - 1], s.left[i + 1]});
    const int r = std::min({s.right[i] - 1, s.right[i - 1], s.right[i + 1]});
    if (l < r) {
      out.left[i] = l;
      out.right[i] = r;
    }
  }
  return out;
}

void AddTo(Mask& m, const Spans& s) {
  for (std::size_t i = 0; i < s.left.size(); ++i)
    if (s.left[i] < s.right[i]) m.SetSpan(s.bounds.Top + int(i), s.left[i], s.right[i]);
}

std::pair<Spans, Spans> Difference(const Spans& region, const Spans& inner) {
  std::pair<Spans, Spans> out{region, region};
  Spans& lo = out.first;
  Spans& hi = out.second;
  for (std::size_t i = 0; i < region.left.size(); ++i) {
    if (region.left[i] >= region.right[i] || inner.left[i] >= inner.right[i]) {
      hi.left[i] = hi.right[i] = 0;  // the whole run is outline; lo holds it
      continue;
    }
    lo.right[i] = inner.left[i];
    hi.left[i] = inner.right[i];
  }
  return out;
}

int PenModeToRop2(TPenMode m) {
  static const int table[] = {1, 16, 11, 6, 13, 4, 14, 5, 12, 3, 15, 2, 9, 8, 7, 10};
  const int i = int(m);
  return (i >= 0 && i < 16) ? table[i] : 13;
}

TPenMode Rop2ToPenMode(int r2) {
  for (int i = 0; i < 16; ++i)
    if (PenModeToRop2(TPenMode(i)) == r2) return TPenMode(i);
  return pmCopy;
}

std::vector<TPoint> LinePixels(TPoint a, TPoint b) {
  std::vector<TPoint> out;
  const long long n = std::max(std::llabs((long long)b.x - a.x), std::llabs((long long)b.y - a.y));
  out.reserve(std::size_t(std::min<long long>(n, 1 << 20)));
  WalkLinePixels(a, b, [&](int x, int y) { out.push_back({x, y}); });
  return out;
}

namespace {
// Is the centre of pixel (x, y) inside the ellipse inscribed in box?
inline bool InEllipse(const TRect& box, int x, int y) {
  const Wide w = Wide(box.Right) - box.Left, h = Wide(box.Bottom) - box.Top;
  const Wide u = Wide(2) * x + 1 - (Wide(box.Left) + box.Right);
  const Wide v = Wide(2) * y + 1 - (Wide(box.Top) + box.Bottom);
  return u * u * h * h + v * v * w * w <= w * w * h * h;
}
}  // namespace

Mask RectRegion(const TRect& box, const TRect& window) {
  Mask m(Intersect(box, window));
  for (int y = m.Bounds().Top; y < m.Bounds().Bottom; ++y) m.SetSpan(y, box.Left, box.Right);
  return m;
}

Spans EllipseSpansBySearch(const TRect& box, const TRect& window) {
  Spans s;
  s.bounds = Intersect(box, window);
  const std::size_t rows = std::size_t(s.bounds.Height());
  s.left.assign(rows, 0);
  s.right.assign(rows, 0);
  if (box.Right <= box.Left || box.Bottom <= box.Top || s.bounds.Width() <= 0) return s;
  for (int y = s.bounds.Top; y < s.bounds.Bottom; ++y) {
    // The row's pixels inside form one run around the centre; find its start.
    const int mid = int((Wide(box.Left) + box.Right) / 2);
    if (!InEllipse(box, mid, y) && !InEllipse(box, mid - 1, y)) continue;
    int lo = box.Left, hi = InEllipse(box, mid, y) ? mid : mid - 1;  // InEllipse(hi) holds
    while (lo < hi) {
      const int m2 = lo + (hi - lo) / 2;
      if (InEllipse(box, m2, y)) hi = m2;
      else lo = m2 + 1;
    }
    const int x0 = std::max(lo, s.bounds.Left);
    const int x1 = std::min(int(Wide(box.Left) + box.Right - lo), s.bounds.Right);  // mirror of lo, exclusive
    if (x0 < x1) {
      s.left[std::size_t(y - s.bounds.Top)] = x0;
      s.right[std::size_t(y - s.bounds.Top)] = x1;
    }
  }
  return s;
}

Spans EllipseSpans(const TRect& box, const TRect& window) {
  const long long w = (long long)box.Right - box.Left, h = (long long)box.Bottom - box.Top;
  // Past this size the products below leave 64 bits: the search in wide
  // integers answers.
  constexpr long long kExact = 1 << 14;
  if (w > kExact || h > kExact) return EllipseSpansBySearch(box, window);
  Spans s;
  s.bounds = Intersect(box, window);
  const std::size_t rows = std::size_t(s.bounds.Height());
  s.left.assign(rows, 0);
  s.right.assign(rows, 0);
  if (w <= 0 || h <= 0 || s.bounds.Width() <= 0) return s;
  // Pixel x of row y is inside when u^2 h^2 + v^2 w^2 <= w^2 h^2, with
  // u = 2x + 1 - (Left + Right) and v = 2y + 1 - (Top + Bottom). On a row the
  // inside is |u| <= U, U the largest of u's parity with U^2 h^2 <= w^2 (h^2 - v^2),
  // which a square root finds and exact products confirm.
  const long long sumX = (long long)box.Left + box.Right, sumY = (long long)box.Top + box.Bottom;
  const long long hh = h * h, ww = w * w;
  const long long u0 = (sumX + 1) & 1;  // the smallest |u|: u has the parity of 1 - sumX
  for (int y = s.bounds.Top; y < s.bounds.Bottom; ++y) {
    const long long v = 2LL * y + 1 - sumY;
    const long long room = ww * (hh - v * v);
    if (room < u0 * u0 * hh) continue;
    long long u = (long long)std::sqrt(double(room) / double(hh));
    while ((u + 1) * (u + 1) * hh <= room) ++u;
    while (u * u * hh > room) --u;
    if ((u & 1) != u0) --u;
    const long long lo = (sumX - 1 - u) / 2;  // u(lo) = -u
    const int x0 = int(std::max<long long>(lo, s.bounds.Left));
    const int x1 = int(std::min<long long>(sumX - lo, s.bounds.Right));  // mirror of lo, exclusive
    if (x0 < x1) {
      s.left[std::size_t(y - s.bounds.Top)] = x0;
      s.right[std::size_t(y - s.bounds.Top)] = x1;
    }
  }
  return s;
}

Mask EllipseRegion(const TRect& box, const TRect& window) {
  const Spans s = EllipseSpans(box, window);
  Mask m(s.bounds);
  AddTo(m, s);
  return m;
}

Mask RoundRectRegion(const TRect& box, int cw, int ch, const TRect& window) {
  const int w = box.Width(), h = box.Height();
  cw = std::clamp(cw, 0, std::max(w, 0));
  ch = std::clamp(ch, 0, std::max(h, 0));
  if (cw < 2 || ch < 2) return RectRegion(box, window);
  Mask m(Intersect(box, window));
  const TRect tl{box.Left, box.Top, box.Left + cw, box.Top + ch};
  const TRect tr{box.Right - cw, box.Top, box.Right, box.Top + ch};
  const TRect bl{box.Left, box.Bottom - ch, box.Left + cw, box.Bottom};
  const TRect br{box.Right - cw, box.Bottom - ch, box.Right, box.Bottom};
  const TRect& mb = m.Bounds();
  for (int y = mb.Top; y < mb.Bottom; ++y)
    for (int x = mb.Left; x < mb.Right; ++x) {
      const bool left = x < box.Left + cw / 2, right = x >= box.Right - cw / 2;
      const bool top = y < box.Top + ch / 2, bottom = y >= box.Bottom - ch / 2;
      bool in = true;
      if (left && top) in = InEllipse(tl, x, y);
      else if (right && top) in = InEllipse(tr, x, y);
      else if (left && bottom) in = InEllipse(bl, x, y);
      else if (right && bottom) in = InEllipse(br, x, y);
      if (in) m.Set(x, y);
    }
  return m;
}

namespace {

struct Cross {
  double x;
  int dir;
};

// Where row y's pixel centres cross the polygon's edges, left to right.
void RowCrossings(const TPoint* pts, int count, int y, std::vector<Cross>& xs) {
  const double yc = y + 0.5;
  xs.clear();
  for (int i = 0; i < count; ++i) {
    const TPoint p = pts[i], q = pts[(i + 1) % count];
    if (p.y == q.y) continue;
    const bool down = q.y > p.y;
    const double y0 = down ? p.y : q.y, y1 = down ? q.y : p.y;
    if (yc < y0 || yc >= y1) continue;
    const double x = p.x + (yc - p.y) * double(q.x - p.x) / double(q.y - p.y);
    xs.push_back({x, down ? 1 : -1});
  }
  std::sort(xs.begin(), xs.end(), [](const Cross& a, const Cross& c) { return a.x < c.x; });
}

// Calls span(x0, x1) for each run of row y inside the polygon: pixel centres x + 0.5 in [xa, xb).
// Crossings at the same x may come in any order: the runs between them are
// empty and the winding after them all is the same.
template <class Crossings, class Span>
void RowSpans(const Crossings& xs, int fillMode, Span span) {
  int wind = 0;
  for (std::size_t k = 0; k < xs.size(); ++k) {
    wind += (fillMode == WINDING) ? xs[k].dir : 1;
    const bool inside = (fillMode == WINDING) ? wind != 0 : (wind & 1) != 0;
    if (inside && k + 1 < xs.size()) span(int(std::ceil(xs[k].x - 0.5)), int(std::ceil(xs[k + 1].x - 0.5)));
  }
}

TRect PolygonBounds(const TPoint* pts, int count) {
  TRect b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
  for (int i = 1; i < count; ++i) {
    b.Left = std::min(b.Left, pts[i].x);
    b.Top = std::min(b.Top, pts[i].y);
    b.Right = std::max(b.Right, pts[i].x);
    b.Bottom = std::max(b.Bottom, pts[i].y);
  }
  return b;
}

}  // namespace

Mask PolygonRegion(const TPoint* pts, int count, int fillMode, const TRect& window) {
  if (count < 3) return Mask();
  Mask m(Intersect(PolygonBounds(pts, count), window));
  const TRect b = m.Bounds();
  std::vector<Cross> xs;
  for (int y = b.Top; y < b.Bottom; ++y) {
    RowCrossings(pts, count, y, xs);
    RowSpans(xs, fillMode, [&](int x0, int x1) { m.SetSpan(y, x0, x1); });
  }
  return m;
}

PolygonRuns PolygonRegionRuns(const TPoint* pts, int count, int fillMode, const TRect& window) {
  PolygonRuns out;
  if (count < 3) return out;
  const TRect b = Intersect(PolygonBounds(pts, count), window);
  if (b.Width() <= 0 || b.Height() <= 0) return out;
  out.bounds = b;
  out.row_start.reserve(std::size_t(b.Height()) + 1);
  out.row_start.push_back(0);
  // The edges that cross the rows, by their first row: going down the rows,
  // each row's crossings are those of the edges it meets, kept in the order of
  // the row above, which a few swaps put right. Each crossing is worked out as
  // RowCrossings does, so the runs are those of PolygonRegion.
  struct Edge {
    TPoint p, q;
    int y0, y1;  // rows y0 <= y < y1 cross it
  };
  std::vector<Edge> edges;
  edges.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    const TPoint p = pts[i], q = pts[(i + 1) % count];
    if (p.y == q.y) continue;
    const int y0 = std::min(p.y, q.y), y1 = std::max(p.y, q.y);
    if (y1 <= b.Top || y0 >= b.Bottom) continue;
    edges.push_back({p, q, y0, y1});
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.y0 < r.y0; });
  struct Hit {
    double x;
    int dir;
    std::size_t edge;
  };
  std::vector<Hit> xs;
  std::size_t nextEdge = 0;
  for (int y = b.Top; y < b.Bottom; ++y) {
    const double yc = y + 0.5;
    std::erase_if(xs, [&](const Hit& h) { return edges[h.edge].y1 <= y; });
    for (; nextEdge < edges.size() && edges[nextEdge].y0 <= y; ++nextEdge) xs.push_back({0, 0, nextEdge});
    for (Hit& h : xs) {
      const TPoint p = edges[h.edge].p, q = edges[h.edge].q;
      h.x = p.x + (yc - p.y) * double(q.x - p.x) / double(q.y - p.y);
      h.dir = q.y > p.y ? 1 : -1;
    }
    // Edges that cross one another between two rows change places; where
    // many do (a star of many corners), the row is sorted anew.
    std::size_t budget = 4 * xs.size();
    for (std::size_t i = 1; i < xs.size() && budget > 0; ++i)
      for (std::size_t j = i; j > 0 && xs[j].x < xs[j - 1].x && budget > 0; --j, --budget) std::swap(xs[j], xs[j - 1]);
    if (budget == 0) std::sort(xs.begin(), xs.end(), [](const Hit& l, const Hit& r) { return l.x < r.x; });
    const std::size_t first = out.runs.size();
    RowSpans(xs, fillMode, [&](int x0, int x1) {
      x0 = std::max(x0, b.Left);
      x1 = std::min(x1, b.Right);
      if (x0 >= x1) return;
      // Spans come left to right; one that meets the last run joins it.
      if (out.runs.size() > first && out.runs.back().x1 >= x0) {
        out.runs.back().x1 = std::max(out.runs.back().x1, x1);
        return;
      }
      out.runs.push_back({x0, x1});
    });
    out.row_start.push_back(std::uint32_t(out.runs.size()));
  }
  return out;
}

bool PolygonContains(const TPoint* pts, int count, int fillMode, const TRect& window, int x, int y) {
  if (count < 3) return false;
  const TRect b = Intersect(PolygonBounds(pts, count), window);
  if (x < b.Left || x >= b.Right || y < b.Top || y >= b.Bottom) return false;
  std::vector<Cross> xs;
  RowCrossings(pts, count, y, xs);
  bool in = false;
  RowSpans(xs, fillMode, [&](int x0, int x1) { in = in || (x0 <= x && x < x1); });
  return in;
}

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
double Normalise(double a) {
  a = std::fmod(a, kTwoPi);
  if (a < 0) a += kTwoPi;
  return a;
}
double AngleFromCentre(const TRect& box, double px, double py) {
  const double cx = (double(box.Left) + box.Right) / 2, cy = (double(box.Top) + box.Bottom) / 2;
  return Normalise(std::atan2(-(py - cy), px - cx));
}
}  // namespace

bool Sweep::Contains(double angle) const {
  const double d = Normalise(angle - start);
  return d <= extent + 1e-9 || d >= kTwoPi - 1e-9;
}

Sweep SweepOf(const TRect& box, TPoint p3, TPoint p4) {
  Sweep s;
  s.start = AngleFromCentre(box, p3.x, p3.y);
  const double end = AngleFromCentre(box, p4.x, p4.y);
  s.extent = Normalise(end - s.start);
  if (s.extent < 1e-12) s.extent = kTwoPi;
  return s;
}

double PixelAngle(const TRect& box, int x, int y) { return AngleFromCentre(box, x + 0.5, y + 0.5); }

std::vector<TPoint> FlattenBezier(const TPoint* pts, int count) {
  std::vector<TPoint> out;
  if (count < 1) return out;
  out.push_back(pts[0]);
  for (int i = 0; i + 3 < count; i += 3) {
    const TPoint p0 = pts[i], p1 = pts[i + 1], p2 = pts[i + 2], p3 = pts[i + 3];
    const double len = std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y) +
                       std::hypot(p3.x - p2.x, p3.y - p2.y);
    const int n = std::clamp(int(len / 4) + 1, 1, 1000);
    for (int k = 1; k <= n; ++k) {
      const double t = double(k) / n, u = 1 - t;
      const double x = u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x;
      const double y = u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y;
      const TPoint q{int(std::lround(x)), int(std::lround(y))};
      if (!(q == out.back())) out.push_back(q);
    }
  }
  return out;
}

}  // namespace raster
