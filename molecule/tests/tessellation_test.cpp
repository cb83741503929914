// How finely the renderer cuts a round shape for the size it has on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "molecule/render/tessellation.h"

namespace molecule::test {
namespace {

double outline_error(double r, int n) { return r * (1 - std::cos(3.14159265358979323846 / n)); }
double corner_spacing(double r, int n) { return 2 * 3.14159265358979323846 * r / n; }
bool enough(double r, int n) {
  return outline_error(r, n) <= OUTLINE_TOLERANCE_PX + 1e-6 && corner_spacing(r, n) <= CORNER_SPACING_PX + 1e-6;
}

TEST(RoundSlices, FewestCutsThatKeepOutlineAndShadingWithinThePrecision) {
  for (float precision : {3.0f, 8.0f, 10.0f, 25.0f, 40.0f}) {
    int before = 0;
    for (float r = 0.25f; r < 200; r *= 1.07f) {
      const int n = RoundSlices(r, precision);
      SCOPED_TRACE(testing::Message() << "radius " << r << " px, precision " << precision << ": " << n);
      EXPECT_GE(n, before);  // a larger ball is never cut coarser
      before = n;
      EXPECT_LE(n, int(precision));
      EXPECT_GE(n, std::min(MIN_ROUND_SLICES, int(precision)));
      EXPECT_TRUE(n == int(precision) || enough(r, n));
      // Nothing fewer would do, unless the floor holds it up.
      EXPECT_TRUE(n <= MIN_ROUND_SLICES || !enough(r, n - 1));
    }
  }
  // At the default precision, the balls of a classroom scene at zoom 20
  // (carbon 35 px) keep every cut; a 6-px ball takes the floor.
  EXPECT_EQ(RoundSlices(35, 25), 25);
  EXPECT_EQ(RoundSlices(6, 25), MIN_ROUND_SLICES);
}

TEST(RoundSlices, OddSizesAndSettingsStayInBounds) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    float radius, precision;
    int expected;
  } cases[] = {
      {nan, 25, MIN_ROUND_SLICES},
      {-5, 25, MIN_ROUND_SLICES},
      {0, 25, MIN_ROUND_SLICES},
      {inf, 25, 25},
      {1e30f, 25, 25},
      {1e30f, 1e9f, MAX_ROUND_SLICES},
      {1e30f, inf, MAX_ROUND_SLICES},
      {20, nan, 3},
      {20, -4, 3},
      {20, 2, 3},
      {1e30f, 5, 5},
      {1, 5, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RoundSlices(c.radius, c.precision), c.expected) << c.radius << " px, precision " << c.precision;
}

TEST(RoundSlices, PixelsPerUnitFollowsZoomAndTheLargestScale) {
  TSence s;
  s.Resize(800, 600);
  EXPECT_FLOAT_EQ(PixelsPerUnit(s), 10);  // zoom 20: 80 units over 800 px
  s.zoom = 40;
  s.scaleY = -3, s.scaleZ = 2;
  EXPECT_FLOAT_EQ(PixelsPerUnit(s), 60);
}

}  // namespace
}  // namespace molecule::test
