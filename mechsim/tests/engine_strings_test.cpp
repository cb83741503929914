/*
 * Checks strings hung from a point and ropes between two bodies against values worked out by hand.
 * The string tests run whole engine steps and follow the ball's path, while the rope tests call
 * the position or velocity constraint directly and read the bodies, and at times sc.rope_taut,
 * straight afterwards. Both fixtures write their string or rope into slot 0 and register it by
 * name through entry. Bodies have to be created first, because the rows hold their slot numbers.
 */
#include <cmath>

#include "mechsim/engine/contact_queries.h"
#include "mechsim/engine/strings_ropes.h"
#include "mechsim/tests/engine_fixture.h"

namespace mechsim {

namespace {

class Strings : public EngineWorld {
protected:
  // The row is filled before sh_path_angles runs on string 0. Tests that use nails place them
  // before calling this.
  void hanging_string(double hx, double hy, double length, int obj) {
    w.sh_names[0] = "SH1";
    w.sh_tab[0] = {hx, hy, length, 1, 1, static_cast<double>(obj)};
    entry("SH1", DK_HANGING_STRING);
    w.has_sh = 1;
    sh_path_angles(w, 0, 0);
  }
  void nail(int k, double x, double y) {
    w.ding_zi_tab[k].used = 1;
    w.ding_zi_tab[k].x = x;
    w.ding_zi_tab[k].y = y;
  }
};

TEST_F(Strings, PendulumStaysOnItsCircleWithoutGainingEnergy) {
  w.use_gravity = 1;
  const int i = body(1, 0);
  hanging_string(0, 0, 0.99999999, i);
  double worst_len = 0, worst_energy = 0, lowest = 0;
  for (int s = 0; s < 2000; ++s) {
    step();
    const S_OBJ& o = w.s_obj_tab[i];
    // Measures overshoot only: a ball nearer than the string's length gives a negative value,
    // which fmax drops against the initial 0.
    worst_len = std::fmax(worst_len, std::hypot(o.x, o.y) - 0.99999999);
    // Energy per unit mass; it starts at 0 with the ball at rest at y = 0.
    worst_energy = std::fmax(worst_energy, (o.vx * o.vx + o.vy * o.vy) / 2 + 9.8 * o.y);
    lowest = std::fmin(lowest, o.y);
  }
  EXPECT_LT(worst_len, 1e-14);
  // The allowance equals the energy of a 1 cm rise at g = 9.8.
  EXPECT_LT(worst_energy, 0.01 * 9.8);
  EXPECT_LT(lowest, -0.999);  // it swung through the bottom
}

// The ball starts 1e-8 m beyond the string's length but moves inwards, so its speed must stay
// untouched. At 3 m/s it covers 0.3 m in the 100 steps, from -1 to -0.7.
TEST_F(Strings, BallThrownTowardsTheHangingPointFliesFree) {
  const int i = body(0, -1, 0, 3.0);
  hanging_string(0, 0, 0.99999999, i);
  step(100);
  EXPECT_NEAR(w.s_obj_tab[i].vy, 3.0, 1e-12);
  EXPECT_NEAR(w.s_obj_tab[i].y, -0.7, 1e-9);
}

TEST_F(Strings, SwingingPastANailWindsOnAndShortensTheFreeLength) {
  w.use_gravity = 1;
  nail(0, 0, -2.0);  // farther than the ball: never wound on
  nail(1, 0, -0.4);
  const int i = body(-1, 0);
  hanging_string(0, 0, 0.99999999, i);
  int wound_at = -1;
  for (int s = 0; s < 700 && wound_at < 0; ++s) {
    step();
    // Keeps the step of the first winding and so ends the loop, leaving the ball where it was at
    // that moment for the check on x.
    if (w.sh_path_tab[0].count > 0) wound_at = s;
  }
  ASSERT_GE(wound_at, 0);
  EXPECT_EQ(w.sh_path_tab[0].count, 1);
  EXPECT_EQ(w.sh_path_tab[0].nail[0], 1);
  EXPECT_LT(std::fabs(w.s_obj_tab[i].x), 0.05);  // it wound on as it passed below the nail
  step(100);
  // Now it turns about the nail with the rest of the string.
  const double d = std::hypot(w.s_obj_tab[i].x, w.s_obj_tab[i].y + 0.4);
  EXPECT_NEAR(d, 0.99999999 - 0.4, 1e-9);
}

class Ropes : public EngineWorld {
protected:
  // Pulleys are threaded in slot order from a to b, so a test must fill slots 0 to pulleys - 1 in
  // that order.
  void rope(int a, int b, double length, int pulleys = 0) {
    w.e_sh_names[0] = "ESH1";
    w.e_sh_tab[0] = {static_cast<double>(a), static_cast<double>(b), length, 1, 1};
    w.e_sh_path_tab[0].count = pulleys;
    for (int n = 0; n < pulleys; ++n) w.e_sh_path_tab[0].pulley[n] = n;
    entry("ESH1", DK_CONNECTING_ROPE);
    w.has_e_sh = 1;
  }
  void pulley(int k, double x, double y) {
    w.hua_lun_tab[k].used = 1;
    w.hua_lun_tab[k].x = x;
    w.hua_lun_tab[k].y = y;
  }
};

// Each end takes the other's share of the total mass: with 1 kg and 3 kg, a 0.01 excess moves the
// light end by 3/4 of it and the heavy end by 1/4.
TEST_F(Ropes, StraightRopeLengthRepairIsSplitByMass) {
  struct Case {
    double gap;
    double light_x, heavy_x;
  } cases[] = {
      {1.01, 0.0075, 1.0075},  // 1 cm too long: 7.5 mm and 2.5 mm
      {1.001, 0.0, 1.001},     // 0.001 L over: left alone
      {1.0011, 0.0011 * 0.75, 1.0011 - 0.0011 * 0.25},
      {0.9, 0.0, 0.9},  // slack
  };
  for (const auto& c : cases) {
    // Starts each case afresh, so that bodies moved by the previous one do not carry over.
    SetUp();
    const int light = body(0, 0, 0, 0, 1.0), heavy = body(c.gap, 0, 0, 0, 3.0);
    rope(light, heavy, 1.0);
    e_sh_constrain_xy_taut(w, now(w, sc), light);
    EXPECT_NEAR(w.s_obj_tab[light].x, c.light_x, 1e-12) << c.gap;
    EXPECT_NEAR(w.s_obj_tab[heavy].x, c.heavy_x, 1e-12) << c.gap;
  }
}

TEST_F(Ropes, EndOnATrackIsNotPulledByTheOtherEnd) {
  w.tb_names[0] = "TB1";
  w.tb_tab[0].x1 = -5;
  w.tb_tab[0].y1 = -0.1;
  w.tb_tab[0].x2 = 5;
  w.tb_tab[0].y2 = -0.1;
  set_TB_line(w, 0);
  entry("TB1", DK_STRAIGHT_TRACK);
  w.has_tb = 1;
  const int light = body(0, 3, 0, 0, 1.0), heavy = body(1.01, 0, 0, 0, 3.0);
  ASSERT_EQ(on_TB(w, now(w, sc), heavy), 1);
  rope(light, heavy, std::hypot(1.01, 3.0) - 0.01);
  e_sh_constrain_xy_taut(w, now(w, sc), light);
  EXPECT_EQ(w.s_obj_tab[heavy].x, 1.01);
  EXPECT_EQ(w.s_obj_tab[heavy].y, 0.0);
  // The light end still takes only its 3/4 share, 0.0075 of the 0.01 excess; the part refused by
  // the end on the track is not handed to it.
  EXPECT_NEAR(std::hypot(w.s_obj_tab[light].x - 1.01, w.s_obj_tab[light].y), std::hypot(1.01, 3.0) - 0.0075, 1e-12);
}

// The path is 1 m up from a to the pulley plus 1 m across to b, so a 1.9 m rope is 0.1 over: a
// moves 0.075 and b 0.025.
TEST_F(Ropes, RopeOverAPulleyTakesUpItsExcessAtBothEndsByMass) {
  pulley(0, 0, 1);
  const int a = body(0, 0, 0, 0, 1.0), b = body(1, 1, 0, 0, 3.0);
  rope(a, b, 1.9, 1);
  e_sh_constrain_xy_taut(w, now(w, sc), a);
  EXPECT_NEAR(w.s_obj_tab[a].y, 0.075, 1e-12);  // towards its pulley
  EXPECT_NEAR(w.s_obj_tab[b].x, 0.975, 1e-12);
}

// With equal masses the speeds along the rope, 0 and 2, meet at their mean of 1, while b's
// crosswise 0.5 is kept.
TEST_F(Ropes, TautRopeSharesTheVelocityAlongIt) {
  const int a = body(0, 0), b = body(1, 0, 2.0, 0.5);  // b moves directly away
  rope(a, b, 1.0);
  e_sh_constrain_v(w, now(w, sc), b);
  EXPECT_EQ(sc.rope_taut, 1);
  EXPECT_NEAR(w.s_obj_tab[a].vx, 1.0, 1e-12);
  EXPECT_NEAR(w.s_obj_tab[b].vx, 1.0, 1e-12);
  EXPECT_NEAR(w.s_obj_tab[b].vy, 0.5, 1e-12);
}

// The path measures 2 + 2 + 2 = 6 m against a 5.9 m rope, so excess length alone must not make it
// count as taut while both ends rise towards their pulleys.
TEST_F(Ropes, RopeOverPulleysWithBothEndsApproachingIsLeftAlone) {
  pulley(0, 0, 2);
  pulley(1, 2, 2);
  const int a = body(0, 0, 0, 1.0), b = body(2, 0, 0, 0.5);
  rope(a, b, 5.9, 2);
  e_sh_constrain_v(w, now(w, sc), a);
  EXPECT_EQ(sc.rope_taut, 0);
  EXPECT_EQ(w.s_obj_tab[a].vy, 1.0);
  EXPECT_EQ(w.s_obj_tab[b].vy, 0.5);
  // One end pulled away from its pulley drags the other towards its own.
  w.s_obj_tab[a].vy = -1.0;
  w.s_obj_tab[b].vy = 0.0;
  e_sh_constrain_v(w, now(w, sc), a);
  EXPECT_EQ(sc.rope_taut, 1);
  EXPECT_NEAR(w.s_obj_tab[a].vy, -0.5, 1e-12);
  EXPECT_NEAR(w.s_obj_tab[b].vy, 0.5, 1e-12);
}

// The gap of 1.5 exceeds the length of 1 and b is moving away, so an enabled rope would have cause
// to change both speed and position.
TEST_F(Ropes, DisabledRopeHasNoEffect) {
  const int a = body(0, 0), b = body(1.5, 0, 2.0, 0);
  w.e_sh_names[0] = "ESH1";
  w.e_sh_tab[0] = {0, 1, 1.0, 1, 1};
  entry("ESH1", DK_CONNECTING_ROPE, 0);
  e_sh_constrain_v(w, now(w, sc), b);
  e_sh_constrain_xy_taut(w, now(w, sc), a);
  EXPECT_EQ(w.s_obj_tab[b].vx, 2.0);
  EXPECT_EQ(w.s_obj_tab[a].x, 0.0);
  EXPECT_EQ(w.s_obj_tab[b].x, 1.5);
}

}  // namespace

}  // namespace mechsim
