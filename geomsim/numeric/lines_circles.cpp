/*
 * Builds lines and circles from points and finds where they meet, working on plain coordinate
 * vectors whose length selects the plane or the space branch. A plane line is a direction angle
 * with its y-intercept, but near the vertical, where the tangent blows up, the second number is an
 * x instead, so the routines test the angle before using a tangent. The circle through three
 * points chains the other routines: midpoints, perpendiculars, then their intersection. Failure is
 * an empty result or a count of 0, which callers must check before reading coordinates.
 */
#include "geomsim/numeric/lines_circles.h"

#include <cmath>

#include "geomsim/numeric/points.h"

namespace geomsim {

namespace {

// Only π/2 and 3π/2 are compared, so the angle must already lie in [0, 2π). The inclusive flag
// decides whether an angle exactly at the tolerance counts as vertical.
bool vertical_within(double a, double tol, bool inclusive) {
  const double d1 = std::fabs(a - GEO_HALF_PI), d2 = std::fabs(a - GEO_THREE_HALF_PI);
  return inclusive ? (d1 <= tol || d2 <= tol) : (d1 < tol || d2 < tol);
}

}  // namespace

// With raw equal to 1 the plain conversion is returned, sign and full turns included; otherwise
// the result is wrapped into [0, 360), so -π/2 gives -90 and then 270.
double rad_to_deg(double x, unsigned char raw) {
  double d = x * 180 / GEO_PI;
  if (raw == 1 || !std::isfinite(d)) return d;
  d = std::fmod(d, 360.0);  // same as repeated steps of 360, without a loop for huge values
  if (d < 0) d += 360;
  // A tiny negative remainder plus 360 can round to exactly 360, which has to become 0.
  if (d >= 360) d -= 360;
  return d;
}

// In space the line runs from p to its foot on the line, so a point already on the line gives an
// empty result. In the plane only the angle is turned by a quarter, and a is not read.
Values geo_perpendicular_line(const Values& p, const Values& a, const Values& l) {
  if (p.size() == 3) {
    const Values f = geo_foot_of_perpendicular(p, a, l);
    if (f.empty()) return {};
    return geo_line_through(p, f);
  }
  if (p.size() == 2 && l.size() >= 2) {
    double an = l[0] + GEO_PI / 2;
    // Keeps the angle in [0, 2π): 7π/4 turned by a quarter is 9π/4, stored as π/4.
    if (an >= 2 * GEO_PI) an -= 2 * GEO_PI;
    if (vertical_within(an, 1e-4, false)) return {an, p[0]};
    return {an, p[1] - std::tan(an) * p[0]};
  }
  return {};
}

Values geo_bisector_line(const Values& a, const Values& b, const Values& c) {
  if (a.size() == 3 && b.size() == 3 && c.size() == 3) {
    const double d1 = geo_distance(b, a), d2 = geo_distance(b, c);
    // Written as a negation so that NaN distances are rejected along with points too close to b to
    // give a direction.
    if (!(d1 > 1e-5 && d2 > 1e-5)) return {};
    Values m(3);
    // Moves c along its ray from b until it is as far from b as a is; the midpoint of two equally
    // long arms lies on the bisector. With d1 = 2 and d2 = 4 the offset of c is halved.
    for (int i = 0; i < 3; ++i) m[i] = (a[i] + b[i] + (c[i] - b[i]) * d1 / d2) / 2;
    return geo_line_through(b, m);
  }
  if (a.size() == 2 && b.size() == 2 && c.size() == 2) {
    const double a1 = geo_direction_angle(b, a), a2 = geo_direction_angle(b, c);
    double m;
    // The plain mean is right only if the arms are less than half a turn apart as numbers;
    // otherwise it points away from the angle and is turned by π. Arms at 300° and 20° average to
    // 160° and give 340°; arms at 350° and 30° average to 190° and give 10°.
    if (std::fabs(a1 - a2) < GEO_PI) m = (a1 + a2) / 2;
    else if (a1 + a2 <= 2 * GEO_PI) m = (a1 + a2) / 2 + GEO_PI;
    else m = (a1 + a2) / 2 - GEO_PI;
    if (m < 1e-6) m = 0;
    if (std::fabs(m - GEO_PI / 2) <= 1e-5) return {m, b[0]};
    return {m, b[1] - std::tan(m) * b[0]};
  }
  return {};
}

Values geo_parallel_line(const Values& p, const Values& l) {
  if (p.size() < 2 || l.size() < 2) return {};
  const double a = l[0];
  if (vertical_within(a, 1e-5, true)) return {a, p[0]};
  return {a, p[1] - std::tan(a) * p[0]};
}

// The centre is where the perpendicular bisectors of ab and bc meet. Points of one line make these
// bisectors parallel, the intersection comes back empty and so does the circle.
Values geo_circle_through(const Values& a, const Values& b, const Values& c) {
  if (a.size() != 2 || b.size() != 2 || c.size() != 2) return {};
  const Values m1 = geo_midpoint(a, b), m2 = geo_midpoint(b, c);
  const Values l1 = geo_line_through(a, b), l2 = geo_line_through(b, c);
  const Values b1 = geo_perpendicular_line(m1, a, l1), b2 = geo_perpendicular_line(m2, b, l2);
  const Values x = geo_line_intersection(m1, b1, m2, b2);
  if (x.size() < 2) return {};
  return {geo_distance(a, x), x[0], x[1]};
}

Values geo_line_intersection(const Values& p1, const Values& l1, const Values& p2, const Values& l2) {
  if (p1.size() == 3) {
    if (l1.size() < 3 || p2.size() < 3 || l2.size() < 3) return {};
    const double dist = geo_line_line_distance(p1, l1, p2, l2);
    // Skew lines have no common point; the negated test also turns away a NaN distance.
    if (!(dist < 1e-7)) return {};
    // P1 + t·L1 = P2 + s·L2, solved from the first pair of coordinates
    // whose system is regular.
    static const int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto& pr : pairs) {
      const int i = pr[0], j = pr[1];
      const double det = l1[i] * (-l2[j]) - (-l2[i]) * l1[j];
      if (std::fabs(det) > 1e-7) {
        const double ri = p2[i] - p1[i], rj = p2[j] - p1[j];
        // Cramer's rule for t. From the origin along (1,0,0) against (2,-3,0) along (0,1,0), det
        // is -1 and t is 2, giving (2,0,0).
        const double t = (ri * (-l2[j]) - (-l2[i]) * rj) / det;
        return {p1[0] + t * l1[0], p1[1] + t * l1[1], p1[2] + t * l1[2]};
      }
    }
    return {};  // coincident lines: no single point
  }
  if (p1.size() != 2 || p2.size() < 2 || l1.size() < 2 || l2.size() < 2) return {};
  const double a1 = l1[0], b1 = l1[1], a2 = l2[0], b2 = l2[1];
  // Equal or opposite directions are parallel. Coincident lines end here too, as they share no
  // single point.
  if (std::fabs(a1 - a2) <= 1e-5 || std::fabs(std::fabs(a1 - a2) - GEO_PI) <= 1e-5) return {};
  const bool v1 = vertical_within(a1, 1e-5, false), v2 = vertical_within(a2, 1e-5, false);
  double x, y;
  if (v1) {
    // The x of a vertical line is read from its point, so p1 and p2 must lie on their lines.
    x = p1[0];
    y = std::tan(a2) * x + b2;
  } else if (v2) {
    x = p2[0];
    y = std::tan(a1) * x + b1;
  } else {
    x = (b2 - b1) / (std::tan(a1) - std::tan(a2));
    y = std::tan(a1) * x + b1;
  }
  if (!std::isfinite(x) || !std::isfinite(y)) return {};
  return {x, y};
}

