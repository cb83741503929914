/*
 * Checks the point and line helpers against results worked out by hand. The number of coordinates
 * selects the case: two for the plane, three for space. A plane line is a pair of angle and
 * offset, the offset being the y-intercept, or the x position when the line is vertical, while a
 * space line is given by a point and a direction vector. Input that does not fit gives an empty
 * result or -1 in the cases tried here, but geo_distance follows rules of its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geomsim/numeric/points.h"

namespace geomsim {
namespace {

TEST(PointsTest, DirectionAngles) {
  struct Case {
    Values to;
    double angle;
  };
  // The 1e-12 tolerance is tighter than the rounding of 1.5707963, so the vertical cases pin these
  // shortened constants and not an exact quarter turn. A direction just below the x-axis wraps to
  // nearly a full turn, and a target closer than the helper resolves gives 0.
  const Case cases[] = {
      {{0, 5}, 1.5707963},
      {{0, -5}, 4.7123889},
      {{-1, 0}, std::atan2(0.0, -1.0)},
      {{1, -0.0000001}, 2 * 3.1415926 - 0.0000001},
      {{0.0000001, 0.0000001}, 0},
      {{1, 1}, std::atan2(1.0, 1.0)},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(geo_direction_angle({0, 0}, c.to), c.angle, 1e-12) << c.to[0] << "," << c.to[1];
}

TEST(PointsTest, LinesDistancesAndAngles) {
  EXPECT_EQ(geo_line_through({1, 1}, {1, 4}), (Values{GEO_PI * 0.5, 1}));
  const Values l = geo_line_through({0, 1}, {2, 3});
  EXPECT_NEAR(l[0], std::atan2(1.0, 1.0), 1e-15);
  EXPECT_NEAR(l[1], 1, 1e-12);
  EXPECT_TRUE(geo_line_through({0, 1}, {2, 3, 4}).empty());
  const Values d3 = geo_line_through({0, 0, 0}, {0, 0, 2});
  EXPECT_EQ(d3, (Values{0, 0, 1}));
  EXPECT_TRUE(geo_line_through({1, 1, 1}, {1, 1, 1}).empty());

  EXPECT_NEAR(geo_angle_at({1, 0}, {0, 0}, {0, 1}), GEO_PI * 0.5, 1e-12);
  // The second arm lies just past half a turn, so the result must fold back and not exceed GEO_PI.
  const double wide = geo_angle_at({1, 0}, {0, 0}, {-1, -0.0000001});
  EXPECT_LE(wide, GEO_PI);
  EXPECT_NEAR(wide, GEO_PI, 1e-6);
  EXPECT_NEAR(geo_angle_at({1, 0, 0}, {0, 0, 0}, {0, 0, 1}), std::acos(0.0), 1e-12);
  EXPECT_EQ(geo_angle_at({1, 0}, {0, 0, 0}, {0, 1}), -1);

  EXPECT_DOUBLE_EQ(geo_point_line_distance({3, 4}, {0, 0}, {0, 0}), 4);
  EXPECT_DOUBLE_EQ(geo_point_line_distance({3, 4}, {1, 0}, {GEO_PI * 0.5, 1}), 2);
  // The direction has length 2, yet the distance is 1: the length of the direction must not scale
  // the result.
  EXPECT_DOUBLE_EQ(geo_point_line_distance({0, 1, 0}, {0, 0, 0}, {2, 0, 0}), 1);
  EXPECT_EQ(geo_point_line_distance({0}, {0, 0}, {0, 0}), -1);
  // Being on a line has a tolerance: 0.00005 off still counts and 0.001 does not.
  EXPECT_EQ(geo_point_on_line({5, 0.00005}, {0, 0}, {0, 0}), 1);
  EXPECT_EQ(geo_point_on_line({5, 0.001}, {0, 0}, {0, 0}), 0);
  EXPECT_EQ(geo_point_on_line({1.00001, 7}, {1, 0}, {GEO_PI * 0.5, 1}), 1);

  // A space point measured to a plane point gives 0. The other way round only x and y are read, so
  // (3, 4, 12) is 5 away and not 13.
  EXPECT_DOUBLE_EQ(geo_distance({1, 1, 1}, {0, 0}), 0);
  EXPECT_DOUBLE_EQ(geo_distance({0, 0}, {3, 4, 12}), 5);
  // Skew lines one unit apart; parallel lines by the point distance.
  EXPECT_DOUBLE_EQ(geo_line_line_distance({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}), 1);
  EXPECT_DOUBLE_EQ(geo_line_line_distance({0, 0, 0}, {1, 0, 0}, {0, 3, 0}, {2, 0, 0}), 3);
}

TEST(PointsTest, ConstructedPoints) {
  EXPECT_EQ(geo_ratio_point({0, 0}, {2, 4}, 0.5), (Values{1, 2}));
  // The ratio is not clamped: 2 goes past the second point to twice the way.
  EXPECT_EQ(geo_ratio_point({0, 0}, {2, 4}, 2), (Values{4, 8}));
  const Values r = geo_rotate_point({1, 0}, {0, 0}, GEO_PI * 0.5);
  EXPECT_NEAR(r[0], 0, 1e-7);
  EXPECT_NEAR(r[1], 1, 1e-12);
  EXPECT_EQ(geo_rotate_point({2, 3}, {2, 3}, 1.0), (Values{2, 3}));
  EXPECT_EQ(geo_midpoint({0, 0, 0}, {2, 4, 6}), (Values{1, 2, 3}));
  EXPECT_TRUE(geo_midpoint({0, 0}, {2, 4, 6}).empty());
  const Values c = geo_point_on_circle({2, 1, 1}, 0);
  EXPECT_EQ(c, (Values{3, 1}));

  const Values f = geo_foot_of_perpendicular({3, 4}, {0, 0}, {0, 0});
  ASSERT_EQ(f.size(), 2u);
  EXPECT_NEAR(f[0], 3, 1e-12);
  EXPECT_NEAR(f[1], 0, 1e-6);
  const Values f3 = geo_foot_of_perpendicular({2, 5, 0}, {0, 0, 0}, {1, 0, 0});
  ASSERT_EQ(f3.size(), 3u);
  EXPECT_NEAR(f3[0], 2, 1e-9);
  const Values f3b = geo_foot_of_perpendicular({-2, 5, 0}, {0, 0, 0}, {1, 0, 0});
  EXPECT_NEAR(f3b[0], -2, 1e-9);  // on the other side of A
  // In space, a point already on the line has no foot here and gives an empty result, so callers
  // must check the size.
  EXPECT_TRUE(geo_foot_of_perpendicular({2, 0, 0}, {0, 0, 0}, {1, 0, 0}).empty());

  const Values m = geo_mirror_point({3, 4}, {0, 0}, {0, 0});
  EXPECT_NEAR(m[0], 3, 1e-9);
  EXPECT_NEAR(m[1], -4, 1e-6);
  // The mirror is the vertical x = 1, so x becomes 2 * 1 - 3 = -1 and y stays.
  const Values mv = geo_mirror_point({3, 4}, {1, 0}, {GEO_PI * 0.5, 1});
  EXPECT_NEAR(mv[0], -1, 1e-9);
  EXPECT_NEAR(mv[1], 4, 1e-6);
}

}  // namespace
}  // namespace geomsim
