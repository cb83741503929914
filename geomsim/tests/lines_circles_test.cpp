/*
 * Checks sampled-curve calculus and plane or space geometry against small hand-computed figures.
 * Curves travel as flat x, y pairs, with a sentinel for undefined values. A plane line is an angle
 * in radians plus an intercept, while a line in space is a point plus a direction vector, so the
 * vector length selects the form. Constructions without a result return an empty list, whereas
 * circle intersections return a count and fill a caller's buffer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geomsim/numeric/curves.h"
#include "geomsim/numeric/lines_circles.h"

namespace geomsim {
namespace {

TEST(CurvesTest, DerivativeMarksUndefinedPairs) {
  // Each pair takes the slope to the next one, (4 - 1) / (2 - 1) = 3 at x = 1, and the last pair
  // repeats the slope before it.
  EXPECT_EQ(curve_derivative({0, 0, 1, 1, 2, 4}), (Values{0, 1, 1, 3, 2, 3}));
  // One undefined sample spoils the slopes on both sides, and the last pair inherits the second.
  EXPECT_EQ(curve_derivative({0, 0, 1, UNDEFINED_SAMPLE, 2, 4}),
            (Values{0, UNDEFINED_SAMPLE, 1, UNDEFINED_SAMPLE, 2, UNDEFINED_SAMPLE}));
  EXPECT_EQ(curve_derivative({1, 3, 1, 5}), (Values{1, 300, 1, 300}));
  EXPECT_EQ(curve_derivative({1, 3}), (Values{1, 3}));
}

TEST(CurvesTest, IntegralSkipsUndefinedPieces) {
  EXPECT_EQ(curve_integral({0, 1, 0.5, 1, 1, 1}), (Values{0, 0, 0.5, 0.5, 1, 1}));
  // The pieces touching the gap add nothing and are undefined themselves;
  // the sum goes on after the gap.
  EXPECT_EQ(curve_integral({0, 1, 1, 1, 2, UNDEFINED_SAMPLE, 3, 1, 4, 1}),
            (Values{0, 0, 1, 1, 2, UNDEFINED_SAMPLE, 3, UNDEFINED_SAMPLE, 4, 2}));
  EXPECT_TRUE(curve_integral({}).empty());
}

TEST(LinesTest, DegreesAndConstructedLines) {
  // The 1e-9 tolerance holds only if the conversion uses the same shortened pi; full precision
  // would be off by about 1.5e-6 degrees.
  EXPECT_NEAR(rad_to_deg(-1.5707963, 0), 270, 1e-9);
  EXPECT_NEAR(rad_to_deg(-1.5707963, 1), -90, 1e-9);
  EXPECT_NEAR(rad_to_deg(4 * GEO_PI, 0), 0, 1e-9);
  // For a vertical line the second value is its x, here 1, since it has no y intercept.
  EXPECT_EQ(geo_perpendicular_line({1, 2}, {0, 0}, {0, 0}), (Values{1.5707963, 1}));
  const Values p = geo_perpendicular_line({0, 1}, {}, {GEO_PI * 0.25, 0});
  EXPECT_NEAR(p[0], GEO_PI * 0.75, 1e-12);
  EXPECT_NEAR(p[1], 1, 1e-12);
  EXPECT_NEAR(geo_bisector_line({1, 0}, {0, 0}, {0, 1})[0], 0.78539815, 1e-9);
  const Values b3 = geo_bisector_line({2, 0, 0}, {0, 0, 0}, {0, 1, 0});
  ASSERT_EQ(b3.size(), 3u);
  EXPECT_NEAR(b3[0], std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(b3[1], std::sqrt(0.5), 1e-12);
  EXPECT_TRUE(geo_bisector_line({0, 0, 0}, {0, 0, 0}, {0, 1, 0}).empty());
  EXPECT_EQ(geo_parallel_line({3, 4}, {GEO_PI * 0.5, 0}), (Values{GEO_PI * 0.5, 3}));
  EXPECT_EQ(geo_parallel_line({3, 4}, {0, 0}), (Values{0, 4}));
}

TEST(LinesTest, Intersections) {
  EXPECT_TRUE(geo_line_intersection({0, 0}, {0, 0}, {0, 1}, {0, 1}).empty());
  // Angles 0 and GEO_PI describe the same direction, so these lines are parallel too.
  EXPECT_TRUE(geo_line_intersection({0, 0}, {0, 0}, {0, 1}, {GEO_PI, 1}).empty());
  const Values x = geo_line_intersection({2, 0}, {GEO_PI * 0.5, 2}, {0, 1}, {0, 1});
  EXPECT_EQ(x, (Values{2, 1}));
  const Values y = geo_line_intersection({0, 0}, {GEO_PI * 0.25, 0}, {0, 2}, {GEO_PI * 0.75, 2});
  EXPECT_NEAR(y[0], 1, 1e-6);
  EXPECT_NEAR(y[1], 1, 1e-6);
  const Values s = geo_line_intersection({0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {0, 1, 0});
  EXPECT_EQ(s, (Values{3, 0, 0}));
  EXPECT_TRUE(geo_line_intersection({0, 0, 0}, {1, 0, 0}, {3, -1, 1}, {0, 1, 0}).empty());  // skew

  EXPECT_TRUE(geo_circle_through({0, 0}, {1, 1}, {2, 2}).empty());
  // The result is radius first, then the centre.
  const Values c = geo_circle_through({1, 0}, {0, 1}, {-1, 0});
  ASSERT_EQ(c.size(), 3u);
  EXPECT_NEAR(c[0], 1, 1e-6);
  EXPECT_NEAR(c[1], 0, 1e-6);
  EXPECT_NEAR(c[2], 0, 1e-6);

  double out[4];
  // Points are ordered along the line's direction: from x = -5 heading right, -1 comes before 1;
  // the reversed line below swaps them.
  ASSERT_EQ(geo_line_circle_intersection({-5, 0}, {0, 0}, {0, 0}, 1, out), 2);
  EXPECT_NEAR(out[0], -1, 1e-12);
  EXPECT_NEAR(out[2], 1, 1e-12);
  ASSERT_EQ(geo_line_circle_intersection({5, 0}, {GEO_PI, 0}, {0, 0}, 1, out), 2);
  EXPECT_NEAR(out[0], 1, 1e-6);
  EXPECT_NEAR(out[2], -1, 1e-6);
  EXPECT_EQ(geo_line_circle_intersection({0, 3}, {0, 3}, {0, 0}, 1, out), 0);
  ASSERT_EQ(geo_line_circle_intersection({1, 0}, {GEO_PI * 0.5, 1}, {0, 0}, 1, out), 1);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[1], 0);
  // Behind and ahead: the point ahead of P comes first.
  ASSERT_EQ(geo_line_circle_intersection({0, 0}, {0, 0}, {0, 0}, 1, out), 2);
  EXPECT_NEAR(out[0], 1, 1e-12);

  // Centre distance 2 equals the sum of the radii, so the circles touch at one point.
  ASSERT_EQ(geo_circle_circle_intersection({0, 0}, 1, {2, 0}, 1, out), 1);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[1], 0);
  ASSERT_EQ(geo_circle_circle_intersection({0, 0}, 1, {1, 0}, 1, out), 2);
  EXPECT_NEAR(out[0], 0.5, 1e-9);
  EXPECT_NEAR(out[1], std::sqrt(0.75), 1e-9);
  EXPECT_NEAR(out[3], -std::sqrt(0.75), 1e-9);
  ASSERT_EQ(geo_circle_circle_intersection({0, 0}, 1, {0, 1}, 1, out), 2);
  EXPECT_LT(out[0], 0);  // counter-clockwise of the upward direction
  // Coincident circles share infinitely many points, which is reported as none.
  EXPECT_EQ(geo_circle_circle_intersection({0, 0}, 1, {0, 0}, 1, out), 0);
  EXPECT_EQ(geo_circle_circle_intersection({0, 0}, 1, {5, 0}, 1, out), 0);
  EXPECT_EQ(geo_circle_circle_intersection({0, 0}, 5, {1, 0}, 1, out), 0);  // one inside the other
}

}  // namespace
}  // namespace geomsim
