#include <cmath>
#include <numbers>

#include "mechsim/engine/link_forces.h"
#include "mechsim/tests/engine_fixture.h"

namespace mechsim {

namespace {

class LinkForces : public EngineWorld {
protected:
  void string_to(int k, double hx, double hy, double length, int obj) {
    w.sh_names[k] = k == 0 ? "SH1" : "SH2";
    w.sh_tab[k] = {hx, hy, length, 1, 1, static_cast<double>(obj)};
    entry(w.sh_names[k], DK_HANGING_STRING);
    w.has_sh = 1;
  }
  // An object at (x, y) with acceleration a and known forces base.
  int loaded(double x, double y, double ax, double ay, double base_fx, double base_fy, double m = 2) {
    const int i = body(x, y, 0, 0, m);
    w.s_obj_tab[i].ax = ax;
    w.s_obj_tab[i].ay = ay;
    w.obj_force_tab[i].base_fx = base_fx;
    w.obj_force_tab[i].base_fy = base_fy;
    return i;
  }
};

TEST_F(LinkForces, BallHangingAtRestOnOneStringCarriesItsWeight) {
  w.use_gravity = 1;
  const int i = body(0, -1, 0, 0, 2.0);
  string_to(0, 0, 0, 0.99999999, i);
  step();
  const OBJ_FORCE& f = w.obj_force_tab[i];
  EXPECT_EQ(f.link_a_used, 1);
  EXPECT_EQ(f.link_b_used, 0);
  EXPECT_NEAR(f.link_a_angle, 1.5 * std::numbers::pi, 1e-9);
  EXPECT_NEAR(f.link_a_fx, 0.0, 1e-6);
  EXPECT_NEAR(f.link_a_fy, 2.0 * 9.8, 1e-6);
}

TEST_F(LinkForces, SlackStringCarriesNothing) {
  const int i = loaded(0, -0.5, 0, 0, 0, -19.6);
  string_to(0, 0, 0, 1.0, i);
  ji_suan_jing_ding(w, now(w, sc));
  EXPECT_EQ(w.obj_force_tab[i].link_a_used, 0);
  EXPECT_EQ(w.obj_force_tab[i].link_a_fy, 0.0);
}

TEST_F(LinkForces, TwoTautStringsShareTheRequiredForce) {
  const int i = loaded(0, -1, 0.5, 0, 0, -19.6);
  string_to(0, -1, 0, std::sqrt(2.0), i);
  string_to(1, 2, 0, std::sqrt(5.0), i);
  ji_suan_jing_ding(w, now(w, sc));
  const OBJ_FORCE& f = w.obj_force_tab[i];
  ASSERT_EQ(f.link_a_used + f.link_b_used, 2);
  EXPECT_NEAR(f.link_a_fx + f.link_b_fx, 1.0, 1e-9);  // m a - base
  EXPECT_NEAR(f.link_a_fy + f.link_b_fy, 19.6, 1e-9);
  // Each pulls along its own string, towards its hanging point.
  EXPECT_NEAR(f.link_a_fx, -f.link_a_fy, 1e-9);
  EXPECT_NEAR(f.link_b_fy, f.link_b_fx / 2.0, 1e-9);
  EXPECT_GT(f.link_a_fy, 0.0);
  EXPECT_GT(f.link_b_fy, 0.0);
}

TEST_F(LinkForces, StringThatWouldPushIsDroppedAndTheOtherCarriesTheForce) {
  // The links must supply (-10, -5): string 1 can give the x part, but the
  // y part would need string 0 to push the ball down from its pivot.
  const int i = loaded(0, -1, 0, 0, 10.0, 5.0);
  string_to(0, 0, 0, 1.0, i);    // straight above: would have to push
  string_to(1, -1, -1, 1.0, i);  // to the left: pulls
  ji_suan_jing_ding(w, now(w, sc));
  const OBJ_FORCE& f = w.obj_force_tab[i];
  EXPECT_EQ(f.link_a_used, 1);
  EXPECT_EQ(f.link_b_used, 0);
  EXPECT_NEAR(f.link_a_angle, 0.0, 1e-12);  // the string from (-1, -1), pointing +x
  EXPECT_NEAR(f.link_a_fx, -10.0, 1e-9);
  EXPECT_NEAR(f.link_a_fy, 0.0, 1e-9);
}

TEST_F(LinkForces, ParallelStringsShareTheForceEqually) {
  const int i = loaded(0, -1, 0, 0, 0, -19.6);
  string_to(0, 0, 0, 1.0, i);
  string_to(1, 0, 0.5, 1.5, i);
  ji_suan_jing_ding(w, now(w, sc));
  const OBJ_FORCE& f = w.obj_force_tab[i];
  EXPECT_NEAR(f.link_a_fy, 9.8, 1e-9);
  EXPECT_NEAR(f.link_b_fy, 9.8, 1e-9);
  EXPECT_TRUE(std::isfinite(f.link_a_fx) && std::isfinite(f.link_b_fx));
}

TEST_F(LinkForces, CarriedSliderGetsItsStaticFriction) {
  const int i = loaded(0, 0, 1.5, 0, 0, 0, 2.0);
  w.obj_force_tab[i].fric_state = 2;
  w.obj_force_tab[i].fric_angle = 0;
  ji_suan_jing_ding(w, now(w, sc));
  const OBJ_FORCE& f = w.obj_force_tab[i];
  EXPECT_EQ(f.fric_state, 1);
  EXPECT_NEAR(f.fric_x, 3.0, 1e-12);
  EXPECT_NEAR(f.fric_y, 0.0, 1e-12);
  EXPECT_EQ(f.link_a_used, 0);
}

}  // namespace

}  // namespace mechsim
