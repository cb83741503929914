#pragma once
// Vector routines that place atoms in space: single-precision points, angles
// in radians, every rotation right-handed about its axis. They keep no state
// and always write finite values, also for degenerate input.
namespace molecule {

struct Point3 {
  float x, y, z;
};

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