// The point p settles the order of the two results and supplies x for a vertical line. With a
// return of 0 nothing is written to out, and with 1 only its first two entries are.
int geo_line_circle_intersection(const Values& p, const Values& l, const Values& c, double r, double out[4]) {
  if (p.size() < 2 || l.size() < 2 || c.size() < 2) return 0;
  const double a = l[0];
  double x1, y1, x2 = 0, y2 = 0;
  int n;
  if (vertical_within(a, 1e-5, true)) {
    const double q = r * r - (p[0] - c[0]) * (p[0] - c[0]);
    if (q < 0) return 0;
    if (std::fabs(q) < 1e-7) {
      out[0] = p[0];
      out[1] = c[1];
      return 1;
    }
    x1 = x2 = p[0];
    y1 = c[1] + std::sqrt(q);
    y2 = c[1] - std::sqrt(q);
    n = 2;
  } else {
    const double m = std::tan(a), b = l[1];
    // Putting y = m·x + b into the circle's equation gives A·x² + B·x + K = 0.
    const double A = m * m + 1, B = 2 * (m * (b - c[1]) - c[0]);
    const double K = c[0] * c[0] + (b - c[1]) * (b - c[1]) - r * r;
    const double D = B * B - 4 * A * K;
    if (D < 0) return 0;
    if (D < 1e-7) {
      out[0] = -B / (2 * A);
      out[1] = m * out[0] + b;
      return 1;
    }
    x1 = (std::sqrt(D) - B) / (2 * A);
    x2 = (-std::sqrt(D) - B) / (2 * A);
    y1 = m * x1 + b;
    y2 = m * x2 + b;
    n = 2;
  }
  const Values X1{x1, y1}, X2{x2, y2};
  const double d1 = geo_distance(p, X1), d2 = geo_distance(p, X2);
  // Both angles lie in [0, 2π), so a difference near 0 or near 2π means the same direction; behind
  // and ahead test both ends.
  const double e1 = std::fabs(geo_direction_angle(p, X1) - a), e2 = std::fabs(geo_direction_angle(p, X2) - a);
  auto behind = [](double e) { return e > 0.5 && 2 * GEO_PI - e > 0.5; };
  auto ahead = [](double e) { return e < 0.5 || 2 * GEO_PI - e < 0.5; };
  const bool far = d1 > 0.001 && d2 > 0.001;
  bool swap = false;
  // A result that coincides with p comes first, then one ahead of p before one behind, then the
  // nearer one. For radius 5 about the origin, p = (1,0) and angle π, the root x = 5 is behind, so
  // (-5,0) is put first.
  if (d2 < 0.001 && d2 < d1) swap = true;
  else if (far && behind(e1) && behind(e2)) swap = d2 < d1;
  else if (far && behind(e1)) swap = true;
  else if (far && ahead(e1) && ahead(e2) && d2 < d1) swap = true;
  if (swap) {
    out[0] = x2;
    out[1] = y2;
    out[2] = x1;
    out[3] = y1;
  } else {
    out[0] = x1;
    out[1] = y1;
    out[2] = x2;
    out[3] = y2;
  }
  return n;
}

