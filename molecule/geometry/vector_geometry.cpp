/*
 * Rotates points about lines and derives the directions, normals, angles and offsets needed to
 * place atoms and draw bonds. The four Rotate routines share one helper, which builds an axis
 * frame and an angle and passes both to the inline turns in the header. DihedralAngle combines the
 * other routines: it measures the angle between two plane normals, then turns points by that angle
 * to settle the sign. Nothing is kept between calls, and zero lengths are caught before dividing,
 * so degenerate input gets a substitute result.
 */
#include "molecule/geometry/vector_geometry.h"

#include <cmath>

namespace molecule {

TurnAxis turn_axis(float dx, float dy, float dz) {
  TurnAxis f;
  const float s = static_cast<float>(std::sqrt(static_cast<double>(dy * dy + dz * dz)));
  const float l = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy + dz * dz)));
  // The negated test lets NaN leave here too, not just a zero length.
  if (!(l > 0.0f)) {
    f.valid = false;
    return f;
  }
  // s is the distance of d from the x axis. Near zero, dy / s and dz / s would be rounding noise
  // or 0/0, so the x turn is dropped and the y turn alone brings the axis onto z.
  f.x_turn = s > TurnAxis::S_LIMIT;
  if (f.x_turn) {
    f.cy = dy / s;
    f.cz = dz / s;
  }
  // For d = (3, 0, 4), s = 4 and l = 5 give sa = -0.6 and ca = 0.8; into_frame then takes d to (0,
  // 0, 5).
  f.sa = -dx / l;
  f.ca = s / l;
  return f;
}

TurnAngle turn_angle(float angle) {
  return {std::cos(static_cast<double>(angle)), std::sin(static_cast<double>(angle))};
}

namespace {

// Coordinates arrive by value, so out may be the same point that supplied them.
void rotate(float dx, float dy, float dz, float px, float py, float pz, float qx, float qy, float qz, float angle,
            bool through_origin, Point3& out) {
  const TurnAxis f = turn_axis(dx, dy, dz);
  const TurnAngle t = turn_angle(angle);
  out = through_origin ? turn_through_origin(f, t, {px, py, pz}, {qx, qy, qz})
                       : turn_about_line(f, t, {px, py, pz}, {qx, qy, qz});
}

float length(float x, float y, float z) {
  return static_cast<float>(std::sqrt(static_cast<double>(x * x + y * y + z * z)));
}

// A unit vector perpendicular to (x, y, z), any one.
Point3 any_perpendicular(float x, float y, float z) {
  // Cross with the axis least aligned with the vector.
  const float ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
  float px, py, pz;
  // Dropping the smallest component keeps the product well away from zero: (1, 2, 3) gives (0, 3,
  // -2) before scaling, and 2·3 - 3·2 = 0.
  if (ax <= ay && ax <= az) {
    px = 0;
    py = z;
    pz = -y;
  }  // v × (1,0,0)
  else if (ay <= az) {
    px = -z;
    py = 0;
    pz = x;
  }  // v × (0,1,0)
  else {
    px = y;
    py = -x;
    pz = 0;
  }  // v × (0,0,1)
  const float l = length(px, py, pz);
  if (!(l > 0.0f)) return {0, 1, 0};
  return {px / l, py / l, pz / l};
}

}  // namespace

void PointsAroundAxis(float dx, float dy, float dz, float cx, float cy, float cz, float r, Point3 out[3]) {
  // An axis along x leaves out the x turn, as the rotation family does; a zero
  // axis counts as the z axis.
  TurnAxis f = turn_axis(dx, dy, dz);
  // The default frame is the identity, which leaves the circle in the x-y plane.
  if (!f.valid) f = TurnAxis{};
  const double a1 = 2.0 * M_PI / 3.0, a2 = 4.0 * M_PI / 3.0;
  // Corners at 0, 120 and 240 degrees with z = 0 in the frame; for r = 2 the second is about (-1,
  // 1.73, 0).
  float p[3][3] = {{r, 0.0f, 0.0f},
                   {static_cast<float>(r * std::cos(a1)), static_cast<float>(r * std::sin(a1)), 0.0f},
                   {static_cast<float>(r * std::cos(a2)), static_cast<float>(r * std::sin(a2)), 0.0f}};
  for (int i = 0; i < 3; ++i) {
    f.from_frame(p[i][0], p[i][1], p[i][2]);
    out[i] = {p[i][0] + cx, p[i][1] + cy, p[i][2] + cz};
  }
}

