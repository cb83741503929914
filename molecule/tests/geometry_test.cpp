#include "molecule/tests/molecule_fixture.h"

namespace molecule::test {
namespace {

constexpr float HALF_PI = 1.5707964f;

void expect_point(Point3 p, float x, float y, float z, float tol = 1e-5f) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
  EXPECT_NEAR(p.z, z, tol);
}

TEST(Rotation, RightHandedForEveryMember) {
  Point3 out;
  RotateAboutAxis(0, 0, 1, 0, 0, 0, 1, 0, 0, HALF_PI, out);
  expect_point(out, 0, 1, 0);
  RotateAboutAxis(1, 0, 0, 0, 0, 0, 0, 1, 0, HALF_PI, out);  // along x: the x turn is left out
  expect_point(out, 0, 0, 1);
  RotateAboutAxis(-1, 0, 0, 0, 0, 0, 0, 1, 0, HALF_PI, out);
  expect_point(out, 0, 0, -1);
  RotateAboutAxisB(0, 2, 0, 0, 0, 0, 0, 0, 1, HALF_PI, out);
  expect_point(out, 1, 0, 0);
  // Through a point; the line form takes the point first.
  Point3 a, b;
  RotateAboutAxis(0.3f, -0.5f, 0.8f, 1, 2, 3, 4, -1, 2, 0.7f, a);
  RotateAboutLine(1, 2, 3, 0.3f, -0.5f, 0.8f, 4, -1, 2, 0.7f, b);
  expect_point(a, b.x, b.y, b.z, 0);
  EXPECT_NEAR(dist(a, {1, 2, 3}), dist({4, -1, 2}, {1, 2, 3}), 1e-4);
  // About the origin, whatever point is given.
  RotateAboutAxis(0, 0, 0, 1, 1, 1, 4, -1, 2, 0.7f, a);  // no axis: the point stays
  expect_point(a, 4, -1, 2, 0);
  RotateAboutOriginAxis(0.3f, -0.5f, 0.8f, 7, 8, 9, 4, -1, 2, 0.7f, a);
  RotateAboutAxis(0.3f, -0.5f, 0.8f, 0, 0, 0, 4, -1, 2, 0.7f, b);
  expect_point(a, b.x, b.y, b.z, 1e-5f);
}

TEST(PointsAroundAxis, CircleSquareToTheAxisAlsoAlongX) {
  Point3 p[3];
  PointsAroundAxis(0, 1, 0, 1, 2, 3, 2, p);
  expect_point(p[0], 3, 2, 3);
  expect_point(p[1], 1 + 2 * std::cos(2.0943952f), 2, 3 - 2 * std::sin(2.0943952f));
  struct Axis {
    float x, y, z;
  };
  for (Axis d : {Axis{1, 0, 0}, Axis{-1, 0, 0}, Axis{0.3f, -0.2f, 0.9f}, Axis{0, 0, 0}}) {
    PointsAroundAxis(d.x, d.y, d.z, 1, 2, 3, 5, p);
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(std::isfinite(p[i].x) && std::isfinite(p[i].y) && std::isfinite(p[i].z));
      EXPECT_NEAR(dist(p[i], {1, 2, 3}), 5, 1e-4);
      if (d.x || d.y || d.z) {
        const Point3 v = sub(p[i], {1, 2, 3});
        EXPECT_NEAR(v.x * d.x + v.y * d.y + v.z * d.z, 0, 1e-4);
      }
      EXPECT_NEAR(dist(p[i], p[(i + 1) % 3]), 5 * std::sqrt(3.0), 1e-3);
    }
  }
}

TEST(VectorRoutines, NormalsAnglesAndMidpoints) {
  Point3 n;
  PlaneNormal(0, 0, 0, 1, 0, 0, 0, 1, 0, n);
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
    RotateAboutLine(D.x, D.y, D.z, -1, 0, 0, c.e.x, c.e.y, c.e.z, t, e2);
    EXPECT_NEAR(e2.z, 0, 1e-3);
    EXPECT_LT(e2.y, 0);
  }
  EXPECT_TRUE(std::isfinite(DihedralAngle(A, B, C, C, {9, 0, 5}, {11, 0, 5})));
}

}  // namespace
}  // namespace molecule::test
