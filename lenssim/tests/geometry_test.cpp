/*
 * Pins the plane geometry helpers to fixed numbers: angles and distances, box, segment and polygon
 * hits, and conversion to integer shapes. Y grows down the screen while angles turn anticlockwise,
 * so a step to (0, -10) is 90 degrees. The tests call plain functions and share nothing with one
 * another; the yes/no text parser is checked here as well.
 */
#include <gtest/gtest.h>

#include "lenssim/model/geometry.h"

namespace lenssim {
namespace {

TEST(Geometry, LineAngleCoversTheCompassAndTheZeroStep) {
  struct Case {
    float x2, y2;
    double want;
  };
  const Case cases[] = {{10, 0, 0}, {0, -10, 90}, {-10, 0, 180}, {0, 10, 270}, {10, -10, 45}, {10, 10, 315}};
  for (const auto& c : cases) EXPECT_NEAR(LineAngle(0, 0, c.x2, c.y2), c.want, 1e-4) << c.x2 << "," << c.y2;
  EXPECT_EQ(LineAngle(5, 5, 5, 5), 0.0);
  for (float a = 0; a < 360; a += 0.37f) {
    // The round trip has to stay in the half-open range: an angle a hair below zero must not come
    // back as 360.
    const double got = LineAngle(FloatPoint(0, 0), PointAtAngle(0, 0, a, 100));
    EXPECT_GE(got, 0.0);
    EXPECT_LT(got, 360.0);
  }
}

TEST(Geometry, PointAtAngleGoesUpTheScreenAndBackwardsForNegativeDistance) {
  const FloatPoint up = PointAtAngle(0, 0, 90, 10);
  EXPECT_NEAR(up.X, 0, 1e-5);
  EXPECT_NEAR(up.Y, -10, 1e-5);
  const FloatPoint back = PointAtAngle(0, 0, 0, -1);
  EXPECT_NEAR(back.X, -1, 1e-6);
  EXPECT_NEAR(back.Y, 0, 1e-6);
}

TEST(Geometry, BoxSegmentAndFoot) {
  EXPECT_TRUE(PointInBox({10, 10}, 10, 10, 0, 0));
  EXPECT_TRUE(PointInBox({0, 5}, 10, 10, 0, 0));
  EXPECT_FALSE(PointInBox({11, 5}, 0, 0, 10, 10));
  EXPECT_TRUE(PointOnSegment({5, 0.1f}, {0, 0}, {10, 0}, 0.5f));
  EXPECT_FALSE(PointOnSegment({5, 3}, {0, 0}, {10, 0}, 0.5f));
  const FloatPoint f = PerpendicularFoot({5, 7}, {0, 0}, {10, 0});
  EXPECT_FLOAT_EQ(f.X, 5);
  EXPECT_FLOAT_EQ(f.Y, 0);
  // When both ends coincide there is no line to drop onto, and the agreed answer is (0, 0), not
  // the shared point (3, 3).
  EXPECT_EQ(PerpendicularFoot({5, 7}, {3, 3}, {3, 3}), FloatPoint(0, 0));
}

TEST(Geometry, IntegerConversions) {
  EXPECT_EQ(NormalizeRect(Rect(0, 0, 5, 5)), Rect(0, 0, 4, 4));
  EXPECT_EQ(NormalizeRect(Rect(10, 10, 0, 0)), Rect(0, 0, 10, 10));
  const FloatPoint tri[] = {{0.9f, 0.9f}, {10.5f, 0}, {0, -3.7f}};
  // The last argument asks for a closed outline, so three points give four. Fractions are cut
  // towards zero: -3.7 becomes -3, where rounding down would give -4.
  const auto pts = MakeIntPolygon(tri, 3, true);
  ASSERT_EQ(pts.size(), 4u);
  EXPECT_EQ(pts[0], (TPoint{0, 0}));
  EXPECT_EQ(pts[1], (TPoint{10, 0}));
  EXPECT_EQ(pts[2], (TPoint{0, -3}));
  EXPECT_EQ(pts[3], (TPoint{0, 0}));
}

TEST(Geometry, PolygonTestsUseTheAlternateRule) {
  const FloatPoint sq[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  EXPECT_TRUE(PointInPolygon(50, 50, sq, 4));
  EXPECT_FALSE(PointInPolygon(150, 50, sq, 4));
  EXPECT_TRUE(PolygonTouchesRect(90, 90, 120, 120, sq, 4));
  EXPECT_FALSE(PolygonTouchesRect(110, 110, 120, 120, sq, 4));
}

TEST(Geometry, YesNoTexts) {
  EXPECT_TRUE(ParseYesNo("  是 "));
  EXPECT_FALSE(ParseYesNo("否"));
  EXPECT_FALSE(ParseYesNo(""));
  EXPECT_FALSE(ParseYesNo("maybe"));
  EXPECT_TRUE(ParseYesNo(YesNoText(true)));
  EXPECT_FALSE(ParseYesNo(YesNoText(false)));
}

}  // namespace
}  // namespace lenssim
