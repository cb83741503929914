/*
 * Works out where rays and lines meet surfaces, and builds the surface and ray records those tests
 * read. Two points become a line in line_of, cross finds where two such lines meet, and range
 * tests then cut the endless lines back to real segments or arcs. The builders store the line in
 * single precision, while the crossing tests work in double from the points. World supplies the
 * surface ids.
 */
#include "lenssim/model/records.h"

#include <cmath>

#include "lenssim/model/world.h"

namespace lenssim {

namespace {

using Line = CrossingLine;

Line line_of(FloatPoint p1, FloatPoint p2) {
  Line l;
  // Ends at most 1e-6 apart in X count as vertical, which keeps the division away from zero. (0,
  // 0) and (2, 4) give k = 2 and b = 0.
  if (std::fabs(double(p2.X) - p1.X) > 1e-6) {
    l.k = (double(p2.Y) - p1.Y) / (double(p2.X) - p1.X);
    l.b = p1.Y - p1.X * l.k;
  } else {
    l.vertical = true;
    l.x = p1.X;
  }
  return l;
}

// Crossing of two lines by the stated cases; false for parallel lines.
bool cross(const Line& a, const Line& b, double& x, double& y) {
  if (a.vertical && b.vertical) return false;
  if (a.vertical) {
    x = a.x;
    y = b.k * x + b.b;
    return true;
  }
  if (b.vertical) {
    x = b.x;
    y = a.k * x + a.b;
    return true;
  }
  // Past this test the slopes differ by at least 1e-7, so when a is flatter than 1e-8, b.k cannot
  // be zero and may divide.
  if (std::fabs(a.k - b.k) < 1e-7) return false;
  if (std::fabs(a.k) < 1e-8) {
    y = a.b;
    x = (y - b.b) / b.k;
    return true;
  }
  // Here a.k is at least 1e-8 in size and may divide. An exactly flat line returns its own
  // intercept as y, so the later range test on a segment of zero height still passes.
  if (std::fabs(b.k) < 1e-7) {
    y = b.b;
    x = (y - a.b) / a.k;
    return true;
  }
  // y = x and y = -x + 4 give x = (4 - 0) / (1 + 1) = 2 and y = 2.
  x = (b.b - a.b) / (a.k - b.k);
  y = a.b + a.k * x;
  return true;
}

// The ends may come in either order and count as inside: 3 between 5 and 1 gives -2 * 2 = -4.
bool in_range(double v, double e1, double e2) { return (v - e1) * (v - e2) <= 0; }

bool in_ranges(double x, double y, FloatPoint p, FloatPoint q) {
  return in_range(x, p.X, q.X) && in_range(y, p.Y, q.Y);
}

// Angular difference of two directions in [0, 180]. Comparing plain numbers
// would lose every hit of a ray heading just below 360 at a point seen just
// above 0, so directions are compared round the circle.
double angle_gap(double a, double b) {
  // 359.8 against 0.2 differs by 359.6, which folds to 0.4.
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

int side_of(FloatPoint p1, FloatPoint p2, FloatPoint p) {
  const FloatPoint m = MidPoint(p1, p2);
  double d = LineAngle(p, m) - LineAngleF(p1, p2);
  if (d < 0) d += 360;
  // A difference of -90 has become 270 and gives side 2. A point exactly on the line, at 0 or 180,
  // also gives 2.
  return (d > 0 && d < 180) ? 1 : 2;
}

}  // namespace

bool AngleOnArc(float t, float from, float to) {
  if (from < to) return from <= t && t <= to;
  // The arc passes through 0 here: from 300 to 60, both 350 and 30 are on it and 180 is not.
  return t > from || t < to;
}

DrawObjectLineDataStruct InitSurface(World& w) {
  DrawObjectLineDataStruct s;
  s.Id = w.SurfaceIdCounter++;
  return s;
}

// Writes just the fields of the case found, so readers must look at Vertical first. Slope and
// Intercept hold the angles of an arc, so this is for straight surfaces.
void SetSegmentLine(DrawObjectLineDataStruct& s) {
  const Line l = line_of(s.Point1, s.Point2);
  s.Vertical = l.vertical ? 1 : 0;
  if (l.vertical) {
    s.VerticalX = s.Point1.X;
  } else {
    s.Slope = float(l.k);
    s.Intercept = float(l.b);
  }
  s.Direction = LineAngleF(s.Point1, s.Point2);
}

void SetRayLine(DrawBaseRayDataStruct& r) {
  const Line l = line_of(r.Behind, r.Start);
  r.Vertical = l.vertical ? 1 : 0;
  if (l.vertical) {
    r.VerticalX = r.Behind.X;
  } else {
    r.Slope = float(l.k);
    r.Intercept = float(l.b);
  }
  r.Direction = LineAngleF(r.Behind, r.Start);
}

DrawObjectLineDataStruct NewSegmentSurface(World& w, float x1, float y1, float x2, float y2) {
  DrawObjectLineDataStruct s = InitSurface(w);
  s.Point1 = {x1, y1};
  s.Point2 = {x2, y2};
  SetSegmentLine(s);
  return s;
}

DrawObjectLineDataStruct NewSegmentSurfaceFromPoints(World& w, FloatPoint p, FloatPoint q) {
  return NewSegmentSurface(w, p.X, p.Y, q.X, q.Y);
}

// Carries over the end points, Kind and Index; the copy is a straight segment with an id of its
// own.
DrawObjectLineDataStruct NewSurfaceFromTemplate(World& w, const DrawObjectLineDataStruct& t) {
  DrawObjectLineDataStruct s = NewSegmentSurfaceFromPoints(w, t.Point1, t.Point2);
  s.Kind = t.Kind;
  s.Index = t.Index;
  return s;
}

DrawBaseRayDataStruct CopyRay(const DrawBaseRayDataStruct& r) {
  DrawBaseRayDataStruct c = r;
  SetRayLine(c);
  return c;
}

DrawBaseRayDataStruct MakeContinuationRay(const DrawBaseRayDataStruct& r, FloatPoint p, float a) {
  DrawBaseRayDataStruct c = r;
  c.Start = p;
  // Behind goes one unit back along a, so that Behind to Start, from which SetRayLine takes the
  // direction, runs along a.
  c.Behind = PointAtAngle(p, a, -1);
  SetRayLine(c);
  return c;
}

int SideOfLine(const DrawObjectLineDataStruct& line, FloatPoint p) { return side_of(line.Point1, line.Point2, p); }

// Tests b as the straight segment between its points, whatever its Shape. The crossing point
// reaches out only when a is a construction line.
bool SurfacesCross(const DrawObjectLineDataStruct& a, const DrawObjectLineDataStruct& b, FloatPoint* out) {
  if (a.Shape == SS_SEGMENT) {
    double x, y;
    if (!cross(line_of(a.Point1, a.Point2), line_of(b.Point1, b.Point2), x, y)) return false;
    return in_ranges(x, y, a.Point1, a.Point2) && in_ranges(x, y, b.Point1, b.Point2);
  }
  if (a.Shape == SS_ARC) {
    const FloatPoint f = PerpendicularFoot(a.Centre, b.Point1, b.Point2);
    const double g = PointDistance(a.Centre, f);
    if (g > a.Radius) return false;
    // Half the chord that b's line cuts from the circle: radius 5 at distance 3 gives 4.
    const float h = float(std::sqrt(double(a.Radius) * a.Radius - g * g));
    const float t = LineAngleF(b.Point1, b.Point2);
    for (float sign : {1.0f, -1.0f}) {
      const FloatPoint q = PointAtAngle(f, t, sign * h);
      if (in_ranges(q.X, q.Y, b.Point1, b.Point2) && AngleOnArc(LineAngleF(a.Centre, q), a.ArcFrom(), a.ArcTo()))
        return true;
    }
    return false;
  }
  if (a.Shape == SS_CONSTRUCTION) {
    double x, y;
    if (!cross(line_of(a.Point1, a.Point2), line_of(b.Point1, b.Point2), x, y)) return false;
    if (out) *out = {float(x), float(y)};
    return true;
  }
  return false;
}

CrossingLine CrossingLineOf(FloatPoint p1, FloatPoint p2) { return line_of(p1, p2); }

int IntersectRaySurface(const DrawBaseRayDataStruct& ray, const DrawObjectLineDataStruct& s, FloatPoint* out) {
  if (s.Shape == SS_SEGMENT)
    return IntersectRaySurface(ray, line_of(ray.Behind, ray.Start), s, line_of(s.Point1, s.Point2), out);
  // The arc branch works from the points and reads neither line, so empty ones will do.
  return IntersectRaySurface(ray, Line{}, s, Line{}, out);
}

int IntersectRaySurface(const DrawBaseRayDataStruct& ray, const CrossingLine& ray_line,
                        const DrawObjectLineDataStruct& s, const CrossingLine& s_line, FloatPoint* out) {
  if (s.Shape == SS_SEGMENT) {
    double x, y;
    if (!cross(ray_line, s_line, x, y)) return 0;
    if (!in_ranges(x, y, s.Point1, s.Point2)) return 0;
    const FloatPoint hit{float(x), float(y)};
    const float dr = LineAngleF(ray.Behind, ray.Start);
    const float ds = LineAngleF(s.Point1, s.Point2);
    double d = double(dr) - ds;
    if (d < 0) d += 360;
    const int side = (d > 0 && d < 180) ? 1 : 2;
    // The crossing lies on the endless line; one behind Start is seen about 180 degrees off and is
    // dropped.
    if (angle_gap(LineAngle(ray.Start, hit), dr) > 0.5) return 0;
    // Otherwise a ray starting on a surface would hit it again at its own start.
    if (std::fabs(hit.X - ray.Start.X) < 0.1f && std::fabs(hit.Y - ray.Start.Y) < 0.1f) return 0;
    if (out) *out = hit;
    return side;
  }
  if (s.Shape == SS_ARC) {
    const FloatPoint c = s.Centre;
    const float r = s.Radius;
    const FloatPoint f = PerpendicularFoot(c, ray.Behind, ray.Start);
    const double g = PointDistance(c, f);
    const float dr = LineAngleF(ray.Behind, ray.Start);
    if (g > r) return 0;
    const float h = float(std::sqrt(double(r) * r - g * g));
    const FloatPoint q[2] = {PointAtAngle(f, dr, h), PointAtAngle(f, dr, -h)};
    int side[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      if (!(angle_gap(LineAngleF(ray.Start, q[i]), dr) < 0.5)) continue;
      const float tc = LineAngleF(c, q[i]);
      if (!AngleOnArc(tc, s.ArcFrom(), s.ArcTo())) continue;
      float tn = tc - 90;
      if (tn < 0) tn += 360;
      const float o = float(s.Orientation);
      // The sign sets which way the tangent runs, and so which side is 1: orientation 1 gives 100,
      // 2 gives (2 - 4) * 100 = -200.
      const FloatPoint e = PointAtAngle(q[i], tn, (2 - o * o) * 100);
      side[i] = side_of(q[i], e, ray.Start);
    }
    const double d1 = PointDistance(ray.Start, q[0]), d2 = PointDistance(ray.Start, q[1]);
    const int first = d1 >= d2 ? 1 : 0, second = 1 - first;
    // A side stays 0 for a point that failed a test, so this takes the nearer usable point.
    int pick = side[first] ? first : (side[second] ? second : -1);
    if (pick < 0) return 0;
    if (std::fabs(q[pick].X - ray.Start.X) < 0.5f && std::fabs(q[pick].Y - ray.Start.Y) < 0.5f) return 0;
    if (out) *out = q[pick];
    return side[pick];
  }
  return 0;
}

// Tests the four edges one by one, so a segment lying wholly inside the rectangle gives false.
bool SegmentSurfaceCrossesRect(const DrawObjectLineDataStruct& s, float x1, float y1, float x2, float y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const FloatPoint sides[4][2] = {
      {{x1, y1}, {x1, y2}}, {{x1, y1}, {x2, y1}}, {{x2, y2}, {x2, y1}}, {{x2, y2}, {x1, y2}}};
  for (const auto& e : sides) {
    DrawObjectLineDataStruct side;
    side.Point1 = e[0];
    side.Point2 = e[1];
    if (SurfacesCross(s, side, nullptr)) return true;
  }
  return false;
}

bool SegmentCrossesRect(FloatPoint p, FloatPoint q, float x1, float y1, float x2, float y2) {
  DrawObjectLineDataStruct s;
  s.Point1 = p;
  s.Point2 = q;
  return SegmentSurfaceCrossesRect(s, x1, y1, x2, y2);
}

}  // namespace lenssim
