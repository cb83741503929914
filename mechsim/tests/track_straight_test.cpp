// Straight tracks and plate edges: reaction, friction, staying on the line,
// bouncing off other tracks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mechsim/engine/track_straight.h"
#include "mechsim/tests/model_world_fixture.h"

namespace mechsim {

namespace {

constexpr double kPi = std::numbers::pi;

// The track part of one sub-step for a lone body under gravity: force,
// velocity update, velocity constraint, x += v dt while on a track, then the
// position constraint. Enough to see the routines work together.
void track_step(World& w, EngineScratch& sc, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  const double dt = w.step_dt;
  o.x_prev = o.x;
  o.y_prev = o.y;
  o.vx_prev = o.vx;
  o.vy_prev = o.vy;
  sc.halt_flag = 0;
  o.fx = o.fx_ext;
  o.fy = o.fy_ext - o.m * w.const_g;
  find_TB_contact(w, now(w, sc), i);
  TB_force(w, now(w, sc), i);
  o.vx += o.fx / o.m * dt;
  o.vy += o.fy / o.m * dt;
  if (sc.halt_flag) o.vx = o.vy = 0;
  TB_constrain_v(w, now(w, sc), i);
  o.x += o.vx * dt;
  o.y += o.vy * dt;
  TB_bounce(w, now(w, sc), i);
  TB_bounce_advance(w, now(w, sc), i);
  TB_constrain_xy(w, now(w, sc), i);
}

// A ball resting on the incline through the origin at angle th, `along`
// metres up it, its centre a hair inside the touching distance.
S_OBJ& ball_on_incline(World& w, int slot, double th, double along, double r) {
  const double d = r * (1 - 1e-9);
  return WorldTest::add_body(w, slot, along * std::cos(th) - d * std::sin(th), along * std::sin(th) + d * std::cos(th),
                             r);
}

}  // namespace

class StraightTrack : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    w.step_dt = 0.0005;
  }
};

TEST_F(StraightTrack, BallSlidesDownAFrictionlessInclineAtGSinTheta) {
  const double th = 30 * kPi / 180;
  add_track(0, 0, 0, 10 * std::cos(th), 10 * std::sin(th));
  const double r = 0.1;
  S_OBJ& o = ball_on_incline(w, 0, th, 5, r);
  const double x0 = o.x, y0 = o.y;
  const int steps = 1000;
  for (int s = 0; s < steps; ++s) track_step(w, now(w, sc), 0);
  const double t = steps * w.step_dt;
  const double along = -((o.x - x0) * std::cos(th) + (o.y - y0) * std::sin(th));
  EXPECT_NEAR(along, 0.5 * w.const_g * std::sin(th) * t * t, 1e-2);
  EXPECT_NEAR(std::hypot(o.vx, o.vy), w.const_g * std::sin(th) * t, 1e-9);
  EXPECT_NEAR(std::fabs(line_distance(tb_segment(w, 0).line, o.x, o.y)), r, 1e-9);
  EXPECT_EQ(sc.track_contact_kind, 1);
}

TEST_F(StraightTrack, StaticFrictionHoldsAndKineticFrictionStopsWithoutReversing) {
  const double th = 30 * kPi / 180;
  const double r = 0.1;
  // mu_static above tan 30: the ball stays.
  add_track(0, 0, 0, 10 * std::cos(th), 10 * std::sin(th), 0.2, 0.6);
  S_OBJ& o = ball_on_incline(w, 0, th, 5, r);
  const double x0 = o.x, y0 = o.y;
  for (int s = 0; s < 200; ++s) track_step(w, now(w, sc), 0);
  EXPECT_NEAR(o.x, x0, 1e-12);
  EXPECT_NEAR(o.y, y0, 1e-12);
  EXPECT_NEAR(o.vx, 0, 1e-15);
  EXPECT_NEAR(o.vy, 0, 1e-15);
  EXPECT_EQ(w.obj_force_tab[0].fric_state, 2);

  // A slow push up the slope with kinetic friction: it stops dead within a
  // few steps and never slides back.
  o.vx = 0.01 * std::cos(th);
  o.vy = 0.01 * std::sin(th);
  bool halted = false;
  for (int s = 0; s < 10; ++s) {
    track_step(w, now(w, sc), 0);
    halted = halted || sc.halt_flag == 1;
    EXPECT_GE(o.vx * std::cos(th) + o.vy * std::sin(th), -1e-15) << "step " << s;
  }
  EXPECT_TRUE(halted);
  EXPECT_NEAR(o.vx, 0, 1e-15);
  EXPECT_NEAR(o.vy, 0, 1e-15);
}

