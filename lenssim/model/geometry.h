#pragma once
// Plane geometry of the optics bench: float pixels of the drawing image, y
// growing downwards; angles in degrees counter-clockwise as seen on screen.
#include <vector>

#include "platform/vcl/graphics.h"

namespace lenssim {

struct FloatPoint {
  float X = 0;
  float Y = 0;
  FloatPoint() = default;
  FloatPoint(float x, float y) : X(x), Y(y) {}
  FloatPoint Set(float x, float y) {
    X = x;
    Y = y;
    return *this;
  }
  FloatPoint Minus(float dx, float dy) const { return {X - dx, Y - dy}; }
  FloatPoint Plus(float dx, float dy) const { return {X + dx, Y + dy}; }
  friend bool operator==(const FloatPoint&, const FloatPoint&) = default;
};

FloatPoint ScaleFloatPoint(FloatPoint p, float sx, float sy);
FloatPoint ScalePointAbout(FloatPoint p, FloatPoint c, float sx, float sy);
FloatPoint MidPoint(float x1, float y1, float x2, float y2);
inline FloatPoint MidPoint(FloatPoint a, FloatPoint b) { return MidPoint(a.X, a.Y, b.X, b.Y); }
inline float Difference(float a, float b) { return b - a; }
double Distance(float x1, float y1, float x2, float y2);
inline double PointDistance(FloatPoint p, FloatPoint q) { return Distance(p.X, p.Y, q.X, q.Y); }
FloatPoint PointAtAngle(float x, float y, float a, float d);
inline FloatPoint PointAtAngle(FloatPoint p, float a, float d) { return PointAtAngle(p.X, p.Y, a, d); }
double LineAngle(float x1, float y1, float x2, float y2);
inline double LineAngle(FloatPoint a, FloatPoint b) { return LineAngle(a.X, a.Y, b.X, b.Y); }
inline float LineAngleF(float x1, float y1, float x2, float y2) { return float(LineAngle(x1, y1, x2, y2)); }
inline float LineAngleF(FloatPoint a, FloatPoint b) { return float(LineAngle(a, b)); }
// Nearest point of the infinite line through a and b; (0, 0) when a == b.
FloatPoint PerpendicularFoot(FloatPoint p, FloatPoint a, FloatPoint b);

bool PointOnSegment(float px, float py, float ax, float ay, float bx, float by, float tol);
inline bool PointOnSegment(FloatPoint p, FloatPoint a, FloatPoint b, float tol) {
  return PointOnSegment(p.X, p.Y, a.X, a.Y, b.X, b.Y, tol);
}
bool PointInBox(FloatPoint p, float x1, float y1, float x2, float y2);
// Alternate-rule polygon of the vertices truncated to integers.
bool PointInPolygon(int x, int y, const FloatPoint* vertices, int n);
bool PolygonTouchesRect(int x1, int y1, int x2, int y2, const FloatPoint* vertices, int n);

inline TPoint ToTPoint(FloatPoint p) { return TPoint{int(p.X), int(p.Y)}; }
// n + 1 points; the last repeats vertex 0 when closed (else it is (0, 0)).
std::vector<TPoint> MakeIntPolygon(const FloatPoint* vertices, int n, bool closed);
TRect NormalizeRect(const TRect& r);

void DrawArc(TCanvas* canvas, float x1, float y1, float x2, float y2, float a1, float a2);
void DrawArrowLine(TCanvas* canvas, float x1, float y1, float x2, float y2, int heads);

// Yes/no texts of the property grid (ids 55 and 56).
AnsiString YesNoText(bool flag);
bool ParseYesNo(const AnsiString& text);

}  // namespace lenssim