void RotateAboutAxis(float dx, float dy, float dz, float px, float py, float pz, float qx, float qy, float qz,
                     float angle, Point3& out) {
  rotate(dx, dy, dz, px, py, pz, qx, qy, qz, angle, false, out);
}

void RotateAboutAxisB(float dx, float dy, float dz, float px, float py, float pz, float qx, float qy, float qz,
                      float angle, Point3& out) {
  rotate(dx, dy, dz, px, py, pz, qx, qy, qz, angle, false, out);
}

void RotateAboutLine(float px, float py, float pz, float dx, float dy, float dz, float qx, float qy, float qz,
                     float angle, Point3& out) {
  // rotate takes the direction first, so the two triples change places here; being plain floats, a
  // mix-up would still compile.
  rotate(dx, dy, dz, px, py, pz, qx, qy, qz, angle, false, out);
}

void RotateAboutOriginAxis(float dx, float dy, float dz, float px, float py, float pz, float qx, float qy, float qz,
                           float angle, Point3& out) {
  // p cancels out but is still passed: adding and subtracting it rounds the coordinates, so zeros
  // in its place could change the last bits.
  rotate(dx, dy, dz, px, py, pz, qx, qy, qz, angle, true, out);
}

void UnitFromMidpoint(float ax, float ay, float az, float bx, float by, float bz, float qx, float qy, float qz,
                      Point3& out) {
  const float mx = (ax + bx) * 0.5f, my = (ay + by) * 0.5f, mz = (az + bz) * 0.5f;
  const float vx = qx - mx, vy = qy - my, vz = qz - mz;
  const float l = length(vx, vy, vz);
  if (l > 0.0f) {
    out = {vx / l, vy / l, vz / l};
    return;
  }
  // q at the midpoint: any direction square to a-b.
  out = any_perpendicular(bx - ax, by - ay, bz - az);
}

void PlaneNormal(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3,
                 Point3& out) {
  const float ux = x2 - x1, uy = y2 - y1, uz = z2 - z1;
  const float vx = x3 - x1, vy = y3 - y1, vz = z3 - z1;
  // Cross product of the two edges from point 1. Exchanging two of the points reverses the normal,
  // so callers must keep their order.
  const float nx = uy * vz - vy * uz;
  const float ny = vx * uz - ux * vz;
  const float nz = ux * vy - vx * uy;
  const float m = nx * nx + ny * ny + nz * nz;
  // m is the squared length, so the limit corresponds to a cross product about 0.003 long.
  if (m > 0.00001f) {
    const float l = static_cast<float>(std::sqrt(static_cast<double>(m)));
    out = {-nx / l, -ny / l, -nz / l};
  } else {
    out = {-nx, -ny, -nz};
  }
}

float VectorAngle(float ax, float ay, float az, float bx, float by, float bz) {
  const float m = ax * ax + ay * ay + az * az;
  // m is already |a|², so this tests |a|⁴: vectors shorter than about 0.056 give angle 0.
  if (!(m * m > 0.00001f)) return 0.0f;
  const double r = std::sqrt(static_cast<double>(m));
  // r * r stands for |a|·|b|, which is why b must be as long as a.
  double q = static_cast<double>(ax * bx + ay * by + az * bz) / (r * r);
  // Rounding can carry the quotient just past ±1.
  if (q > 1.0) q = 1.0;
  if (q < -1.0) q = -1.0;
  return static_cast<float>(std::acos(q));
}