TEST_F(StraightTrack, HorizontalTrackReactionFrictionAndLeaving) {
  add_track(0, -5, 0, 5, 0, 0.5, 0.5);
  S_OBJ& o = add_body(w, 0, 0, 0.1, 0.1, 2.0);
  // At rest, pushed by less than the friction limit: the push is used up.
  o.fx_ext = 5;
  track_step(w, now(w, sc), 0);
  EXPECT_NEAR(w.obj_force_tab[0].tb_ny[0], 2.0 * 9.8, 1e-12);
  EXPECT_EQ(o.vx, 0);
  EXPECT_EQ(o.vy, 0);
  EXPECT_EQ(o.y, 0.1);

  // Moving right: friction mu m g opposes the motion.
  o.fx_ext = 0;
  o.vx = 1;
  track_step(w, now(w, sc), 0);
  EXPECT_NEAR(o.vx, 1 - 0.5 * 9.8 * w.step_dt, 1e-12);
  EXPECT_NEAR(w.obj_force_tab[0].fric_x, -0.5 * 2.0 * 9.8, 1e-12);

  // Thrown upward it leaves the track: the vertical speed is kept.
  o.y = 0.2;
  o.vy = 3;
  track_step(w, now(w, sc), 0);
  EXPECT_GT(o.vy, 2.9);
  EXPECT_GT(o.y, 0.2);
}

TEST_F(StraightTrack, PlateEdgeCarriesWithoutFriction) {
  add_box(0, SK_PLATE, 0, 0, 4, 1);
  w.s_obj_tab[0].enable = 0;
  S_OBJ& o = add_body(w, 1, 0, 0.6, 0.1);
  o.vx = 1;
  for (int s = 0; s < 10; ++s) track_step(w, now(w, sc), 1);
  EXPECT_EQ(sc.track_contact_kind, 3);
  EXPECT_EQ(sc.track_contact_index, 0);
  EXPECT_EQ(o.vx, 1);
  EXPECT_EQ(o.vy, 0);
  EXPECT_EQ(o.y, 0.6);
}

TEST_F(StraightTrack, BounceScalesTheNormalSpeed) {
  struct Case {
    double loss;
    double expect_vy;
  };
  const Case cases[] = {{0.0, 2.0}, {0.5, 1.0}, {1.0, 0.0}};
  for (const Case& c : cases) {
    clear_all_obj(w);
    add_track(0, -5, 0, 5, 0);
    S_OBJ& o = add_body(w, 0, 0, 0.09, 0.1);
    o.loss = c.loss;
    o.vy = o.vy_prev = -2;
    sc.track_contact_kind = 0;  // the ball arrives from the air
    TB_bounce(w, now(w, sc), 0);
    EXPECT_DOUBLE_EQ(o.vy, c.expect_vy) << c.loss;
    EXPECT_NEAR(o.y, 0.09 + 2 * w.step_dt, 1e-15);
  }

  // A slanted track reflects the normal part only.
  clear_all_obj(w);
  add_track(0, 0, 0, 10, 10);
  S_OBJ& o = add_body(w, 0, 5, 5, 0.1);
  o.vx = o.vx_prev = 1;
  o.vy = o.vy_prev = 0;
  o.loss = 0;
  sc.track_contact_kind = 0;
  TB_bounce(w, now(w, sc), 0);
  EXPECT_NEAR(o.vx, 0, 1e-12);
  EXPECT_NEAR(o.vy, 1, 1e-12);
}

TEST_F(StraightTrack, VerticalTrackHoldsTheBallSideways) {
  add_track(0, 0, -5, 0, 5);
  S_OBJ& o = add_body(w, 0, 0.1, 0, 0.1);
  o.vx = -0.5;
  track_step(w, now(w, sc), 0);
  EXPECT_EQ(sc.track_contact_kind, 1);
  EXPECT_EQ(o.vx, 0);
  EXPECT_EQ(o.x, 0.1);
  EXPECT_LT(o.vy, 0);
}

}  // namespace mechsim
