/*
 * Measures distances and angles and constructs points from others, in the plane and partly in
 * space, choosing by the length of the coordinate vectors. Most plane routines rest on the
 * distance and on the direction angle, whose snapping of near-vertical and near-zero directions
 * the tests on line angles rely on. The foot of a perpendicular and the perpendicular line of the
 * companion module call each other, but in opposite dimensions: the plane foot uses the line, the
 * space line uses the foot, so the recursion ends. Keep that split when changing either one.
 */
#include "geomsim/numeric/points.h"

#include <cmath>

#include "geomsim/numeric/lines_circles.h"

namespace geomsim {

namespace {

Values cross(const Values& u, const Values& v) {
  return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}
double norm3(const Values& u) { return std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]); }
double dot3(const Values& u, const Values& v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; }
bool near_vertical(double angle, double tol) {
  return std::fabs(angle - GEO_HALF_PI) < tol || std::fabs(angle - GEO_THREE_HALF_PI) < tol;
}

}  // namespace

double geo_distance(const Values& p, const Values& q) {
  if (p.size() > q.size()) return 0.0;
  double s = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) s += (p[i] - q[i]) * (p[i] - q[i]);
  return std::sqrt(s);
}

// Points closer than 1e-6 in both coordinates have no direction and give 0, the same value as a
// direction along +x.
double geo_direction_angle(const Values& p1, const Values& p2) {
  if (p1.size() < 2 || p2.size() < 2) return 0.0;
  const double dx = p2[0] - p1[0], dy = p2[1] - p1[1];
  double a;
  if (std::fabs(dx) < 0.000001 && std::fabs(dy) < 0.000001) a = 0.0;
  else if (std::fabs(dx) < 0.000001 && dy > 0) a = GEO_PI * 0.5;
  else if (std::fabs(dx) < 0.000001 && dy < 0) a = GEO_PI * 3 * 0.5;
  else {
    a = std::atan2(dy, dx);
    // atan2 is negative below the x axis; a full turn brings it into range, so a step of (1,-1)
    // gives 7π/4 instead of -π/4.
    if (dy < 0) a += 2 * GEO_PI;
  }
  if (a < 0.000001) a = 0.0;
  return a;
}

// Takes p in polar form around c and adds the angle, so positive angles turn counterclockwise:
// (1,0) about the origin by π/2 becomes (0,1).
Values geo_rotate_point(const Values& p, const Values& c, double angle) {
  if (p.size() < 2 || c.size() < 2) return {};
  const double r = geo_distance(p, c);
  const double t = geo_direction_angle(c, p);
  return {c[0] + r * std::cos(t + angle), c[1] + r * std::sin(t + angle)};
}

Values geo_ratio_point(const Values& p, const Values& q, double k) {
  if (p.size() < 2 || q.size() < 2) return {};
  return {p[0] + (q[0] - p[0]) * k, p[1] + (q[1] - p[1]) * k};
}

Values geo_midpoint(const Values& p, const Values& q) {
  if (p.size() != q.size()) return {};
  Values m(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) m[i] = (p[i] + q[i]) * 0.5;
  return m;
}

// The circle is (r, cx, cy), the order in which geo_circle_through returns it.
Values geo_point_on_circle(const Values& circle, double angle) {
  if (circle.size() < 3) return {};
  return {circle[1] + circle[0] * std::cos(angle), circle[2] + circle[0] * std::sin(angle)};
}

