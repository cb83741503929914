/*
 * Checks the geometry routines against hand-worked coordinates, against each other and against a
 * slow reference rotation. plain_rotate works out frame and angle anew for each point; the random
 * test demands its exact bits both from the RotateAbout calls and from the turn functions, which
 * reuse one TurnAxis and one TurnAngle over many points. The other tests use simple figures plus
 * degenerate input, such as a zero axis, points in one line or a bond of no length.
 */
#include <random>

#include "molecule/tests/molecule_fixture.h"

namespace molecule::test {
namespace {

constexpr float HALF_PI = 1.5707964f;

void expect_point(Point3 p, float x, float y, float z, float tol = 1e-5f) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
  EXPECT_NEAR(p.z, z, tol);
}

// The rotation as the routines first did it, one call per point: frame,
// cosine and sine worked out afresh each time.
Point3 plain_rotate(Point3 d, Point3 p, Point3 q, float angle, bool through_origin) {
  // The squares are summed in float and only the root is taken in double, then narrowed. Results
  // are compared bit for bit, so another type or order of operations here can break the match.
  const float s = static_cast<float>(std::sqrt(static_cast<double>(d.y * d.y + d.z * d.z)));
  const float l = static_cast<float>(std::sqrt(static_cast<double>(d.x * d.x + d.y * d.y + d.z * d.z)));
  // Written as a negation so that a NaN length also returns q unchanged, as a zero axis does.
  if (!(l > 0.0f)) return q;
  // cy and cz turn the axis about x into the xz plane; sa and ca then turn it about y onto +z.
  // When the axis lies along x, s is too small to divide by, and the first turn is skipped.
  const bool x_turn = s > 0.00001f;
  const float cy = x_turn ? d.y / s : 0.0f, cz = x_turn ? d.z / s : 1.0f, sa = -d.x / l, ca = s / l;
  float x = q.x - p.x, y = q.y - p.y, z = q.z - p.z;
  if (through_origin) {
    // Not a no-op in float: adding and subtracting p rounds q to the precision of the sum and
    // turns -0 into +0. The bit comparison sees both.
    x = q.x + p.x - p.x;
    y = q.y + p.y - p.y;
    z = q.z + p.z - p.z;
  }
  float y1 = y, z1 = z;
  if (x_turn) {
    y1 = y * cz - z * cy;
    z1 = y * cy + z * cz;
  }
  // The axis now lies on +z, so the wanted turn is a plain one in x and y; the steps after it undo
  // the two frame turns in reverse order.
  float x2 = x * ca + z1 * sa, z2 = z1 * ca - x * sa;
  const double c = std::cos(static_cast<double>(angle)), sn = std::sin(static_cast<double>(angle));
  const float xr = static_cast<float>(x2 * c - y1 * sn), yr = static_cast<float>(x2 * sn + y1 * c);
  const float x3 = xr * ca - z2 * sa, z3 = z2 * ca + xr * sa;
  float y4 = yr, z4 = z3;
  if (x_turn) {
    y4 = yr * cz + z3 * cy;
    z4 = z3 * cz - yr * cy;
  }
  if (through_origin) return {x3 + p.x - p.x, y4 + p.y - p.y, z4 + p.z - p.z};
  return {x3 + p.x, y4 + p.y, z4 + p.z};
}

// Stricter than ==, since memcmp tells -0 from +0.
bool same_bits(Point3 a, Point3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(Rotation, TurnsWorkedOutOnceMatchTheRoutinesToTheBit) {
  std::mt19937 rng(31);
  std::uniform_real_distribution<float> v(-20.0f, 20.0f);
  const float angles[] = {2.0943952f, -2.0943952f, 4.1887903f, 2.1816616f, 1.8675023f, -1.9111356f, 0.0f, HALF_PI};
  for (int round = 0; round < 400; ++round) {
    // Ordinary axes, axes along x, zero axes and -0 coordinates.
    Point3 d{v(rng), v(rng), v(rng)};
    // Rounds 1, 8, 15 and so on take an axis along x; rounds 2, 15, 28 and so on a zero axis.
    // Round 15 meets both conditions, and the zero axis wins because it is set last.
    if (round % 7 == 1) d = {v(rng), 0.0f, -0.0f};
    if (round % 13 == 2) d = {0, 0, 0};
    const TurnAxis axis = turn_axis(d);
    for (float angle : angles) {
      const TurnAngle t = turn_angle(angle);
      for (int k = 0; k < 3; ++k) {
        // k = 0 puts a -0 in the pivot, k = 1 puts one in the turned point, and k = 2 leaves both
        // fully random.
        const Point3 p{v(rng), v(rng), k == 0 ? -0.0f : v(rng)}, q{k == 1 ? -0.0f : v(rng), v(rng), v(rng)};
        Point3 r;
        RotateAboutAxis(d.x, d.y, d.z, p.x, p.y, p.z, q.x, q.y, q.z, angle, r);
        ASSERT_TRUE(same_bits(r, plain_rotate(d, p, q, angle, false))) << round;
        ASSERT_TRUE(same_bits(turn_about_line(axis, t, p, q), r)) << round;
        RotateAboutOriginAxis(d.x, d.y, d.z, p.x, p.y, p.z, q.x, q.y, q.z, angle, r);
        ASSERT_TRUE(same_bits(r, plain_rotate(d, p, q, angle, true))) << round;
        ASSERT_TRUE(same_bits(turn_through_origin(axis, t, p, q), r)) << round;
      }
    }
  }
}

TEST(Rotation, RightHandedForEveryMember) {
  Point3 out;
  RotateAboutAxis(0, 0, 1, 0, 0, 0, 1, 0, 0, HALF_PI, out);
  expect_point(out, 0, 1, 0);
  RotateAboutAxis(1, 0, 0, 0, 0, 0, 0, 1, 0, HALF_PI, out);  // along x: the x turn is left out
  expect_point(out, 0, 0, 1);
  RotateAboutAxis(-1, 0, 0, 0, 0, 0, 0, 1, 0, HALF_PI, out);
  expect_point(out, 0, 0, -1);
  // The axis need not have unit length: a quarter turn about (0, 2, 0) takes +z to +x.
  RotateAboutAxisB(0, 2, 0, 0, 0, 0, 0, 0, 1, HALF_PI, out);
  expect_point(out, 1, 0, 0);
  // Through a point; the line form takes the point first.
  Point3 a, b;
  RotateAboutAxis(0.3f, -0.5f, 0.8f, 1, 2, 3, 4, -1, 2, 0.7f, a);
  RotateAboutLine(1, 2, 3, 0.3f, -0.5f, 0.8f, 4, -1, 2, 0.7f, b);
  // A tolerance of 0 demands equal coordinates, so the two argument orders must lead to the same
  // arithmetic.
  expect_point(a, b.x, b.y, b.z, 0);
  EXPECT_NEAR(dist(a, {1, 2, 3}), dist({4, -1, 2}, {1, 2, 3}), 1e-4);
  // About the origin, whatever point is given.
  RotateAboutAxis(0, 0, 0, 1, 1, 1, 4, -1, 2, 0.7f, a);  // no axis: the point stays
  expect_point(a, 4, -1, 2, 0);
  // The given point (7, 8, 9) must cancel out except for rounding, hence a tolerance here instead
  // of 0.
  RotateAboutOriginAxis(0.3f, -0.5f, 0.8f, 7, 8, 9, 4, -1, 2, 0.7f, a);
  RotateAboutAxis(0.3f, -0.5f, 0.8f, 0, 0, 0, 4, -1, 2, 0.7f, b);
  expect_point(a, b.x, b.y, b.z, 1e-5f);
}

TEST(PointsAroundAxis, CircleSquareToTheAxisAlsoAlongX) {
  Point3 p[3];
  PointsAroundAxis(0, 1, 0, 1, 2, 3, 2, p);
  expect_point(p[0], 3, 2, 3);
  // The second point is a third of a turn on: x = 1 + 2 cos 120° = 0 and z = 3 - 2 sin 120° ≈
  // 1.268.
  expect_point(p[1], 1 + 2 * std::cos(2.0943952f), 2, 3 - 2 * std::sin(2.0943952f));
  struct Axis {
    float x, y, z;
  };
  for (Axis d : {Axis{1, 0, 0}, Axis{-1, 0, 0}, Axis{0.3f, -0.2f, 0.9f}, Axis{0, 0, 0}}) {
    PointsAroundAxis(d.x, d.y, d.z, 1, 2, 3, 5, p);
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(std::isfinite(p[i].x) && std::isfinite(p[i].y) && std::isfinite(p[i].z));
      EXPECT_NEAR(dist(p[i], {1, 2, 3}), 5, 1e-4);
      // A zero axis has no direction to be square to, so only the radius and the spacing are
      // checked for it.
      if (d.x || d.y || d.z) {
        const Point3 v = sub(p[i], {1, 2, 3});
        EXPECT_NEAR(v.x * d.x + v.y * d.y + v.z * d.z, 0, 1e-4);
      }
      // Points 120° apart on a circle of radius 5 are 5√3 ≈ 8.66 from each other; the modulo also
      // checks the last against the first.
      EXPECT_NEAR(dist(p[i], p[(i + 1) % 3]), 5 * std::sqrt(3.0), 1e-3);
    }
  }
}

TEST(VectorRoutines, NormalsAnglesAndMidpoints) {
  Point3 n;
  PlaneNormal(0, 0, 0, 1, 0, 0, 0, 1, 0, n);
  // The normal points against (b - a) × (c - a), which would be +z here. Three points in one line
  // give the zero vector.
  expect_point(n, 0, 0, -1);
  PlaneNormal(0, 0, 0, 1, 1, 1, 2, 2, 2, n);
  expect_point(n, 0, 0, 0);
  EXPECT_NEAR(VectorAngle(1, 0, 0, 0, 1, 0), 1.5707963, 1e-6);
  EXPECT_EQ(VectorAngle(0, 0, 0, 0, 1, 0), 0.0f);
  // Rounding past ±1 gives the end of the range, not a NaN.
  EXPECT_EQ(VectorAngle(0.6f, 0.8f, 0, 0.6f, 0.8f, 0), 0.0f);
  EXPECT_NEAR(VectorAngle(0.6f, 0.8f, 0, -0.6f, -0.8f, 0), 3.14159265, 1e-6);
  Point3 u;
  UnitFromMidpoint(0, 0, 0, 2, 0, 0, 1, 3, 0, u);
  expect_point(u, 0, 1, 0);
  UnitFromMidpoint(0, 0, 0, 2, 0, 0, 1, 0, 0, u);  // q at the midpoint: a unit vector square to a-b
  EXPECT_NEAR(norm(u), 1, 1e-6);
  EXPECT_NEAR(u.x, 0, 1e-6);
}

TEST(BondSideLines, ParallelSegmentsOnBothSides) {
  float out[12];
  BondSideLines(0, 0, 0, 10, 0, 0, 1, out);
  // The layout is both side points at the first end, then both at the second, three floats each;
  // so out[0..2] and out[3..5] face each other across the bond.
  const float want[12] = {0, -0.495f, -0.495f, 0, 0.495f, 0.495f, 10, -0.495f, -0.495f, 10, 0.495f, 0.495f};
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(out[i], want[i], 1e-3) << i;
  // Degenerate bonds still give finite lines.
  struct Bond {
    float x1, y1, z1, x2, y2, z2;
  };
  for (Bond b : {Bond{1, 1, 1, 1, 1, 1}, Bond{0, 0, 0, 3, 3, 3}}) {
    BondSideLines(b.x1, b.y1, b.z1, b.x2, b.y2, b.z2, 2, out);
    for (float v : out) EXPECT_TRUE(std::isfinite(v));
    EXPECT_NEAR(dist({out[0], out[1], out[2]}, {out[3], out[4], out[5]}), 2 * 0.9, 1e-4);
  }
}

TEST(DihedralAngle, TurnBringsTheSecondPairOppositeTheFirst) {
  // The angle turns E, F about the bond into the plane of A, B on the side
  // away from A, B: a pair already opposite needs no turn, one beside A, B a
  // half turn.
  const Point3 C{0, 0, 0}, D{10, 0, 0};
  const Point3 A{-1, 5, 0}, B{1, 5, 0};
  EXPECT_NEAR(DihedralAngle(A, B, C, D, {9, -5, 0}, {11, -5, 0}), 0, 1e-3);
  EXPECT_NEAR(std::fabs(DihedralAngle(A, B, C, D, {9, 5, 0}, {11, 5, 0})), 3.14159, 1e-3);
  struct Case {
    Point3 e, f;
  };
  for (const Case& c : {Case{{9, 0, 5}, {11, 0, 5}}, Case{{9, 0, -5}, {11, 0, -5}}, Case{{9, 3, 4}, {11, 3, 4}}}) {
    const float t = DihedralAngle(A, B, C, D, c.e, c.f);
    Point3 e2;
    // The angle counts right-handed about the direction from D to C, here -x. For E at (9, 0, 5) a
    // turn of -π/2 gives y = -5 and z = 0.
    RotateAboutLine(D.x, D.y, D.z, -1, 0, 0, c.e.x, c.e.y, c.e.z, t, e2);
    EXPECT_NEAR(e2.z, 0, 1e-3);
    // z = 0 alone would also accept a turn that ends beside A and B.
    EXPECT_LT(e2.y, 0);
  }
  // With C passed twice the bond has no direction; the angle must still not be NaN.
  EXPECT_TRUE(std::isfinite(DihedralAngle(A, B, C, C, {9, 0, 5}, {11, 0, 5})));
}

}  // namespace
}  // namespace molecule::test
