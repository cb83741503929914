#include <cmath>
#include <numbers>

#include "mechsim/engine/sliders.h"
#include "mechsim/tests/engine_fixture.h"

namespace mechsim {

namespace {

class Sliders : public EngineWorld {
protected:
  // A plate of 4 m by 0.2 m centred on (x, 0) and a 0.4 m by 0.2 m slider on it.
  int plate(double x = 0, double vx = 0, double mu_slider = 0.5, double mu_ground = 0) {
    const int p = object(SK_PLATE, x, 0, vx, 0, 10.0);
    w.s_obj_tab[p].length = 4;
    w.s_obj_tab[p].height = 0.2;
    w.s_obj_tab[p].mu_slider = mu_slider;
    w.s_obj_tab[p].mu_ground = mu_ground;
    return p;
  }
  int slider_on(int p, double x, double vx = 0) {
    const int i = object(SK_SLIDER, x, 0.5, vx, 0, 1.0);
    S_OBJ& o = w.s_obj_tab[i];
    o.length = 0.4;
    o.height = 0.2;
    o.support = p;
    deal_mukuai_positoin(w, i, 0);
    o.y_prev = o.y;
    return i;
  }
  // A left slope of the given angle, held by its ground friction.
  int slope(double deg, double mu_slider) {
    const int p = object(SK_SLOPE, 0, 0, 0, 0, 100.0);
    S_OBJ& o = w.s_obj_tab[p];
    o.length = 3;
    o.height = 3 * std::tan(deg / 180 * std::numbers::pi);
    o.slope_angle_left = deg;
    o.mu_slider = mu_slider;
    o.mu_ground = 10;
    return p;
  }
};

TEST_F(Sliders, SliderPlacedOnAPlateSitsOnItsTopWithinItsLength) {
  const int p = plate(1.0);
  struct Case {
    double x0, want_x0;
  } cases[] = {{1.5, 1.5}, {-2.0, -1.0 + 0.008}, {4.0, 3.0 - 0.008}};
  for (const auto& c : cases) {
    const int i = slider_on(p, c.x0);
    EXPECT_NEAR(w.s_obj_tab[i].x0, c.want_x0, 1e-12) << c.x0;
    EXPECT_NEAR(w.s_obj_tab[i].y0, 0.2, 1e-12);
    EXPECT_EQ(w.s_obj_tab[i].x, w.s_obj_tab[i].x0);
    w.s_obj_tab[i].sub_kind = SK_EMPTY;
  }
}

TEST_F(Sliders, SliderAtRestOnAMovingPlateIsCarriedAlong) {
  w.use_gravity = 1;
  const int p = plate(0, 1.0);
  const int i = slider_on(p, 0.5, 1.0);
  step();
  EXPECT_EQ(w.s_obj_tab[i].contact, 1);
  step(499);
  EXPECT_NEAR(w.s_obj_tab[i].x, 1.0, 1e-9);
  EXPECT_NEAR(w.s_obj_tab[p].x, 0.5, 1e-9);
  EXPECT_NEAR(w.s_obj_tab[i].y, 0.2, 1e-12);
  EXPECT_EQ(w.obj_force_tab[i].fric_state, 2);
}

// Static friction holds up to mu m g; beyond it the slider slides with
// kinetic friction of that size, whichever way it is pushed and whether or
// not it was already carried by the plate.
TEST_F(Sliders, PushedSliderStaysBelowTheFrictionLimitAndSlidesAboveIt) {
  struct Case {
    double push;
    bool carried_first;
    double want_a;
  } cases[] = {
      {3.0, false, 0.0}, {7.0, false, 7.0 - 4.9}, {-7.0, false, -(7.0 - 4.9)},
      {3.0, true, 0.0},  {7.0, true, 7.0 - 4.9},  {-7.0, true, -(7.0 - 4.9)},
  };
  for (const auto& c : cases) {
    SetUp();
    w.use_gravity = 1;
    const int p = plate(0, 0, 0.5, 10);  // the ground holds the plate
    const int i = slider_on(p, 0);
    if (c.carried_first) {
      step();
      ASSERT_EQ(w.s_obj_tab[i].contact, 1);
    }
    const double x_start = w.s_obj_tab[i].x;
    w.s_obj_tab[i].fx_ext = c.push;
    step(200);
    const double t = 0.2;
    EXPECT_NEAR(w.s_obj_tab[i].x - x_start, 0.5 * c.want_a * t * t, 2e-3)
        << c.push << (c.carried_first ? " carried" : "");
    EXPECT_NEAR(w.s_obj_tab[p].x, 0.0, 1e-12) << c.push;
  }
}

// A plate pulled from under a carried slider lets it go in the sub-step in
// which the slider's static friction can no longer give it the plate's
// acceleration.
TEST_F(Sliders, CarriedSliderIsReleasedOnceThePlateAcceleratesBeyondTheFrictionLimit) {
  struct Case {
    double pull;
    bool released;
  } cases[] = {{33.0, false}, {110.0, true}};
  for (const auto& c : cases) {
    SetUp();
    w.use_gravity = 1;
    const int p = plate(0, 0, 0.5, 0);
    const int i = slider_on(p, 0);
    step();
    ASSERT_EQ(w.s_obj_tab[i].contact, 1);
    w.s_obj_tab[p].fx_ext = c.pull;
    step();
    // Plate and carried slider accelerate as one body of 11 kg.
    EXPECT_NEAR(w.s_obj_tab[p].ax, c.pull / 11.0, 1e-9) << c.pull;
    EXPECT_EQ(w.s_obj_tab[i].contact, c.released ? 0 : 1) << c.pull;
  }
}

TEST_F(Sliders, SliderOnASlopeSlidesOnlyWhenSteeperThanItsFrictionAngle) {
  struct Case {
    double deg, mu;
    bool slides;
  } cases[] = {{30, 0.1, true}, {30, 0.8, false}};
  for (const auto& c : cases) {
    SetUp();
    w.use_gravity = 1;
    const int p = slope(c.deg, c.mu);
    const int i = object(SK_SLIDER, 0.2, 0, 0, 0, 1.0);
    w.s_obj_tab[i].length = 0.4;
    w.s_obj_tab[i].height = 0.2;
    w.s_obj_tab[i].support = p;
    deal_mukuai_positoin(w, i, 0);
    w.s_obj_tab[i].x_prev = w.s_obj_tab[i].x;
    w.s_obj_tab[i].y_prev = w.s_obj_tab[i].y;
    step(300);
    const double th = c.deg / 180 * std::numbers::pi;
    const double a = 9.8 * (std::sin(th) - c.mu * std::cos(th));
    const double moved = std::hypot(w.s_obj_tab[i].x - 0.2, w.s_obj_tab[i].y - w.s_obj_tab[i].y0);
    if (c.slides) {
      EXPECT_NEAR(moved, 0.5 * a * 0.09, 0.01) << c.deg << " " << c.mu;
      EXPECT_LT(w.s_obj_tab[i].x, 0.2);  // down a left slope is to the left
    } else {
      EXPECT_LT(moved, 1e-6) << c.deg << " " << c.mu;
    }
  }
}

// Sliding down a heavy slope free on the ground, a slider accelerates at
// g (sin th - mu cos th) from the first step on, whatever the angle, the
// friction and the side the slope rises to.
TEST_F(Sliders, SliderOnAHeavySlopeAcceleratesAtTheHandValue) {
  struct Case {
    double deg, mu;
  } cases[] = {{30, 0}, {30, 0.2}, {30, 0.4}, {45, 0}, {45, 0.2}, {45, 0.4}};
  for (const double dt : {0.001, 0.0005})
    for (const bool right : {false, true}) {
      for (const auto& c : cases) {
        SetUp();
        w.time_step = w.step_dt = dt;
        w.use_gravity = 1;
        const int p = slope(c.deg, c.mu);
        S_OBJ& s = w.s_obj_tab[p];
        s.m = s.m0 = 1e6;
        s.mu_ground = 0;  // free on the ground: it gives way a little to the slider's push
        if (right) {
          s.slope_side = 1;
          s.slope_angle_right = c.deg;
        }
        const int i = object(SK_SLIDER, right ? -0.5 : 0.5, 0, 0, 0, 1.0);
        w.s_obj_tab[i].length = 0.4;
        w.s_obj_tab[i].height = 0.2;
        w.s_obj_tab[i].support = p;
        deal_mukuai_positoin(w, i, 0);
        w.s_obj_tab[i].x_prev = w.s_obj_tab[i].x;
        w.s_obj_tab[i].y_prev = w.s_obj_tab[i].y;
        step(static_cast<int>(0.2 / dt + 0.5));
        const double th = c.deg / 180 * std::numbers::pi;
        const double a = 9.8 * (std::sin(th) - c.mu * std::cos(th));
        const S_OBJ& o = w.s_obj_tab[i];
        const auto trace = ::testing::Message() << dt << (right ? "right " : "left ") << c.deg << " " << c.mu;
        EXPECT_NEAR(std::hypot(o.vx, o.vy) / 0.2, a, 0.01 * a + 1e-3) << trace;
        EXPECT_NEAR(std::fabs(o.vy / o.vx), std::tan(th), 1e-5) << trace;  // along the incline
        EXPECT_EQ(o.vx < 0, !right) << trace;                              // down the incline
      }
    }
}

// A support in a slot beyond the first 20 records its normal force in the
// slider's per-support arrays like any other.
TEST_F(Sliders, SupportInAHighSlotRecordsItsNormalForce) {
  w.use_gravity = 1;
  for (int k = 0; k < 30; ++k) body(100 + k, 100);
  const int p = plate(0);
  const int i = slider_on(p, 0);
  ASSERT_EQ(p, 30);
  w.run_state = 0;
  kernel(w);
  EXPECT_NEAR(w.obj_force_tab[i].plate_ny[p], 9.8, 1e-9);
  EXPECT_NEAR(w.obj_force_tab[i].base_fy, 0.0, 1e-9);
}

TEST_F(Sliders, OverlappingSlidersOnAPlateExchangeVelocitiesByTheImpactLaw) {
  w.use_collision = 1;
  const int p = plate(0, 0, 0.0, 10);
  const int a = slider_on(p, -0.19, 1.0), b = slider_on(p, 0.19, -1.0);
  w.s_obj_tab[b].loss = 0.5;
  slider_collision(w, a);
  EXPECT_NEAR(w.s_obj_tab[a].vx, -0.5, 1e-12);
  EXPECT_NEAR(w.s_obj_tab[b].vx, 0.5, 1e-12);
  EXPECT_NEAR(w.s_obj_tab[b].x, -0.19 + 0.4 + 0.5 * w.step_dt, 1e-12);  // set apart, then advanced
  EXPECT_EQ(w.s_obj_tab[a].contact, 0);
}

}  // namespace

}  // namespace mechsim
