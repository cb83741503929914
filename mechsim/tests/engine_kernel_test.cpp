/*
 * Builds small worlds through the fixture and compares the engine's state with values worked out
 * by hand. Tests place bodies, set the switches they need, advance with step or call kernel or
 * screen_position directly, then read s_obj_tab at the index body returned. Where a loop calls
 * SetUp, switches and bodies are set again after it.
 */
#include <cmath>

#include "mechsim/tests/engine_fixture.h"

namespace mechsim {

namespace {

using Kernel = EngineWorld;

// Heun's scheme with the trapezoidal position rule is exact for a constant
// acceleration: free fall follows y0 + v0 t - g t^2 / 2 to rounding.
TEST_F(Kernel, FreeFallIsExactAfterOneSubStepAndAfterMany) {
  w.use_gravity = 1;
  const int i = body(1.0, 10.0, 0.5, 2.0);
  for (int n : {1, 2000}) {
    // The index i comes from the body placed before the loop, so the one added after SetUp must
    // land in the same slot.
    SetUp();
    w.use_gravity = 1;
    body(1.0, 10.0, 0.5, 2.0);
    step(n);
    const double t = n * w.time_step;
    const S_OBJ& o = w.s_obj_tab[i];
    EXPECT_NEAR(o.y, 10.0 + 2.0 * t - 9.8 * t * t / 2, 1e-9) << n;
    EXPECT_NEAR(o.x, 1.0 + 0.5 * t, 1e-9) << n;
    EXPECT_NEAR(o.vy, 2.0 - 9.8 * t, 1e-9) << n;
    EXPECT_NEAR(o.ay, -9.8, 1e-9) << n;
    EXPECT_NEAR(o.ax, 0.0, 1e-9) << n;
  }
}

TEST_F(Kernel, PreviewEvaluatesTheInitialStateTwice) {
  w.run_state = 0;
  w.use_gravity = 1;
  const int i = body(0, 0, 3.0, 0, 2.0);
  w.s_obj_tab[i].fx_ext = 4.0;
  kernel(w);
  const S_OBJ& o = w.s_obj_tab[i];
  EXPECT_NEAR(o.ax, 2.0, 1e-9);
  EXPECT_NEAR(o.ay, -9.8, 1e-9);
  // Forces summed over repeated evaluations would show up here, as fy = -39.2 instead of -19.6.
  EXPECT_DOUBLE_EQ(o.fx, 4.0);
  EXPECT_DOUBLE_EQ(o.fy, -2.0 * 9.8);
  EXPECT_DOUBLE_EQ(w.obj_force_tab[i].base_fy, -2.0 * 9.8);
}

TEST_F(Kernel, DisabledObjectStaysAtItsInitialStateWhileOthersFeelIt) {
  w.use_gravitation = 1;
  w.const_G = 1.0;
  const int held = body(0, 0, 1.0, 0, 1e3);
  const int free = body(10, 0);
  w.s_obj_tab[held].enable = 0;
  step(100);
  // With vx = 1 an integrated body would have moved 0.1 m by now.
  EXPECT_EQ(w.s_obj_tab[held].x, 0.0);
  EXPECT_EQ(w.s_obj_tab[held].vx, 1.0);
  // Pulled by the 1000 kg held at the origin: a = G M / d^2 = 10 m/s^2 for 0.1 s.
  EXPECT_NEAR(w.s_obj_tab[free].x, 10.0 - 0.5 * 10.0 * 0.01, 1e-3);
}

TEST_F(Kernel, ScreenPositionOfAnUnrepresentablePointIsTheCorner) {
  const int i = body(3.0, -2.0);
  EXPECT_TRUE(screen_position(w, i));
  EXPECT_EQ(w.s_obj_tab[i].sx, 230);
  EXPECT_EQ(w.s_obj_tab[i].sy, 170);
  // The call above left 230 and 170, so the zeros prove that a failed conversion overwrites the
  // old position.
  for (double x : {double(NAN), double(INFINITY), 1e300}) {
    w.s_obj_tab[i].x = x;
    EXPECT_FALSE(screen_position(w, i)) << x;
    EXPECT_EQ(w.s_obj_tab[i].sx, 0);
    EXPECT_EQ(w.s_obj_tab[i].sy, 0);
  }
}

TEST_F(Kernel, BallsCollideOnlyWithTheSwitchOn) {
  for (int on : {0, 1}) {
    SetUp();
    w.use_collision = static_cast<std::uint8_t>(on);
    const int a = body(0, 0, 1, 0), b = body(0.25, 0, -1, 0);
    // Closing at 2 m/s for 0.04 s takes the centres from 0.25 m to 0.17 m apart.
    step(40);
    if (on) {
      EXPECT_LT(w.s_obj_tab[a].vx, 0.0);
      EXPECT_GT(w.s_obj_tab[b].vx, 0.0);
    } else {
      EXPECT_EQ(w.s_obj_tab[a].vx, 1.0);
      EXPECT_EQ(w.s_obj_tab[b].vx, -1.0);
    }
  }
}

}  // namespace

}  // namespace mechsim
