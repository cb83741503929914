#include <cmath>
#include <numbers>
#include <utility>

#include "mechsim/engine/field_forces.h"
#include "mechsim/tests/engine_fixture.h"

namespace mechsim {

namespace {

using FieldForces = EngineWorld;

TEST_F(FieldForces, GravitationCentrePullsWithInverseSquareAndIgnoresACoincidentBody) {
  w.m_names[0] = "M1";
  w.m_tab[0] = {3.0, 4.0, 1e12};
  entry("M1", DK_GRAVITATION);
  const int i = body(0, 0, 0, 0, 2.0);
  add_gravitation_centres(w, now(w, sc), i);
  const double f = w.const_G * 2.0 * 1e12 / 25.0;
  EXPECT_NEAR(w.s_obj_tab[i].fx, f * 0.6, 1e-12);
  EXPECT_NEAR(w.s_obj_tab[i].fy, f * 0.8, 1e-12);

  w.s_obj_tab[i].x = 3.0;
  w.s_obj_tab[i].y = 4.0;
  zero_force(i);
  add_gravitation_centres(w, now(w, sc), i);
  EXPECT_EQ(w.s_obj_tab[i].fx, 0.0);
  EXPECT_EQ(w.s_obj_tab[i].fy, 0.0);
}

TEST_F(FieldForces, PointChargesRepelLikeChargesAndSkipDisabledEntries) {
  w.e_names[0] = "Q1";
  w.e_tab[0] = {1.0, 0.0, 1e-6};
  entry("Q1", DK_POINT_CHARGE);
  w.e_names[1] = "Q2";  // disabled: takes no part
  w.e_tab[1] = {-1.0, 0.0, 1.0};
  entry("Q2", DK_POINT_CHARGE, 0);
  w.e_names[2] = "Q3";  // no display entry at all: takes no part
  w.e_tab[2] = {0.0, 1.0, 1.0};
  const int i = body(0, 0);
  w.s_obj_tab[i].q = 1e-6;
  add_point_charges(w, now(w, sc), i);
  EXPECT_NEAR(w.s_obj_tab[i].fx, -w.const_k * 1e-12, 1e-15);  // pushed away from +x
  EXPECT_EQ(w.s_obj_tab[i].fy, 0.0);
}

TEST_F(FieldForces, CoulombBetweenObjectsUsesStartOfStepPositions) {
  const int a = body(0, 0), b = body(2, 0);
  w.s_obj_tab[a].q = w.s_obj_tab[b].q = 1e-5;
  w.s_obj_tab[b].x = 0.5;  // b already advanced in this sub-step; a must not see that
  add_coulomb_objects(w, a);
  EXPECT_NEAR(w.s_obj_tab[a].fx, -w.const_k * 1e-10 / 4.0, 1e-15);
  EXPECT_EQ(w.s_obj_tab[a].fy, 0.0);
}

TEST_F(FieldForces, UniformElectricFieldActsInsideItsRectangleOnly) {
  w.ea_names[0] = "E1";
  w.ea_tab[0] = {-1, -1, 1, 1, std::numbers::pi / 2, 100.0};
  entry("E1", DK_UNIFORM_E);
  w.ea_names[1] = "E2";  // left beyond right: contains nothing
  w.ea_tab[1] = {1, -1, -1, 1, 0.0, 100.0};
  entry("E2", DK_UNIFORM_E);
  struct Case {
    double x, y, fy;
  } cases[] = {{0, 0, 0.2}, {1, 1, 0.2}, {1.01, 0, 0}, {0, -2, 0}};
  for (const auto& c : cases) {
    const int i = body(c.x, c.y);
    w.s_obj_tab[i].q = 2e-3;
    add_uniform_e(w, now(w, sc), i);
    EXPECT_NEAR(w.s_obj_tab[i].fx, 0.0, 1e-15) << c.x << "," << c.y;
    EXPECT_NEAR(w.s_obj_tab[i].fy, c.fy, 1e-15) << c.x << "," << c.y;
  }
}

// A charge moving across a uniform magnetic field turns on a circle of
// radius m v / (|q| B); with the field out of the screen a positive charge
// turns clockwise.
TEST_F(FieldForces, ChargeInUniformMagneticFieldTurnsOnItsCircle) {
  struct Case {
    double shape, q, centre_y;
  } cases[] = {
      {1, 1.0, -1.0},   // out of the screen, positive: clockwise, centre below
      {-1, 1.0, 1.0},   // into the screen: counter-clockwise
      {1, -1.0, 1.0},   // negative charge turns the other way
      {10, 1.0, -1.0},  // circular region, large enough to hold the orbit
  };
  for (const auto& c : cases) {
    SetUp();
    w.ba_names[0] = "B1";
    w.ba_tab[0] = {-5, -5, 5, 5, c.shape, 0.5};
    entry("B1", DK_UNIFORM_B);
    w.has_ba = 1;
    // m v / (|q| B) = 0.5 * 1 / (1 * 0.5) = 1 m
    const int i = body(0, 0, 1.0, 0, 0.5);
    w.s_obj_tab[i].q = c.q;
    const int quarter = static_cast<int>(std::numbers::pi / 2 / w.time_step);
    double worst = 0;
    for (int k = 0; k < 4; ++k) {
      step(quarter);
      const double r = std::hypot(w.s_obj_tab[i].x, w.s_obj_tab[i].y - c.centre_y);
      worst = std::fmax(worst, std::fabs(r - 1.0));
    }
    EXPECT_LT(worst, 1e-3) << "shape " << c.shape << " q " << c.q;
    // After a quarter of a period the charge stands beside its centre.
    SetUp();
    w.ba_names[0] = "B1";
    w.ba_tab[0] = {-5, -5, 5, 5, c.shape, 0.5};
    entry("B1", DK_UNIFORM_B);
    w.has_ba = 1;
    const int j = body(0, 0, 1.0, 0, 0.5);
    w.s_obj_tab[j].q = c.q;
    step(quarter);
    EXPECT_NEAR(w.s_obj_tab[j].x, 1.0, 1e-3);
    EXPECT_NEAR(w.s_obj_tab[j].y, c.centre_y, 1e-3);
    EXPECT_NEAR(std::hypot(w.s_obj_tab[j].vx, w.s_obj_tab[j].vy), 1.0, 1e-4);
  }
}

TEST_F(FieldForces, MagneticShapeOfMagnitudeFiveOrAStillChargeFeelsNothing) {
  w.ba_names[0] = "B1";
  w.ba_tab[0] = {-5, -5, 5, 5, 5.0, 2.0};
  entry("B1", DK_UNIFORM_B);
  const int moving = body(0, 0, 1, 1);
  w.s_obj_tab[moving].q = 1;
  add_uniform_b(w, now(w, sc), moving);
  EXPECT_EQ(w.s_obj_tab[moving].fx, 0.0);
  EXPECT_EQ(w.s_obj_tab[moving].fy, 0.0);
  w.ba_tab[0].shape = 1;
  const int still = body(0, 0);
  w.s_obj_tab[still].q = 1;
  add_uniform_b(w, now(w, sc), still);
  EXPECT_EQ(w.s_obj_tab[still].fx, 0.0);
  EXPECT_EQ(w.s_obj_tab[still].fy, 0.0);
}

TEST_F(FieldForces, RelativisticMassStaysFiniteAtAndBeyondTheSpeedOfLight) {
  struct Case {
    double v;
    double gamma;
  } cases[] = {{0, 1.0}, {0.6, 1.25}, {0.8, 1.0 / 0.6}};
  const int i = body(0, 0, 0, 0, 2.0);
  for (const auto& c : cases) {
    w.s_obj_tab[i].vx = c.v * w.const_c;
    apply_relativity(w, i);
    EXPECT_NEAR(w.s_obj_tab[i].m, 2.0 * c.gamma, 1e-9) << c.v;
  }
  // At c, beyond it, or with a speed that is not a number the mass is that
  // of a speed just below c: large, finite, and the same for all three.
  const double speeds[] = {1.0, 3.0, NAN};
  double at_c = 0;
  for (double v : speeds) {
    w.s_obj_tab[i].vx = v * w.const_c;
    w.s_obj_tab[i].vy = 0;
    apply_relativity(w, i);
    EXPECT_TRUE(std::isfinite(w.s_obj_tab[i].m)) << v;
    EXPECT_GT(w.s_obj_tab[i].m, 1e3 * 2.0) << v;
    if (at_c == 0) at_c = w.s_obj_tab[i].m;
    EXPECT_EQ(w.s_obj_tab[i].m, at_c) << v;
  }
}

}  // namespace

}  // namespace mechsim
