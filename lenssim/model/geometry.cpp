/*
 * Does float-pixel geometry for an image whose y grows downwards and hands results to GDI as
 * integers. The angle functions flip the sign of y so that degrees run counter-clockwise on
 * screen, and the two drawing helpers build on them. Polygon tests first truncate the vertices, so
 * they answer for the integer outline rather than the float one.
 */
#include "lenssim/model/geometry.h"

#include <cmath>

#include "platform/lang/translate.h"
#include "platform/win/region.h"

namespace lenssim {

namespace {
constexpr double PI = 3.14159265358979323846;
}

FloatPoint ScaleFloatPoint(FloatPoint p, float sx, float sy) { return {p.X * sx, p.Y * sy}; }

FloatPoint ScalePointAbout(FloatPoint p, FloatPoint c, float sx, float sy) {
  return {c.X + (p.X - c.X) * sx, c.Y + (p.Y - c.Y) * sy};
}

FloatPoint MidPoint(float x1, float y1, float x2, float y2) { return {(x1 + x2) * 0.5f, (y1 + y2) * 0.5f}; }

double Distance(float x1, float y1, float x2, float y2) {
  const double dx = double(x1) - x2, dy = double(y1) - y2;
  return std::sqrt(dx * dx + dy * dy);
}

// Subtracting the sine turns upward angles into smaller y: from (0, 0), a = 90 and d = 10 lands at
// about (0, -10).
FloatPoint PointAtAngle(float x, float y, float a, float d) {
  const double r = double(a) * PI / 180.0;
  return {float(x + d * std::cos(r)), float(y - d * std::sin(r))};
}

// The angle is first taken in y-down axes, then mirrored by 360 - r. From (0, 0) to (10, -10),
// atan2 gives -45 degrees, which wraps to 315 and comes out as 45. Coincident points give 0.
double LineAngle(float x1, float y1, float x2, float y2) {
  const double dx = double(x2) - x1, dy = double(y2) - y1;
  double r;
  if (dx == 0 && dy == 0) {
    r = 0;
  } else if (dx == 0) {
    r = dy > 0 ? double(1.5707964f) : double(4.712389f);
  } else if (dy == 0) {
    r = dx < 0 ? PI : 0;
  } else {
    r = std::atan2(dy, dx);
    if (r < 0) r += 2 * PI;
  }
  if (r == 0) return 0;
  double deg = 360.0 - r * 180.0 / PI;
  // Rounding can land a hair above 360 or at it; keep the range [0, 360).
  if (deg >= 360.0) deg -= 360.0;
  if (deg < 0) deg += 360.0;
  return deg;
}

FloatPoint PerpendicularFoot(FloatPoint p, FloatPoint a, FloatPoint b) {
  const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
  const double len2 = dx * dx + dy * dy;
  if (len2 == 0) return {0, 0};
  // t is the projection as a fraction of a-b and is not clamped, so the foot may lie outside the
  // segment. With a = (0, 0), b = (10, 0), p = (3, 4), t is 0.3 and the foot (3, 0).
  const double t = ((double(p.X) - a.X) * dx + (double(p.Y) - a.Y) * dy) / len2;
  return {float(a.X + t * dx), float(a.Y + t * dy)};
}

bool PointOnSegment(float px, float py, float ax, float ay, float bx, float by, float tol) {
  // Accepts points whose detour through p is less than tol longer than the segment, which is an
  // ellipse around it. For a length of 10 and tol 1, a point 2 off the middle passes (10.77 < 11)
  // and one 3 off fails (11.66).
  return Distance(ax, ay, bx, by) + tol > Distance(px, py, ax, ay) + Distance(px, py, bx, by);
}

bool PointInBox(FloatPoint p, float x1, float y1, float x2, float y2) {
  // Each product is zero or negative when p lies between the two sides, so corners may come in
  // either order and edges count as inside.
  return (double(x2) - p.X) * (double(x1) - p.X) <= 0 && (double(y2) - p.Y) * (double(y1) - p.Y) <= 0;
}

namespace {
std::vector<TPoint> truncated(const FloatPoint* v, int n) {
  std::vector<TPoint> pts;
  pts.reserve(n > 0 ? n : 0);
  for (int i = 0; i < n; ++i) pts.push_back(ToTPoint(v[i]));
  return pts;
}
}  // namespace

bool PointInPolygon(int x, int y, const FloatPoint* vertices, int n) {
  if (n < 3) return false;
  const auto pts = truncated(vertices, n);
  return PtInPolygon(pts.data(), n, ALTERNATE, x, y);
}

bool PolygonTouchesRect(int x1, int y1, int x2, int y2, const FloatPoint* vertices, int n) {
  if (n < 3) return false;
  const auto pts = truncated(vertices, n);
  HRGN rgn = CreatePolygonRgn(pts.data(), n, ALTERNATE);
  const RECT r{x1, y1, x2, y2};
  const bool in = RectInRegion(rgn, &r);
  DeleteObject(rgn);
  return in;
}

std::vector<TPoint> MakeIntPolygon(const FloatPoint* vertices, int n, bool closed) {
  std::vector<TPoint> pts(n > 0 ? n + 1 : 1);
  for (int i = 0; i < n; ++i) pts[i] = ToTPoint(vertices[i]);
  if (closed && n > 0) pts[n] = pts[0];
  return pts;
}

TRect NormalizeRect(const TRect& r) {
  const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
  const int w = std::abs(r.Right - r.Left), h = std::abs(r.Bottom - r.Top);
  return TRect{int(cx - w * 0.5), int(cy - h * 0.5), int(cx + w * 0.5), int(cy + h * 0.5)};
}

void DrawArc(TCanvas* canvas, float x1, float y1, float x2, float y2, float a1, float a2) {
  const FloatPoint c = MidPoint(x1, y1, x2, y2);
  // The points only give Arc its start and end directions from the centre; 100 pixels out,
  // truncation to integers turns them very little.
  const FloatPoint p1 = PointAtAngle(c, a1, 100), p2 = PointAtAngle(c, a2, 100);
  canvas->Arc(int(x1), int(y1), int(x2), int(y2), int(p1.X), int(p1.Y), int(p2.X), int(p2.Y));
}

void DrawArrowLine(TCanvas* canvas, float x1, float y1, float x2, float y2, int heads) {
  canvas->MoveTo(int(x1), int(y1));
  canvas->LineTo(int(x2), int(y2));
  if (heads <= 0) return;
  const float t = LineAngleF(x1, y1, x2, y2);
  for (int k = 0; k < (heads >= 2 ? 2 : 1); ++k) {
    // The barbs point back from the tip: for a line running right (t = 0) they end about 8.7 left
    // of it, 5 above and 5 below.
    const FloatPoint a = PointAtAngle(x2, y2, t + 150, 10), b = PointAtAngle(x2, y2, t - 150, 10);
    canvas->MoveTo(int(x2), int(y2));
    canvas->LineTo(int(a.X), int(a.Y));
    canvas->MoveTo(int(x2), int(y2));
    canvas->LineTo(int(b.X), int(b.Y));
  }
}

AnsiString YesNoText(bool flag) { return flag ? Translate(55, "是") : Translate(56, "否"); }

bool ParseYesNo(const AnsiString& text) { return text.Trim() == Translate(55, "是"); }

}  // namespace lenssim
