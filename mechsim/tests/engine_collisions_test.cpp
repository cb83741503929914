#include <cmath>

#include "mechsim/engine/collisions.h"
#include "mechsim/tests/engine_fixture.h"

namespace mechsim {

namespace {

using Collisions = EngineWorld;

TEST_F(Collisions, HeadOnImpactsKeepMomentumWithTheirRestitution) {
  struct Case {
    double ma, mb, loss_a, loss_b, va, vb, want_a, want_b;
  } cases[] = {
      {1, 1, 0, 0, 2, -1, -1, 2},                                // elastic, equal masses: exchange
      {1, 1, 1, 0, 2, -1, 0.5, 0.5},                             // fully inelastic: common velocity
      {1, 1, 0, 1, 2, -1, 0.5, 0.5}, {1, 3, 0, 0, 4, 0, -2, 2},  // elastic, 1 kg on 3 kg at rest
      {2, 1, 0.5, 0, 3, 0, 1.5, 3},                              // e = 0.5
  };
  for (const auto& c : cases) {
    SetUp();
    const int a = body(0, 0, c.va, 0, c.ma, 0.1), b = body(0.19, 0, c.vb, 0.5, c.mb, 0.1);
    w.s_obj_tab[a].loss = c.loss_a;
    w.s_obj_tab[b].loss = c.loss_b;
    collide_obj(w, a, b);
    EXPECT_NEAR(w.s_obj_tab[a].vx, c.want_a, 1e-12) << c.ma << " " << c.mb << " " << c.loss_a;
    EXPECT_NEAR(w.s_obj_tab[b].vx, c.want_b, 1e-12) << c.ma << " " << c.mb << " " << c.loss_a;
    EXPECT_NEAR(w.s_obj_tab[b].vy, 0.5, 1e-12);  // the tangential part stays
    EXPECT_NEAR(c.ma * w.s_obj_tab[a].vx + c.mb * w.s_obj_tab[b].vx, c.ma * c.va + c.mb * c.vb, 1e-12);
  }
}

TEST_F(Collisions, OverlappingPairMovingApartIsSetApartWithoutVelocityChange) {
  const int a = body(0, 0, -1, 0), b = body(0.1, 0, 1, 0);
  collide_obj(w, a, b);
  EXPECT_NEAR(w.s_obj_tab[b].x, 0.2 * 1.001, 1e-12);
  EXPECT_EQ(w.s_obj_tab[a].vx, -1.0);
  EXPECT_EQ(w.s_obj_tab[b].vx, 1.0);
}

TEST_F(Collisions, CoincidentCentresAreLeftAlone) {
  const int a = body(1, 1, 2, 0), b = body(1, 1, -1, 3);
  collide_obj(w, a, b);
  EXPECT_EQ(w.s_obj_tab[a].vx, 2.0);
  EXPECT_EQ(w.s_obj_tab[b].vx, -1.0);
  EXPECT_EQ(w.s_obj_tab[b].vy, 3.0);
  EXPECT_EQ(w.s_obj_tab[b].x, 1.0);
}

class Nails : public EngineWorld {
protected:
  void nail(int k, double x, double y) {
    w.ding_zi_tab[k].used = 1;
    w.ding_zi_tab[k].x = x;
    w.ding_zi_tab[k].y = y;
  }
};

TEST_F(Nails, BallHittingANailAt45DegreesReversesTheNormalPartOnly) {
  const double s = std::sqrt(0.5) * 0.09;
  nail(0, s, -s);  // nail down and to the right, inside the rim
  const int i = body(0, 0, 1, 0);
  w.s_obj_tab[i].loss = 0.5;
  ding_zi_bounce(w, i);
  // normal (0.707, -0.707): vn = 0.707, vt = 0.707 -> v = -0.5 vn n + vt t
  EXPECT_NEAR(w.s_obj_tab[i].vx, 0.25, 1e-12);
  EXPECT_NEAR(w.s_obj_tab[i].vy, 0.75, 1e-12);
}

TEST_F(Nails, BallMovingAwayEndsTheScanAndANailAtTheCentreIsPassedOver) {
  nail(0, -0.05, 0);  // behind the ball, which moves away from it
  nail(1, 0.05, 0);   // ahead of it
  const int i = body(0, 0, 1, 0);
  ding_zi_bounce(w, i);
  EXPECT_EQ(w.s_obj_tab[i].vx, 1.0);

  SetUp();
  nail(0, 0, 0);  // at the very centre: no line of impact, skipped
  nail(1, 0.05, 0);
  const int j = body(0, 0, 1, 0);
  ding_zi_bounce(w, j);
  EXPECT_NEAR(w.s_obj_tab[j].vx, -1.0, 1e-12);
}

}  // namespace

}  // namespace mechsim
