#include <cmath>
#include <numbers>

#include "mechsim/engine/damping.h"
#include "mechsim/tests/engine_fixture.h"

namespace mechsim {

namespace {

class Damping : public EngineWorld {
protected:
  // A medium over the square [-1, 1] x [-1, 1].
  void medium(int k, double n, double exp_k, double method, int enable = 1) {
    w.z_names[k] = AnsiString(k == 0 ? "Z1" : (k == 1 ? "Z2" : "Z3"));
    w.z_tab[k] = {-1, -1, 1, 1, n, exp_k, method};
    entry(w.z_names[k], DK_DAMPING, enable);
  }
  // The damping force on a body at (x, y) with velocity v and applied force f.
  S_OBJ& damp(double x, double y, double vx, double vy, double fx = 0, double fy = 0) {
    const int i = body(x, y, vx, vy, 2.0, 0.5);
    S_OBJ& o = w.s_obj_tab[i];
    o.fx = fx;
    o.fy = fy;
    sc.halt_flag = 0;
    add_damping(w, now(w, sc), i);
    return o;
  }
};

TEST_F(Damping, MovingBodyFeelsAPowerOfItsSpeedAgainstItsVelocity) {
  const double volume = 4.0 / 3.0 * std::numbers::pi * 0.125;
  struct Case {
    double exp_k, method, vx, vy, fx, fy;
  } cases[] = {
      {1, 0, 0, 3, 0, -0.3},           // straight up: purely vertical
      {1, 0, -3, 0, 0.3, 0},           // along -x: purely horizontal
      {2, 0, 3, 0, -0.9, 0},           // grows with the square of the speed
      {1, 1, 3, 0, -0.6, 0},           // times the mass (2 kg)
      {1, 2, 3, 0, -0.3 * volume, 0},  // times the volume of the ball (r 0.5)
      {1, 0, 3, 4, -0.3, -0.4},        // along the velocity
  };
  for (const auto& c : cases) {
    SetUp();
    medium(0, 0.1, c.exp_k, c.method);
    const S_OBJ& o = damp(0, 0, c.vx, c.vy);
    EXPECT_NEAR(o.fx, c.fx, 1e-12) << c.exp_k << " " << c.method << " " << c.vx << "," << c.vy;
    EXPECT_NEAR(o.fy, c.fy, 1e-12) << c.exp_k << " " << c.method << " " << c.vx << "," << c.vy;
  }
}

TEST_F(Damping, UnknownMethodGivesNoForce) {
  for (double method : {3.0, -1.0, 0.5, 1e9}) {
    SetUp();
    medium(0, 0.1, 1, method);
    const S_OBJ& moving = damp(0, 0, 3, 0);
    EXPECT_EQ(moving.fx, 0.0) << method;
    const S_OBJ& resting = damp(0, 0, 0, 0, 0.05, 0);
    EXPECT_EQ(resting.fx, 0.05) << method;
  }
}

TEST_F(Damping, AtRestAMediumWithExponentZeroHoldsLikeStaticFriction) {
  struct Case {
    double exp_k, fx, fy, want_fx, want_fy;
  } cases[] = {
      {0, 0.3, 0, 0, 0},        // smaller than N: held
      {0, 1.5, 0, 0.5, 0},      // larger: reduced by N along itself
      {0, 0, -2.0, 0, -1.0},    // straight down
      {0, 0.6, 0.8, 0, 0},      // magnitude 1 = N: held exactly
      {0, 1.2, 1.6, 0.6, 0.8},  // reduced by N along its direction
      {2, 1.5, 0, 1.5, 0},      // a power law gives nothing at rest
  };
  for (const auto& c : cases) {
    SetUp();
    medium(0, 1.0, c.exp_k, 0);
    const S_OBJ& o = damp(0, 0, 0, 0, c.fx, c.fy);
    EXPECT_NEAR(o.fx, c.want_fx, 1e-12) << c.fx << "," << c.fy;
    EXPECT_NEAR(o.fy, c.want_fy, 1e-12) << c.fx << "," << c.fy;
  }
}

TEST_F(Damping, OverlappingMediaAddWhileMovingButOnlyTheFirstHoldsAtRest) {
  medium(0, 0.1, 1, 0);
  medium(1, 0.2, 1, 0);
  EXPECT_NEAR(damp(0, 0, 2, 0).fx, -0.6, 1e-12);
  SetUp();
  medium(0, 1.0, 0, 0);
  medium(1, 1.0, 0, 0);
  EXPECT_NEAR(damp(0, 0, 0, 0, 3.0, 0).fx, 2.0, 1e-12);
}

TEST_F(Damping, OutsideOrDisabledMediaGiveNothing) {
  medium(0, 0.1, 1, 0, 0);
  EXPECT_EQ(damp(0, 0, 2, 0).fx, 0.0);
  SetUp();
  medium(0, 0.1, 1, 0);
  EXPECT_EQ(damp(1.5, 0, 2, 0).fx, 0.0);
  EXPECT_NEAR(damp(1.0, 1.0, 2, 0).fx, -0.2, 1e-12);  // bounds are inclusive
}

TEST_F(Damping, ResistanceThatWouldReverseBothComponentsStopsTheObject) {
  medium(0, 1e4, 1, 0);
  const S_OBJ& o = damp(0, 0, 1, 1);
  EXPECT_EQ(sc.halt_flag, 1);
  EXPECT_EQ(o.vy, 0.0);
  EXPECT_EQ(o.fy, 0.0);
  SetUp();
  medium(0, 0.1, 1, 0);
  damp(0, 0, 1, 1);
  EXPECT_EQ(sc.halt_flag, 0);
}

}  // namespace

}  // namespace mechsim