Values geo_line_through(const Values& p1, const Values& p2) {
  if (p1.size() == 2 && p2.size() == 2) {
    const double a = geo_direction_angle(p1, p2);
    if (std::fabs(p1[0] - p2[0]) >= 0.0000001) return {a, p1[1] - std::tan(a) * p1[0]};
    return {a, p1[0]};
  }
  if (p1.size() == 3 && p2.size() == 3) {
    const Values d{p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    const double n = norm3(d);
    if (n == 0.0) return {};  // two equal points fix no direction
    return {d[0] / n, d[1] / n, d[2] / n};
  }
  return {};
}

double geo_angle_at(const Values& a, const Values& b, const Values& c) {
  if (a.size() == 2 && b.size() == 2 && c.size() == 2) {
    const double t1 = geo_direction_angle(b, a), t2 = geo_direction_angle(b, c);
    double d = std::fabs(t1 - t2);
    // The two directions may lie on either side of 0: 350° and 10° differ by 340°, and the angle
    // between them is 20°.
    if (d > GEO_PI) d = 2 * GEO_PI - d;
    if (d < 0.000001) d = 0.0;
    return d;
  }
  if (a.size() == 3 && b.size() == 3 && c.size() == 3) {
    if (a == b && b == c) return 0.0;
    const Values u{a[0] - b[0], a[1] - b[1], a[2] - b[2]}, v{c[0] - b[0], c[1] - b[1], c[2] - b[2]};
    const double n = norm3(u) * norm3(v);
    if (n < 0.0000001) return 0.0;
    const double k = dot3(u, v) / n;
    // Rounding can push the cosine slightly beyond ±1, where acos gives NaN, so it is clamped. A
    // cosine within 1e-7 of 1 counts as angle 0.
    if (std::fabs(k - 1) > 0.0000001) return std::acos(k < -1 ? -1 : (k > 1 ? 1 : k));
    return 0.0;
  }
  return -1.0;
}

double geo_point_line_distance(const Values& p, const Values& a, const Values& l) {
  if (p.size() == 2 && l.size() >= 2) {
    const double t = l[0];
    // A vertical line has no usable slope, so the distance is taken from the x of its point a;
    // elsewhere in the plane a is not needed.
    if (near_vertical(t, 0.0001)) return a.size() >= 1 ? std::fabs(p[0] - a[0]) : -1.0;
    const double k = std::tan(t);
    // Distance from k·x - y + b = 0, divided by the length of its normal: (2,0) and the line y = x
    // give 2/√2.
    return std::fabs(k * p[0] - p[1] + l[1]) / std::sqrt(k * k + 1);
  }
  if (p.size() == 3 && a.size() >= 3 && l.size() >= 3) {
    const Values d{p[0] - a[0], p[1] - a[1], p[2] - a[2]};
    const double n = norm3(l);
    if (n == 0.0) return geo_distance(p, a);  // a zero direction leaves only the point
    // The cross product's length is the area of a parallelogram on the direction vector; divided
    // by that base it leaves the height, which is the distance.
    return norm3(cross(d, l)) / n;
  }
  return -1.0;
}

int geo_point_on_line(const Values& p, const Values& a, const Values& l) {
  if (p.size() < 2 || a.size() < 2 || l.size() < 2) return 0;
  if (near_vertical(l[0], 0.00001)) return std::fabs(p[0] - a[0]) < 0.0001 ? 1 : 0;
  const double d = geo_point_line_distance(p, a, l);
  // The lower bound keeps the -1 of a failed distance from passing as a point on the line.
  return (d >= 0 && d < 0.0001) ? 1 : 0;
}

double geo_line_line_distance(const Values& p1, const Values& d1, const Values& p2, const Values& d2) {
  if (p1.size() < 3 || d1.size() < 3 || p2.size() < 3 || d2.size() < 3) return -1.0;
  const double n0 = d1[0] * d2[1] - d1[1] * d2[0];
  const double n1 = d1[0] * d2[2] - d1[2] * d2[0];
  const double n2 = d1[1] * d2[2] - d1[2] * d2[1];
  // Parallel directions have a vanishing cross product and would divide by zero below; their
  // distance is that of any point of one line from the other.
  if (std::fabs(n0) < 0.0000001 && std::fabs(n1) < 0.0000001 && std::fabs(n2) < 0.0000001)
    return geo_point_line_distance(p1, p2, d2);
  const Values n = cross(d1, d2);
  const Values w{p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
  // Projects the step between the lines onto their common normal. The x axis and a line along y
  // through (0,0,2) have normal (0,0,1) and distance 2.
  return std::fabs(dot3(w, n)) / norm3(n);
}

Values geo_foot_of_perpendicular(const Values& p, const Values& a, const Values& l) {
  if (p.size() == 2) {
    if (a.size() < 2 || l.size() < 2) return {};
    const Values perp = geo_perpendicular_line(p, a, l);
    return geo_line_intersection(a, l, p, perp);
  }
  if (p.size() == 3) {
    if (a.size() < 3 || l.size() < 3) return {};
    const double d = geo_distance(a, p);
    const double h = geo_point_line_distance(p, a, l);
    // A point on the line gets no foot in space, because no single perpendicular direction could
    // be drawn from it.
    if (h < 0.00001) return {};
    const double n = norm3(l);
    if (n == 0.0) return {};
    // Pythagoras gives the length from a to the foot. Rounding can make h slightly larger than d,
    // so the difference is held at 0 before the root.
    const double t = std::sqrt(std::fmax(0.0, d * d - h * h));
    const double s = t / n;
    Values f{a[0] + l[0] * s, a[1] + l[1] * s, a[2] + l[2] * s};
    // The length does not tell on which side of a the foot lies, so one side is tried and kept if
    // it makes a right angle. For a at the origin, direction (1,0,0) and p = (-3,4,0), the trial
    // (3,0,0) fails and (-3,0,0) is taken. If the foot is a itself, both sides coincide.
    if (std::fabs(geo_angle_at(p, f, a) - GEO_PI * 0.5) > 0.01) f = {a[0] - l[0] * s, a[1] - l[1] * s, a[2] - l[2] * s};
    return f;
  }
  return {};
}

Values geo_mirror_point(const Values& p, const Values& a, const Values& l) {
  Values f = geo_foot_of_perpendicular(p, a, l);
  if (f.size() < 2) return {};
  // The foot is the midpoint between p and its image: (0,2) mirrored in y = x has foot (1,1) and
  // image (2,0).
  f[0] = 2 * f[0] - p[0];
  f[1] = 2 * f[1] - p[1];
  return f;
}

}  // namespace geomsim
