#pragma once
// Vector routines that place atoms in space: single-precision points, angles
// in radians, every rotation right-handed about its axis. They keep no state
// and always write finite values, also for degenerate input.
namespace molecule {

struct Point3 {
  float x, y, z;
};

// The rotation routines below in two parts worked out once each, for the
// builders that turn many points about one axis or by one angle: the frame
// of an axis direction and the cosine and sine of an angle. Turning with
// them gives the routines' results to the bit.
//
// The frame of a direction: a turn about x bringing d into the x-z plane,
// then a turn about y bringing it onto +z. `x_turn` is false when d lies
// along x; `valid` is false for a zero direction (the point stays put).
struct TurnAxis {
  static constexpr float S_LIMIT = 0.00001f;
  float cy = 0, cz = 1, sa = 0, ca = 1;
  bool x_turn = true;
  bool valid = true;

  void into_frame(float& x, float& y, float& z) const {
    float y1 = y, z1 = z;
    if (x_turn) {
      y1 = y * cz - z * cy;
      z1 = y * cy + z * cz;
    }
    const float x2 = x * ca + z1 * sa;
    const float z2 = z1 * ca - x * sa;
    x = x2;
    y = y1;
    z = z2;
  }
  void from_frame(float& x, float& y, float& z) const {
    const float x1 = x * ca - z * sa;
    const float z1 = z * ca + x * sa;
    float y2 = y, z2 = z1;
    if (x_turn) {
      y2 = y * cz + z1 * cy;
      z2 = z1 * cz - y * cy;
    }
    x = x1;
    y = y2;
    z = z2;
  }
};
TurnAxis turn_axis(float dx, float dy, float dz);
inline TurnAxis turn_axis(Point3 d) { return turn_axis(d.x, d.y, d.z); }

struct TurnAngle {
  double c, s;
};
TurnAngle turn_angle(float angle);

namespace detail {
// The turn about z inside the frame, in double as the routines do it.
inline void turn_in_frame(const TurnAxis& f, const TurnAngle& t, float& x, float& y, float& z) {
  f.into_frame(x, y, z);
  const float xr = static_cast<float>(x * t.c - y * t.s);
  const float yr = static_cast<float>(x * t.s + y * t.c);
  x = xr;
  y = yr;
  f.from_frame(x, y, z);
}
}  // namespace detail

// q turned about the line through p (RotateAboutAxis).
inline Point3 turn_about_line(const TurnAxis& f, const TurnAngle& t, Point3 p, Point3 q) {
  if (!f.valid) return q;
  float x = q.x - p.x, y = q.y - p.y, z = q.z - p.z;
  detail::turn_in_frame(f, t, x, y, z);
  return {x + p.x, y + p.y, z + p.z};
}
// q turned about the line through the origin (RotateAboutOriginAxis, which
// takes p and leaves it out again, turning -0 into +0 on the way).
inline Point3 turn_through_origin(const TurnAxis& f, const TurnAngle& t, Point3 p, Point3 q) {
  if (!f.valid) return q;
  float x = q.x + p.x - p.x, y = q.y + p.y - p.y, z = q.z + p.z - p.z;
  detail::turn_in_frame(f, t, x, y, z);
  return {x + p.x - p.x, y + p.y - p.y, z + p.z - p.z};
}

// Three points 120 degrees apart on the circle of radius r about centre c, in
// the plane perpendicular to d; the first is the image of the frame's x axis.
void PointsAroundAxis(float dx, float dy, float dz, float cx, float cy, float cz, float r, Point3 out[3]);

// q rotated by angle about the line through p with direction d.
void RotateAboutAxis(float dx, float dy, float dz, float px, float py, float pz, float qx, float qy, float qz,
                     float angle, Point3& out);
// The same operation under the name the elimination engine uses.
void RotateAboutAxisB(float dx, float dy, float dz, float px, float py, float pz, float qx, float qy, float qz,
                      float angle, Point3& out);
// As RotateAboutAxis with the point before the direction.
void RotateAboutLine(float px, float py, float pz, float dx, float dy, float dz, float qx, float qy, float qz,
                     float angle, Point3& out);
// q rotated about the line through the origin with direction d (p is ignored).
void RotateAboutOriginAxis(float dx, float dy, float dz, float px, float py, float pz, float qx, float qy, float qz,
                           float angle, Point3& out);

// Unit vector from the midpoint of a and b towards q.
void UnitFromMidpoint(float ax, float ay, float az, float bx, float by, float bz, float qx, float qy, float qz,
                      Point3& out);
// The negated unit normal of the plane through three points (unnormalised
// when the points are nearly on a line).
void PlaneNormal(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3, Point3& out);
// Angle between a and b, for vectors of equal length.
float VectorAngle(float ax, float ay, float az, float bx, float by, float bz);
// Two segments parallel to the bond p1-p2, one on each side: out holds
// p1+o, p1-o, p1+o+L·e, p1-o+L·e as 12 floats.
void BondSideLines(float x1, float y1, float z1, float x2, float y2, float z2, float width, float out[12]);
// Signed rotation about the bond D-C that brings the plane of E, F onto the
// plane of A, B.
float DihedralAngle(const Point3& a, const Point3& b, const Point3& c, const Point3& d, const Point3& e,
                    const Point3& f);

}  // namespace molecule
