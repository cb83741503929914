// Directions, track lines, touching tests and link queries.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mechsim/engine/contact_queries.h"
#include "mechsim/tests/model_world_fixture.h"

namespace mechsim {

namespace {
constexpr double kPi = std::numbers::pi;
}

// Angles are expected in the range from 0 up to 2π, where std::atan2 would give negative ones
// below the x axis: (1, -1) is 2π - π/4 = 7π/4. The origin has no direction and gives 0.
TEST(AngleOfXy, CoversEveryQuadrantAndTheAxes) {
  struct Case {
    double x, y, expect;
  };
  const Case cases[] = {{0, 0, 0},
                        {0, 1, kPi / 2},
                        {0, -1, 3 * kPi / 2},
                        {-1, 0, kPi},
                        {1, -1, 7 * kPi / 4},
                        {1, 1, kPi / 4},
                        {-1, 1, 3 * kPi / 4},
                        {-1, -1, 5 * kPi / 4},
                        {1e-101, -2, 3 * kPi / 2}};
  for (const Case& c : cases) EXPECT_NEAR(angle_of_xy(c.x, c.y), c.expect, 1e-12) << c.x << "," << c.y;
}

TEST(TrackLines, LinePassesThroughBothEndsWithItsInclination) {
  struct Case {
    double x1, y1, x2, y2, angle;
  };
  // The inclination lies between -π/2 and π/2, and a vertical line reads -π/2 even when drawn
  // upwards. In the last case the rise 3√3 over the run 3 is a slope of √3, so π/3.
  const Case cases[] = {{0, 5, 10, 5, 0},
                        {3, 0, 3, 10, -kPi / 2},
                        {0, 0, 2, 2, kPi / 4},
                        {0, 1, 1, 0, -kPi / 4},
                        {-1, 0, 2, std::sqrt(3.0) * 3 - 0, kPi / 3}};
  for (const Case& c : cases) {
    const TrackLine l = line_through(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(l.a, 1);
    EXPECT_NEAR(line_distance(l, c.x1, c.y1), 0, 1e-9);
    EXPECT_NEAR(line_distance(l, c.x2, c.y2), 0, 1e-9);
    EXPECT_NEAR(l.angle, c.angle, 1e-12);
  }
  EXPECT_TRUE(line_is_vertical(line_through(3, 0, 3, 10).angle));
  EXPECT_TRUE(line_is_horizontal(line_through(0, 5, 10, 5).angle));
  EXPECT_FALSE(line_is_horizontal(line_through(0, 0, 2, 2).angle));
}

class ContactQueries : public WorldTest {};

TEST_F(ContactQueries, TouchingIsInclusiveAndNeedsAnEnabledTrack) {
  add_track(0, 0, 0, 10, 0);
  add_body(w, 0, 5, 0.5, 0.5);  // distance to the line equals the radius
  EXPECT_EQ(on_TB(w, now(w, sc), 0), 1);
  // A ten-millionth past the radius already ends the contact, so any tolerance in the test must
  // stay below that.
  w.s_obj_tab[0].y = 0.5000001;
  EXPECT_EQ(on_TB(w, now(w, sc), 0), 0);
  w.s_obj_tab[0].y = 0.5;
  // The centre is 0.6 past the end, more than the radius 0.5, though still within reach of the
  // endless line.
  w.s_obj_tab[0].x = 10.6;  // beyond the end of the track
  EXPECT_EQ(on_TB(w, now(w, sc), 0), 0);
  // Back over the track and touching again, so the cleared enable flag alone accounts for the next
  // 0.
  w.s_obj_tab[0].x = 5;
  w.sub_struct_list[0]->enable = 0;
  EXPECT_EQ(on_TB(w, now(w, sc), 0), 0);
  // A track whose display entry is missing takes no part either.
  free_sub_structs(w);
  EXPECT_EQ(on_TB(w, now(w, sc), 0), 0);
}

TEST_F(ContactQueries, ArcTouchOnlyAlongItsAngles) {
  add_arc(0, 0, 0, 1.0, 0, kPi / 2);
  add_body(w, 0, std::cos(0.3), std::sin(0.3), 0.125);
  EXPECT_EQ(on_CT(w, now(w, sc), 0), 1);
  // The mirrored centre is still 1 from the arc's centre, but at π - 0.3, past the end angle π/2.
  w.s_obj_tab[0].x = -std::cos(0.3);  // second quadrant: not on the arc
  EXPECT_EQ(on_CT(w, now(w, sc), 0), 0);
  w.s_obj_tab[0].x = 0;
  // 1.125 and 0.125 are exact in binary, so rounding cannot blur the inclusive limit.
  w.s_obj_tab[0].y = 1.125;  // exactly r outside, at the end angle
  EXPECT_EQ(on_CT(w, now(w, sc), 0), 1);
  w.s_obj_tab[0].y = 1.1251;
  EXPECT_EQ(on_CT(w, now(w, sc), 0), 0);
}

TEST_F(ContactQueries, PlateAndSlopeEdges) {
  // Centre (1, 2), 4 wide and 1 high: the top face runs from x = 1 - 2 to 1 + 2 at y = 2 + 0.5.
  add_box(0, SK_PLATE, 1, 2, 4, 1);
  TrackSegment seg;
  ASSERT_TRUE(edge_segment(w, 0, seg));
  EXPECT_DOUBLE_EQ(seg.x1, -1);
  EXPECT_DOUBLE_EQ(seg.y1, 2.5);
  EXPECT_DOUBLE_EQ(seg.x2, 3);
  EXPECT_TRUE(line_is_horizontal(seg.line.angle));

  add_box(1, SK_SLOPE, 0, 0, 3, 3);
  ASSERT_TRUE(edge_segment(w, 1, seg));
  EXPECT_NEAR(seg.line.angle, kPi / 4, 1e-12);  // left slope rises to the right
  w.s_obj_tab[1].slope_side = 1;
  ASSERT_TRUE(edge_segment(w, 1, seg));
  EXPECT_NEAR(seg.line.angle, -kPi / 4, 1e-12);
  EXPECT_FALSE(edge_segment(w, 2, seg));  // a free slot has no edge
}

TEST_F(ContactQueries, LinksThatHoldAndPull) {
  add_body(w, 0, 0, 0);
  add_body(w, 1, 0.98, 0);
  add_body(w, 2, 5, 5);
  // A rope of length 1 whose ends are 0.98 apart does not pull.
  w.e_sh_tab[0] = E_SH_OBJ{0, 1, 1.0, 1, 1};
  w.e_sh_names[0] = "rope1";
  add_entry(w, DK_CONNECTING_ROPE, "rope1");
  EXPECT_EQ(is_pulled_by_link(w, now(w, sc), 0), 0);
  // The rope counts as taut a little before its full length: the limit lies between 0.98 and 0.99
  // of it.
  w.s_obj_tab[1].x = 0.99;
  EXPECT_EQ(is_pulled_by_link(w, now(w, sc), 0), 1);
  EXPECT_EQ(is_pulled_by_link(w, now(w, sc), 1), 1);
  EXPECT_EQ(is_pulled_by_link(w, now(w, sc), 2), 0);
  // Over a pulley the rope is measured through it.
  w.hua_lun_tab[0] = HUA_LUN{1, 0, 3, 0, "p1", ""};
  w.e_sh_path_tab[0].count = 1;
  w.e_sh_path_tab[0].pulley[0] = 0;
  // From the pulley at (0, 3) it is 3 down to body 0 and hypot(0.99, 3) to body 1, about 6.16
  // together.
  EXPECT_NEAR(rope_span(w, 0), 3 + std::hypot(0.99, 3), 1e-12);
  // A connecting rod always pulls both ends.
  w.e_gan_tab[0] = E_GAN_OBJ{2, 1, 100.0, 1, 0};
  w.e_gan_names[0] = "rod1";
  add_entry(w, DK_CONNECTING_ROD, "rod1");
  // Bodies 2 and 1 are about 6.4 apart on a rod of length 100, so the length does not matter here.
  EXPECT_EQ(is_pulled_by_link(w, now(w, sc), 2), 1);

  // The connecting rod pulls body 2 but does not count as hanging it.
  EXPECT_EQ(is_hung(w, now(w, sc), 2), 0);
  w.gan_tab[0] = GAN_OBJ{0, 10, 5, 1, 0, 2.0};
  w.gan_names[0] = "rod2";
  add_entry(w, DK_HANGING_ROD, "rod2");
  EXPECT_EQ(is_hung(w, now(w, sc), 2), 1);
  w.sub_struct_list[find_sub_struct(w, "rod2")]->enable = 0;
  EXPECT_EQ(is_hung(w, now(w, sc), 2), 0);
}

}  // namespace mechsim
