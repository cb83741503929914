#include <cmath>

#include "mechsim/engine/frame_copy.h"
#include "mechsim/engine/springs.h"
#include "mechsim/tests/engine_fixture.h"

namespace mechsim {

namespace {

class Springs : public EngineWorld {
protected:
  // Hanging spring from (0, 0), natural length 1 m, K = 50 N/m.
  void hanging(double mode, int obj, int enable = 1) {
    w.th_names[0] = "TH1";
    w.th_tab[0] = {0, 0, 1.0, 50.0, mode, static_cast<double>(obj)};
    entry("TH1", DK_HANGING_SPRING, enable);
    w.has_th = 1;
  }
};

// The preview of the scene preparation (run_state 0) reports the forces of
// the initial state: gravity plus the spring, gated by the spring's mode.
TEST_F(Springs, HangingSpringPreviewForceAndModeGates) {
  struct Case {
    double mode;
    double y;
    bool acts;
  } cases[] = {
      {0, -1.2, true},  {0, -0.8, true},   // both ways
      {1, -1.2, true},  {1, -0.8, false},  // stretched only
      {2, -1.2, false}, {2, -0.8, true},   // compressed only
      {0, -1.0, false},                    // at its natural length
  };
  for (const auto& c : cases) {
    SetUp();
    w.run_state = 0;
    w.use_gravity = 1;
    const int i = body(0, c.y, 0, 0, 2.0);
    hanging(c.mode, i);
    kernel(w);
    const double spring = c.acts ? (1.0 + c.y) * 50.0 : 0.0;  // K (L0 - |d|), upwards when stretched
    const OBJ_FORCE& f = w.obj_force_tab[i];
    EXPECT_NEAR(f.th_fy[0], -spring, 1e-9) << "mode " << c.mode << " y " << c.y;
    EXPECT_NEAR(f.th_fx[0], 0.0, 1e-9);
    EXPECT_NEAR(w.s_obj_tab[i].fy, -2.0 * 9.8 - spring, 1e-9) << "mode " << c.mode << " y " << c.y;
    EXPECT_NEAR(w.s_obj_tab[i].ay, (-2.0 * 9.8 - spring) / 2.0, 1e-6) << "mode " << c.mode;
  }
}

TEST_F(Springs, DisabledSpringOrObjectInsideItsRadiusFeelsNothing) {
  const int far = body(0, -1.5);
  hanging(0, far, 0);
  add_hanging_springs(w, now(w, sc), far);
  EXPECT_EQ(w.s_obj_tab[far].fy, 0.0);
  EXPECT_EQ(w.obj_force_tab[far].th_fy[0], 0.0);

  SetUp();
  const int near = body(0.05, 0, 0, 0, 1, 0.1);
  hanging(0, near);
  add_hanging_springs(w, now(w, sc), near);
  EXPECT_EQ(w.s_obj_tab[near].fx, 0.0);
}

TEST_F(Springs, ConnectingSpringActsOnEachEndFromThePositionsWhenItIsEvaluated) {
  const int a = body(0, 0), b = body(3, 4);
  w.e_th_names[0] = "ETH1";
  w.e_th_tab[0] = {static_cast<double>(a), static_cast<double>(b), 4.0, 10.0, 0};
  entry("ETH1", DK_CONNECTING_SPRING);
  add_connecting_springs(w, now(w, sc), a);  // stretched by 1 m: pulls a towards b
  EXPECT_NEAR(w.s_obj_tab[a].fx, 6.0, 1e-12);
  EXPECT_NEAR(w.s_obj_tab[a].fy, 8.0, 1e-12);
  EXPECT_NEAR(w.obj_force_tab[a].eth_fx[0], 6.0, 1e-12);

  w.s_obj_tab[a].x = 3.0;  // a moved first: b sees the new distance (4 m, relaxed)
  add_connecting_springs(w, now(w, sc), b);
  EXPECT_EQ(w.s_obj_tab[b].fx, 0.0);
  EXPECT_EQ(w.s_obj_tab[b].fy, 0.0);
}

TEST_F(Springs, ConnectingSpringToAMissingObjectIsIgnored) {
  const int a = body(0, 0);
  w.e_th_names[0] = "ETH1";
  w.e_th_tab[0] = {static_cast<double>(a), 37.0, 1.0, 10.0, 0};  // slot 37 is free
  entry("ETH1", DK_CONNECTING_SPRING);
  add_connecting_springs(w, now(w, sc), a);
  EXPECT_EQ(w.s_obj_tab[a].fx, 0.0);
  EXPECT_EQ(w.s_obj_tab[a].fy, 0.0);
}

}  // namespace

namespace {

// The sub-step reads the enable switches afresh each time: switching a
// spring off between sub-steps takes effect at the next one.
TEST_F(Springs, SwitchingASpringOffTakesEffectAtTheNextSubStep) {
  w.run_state = 0;
  const int i = body(0, -1.2);
  hanging(0, i);
  kernel(w);
  EXPECT_NEAR(w.obj_force_tab[i].th_fy[0], 10.0, 1e-9);
  sub_struct_of(w, "TH1")->enable = 0;
  kernel(w);
  EXPECT_EQ(w.obj_force_tab[i].th_fy[0], 0.0);
  add_hanging_springs(w, now(w, sc), i);  // a copy read now has the switch off too
  EXPECT_EQ(w.obj_force_tab[i].th_fy[0], 0.0);
}

}  // namespace

}  // namespace mechsim