int geo_circle_circle_intersection(const Values& c1, double r1, const Values& c2, double r2, double out[4]) {
  if (c1.size() < 2 || c2.size() < 2) return 0;
  const double d = geo_distance(c1, c2);
  // The circles meet when the centre distance is between the difference and the sum of the radii.
  // Radii 5 and 1 at distance 3 fail, since 5 > 1 + 3. Identical circles are excluded because they
  // share every point.
  const bool meet = r1 + r2 >= d && (r1 <= r2 || r1 <= r2 + d) && (r1 >= r2 || r2 <= r1 + d) &&
                    !(r1 == r2 && c1[0] == c2[0] && c1[1] == c2[1]);
  if (!meet) return 0;
  if (std::fabs(d - r1 - r2) < 1e-7) {
    if (r1 + r2 == 0) return 0;
    // Outer contact divides the centre segment in the ratio of the radii: radii 2 and 3 at
    // distance 5 touch 2/5 of the way along.
    out[0] = c1[0] + (c2[0] - c1[0]) * r1 / (r1 + r2);
    out[1] = c1[1] + (c2[1] - c1[1]) * r1 / (r1 + r2);
    return 1;
  }
  double x1, y1, x2, y2;
  if (std::fabs(c1[1] - c2[1]) >= 1e-5) {
    // Subtracting the two circle equations leaves the line of the common chord, y = k·x - j, which
    // is then put into the first circle. The division needs centres of different height, hence the
    // separate branch below.
    const double k = (c1[0] - c2[0]) / (c2[1] - c1[1]);
    const double j =
        (c1[0] * c1[0] - c2[0] * c2[0] + c1[1] * c1[1] - c2[1] * c2[1] + r2 * r2 - r1 * r1) / (2 * (c2[1] - c1[1]));
    const double Q = 2 * (c1[0] + k * (c1[1] + j));
    double D = Q * Q - 4 * (k * k + 1) * (c1[0] * c1[0] + (c1[1] + j) * (c1[1] + j) - r1 * r1);
    // Absorbs rounding near contact, where D may turn negative. The same point is then returned
    // twice and still counted as 2.
    if (D < 0.0001) D = 0;
    x1 = (Q + std::sqrt(D)) / (2 * (k * k + 1));
    x2 = (Q - std::sqrt(D)) / (2 * (k * k + 1));
    y1 = k * x1 - j;
    y2 = k * x2 - j;
  } else {
    if (c2[0] == c1[0]) return 0;  // concentric circles of different radii
    // Centres at equal height have a vertical chord. For radii 5 at (0,0) and (6,0), x is 3, D is
    // 64 and y is ±4.
    const double x = (c2[0] * c2[0] + r1 * r1 - r2 * r2 - c1[0] * c1[0]) / (2 * (c2[0] - c1[0]));
    double D = 4 * c1[1] * c1[1] - 4 * ((x - c1[0]) * (x - c1[0]) + c1[1] * c1[1] - r1 * r1);
    if (D < 0.001) D = 0;
    x1 = x2 = x;
    y1 = (2 * c1[1] + std::sqrt(D)) / 2;
    y2 = (2 * c1[1] - std::sqrt(D)) / 2;
  }
  const Values X1{x1, y1}, X2{x2, y2};
  const double t1 = geo_direction_angle(c1, X1), tc = geo_direction_angle(c1, c2), t2 = geo_direction_angle(c1, X2);
  bool swap;
  // Puts first the point counterclockwise from the direction c1 to c2. If that direction is not
  // between the two angles, one of them has wrapped past 0 and the smaller is the counterclockwise
  // one: with tc = 0, 53° goes before 307°.
  if (t1 > tc && tc > t2) swap = false;
  else if (t1 < tc && tc < t2) swap = true;
  else swap = t1 > t2;
  if (swap) {
    out[0] = x2;
    out[1] = y2;
    out[2] = x1;
    out[3] = y1;
  } else {
    out[0] = x1;
    out[1] = y1;
    out[2] = x2;
    out[3] = y2;
  }
  return 2;
}

}  // namespace geomsim