void BondSideLines(float x1, float y1, float z1, float x2, float y2, float z2, float width, float out[12]) {
  const float u = length(x1 - x2, y1 - y2, z1 - z2);
  const float dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
  float ex, ey, ez;
  if (u > 0.0f) {
    ex = dx / u;
    ey = dy / u;
    ez = dz / u;
  } else {
    ex = 1;
    ey = 0;
    ez = 0;
  }  // no bond: any side will do
  // An off-bond reference point fixes the plane in which the two lines lie. Since g is half the
  // bond plus (5, 5, 5), the cross product vanishes only for a bond parallel to (1, 1, 1) or
  // without length.
  const float rx = (x1 + x2) * 0.5f + 5.0f, ry = (y1 + y2) * 0.5f + 5.0f, rz = (z1 + z2) * 0.5f + 5.0f;
  float gx = rx - x1, gy = ry - y1, gz = rz - z1;
  float nx = dy * gz - gy * dz, ny = dz * gx - dx * gz, nz = dx * gy - gx * dy;
  float nl = length(nx, ny, nz);
  Point3 k;
  if (nl > 0.0f) {
    k = {nx / nl, ny / nl, nz / nl};
  } else {
    // Bond along (1, 1, 1) or of no length: the reference gives no plane.
    k = any_perpendicular(ex, ey, ez);
  }
  // Offset of each line from the bond: width 1 gives 0.7, so the lines stand 1.4 apart.
  const float f = 0.2f * width + 0.5f;
  // e × k is perpendicular to the bond and of unit length, as e and k are unit vectors at right
  // angles.
  const float ox = f * (ey * k.z - k.y * ez), oy = f * (ez * k.x - k.z * ex), oz = f * (ex * k.y - k.x * ey);
  const float ax = x1 + ox, ay = y1 + oy, az = z1 + oz;
  const float bx = x1 - ox, by = y1 - oy, bz = z1 - oz;
  const float v[12] = {ax,          ay,          az,          bx,          by,          bz,
                       ax + u * ex, ay + u * ey, az + u * ez, bx + u * ex, by + u * ey, bz + u * ez};
  for (int i = 0; i < 12; ++i) out[i] = v[i];
}

float DihedralAngle(const Point3& a, const Point3& b, const Point3& c, const Point3& d, const Point3& e,
                    const Point3& f) {
  Point3 n1, n2, n3;
  PlaneNormal((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f, c.x, c.y, c.z, d.x, d.y, d.z, n1);
  // C and D are swapped against the first plane, so the normals agree, and the angle is 0, when
  // the two midpoints lie on opposite sides of the bond; on the same side it is pi.
  PlaneNormal((e.x + f.x) * 0.5f, (e.y + f.y) * 0.5f, (e.z + f.z) * 0.5f, d.x, d.y, d.z, c.x, c.y, c.z, n2);
  const float theta = VectorAngle(n1.x, n1.y, n1.z, n2.x, n2.y, n2.z);
  const float l = length(c.x - d.x, c.y - d.y, c.z - d.z);
  if (!(l > 0.0f)) return theta;  // no bond to turn about
  const float ax = (c.x - d.x) / l, ay = (c.y - d.y) / l, az = (c.z - d.z) / l;
  Point3 e2, f2;
  // VectorAngle yields only 0 to pi, so the sign is found by trial: E and F are turned by +theta
  // about the axis from D to C and their plane is measured again.
  RotateAboutLine(d.x, d.y, d.z, ax, ay, az, e.x, e.y, e.z, theta, e2);
  RotateAboutLine(d.x, d.y, d.z, ax, ay, az, f.x, f.y, f.z, theta, f2);
  PlaneNormal((e2.x + f2.x) * 0.5f, (e2.y + f2.y) * 0.5f, (e2.z + f2.z) * 0.5f, d.x, d.y, d.z, c.x, c.y, c.z, n3);
  // A match with the first normal confirms +theta. At pi both directions match, and the positive
  // one is returned.
  if (std::fabs(n3.x - n1.x) < 0.001f && std::fabs(n3.y - n1.y) < 0.001f && std::fabs(n3.z - n1.z) < 0.001f)
    return theta;
  return -theta;
}

}  // namespace molecule
