#include "geomsim/numeric/polygon_area.h"

#include <algorithm>
#include <cmath>

#include "geomsim/numeric/lines_circles.h"
#include "geomsim/numeric/points.h"

namespace geomsim {

namespace {

// The crossing search works on the first (up to) three coordinates.
Values point_head(const Values& pts, int n, std::size_t index) {
  const int d = std::min(n, 3);
  return Values(pts.begin() + std::ptrdiff_t(index) * n, pts.begin() + std::ptrdiff_t(index) * n + d);
}

Values point_full(const Values& pts, int n, std::size_t index) {
  return Values(pts.begin() + std::ptrdiff_t(index) * n, pts.begin() + std::ptrdiff_t(index + 1) * n);
}

std::ptrdiff_t find_id(const VertexIds& s, std::uint32_t id) {
  auto it = std::find(s.begin(), s.end(), id);
  return it == s.end() ? -1 : it - s.begin();
}

// Regions of the canvas are kept within this window around the origin.
constexpr std::int64_t REGION_LIMIT = 32768;

}  // namespace

VertexIds ids_insert(VertexIds seq, std::size_t position, std::uint32_t id) {
  if (position > seq.size()) position = seq.size();
  seq.insert(seq.begin() + std::ptrdiff_t(position), id);
  return seq;
}

VertexIds ids_erase(VertexIds seq, std::size_t start, std::size_t count) {
  if (start >= seq.size()) return seq;
  count = std::min(count, seq.size() - start);
  seq.erase(seq.begin() + std::ptrdiff_t(start), seq.begin() + std::ptrdiff_t(start + count));
  return seq;
}

VertexIds ids_rotate(VertexIds seq, std::size_t k) {
  if (seq.empty()) return seq;
  k %= seq.size();
  std::rotate(seq.begin(), seq.end() - std::ptrdiff_t(k), seq.end());
  return seq;
}

int ids_contains(const VertexIds& seq, std::uint32_t id) {
  return std::find(seq.begin(), seq.end(), id) != seq.end() ? 1 : 0;
}

namespace {

// The pixel rule of polygon_region_holds for the outline of the `count`
// vertices without vertex `skip` (none when skip is count or more), as if it
// had been left out of the lists; `sorted` is room for the crossings, kept
// between calls.
bool region_holds_without(const std::int64_t* xs, const std::int64_t* ys, std::size_t count, std::size_t skip,
                          std::int64_t x, std::int64_t y, std::vector<double>& sorted) {
  const std::size_t kept = skip < count ? count - 1 : count;
  if (kept < 3) return false;
  const std::size_t first = skip == 0 ? 1 : 0;
  std::int64_t left = xs[first], right = xs[first], top = ys[first], bottom = ys[first];
  for (std::size_t i = first + 1; i < count; ++i) {
    if (i == skip) continue;
    left = std::min(left, xs[i]);
    right = std::max(right, xs[i]);
    top = std::min(top, ys[i]);
    bottom = std::max(bottom, ys[i]);
  }
  left = std::max(left, -REGION_LIMIT);
  top = std::max(top, -REGION_LIMIT);
  right = std::min(right, REGION_LIMIT);
  bottom = std::min(bottom, REGION_LIMIT);
  if (x < left || x >= right || y < top || y >= bottom) return false;
  const double yc = double(y) + 0.5;
  sorted.clear();
  for (std::size_t i = 0; i < count; ++i) {
    if (i == skip) continue;
    std::size_t q = (i + 1) % count;
    if (q == skip) q = (q + 1) % count;
    const std::int64_t px = xs[i], py = ys[i], qx = xs[q], qy = ys[q];
    if (py == qy) continue;
    const bool down = qy > py;
    const double y0 = double(down ? py : qy), y1 = double(down ? qy : py);
    if (yc < y0 || yc >= y1) continue;
    sorted.push_back(double(px) + (yc - double(py)) * double(qx - px) / double(qy - py));
  }
  std::sort(sorted.begin(), sorted.end());
  const std::size_t nc = sorted.size();
  // Alternate rule: spans between crossings 0-1, 2-3, ... hold the pixels
  // whose centres lie in [xa, xb).
  for (std::size_t k = 0; k + 1 < nc; k += 2) {
    const std::int64_t x0 = std::int64_t(std::ceil(sorted[k] - 0.5));
    const std::int64_t x1 = std::int64_t(std::ceil(sorted[k + 1] - 0.5));
    if (x >= x0 && x < x1) return true;
  }
  return false;
}

}  // namespace

bool polygon_region_holds(const std::vector<std::int64_t>& xs, const std::vector<std::int64_t>& ys, std::int64_t x,
                          std::int64_t y) {
  const std::size_t count = xs.size();
  if (count < 3 || ys.size() != count) return false;
  std::vector<double> sorted;
  sorted.reserve(count);
  return region_holds_without(xs.data(), ys.data(), count, count, x, y, sorted);
}

double geo_triangle_area(const Values& a, const Values& b, const Values& c) {
  const double la = geo_distance(a, b), lb = geo_distance(b, c), lc = geo_distance(c, a);
  const double s = (la + lb + lc) * 0.5;
  const double product = s * (s - la) * (s - lb) * (s - lc);
  return product > 0 ? std::sqrt(product) : 0.0;
}

double geo_fan_area(int n, const Values& points) {
  if (n <= 0) return -1;
  const std::size_t m = points.size() / std::size_t(n);
  if (m < 3) return -1;
  const Values first = point_full(points, n, 0);
  double sum = 0;
  for (std::size_t j = 1; j + 1 < m; ++j)
    sum += geo_triangle_area(first, point_full(points, n, j), point_full(points, n, j + 1));
  return sum;
}

double geo_simple_polygon_area(int n, Values points) {
  if (n < 2) return -1;
  const std::size_t m = points.size() / std::size_t(n);
  if (m < 3) return -1;
  if (m == 3) return geo_fan_area(n, points);
  std::vector<std::int64_t> xs(m), ys(m);
  for (std::size_t k = 0; k < m; ++k) {
    // Whole pixels, truncated toward zero; values beyond the region window
    // are clamped so that the conversion stays defined.
    auto to_pixel = [](double v) {
      if (!(v > -1e15)) return std::int64_t(-1e15);
      if (!(v < 1e15)) return std::int64_t(1e15);
      return std::int64_t(std::trunc(v));
    };
    xs[k] = to_pixel(points[k * n]);
    ys[k] = to_pixel(points[k * n + 1]);
  }
  // Each vertex is tested against the outline of the others, read in place.
  std::vector<double> crossings;
  crossings.reserve(m);
  for (std::size_t j = 0; j < m; ++j) {
    if (!region_holds_without(xs.data(), ys.data(), m, j, xs[j], ys[j], crossings)) continue;
    const std::size_t prev = (j + m - 1) % m, next = (j + 1) % m;
    const double notch =
        geo_triangle_area(point_full(points, n, prev), point_full(points, n, j), point_full(points, n, next));
    Values rest;
    rest.reserve(points.size() - std::size_t(n));
    for (std::size_t k = 0; k < m; ++k)
      if (k != j)
        rest.insert(rest.end(), points.begin() + std::ptrdiff_t(k * n), points.begin() + std::ptrdiff_t((k + 1) * n));
    return geo_simple_polygon_area(n, std::move(rest)) - notch;
  }
  return geo_fan_area(n, points);
}

VertexIds split_outline_loops(VertexIds v, VertexIds s) {
  VertexIds loops;
  auto in_v = [&](std::uint32_t id) { return ids_contains(v, id) == 1; };

  // Phase 1: rotate so that two crossings met twice in a row do not start
  // the walk in the middle of a loop.
  const std::size_t m = v.size();
  for (std::size_t pass = 0; pass < m; ++pass) {
    std::ptrdiff_t p1 = -1, p2 = -1;
    for (std::size_t k = 0; k < s.size(); ++k)
      if (!in_v(s[k])) {
        if (p1 < 0) p1 = std::ptrdiff_t(k);
        else {
          p2 = std::ptrdiff_t(k);
          break;
        }
      }
    if (p2 < 0 || p2 == p1 + 1) break;
    const std::uint32_t c1 = s[std::size_t(p1)], c2 = s[std::size_t(p2)];
    std::ptrdiff_t q1 = -1, q2 = -1;
    for (std::size_t k = std::size_t(p2) + 1; k < s.size(); ++k)
      if (s[k] == c1) {
        q1 = std::ptrdiff_t(k);
        break;
      }
    if (q1 < 0) break;
    for (std::size_t k = std::size_t(q1) + 1; k < s.size(); ++k)
      if (s[k] == c2) {
        q2 = std::ptrdiff_t(k);
        break;
      }
    if (q2 < 0 || q2 <= q1 + 1) break;
    bool clean = true;
    for (std::ptrdiff_t k = q1 + 1; k < q2; ++k)
      if (!in_v(s[std::size_t(k)])) clean = false;
    if (!clean) break;
    s = ids_rotate(s, s.size() - std::size_t(p1) - 1);
  }

  // Phase 2: cut one loop at a time off the front. The rotations of the
  // walk are bounded, so that an outline the walk cannot cut ends as one
  // last loop instead of spinning.
  const std::size_t limit = 4 * s.size() + 16;
  for (std::size_t step = 0;; ++step) {
    auto finish = [&]() {
      loops.insert(loops.end(), s.begin(), s.end());
      loops.push_back(0);
    };
    if (s.empty() || step >= limit) {
      if (!s.empty()) finish();
      break;
    }
    if (in_v(s[0])) {
      std::size_t t = s.size() - 1;
      for (std::size_t k = s.size(); k-- > 1;)
        if (!in_v(s[k])) {
          t = s.size() - k;
          break;
        }
      s = ids_rotate(s, t);
    }
    std::ptrdiff_t p = -1;
    int seen = 0;
    for (std::size_t k = 0; k < s.size(); ++k)
      if (!in_v(s[k]) && ++seen == 2) {
        p = std::ptrdiff_t(k);
        break;
      }
    std::size_t e;
    if (p < 0) e = 0;
    else if (s[std::size_t(p)] == s[0]) {
      if (p > 2) v.push_back(s[0]);
      e = std::size_t(p);
    } else {
      e = std::size_t(p) + 1;
    }
    if (e == 2 && s.size() > 2 && s[2] == s[0]) {
      s = ids_rotate(s, s.size() - 2);
    } else if (e == 2) {
      s = ids_rotate(s, s.size() - 1);
    } else if (e == 0) {
      finish();
      break;
    } else {
      loops.insert(loops.end(), s.begin(), s.begin() + std::ptrdiff_t(e));
      if (s[std::size_t(p)] != s[0]) {
        const std::uint32_t y = s[std::size_t(p)];
        std::ptrdiff_t a = -1, b = -1;
        for (std::size_t k = 1; k + 2 < s.size(); ++k)
          if (s[k] == s[0]) {
            a = std::ptrdiff_t(k);
            break;
          }
        if (a >= 0)
          for (std::size_t k = std::size_t(a) + 1; k < s.size(); ++k)
            if (s[k] == y) {
              b = std::ptrdiff_t(k);
              break;
            }
        if (a >= 0 && b > a + 1) {
          bool clean = true;
          for (std::ptrdiff_t k = a + 1; k < b; ++k)
            if (!in_v(s[std::size_t(k)])) clean = false;
          if (clean) {
            for (std::ptrdiff_t k = b - 1; k > a; --k) loops.push_back(s[std::size_t(k)]);
            s = ids_erase(s, std::size_t(a) + 1, std::size_t(b - a));
            s.push_back(y);
          }
        }
      }
      loops.push_back(0);
      s = ids_erase(s, 0, e);
    }
    if (s.size() < 6) {
      finish();
      break;
    }
    bool any = false;
    for (std::uint32_t id : s)
      if (in_v(id)) any = true;
    if (!any) {
      finish();
      break;
    }
  }
  return loops;
}

double geo_polygon_area(int n, Values points) {
  if (n < 2) return 0;
  const std::size_t m = points.size() / std::size_t(n);
  if (m < 3) return 0;
  points.resize(m * std::size_t(n));
  VertexIds s(m), v(m);
  for (std::size_t k = 0; k < m; ++k) s[k] = v[k] = std::uint32_t(k + 1);
  std::uint32_t c = std::uint32_t(m);

  // Edge lines once per edge.
  std::vector<Values> ends(m), lines(m);
  for (std::size_t k = 0; k < m; ++k) ends[k] = point_head(points, n, k);
  for (std::size_t k = 0; k < m; ++k) lines[k] = geo_line_through(ends[k], ends[(k + 1) % m]);
  // Each edge's box in x and y, widened by 1 + 1/100 of its length. A
  // crossing the test below takes lies within sqrt(eL) + e of both edges
  // (L an edge's length, e the test's tolerance of 1e-4 with the rounding
  // of its single-precision sums, well under 2e-4 + 1e-6 L), which the
  // widening exceeds: two edges whose boxes are apart have no crossing, and
  // are left out before their lines are intersected. An unknown (NaN) end
  // keeps its edge in.
  struct Box {
    double left, right, bottom, top;
  };
  std::vector<Box> boxes(m);
  for (std::size_t k = 0; k < m; ++k) {
    const Values& a = ends[k];
    const Values& b = ends[(k + 1) % m];
    if (a.size() < 2 || b.size() < 2) {
      boxes[k] = {-HUGE_VAL, HUGE_VAL, -HUGE_VAL, HUGE_VAL};
      continue;
    }
    const double widen = 1 + 0.01 * geo_distance(a, b);
    boxes[k] = {std::fmin(a[0], b[0]) - widen, std::fmax(a[0], b[0]) + widen, std::fmin(a[1], b[1]) - widen,
                std::fmax(a[1], b[1]) + widen};
    if (std::isnan(widen) || std::isnan(a[0] + b[0] + a[1] + b[1]))
      boxes[k] = {-HUGE_VAL, HUGE_VAL, -HUGE_VAL, HUGE_VAL};
  }
  auto apart = [&](std::size_t i, std::size_t j) {
    const Box &p = boxes[i], &q = boxes[j];
    return p.right < q.left || q.right < p.left || p.top < q.bottom || q.top < p.bottom;
  };

  for (std::size_t i = 0; i + 1 < m; ++i)
    for (std::size_t j = i + 2; j < m; ++j) {
      const Values& pi = ends[i];
      const Values& pi1 = ends[i + 1];
      const Values& pj = ends[j];
      const Values& pj1 = ends[(j + 1) % m];
      if (lines[i].empty() || lines[j].empty()) continue;
      if (apart(i, j)) continue;
      const Values x = geo_line_intersection(pi, lines[i], pj, lines[j]);
      if (x.empty()) continue;
      const float a = float(geo_distance(x, pi)), b = float(geo_distance(x, pi1));
      const float cc = float(geo_distance(x, pj)), d = float(geo_distance(x, pj1));
      const float e1 = float(geo_distance(pi, pi1)), e2 = float(geo_distance(pj, pj1));
      if (!(std::fabs(a + b - e1) < 0.0001f && std::fabs(cc + d - e2) < 0.0001f)) continue;
      if (!(a > 0.0001f && b > 0.0001f && cc > 0.0001f && d > 0.0001f)) continue;
      ++c;
      s = ids_insert(s, std::size_t(find_id(s, std::uint32_t(i + 1)) + 1), c);
      s = ids_insert(s, std::size_t(find_id(s, std::uint32_t(j + 1)) + 1), c);
      for (int k = 0; k < n; ++k) points.push_back(k < int(x.size()) ? x[std::size_t(k)] : 0.0);
      if (s.size() > 3 * m) return -1;  // more crossings than corners: cannot measure
    }

  // Crossings of one edge in the order of their distance from its start.
  auto head_of = [&](std::uint32_t id) { return point_head(points, n, id - 1); };
  std::size_t k = 0;
  while (k + 1 < s.size()) {
    std::size_t l = k + 1;
    while (l < s.size() && !ids_contains(v, s[l])) ++l;
    if (l > k + 2) {
      const Values from = head_of(s[k]);
      std::stable_sort(s.begin() + std::ptrdiff_t(k + 1), s.begin() + std::ptrdiff_t(l),
                       [&](std::uint32_t p, std::uint32_t q) {
                         return float(geo_distance(head_of(p), from)) < float(geo_distance(head_of(q), from));
                       });
    }
    k = l;
  }
  if (s.size() > 3 * m) return -1;

  const VertexIds loops = split_outline_loops(v, s);
  double total = 0;
  Values loop;
  for (std::size_t a = 0; a < loops.size();) {
    loop.clear();
    std::size_t count = 0;
    for (; a < loops.size() && loops[a] != 0; ++a, ++count) {
      const std::uint32_t id = loops[a];
      loop.insert(loop.end(), points.begin() + std::ptrdiff_t(id - 1) * n, points.begin() + std::ptrdiff_t(id) * n);
    }
    ++a;  // the 0 that ends the loop
    if (count >= 3) total += geo_simple_polygon_area(n, loop);
  }
  return total;
}

}  // namespace geomsim
