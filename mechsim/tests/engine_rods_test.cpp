/*
 * Checks the rod constraints, mostly by calling the position and velocity corrections directly on
 * a hand-placed state, and once through full steps of a swinging pendulum. The helpers fill a rod
 * table slot, add its entry and raise the matching has_ flag. Bodies come first, because a rod
 * stores their indices.
 */
#include <cmath>

#include "mechsim/engine/rods.h"
#include "mechsim/tests/engine_fixture.h"

namespace mechsim {

namespace {

class Rods : public EngineWorld {
protected:
  // Slot 0 is the only one written, so a second call in the same world overwrites the first rod's
  // ends and length.
  void connecting_rod(int a, int b, double length) {
    w.e_gan_names[0] = "EG1";
    w.e_gan_tab[0] = {static_cast<double>(a), static_cast<double>(b), length, 1, 0};
    entry("EG1", DK_CONNECTING_ROD);
    w.has_e_gan = 1;
  }
  void hanging_rod(int k, double hx, double hy, double length, int obj) {
    w.gan_names[k] = k == 0 ? "G1" : "G2";
    w.gan_tab[k] = {hx, hy, length, 1, 0, static_cast<double>(obj)};
    entry(w.gan_names[k], DK_HANGING_ROD);
    w.has_gan = 1;
  }
};

// The length error is removed in inverse proportion to the masses; an end
// held by a hanging link is not moved.
TEST_F(Rods, ConnectingRodLengthRepairIsSplitByMass) {
  // Masses of 1 and 3 kg give the light end 3/4 of the error. When the heavy end is hung, the
  // light end still moves only its own 0.0075, so the rod stays 1.0025 long after this call.
  struct Case {
    double gap;
    bool heavy_hung;
    double light_x, heavy_x;
  } cases[] = {
      {1.01, false, 0.0075, 1.0075},           // 1 cm too long: 7.5 mm and 2.5 mm
      {0.99, false, -0.0075, 0.9925},          // 1 cm too short: pushed apart
      {1.01, true, 0.0075, 1.01},              // the heavy end hangs on a rod: stays
      {1.0 + 1e-13, false, 0.0, 1.0 + 1e-13},  // below 1e-12: left alone
  };
  for (const auto& c : cases) {
    SetUp();
    const int light = body(0, 0, 0, 0, 1.0), heavy = body(c.gap, 0, 0, 0, 3.0);
    connecting_rod(light, heavy, 1.0);
    // The pivot is exactly one rod length above the heavy end, so the hanging rod has no error of
    // its own.
    if (c.heavy_hung) hanging_rod(0, c.gap, 1.0, 1.0, heavy);
    e_gan_constrain_xy(w, now(w, sc), light);
    EXPECT_NEAR(w.s_obj_tab[light].x, c.light_x, 1e-12) << c.gap << " " << c.heavy_hung;
    EXPECT_NEAR(w.s_obj_tab[heavy].x, c.heavy_x, 1e-12) << c.gap << " " << c.heavy_hung;
  }
}

TEST_F(Rods, ConnectingRodSharesTheVelocityAlongItWithMomentumKept) {
  const int a = body(0, 0, 2.0, 1.0), b = body(1, 0, 0, -0.5);
  connecting_rod(a, b, 1.0);
  e_gan_constrain_v(w, now(w, sc), a);
  // The rod lies along x and the masses are equal, so both ends get the mean (2 + 0) / 2 = 1. One
  // call, made for end a, corrects both.
  EXPECT_NEAR(w.s_obj_tab[a].vx, 1.0, 1e-12);
  EXPECT_NEAR(w.s_obj_tab[b].vx, 1.0, 1e-12);
  EXPECT_NEAR(w.s_obj_tab[a].vy, 1.0, 1e-12);  // across the rod: kept
  EXPECT_NEAR(w.s_obj_tab[b].vy, -0.5, 1e-12);
}

TEST_F(Rods, HangingRodPushesBackAndKeepsItsLength) {
  const int i = body(0, -1, 0.3, 2.0);  // moving towards the pivot
  hanging_rod(0, 0, 0, 1.0, i);
  gan_constrain_v(w, now(w, sc), i);
  // The rod points along y here: vx is across it and survives, while the 2 m/s towards the pivot
  // is removed.
  EXPECT_NEAR(w.s_obj_tab[i].vx, 0.3, 1e-12);
  EXPECT_NEAR(w.s_obj_tab[i].vy, 0.0, 1e-12);

  SetUp();
  w.use_gravity = 1;
  const int p = body(1, 0);
  hanging_rod(0, 0, 0, 1.0, p);
  double worst = 0;
  // The length is checked after every step, so an error in mid-swing counts even if it is gone at
  // the end.
  for (int s = 0; s < 3000; ++s) {
    step();
    worst = std::fmax(worst, std::fabs(std::hypot(w.s_obj_tab[p].x, w.s_obj_tab[p].y) - 1.0));
  }
  EXPECT_LT(worst, 1e-12);
  // A ball that never moved would also keep its length, and fmax skips NaN; this check fails in
  // both cases.
  EXPECT_LT(w.s_obj_tab[p].y, -0.5);  // it did swing down
}

TEST_F(Rods, ObjectAtThePivotOrCoincidentEndsAreLeftAlone) {
  // At zero distance the rod has no direction to correct along, so even a length error of 1 must
  // change nothing.
  const int i = body(0, 0, 1.0, 1.0);
  hanging_rod(0, 0, 0, 1.0, i);
  gan_constrain_v(w, now(w, sc), i);
  gan_constrain_xy(w, now(w, sc), i);
  EXPECT_EQ(w.s_obj_tab[i].vx, 1.0);
  EXPECT_EQ(w.s_obj_tab[i].x, 0.0);

  SetUp();
  const int a = body(2, 2, 1, 0), b = body(2, 2, -1, 0);
  connecting_rod(a, b, 1.0);
  e_gan_constrain_v(w, now(w, sc), a);
  e_gan_constrain_xy(w, now(w, sc), a);
  EXPECT_EQ(w.s_obj_tab[a].vx, 1.0);
  EXPECT_EQ(w.s_obj_tab[b].x, 2.0);
  EXPECT_TRUE(std::isfinite(w.s_obj_tab[a].x));
}

}  // namespace

}  // namespace mechsim
