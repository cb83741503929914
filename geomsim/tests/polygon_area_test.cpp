/*
 * Checks the area of outlines that may cross themselves, the helpers it can be built from, and a
 * pixel test for polygons. A crossed outline counts the areas of its loops as positive, so the two
 * halves of a bow-tie add up and do not cancel. Outlines with too many crossings give -1, which
 * callers must tell apart from a real area of 0. The pixel test is compared with the Windows
 * region functions on random polygons.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "geomsim/numeric/polygon_area.h"
#include "platform/win/region.h"

namespace geomsim {
namespace {

// Lays the points out flat with z = 0, three numbers each, to match the 3 passed as the first
// argument of the area functions.
Values with_z(std::initializer_list<std::pair<double, double>> pts) {
  Values v;
  for (auto [x, y] : pts) v.insert(v.end(), {x, y, 0.0});
  return v;
}

TEST(PolygonAreaTest, Outlines) {
  struct Case {
    const char* name;
    Values pts;
    double area;
  };
  // The bow-tie's edges cross at (1, 1), leaving two triangles of base 2 and height 1, so the area
  // is 1 + 1 = 2. The L is 200 * 200 less a 100 * 100 corner.
  const Case cases[] = {
      {"square", with_z({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 100},
      {"convex quadrilateral", with_z({{0, 0}, {40, 0}, {50, 30}, {0, 20}}), 1100},
      {"bow-tie", with_z({{0, 0}, {2, 2}, {2, 0}, {0, 2}}), 2},
      // Crossings at every size: a small bow-tie, a far one, a flat one.
      {"small bow-tie", with_z({{0, 0}, {0.02, 0.02}, {0.02, 0}, {0, 0.02}}), 0.0002},
      {"far bow-tie", with_z({{1e6, 1e6}, {1e6 + 2, 1e6 + 2}, {1e6 + 2, 1e6}, {1e6, 1e6 + 2}}), 2},
      {"flat bow-tie", with_z({{0, 0}, {1000, 1}, {1000, 0}, {0, 1}}), 500},
      {"L-hexagon", with_z({{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}}), 30000},
      {"two points", with_z({{0, 0}, {1, 1}}), 0},
      {"empty", {}, 0},
  };
  // The tolerance grows with the expected area, from 1e-6 at 0 to about 0.03 for the L.
  for (const Case& c : cases) EXPECT_NEAR(geo_polygon_area(3, c.pts), c.area, 1e-6 * (1 + c.area)) << c.name;
  // The plane form of the points gives the same.
  EXPECT_NEAR(geo_polygon_area(2, {0, 0, 2, 2, 2, 0, 0, 2}), 2, 1e-9);
}

TEST(PolygonAreaTest, TooManyCrossingsCannotBeMeasured) {
  // A five-pointed star: five crossings on five corners pass.
  Values star = with_z({{0, 100}, {59, -81}, {-95, 31}, {95, 31}, {-59, -81}});
  EXPECT_GT(geo_polygon_area(3, star), 0);
  // The star {7/3}: every edge crosses four others, 14 crossings on 7 corners.
  Values zig;
  // Stepping by three visits the corners in the order 0, 3, 6, 2, 5, 1, 4, which makes every edge
  // cut others.
  for (int k = 0; k < 7; ++k) {
    const double a = 2 * 3.141592653589793 * (3 * k % 7) / 7;
    zig.insert(zig.end(), {100 * std::cos(a), 100 * std::sin(a), 0.0});
  }
  EXPECT_EQ(geo_polygon_area(3, zig), -1);
}

TEST(PolygonAreaTest, BowTieCutIntoItsTwoLoops) {
  // Id 5 is the point where edge 1-2 crosses edge 3-4, so it occurs twice in the walk. Each loop
  // starts at that crossing and ends with a 0: 5, 4, 1 and 5, 2, 3.
  const VertexIds loops = split_outline_loops({1, 2, 3, 4}, {1, 5, 2, 3, 5, 4});
  EXPECT_EQ(loops, (VertexIds{5, 4, 1, 0, 5, 2, 3, 0}));
}

TEST(PolygonAreaTest, TrianglesAndSmallOutlines) {
  EXPECT_DOUBLE_EQ(geo_triangle_area({0, 0}, {4, 0}, {0, 3}), 6);
  // A degenerate triangle whose Heron product rounds below zero is 0, not NaN.
  EXPECT_EQ(geo_triangle_area({0, 0}, {1e-9, 1}, {2e-9, 2}), 0);
  // Two points give -1 here, whereas geo_polygon_area gives 0 for them.
  EXPECT_EQ(geo_fan_area(2, {0, 0, 1, 1}), -1);
  EXPECT_EQ(geo_simple_polygon_area(2, {0, 0, 1, 1}), -1);
}

TEST(PolygonAreaTest, IdSequences) {
  EXPECT_EQ(ids_insert({1, 2, 3}, 1, 9), (VertexIds{1, 9, 2, 3}));
  // A position equal to the length is allowed and appends.
  EXPECT_EQ(ids_insert({1, 2, 3}, 3, 9), (VertexIds{1, 2, 3, 9}));
  // The arguments are a zero-based position and a count: from position 2, two ids go.
  EXPECT_EQ(ids_erase({1, 2, 3, 4}, 2, 2), (VertexIds{1, 2}));
  EXPECT_EQ(ids_erase({1, 2, 3, 4}, 1, 2), (VertexIds{1, 4}));
  // Rotation is to the right, so the last id comes to the front.
  EXPECT_EQ(ids_rotate({1, 2, 3, 4}, 1), (VertexIds{4, 1, 2, 3}));
  EXPECT_EQ(ids_rotate({1, 2, 3, 4}, 0), (VertexIds{1, 2, 3, 4}));
  EXPECT_EQ(ids_contains({1, 2}, 2), 1);
  EXPECT_EQ(ids_contains({1, 2}, 3), 0);
}

// The one-pixel test must agree with the platform's polygon region.
TEST(PolygonAreaTest, PixelTestMatchesPlatformRegion) {
  // The fixed seed repeats the same polygons on each run with the same standard library, so a
  // failing round can be found again.
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coord(-20, 20);
  for (int round = 0; round < 40; ++round) {
    // Gives 3 to 8 corners. Random corners often make crossed outlines, where ALTERNATE leaves
    // doubly covered parts outside.
    const int count = 3 + round % 6;
    std::vector<TPoint> pts(count);
    std::vector<std::int64_t> xs(count), ys(count);
    for (int i = 0; i < count; ++i) {
      pts[i] = TPoint{coord(rng), coord(rng)};
      xs[i] = pts[i].x;
      ys[i] = pts[i].y;
    }
    HRGN rgn = CreatePolygonRgn(pts.data(), count, ALTERNATE);
    // The scan reaches two pixels beyond the corner range of -20 to 20, so pixels outside every
    // polygon and those on its borders are compared too.
    for (int y = -22; y <= 22; ++y)
      for (int x = -22; x <= 22; ++x)
        ASSERT_EQ(polygon_region_holds(xs, ys, x, y), PtInRegion(rgn, x, y)) << round << " " << x << "," << y;
    DeleteObject(rgn);
  }
}

}  // namespace
}  // namespace geomsim
