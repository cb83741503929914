// Arc tracks: centripetal reaction, tangential velocity, radial distance,
// impacts, the mouse hit test.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mechsim/engine/contact_queries.h"
#include "mechsim/engine/track_arc.h"
#include "mechsim/tests/model_world_fixture.h"

namespace mechsim {

namespace {

constexpr double kPi = std::numbers::pi;

// The arc part of one sub-step for a lone body under gravity.
void arc_step(World& w, EngineScratch& sc, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  const double dt = w.step_dt;
  o.x_prev = o.x;
  o.y_prev = o.y;
  o.vx_prev = o.vx;
  o.vy_prev = o.vy;
  sc.halt_flag = 0;
  o.fx = 0;
  o.fy = -o.m * w.const_g;
  find_CT_contact(w, now(w, sc), i);
  CT_force(w, now(w, sc), i);
  o.vx += o.fx / o.m * dt;
  o.vy += o.fy / o.m * dt;
  if (sc.halt_flag) o.vx = o.vy = 0;
  CT_constrain_v(w, now(w, sc), i);
  o.x += o.vx * dt;
  o.y += o.vy * dt;
  CT_bounce(w, now(w, sc), i);
  CT_constrain_xy(w, now(w, sc), i);
}

}  // namespace

class ArcTrack : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    w.step_dt = 0.0005;
  }
};

TEST_F(ArcTrack, BallInsideAQuarterCircleReachesTheFreeFallSpeed) {
  // Quarter circle from the bottom (3pi/2) to the right (2pi), radius 2.
  const double R = 2.0, r = 0.1;
  add_arc(0, 0, 0, R, 3 * kPi / 2, 2 * kPi);
  const double start = 2 * kPi - 0.01;  // near the top of the quarter
  const double d = R - r * (1 - 1e-9);
  S_OBJ& o = add_body(w, 0, d * std::cos(start), d * std::sin(start), r);
  const double y_start = o.y;
  double lowest = o.y;
  for (int s = 0; s < 20000 && o.x > 0; ++s) {
    arc_step(w, now(w, sc), 0);
    lowest = std::min(lowest, o.y);
    ASSERT_NEAR(std::hypot(o.x, o.y), d, 1e-6) << "stays on its radius, step " << s;
  }
  // It leaves at the arc's lower end with the speed of a fall through the
  // same height.
  ASSERT_LE(o.x, 0);
  EXPECT_NEAR(lowest, -d, 1e-4);
  const double v_expect = std::sqrt(2 * w.const_g * (y_start - lowest));
  EXPECT_NEAR(std::hypot(o.vx, o.vy), v_expect, 0.01 * v_expect);
}

TEST_F(ArcTrack, ReactionSuppliesTheCentripetalForce) {
  // Ball outside a full circle at its top, moving sideways.
  add_arc(0, 0, 0, 1.0, 0, 2 * kPi);
  S_OBJ& o = add_body(w, 0, 0, 1.125, 0.125, 2.0);
  o.vx = 1.5;
  o.fx = 0;
  o.fy = -2.0 * 9.8;
  find_CT_contact(w, now(w, sc), 0);
  ASSERT_EQ(sc.on_arc, 1);
  EXPECT_DOUBLE_EQ(sc.arc_dist, 1.125);
  CT_force(w, now(w, sc), 0);
  // N = -F.n - m vt^2 / R along the outward normal (0, 1).
  EXPECT_NEAR(w.obj_force_tab[0].ct_ny[0], 2.0 * 9.8 - 2.0 * 1.5 * 1.5 / 1.0, 1e-12);
  EXPECT_NEAR(w.obj_force_tab[0].ct_nx[0], 0, 1e-12);
}

TEST_F(ArcTrack, VelocityBecomesTangentialAndKeepsItsSpeedWhenAlmostTangent) {
  add_arc(0, 0, 0, 1.0, 0, 2 * kPi);
  const double phi = 0.7;
  S_OBJ& o = add_body(w, 0, std::cos(phi), std::sin(phi), 0.1);
  find_CT_contact(w, now(w, sc), 0);
  ASSERT_EQ(sc.on_arc, 1);
  const double tx = -std::sin(phi), ty = std::cos(phi);
  // Almost tangential: the full speed is kept.
  o.vx = 3 * std::cos(phi + kPi / 2 + 1e-7);
  o.vy = 3 * std::sin(phi + kPi / 2 + 1e-7);
  CT_constrain_v(w, now(w, sc), 0);
  EXPECT_NEAR(o.vx, 3 * tx, 1e-12);
  EXPECT_NEAR(o.vy, 3 * ty, 1e-12);
  // Otherwise only the tangential part stays.
  o.vx = 1;
  o.vy = 0;
  CT_constrain_v(w, now(w, sc), 0);
  EXPECT_NEAR(o.vx, tx * tx, 1e-12);
  EXPECT_NEAR(o.vy, tx * ty, 1e-12);
}

TEST_F(ArcTrack, ImpactWithASecondArcScalesTheNormalSpeed) {
  add_arc(0, 0, 0, 1.0, 0, 2 * kPi);
  add_arc(1, 5, 5, 1.0, 0, 2 * kPi);
  S_OBJ& o = add_body(w, 0, 5 + 1.05 * std::cos(0.5), 5 + 1.05 * std::sin(0.5), 0.1);
  o.loss = 0.5;
  // Head-on towards the centre of arc 1.
  o.vx = o.vx_prev = -2 * std::cos(0.5);
  o.vy = o.vy_prev = -2 * std::sin(0.5);
  sc.on_arc = 1;
  sc.arc_index = 0;  // the contact arc is another one
  CT_bounce(w, now(w, sc), 0);
  EXPECT_NEAR(o.vx, 1 * std::cos(0.5), 1e-12);
  EXPECT_NEAR(o.vy, 1 * std::sin(0.5), 1e-12);
}

TEST_F(ArcTrack, MouseHitsOnlyNearTheArcInItsAngles) {
  add_arc(0, 0, 0, 1.0, 0, kPi / 2);  // origin (200, 150), 0.1 m per pixel: radius 10 pixels
  struct Case {
    int px, py, hit;
  };
  const Case cases[] = {
      {207, 143, 1},  // first quadrant on the circle
      {200, 140, 1},  // exactly at the end angle
      {210, 150, 1},  // exactly at the start angle
      {216, 150, 1},  // 6 pixels outside
      {217, 150, 0},  // 7 pixels outside
      {193, 143, 0},  // second quadrant
      {207, 157, 0},  // fourth quadrant
      {200, 150, 0},  // the centre
  };
  for (const Case& c : cases) EXPECT_EQ(hit_CT(w, 0, c.px, c.py), c.hit) << c.px << "," << c.py;
}

TEST_F(ArcTrack, DisabledArcIsNoContact) {
  add_arc(0, 0, 0, 1.0, 0, 2 * kPi);
  add_body(w, 0, 1.05, 0, 0.1);
  w.sub_struct_list[0]->enable = 0;
  find_CT_contact(w, now(w, sc), 0);
  EXPECT_EQ(sc.on_arc, 0);
}

}  // namespace mechsim
