// Classroom experiments built with the tools and run: balls over pulleys
// under gravity, charged balls in magnetic and electric fields, balls that
// collide, a ball on a spring, a ball slowed by a damping medium, a ball
// sliding down a track.
#include <algorithm>
#include <cmath>
#include <ostream>

#include "mechsim/dialogs/data/experiment_settings.h"
#include "mechsim/dialogs/objects/field_dialogs.h"
#include "mechsim/dialogs/objects/medium_spring_dialogs.h"
#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/dialogs/objects/track_dialogs.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/tests/object_dialogs_fixture.h"
#include "platform/testing/modal.h"

namespace mechsim {
namespace {

class ClassroomRunTest : public ObjectDialogsTest {
protected:
  // 实验设置 from the menu: 考虑重力作用 and 考虑碰撞 ticked or not, g typed.
  void settings(bool gravity, bool collisions = false) {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm6&>(form);
      seam::ActivateWindow(&d);
      if (d.CheckBox2->Checked != gravity) seam::MouseClick(d.CheckBox2, 5, 5);
      if (d.CheckBox6->Checked != collisions) seam::MouseClick(d.CheckBox6, 5, 5);
      retype(d.Edit6, "10");
      seam::MouseClick(d.BitBtn1, 5, 5);  // 确定
    });
    seam::ChooseMenuItem(f->N8);
    ASSERT_EQ(user.Count(), 1);
    ASSERT_EQ(w->use_gravity, gravity ? 1 : 0);
    ASSERT_EQ(w->use_collision, collisions ? 1 : 0);
  }
  // Two balls with the ball tool, of masses 1 at (300, 400) and 2 at
  // (500, 400), each typed into its dialog.
  void place_balls_of_one_and_two() {
    for (const char* mass : {"1", "2"}) {
      seam::ModalDriver user([&](TForm& form) {
        retype(dynamic_cast<TForm4&>(form).Edit1, mass);
        press_ok(dynamic_cast<PropertyDialog&>(form));
      });
      place_ball(mass[0] == '1' ? 300 : 500, 400);
      ASSERT_EQ(user.Count(), 1);
    }
  }
};

TEST_F(ClassroomRunTest, TheHeavierBallPullsTheLighterUpOverThePulleysAtAThirdOfG) {
  settings(true);
  place_balls_of_one_and_two();
  if (HasFatalFailure()) return;
  seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
  tool(21);
  click(300, 150);
  tool(21);
  click(500, 150);
  tool(17);
  click(300, 400);
  click(300, 150);
  click(500, 150);
  click(500, 400);
  ASSERT_FALSE(w->e_sh_names[0].IsEmpty());
  ASSERT_EQ(w->e_sh_path_tab[0].count, 2);

  const S_OBJ &light = w->s_obj_tab[0], &heavy = w->s_obj_tab[1];
  const double light_y = light.y0, heavy_y = heavy.y0;
  f->SpeedButton1->Click();  // 运行
  for (int i = 0; i < 20; ++i) Timing(*w);
  const double t = w->sim_time;
  ASSERT_GT(t, 0.1);
  const double fall = 10.0 / 3 * t * t / 2;
  EXPECT_NEAR(light.y - light_y, fall, fall * 0.02);
  EXPECT_NEAR(heavy_y - heavy.y, fall, fall * 0.02);
  EXPECT_NEAR(light.x, light.x0, 1e-6);
  EXPECT_NEAR(heavy.x, heavy.x0, 1e-6);
  f->SpeedButton2->Click();
}

// A rope over three pulleys: the middle one picked between the two it
// hangs from takes its place in the rope's path, the rope's length is the
// sum of its four straight segments, and the heavier ball pulls the lighter up
// at a third of g as over two.
TEST_F(ClassroomRunTest, ARopeTakesAThirdPulleyAndTheHeavierBallStillPullsAtAThirdOfG) {
  settings(true);
  place_balls_of_one_and_two();
  if (HasFatalFailure()) return;
  seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
  const int pulleys[3][2] = {{300, 150}, {400, 100}, {500, 150}};
  for (const auto& p : pulleys) {
    tool(21);
    click(p[0], p[1]);
  }
  tool(17);
  click(300, 400);
  for (const auto& p : pulleys) click(p[0], p[1]);
  click(500, 400);
  ASSERT_FALSE(w->e_sh_names[0].IsEmpty());
  const E_SH_PATH& path = w->e_sh_path_tab[0];
  ASSERT_EQ(path.count, 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(path.pulley[k], k);
  const double m = w->metres_per_pixel;
  EXPECT_NEAR(w->e_sh_tab[0].length, (250 + 2 * std::hypot(100, 50) + 250) * m, 1e-9);

  const S_OBJ &light = w->s_obj_tab[0], &heavy = w->s_obj_tab[1];
  f->SpeedButton1->Click();  // 运行
  for (int i = 0; i < 20; ++i) Timing(*w);
  const double t = w->sim_time;
  ASSERT_GT(t, 0.1);
  const double fall = 10.0 / 3 * t * t / 2;
  EXPECT_NEAR(light.y - light.y0, fall, fall * 0.02);
  EXPECT_NEAR(heavy.y0 - heavy.y, fall, fall * 0.02);
  f->SpeedButton2->Click();
}

// A charged ball shot into a magnetic field drawn around it goes round a
// circle of radius m·v / (q·B) at its speed.
TEST_F(ClassroomRunTest, AChargedBallGoesRoundInAMagneticField) {
  settings(false);
  {
    seam::ModalDriver user([](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      retype(d.Edit1, "1");
      retype(d.Edit3, "1");
      retype(d.Edit6, "2");
      press_ok(d);
    });
    place_ball(400, 300);
    ASSERT_EQ(user.Count(), 1);
  }
  {
    seam::ModalDriver user([](TForm& form) {
      auto& d = dynamic_cast<TForm13&>(form);
      retype(d.Edit6, "0.5");
      press_ok(d);
    });
    tool(5);
    click(100, 100);
    click(700, 550);
    ASSERT_EQ(user.Count(), 1);
  }
  const S_OBJ& o = w->s_obj_tab[0];
  const double r = 1 * 2 / (1 * 0.5);
  f->SpeedButton1->Click();  // 运行
  for (int i = 0; i < 30; ++i) Timing(*w);
  ASSERT_GT(w->sim_time, 0.5);
  const double to_below = std::hypot(o.x - o.x0, o.y - (o.y0 - r));
  const double to_above = std::hypot(o.x - o.x0, o.y - (o.y0 + r));
  EXPECT_NEAR(std::min(to_below, to_above), r, r * 0.01);
  EXPECT_GT(std::hypot(o.x - o.x0, o.y - o.y0), r * 0.5) << "it has gone part of the way round";
  EXPECT_NEAR(std::hypot(o.vx, o.vy), 2, 0.02);
  f->SpeedButton2->Click();
}

// With 考虑碰撞 ticked, a ball rolled head-on into an equal ball at rest
// stops and the other goes on at its speed.
TEST_F(ClassroomRunTest, EqualBallsInAHeadOnCollisionSwapTheirSpeeds) {
  settings(false, true);
  for (const char* vx : {"2", "0"}) {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      retype(d.Edit6, vx);
      press_ok(d);
    });
    place_ball(vx[0] == '2' ? 300 : 450, 300);
    ASSERT_EQ(user.Count(), 1);
  }
  const S_OBJ &a = w->s_obj_tab[0], &b = w->s_obj_tab[1];
  ASSERT_EQ(a.m0, b.m0);
  f->SpeedButton1->Click();  // 运行
  for (int i = 0; i < 2000 && w->sim_time < 12; ++i) Timing(*w);
  ASSERT_GE(w->sim_time, 12);
  EXPECT_NEAR(a.vx, 0, 0.02);
  EXPECT_NEAR(b.vx, 2, 0.02);
  EXPECT_NEAR(a.vy, 0, 1e-9);
  EXPECT_NEAR(b.vy, 0, 1e-9);
  EXPECT_GT(b.x, b.x0);
  f->SpeedButton2->Click();
}

// A ball on a hanging spring of stiffness 10 N/m, stretched 2 m beyond the
// natural length typed, swings about it as 2·cos(√(k/m)·t).
TEST_F(ClassroomRunTest, ABallOnAStretchedSpringSwingsAtItsOwnFrequency) {
  settings(false);
  {
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    place_ball(400, 400);
  }
  const S_OBJ& o = w->s_obj_tab[0];
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm15&>(form);
    retype(d.Edit5, "10");
    retype(d.Edit6, "23");
    press_ok(d);
  });
  tool(12);
  click(400, 400);
  click(400, 150);
  ASSERT_EQ(user.Count(), 1);
  const TH_OBJ& s = w->th_tab[0];
  ASSERT_NEAR(std::hypot(o.x0 - s.hang_x, o.y0 - s.hang_y) - 23, 2, 1e-9);
  f->SpeedButton1->Click();  // 运行
  for (int i = 0; i < 2000 && w->sim_time < 1.3; ++i) Timing(*w);
  const double t = w->sim_time;
  ASSERT_GE(t, 1.3);
  const double stretch = std::hypot(o.x - s.hang_x, o.y - s.hang_y) - 23;
  EXPECT_NEAR(stretch, 2 * std::cos(std::sqrt(10.0) * t), 0.02);
  EXPECT_NEAR(o.x, o.x0, 1e-9);
  f->SpeedButton2->Click();
}

// A ball rolled into a damping medium of force = N·速度 with N = 1, K = 1
// slows as 2·e^(−t) and comes to lie 2 m on.
TEST_F(ClassroomRunTest, ABallInADampingMediumSlowsExponentially) {
  settings(false);
  {
    seam::ModalDriver user([](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      retype(d.Edit6, "2");
      press_ok(d);
    });
    place_ball(300, 300);
    ASSERT_EQ(user.Count(), 1);
  }
  {
    seam::ModalDriver user([](TForm& form) {
      auto& d = dynamic_cast<TForm23&>(form);
      retype(d.Edit6, "1");
      retype(d.Edit7, "1");
      seam::MouseClick(d.RadioButton1, 5, 5);  // 力 = N * 速度
      press_ok(d);
    });
    tool(7);
    click(100, 100);
    click(700, 550);
    ASSERT_EQ(user.Count(), 1);
  }
  const S_OBJ& o = w->s_obj_tab[0];
  f->SpeedButton1->Click();  // 运行
  for (int i = 0; i < 2000 && w->sim_time < 1.5; ++i) Timing(*w);
  const double t = w->sim_time;
  ASSERT_GE(t, 1.5);
  EXPECT_NEAR(o.vx, 2 * std::exp(-t), 0.01);
  EXPECT_NEAR(o.x - o.x0, 2 * (1 - std::exp(-t)), 0.01);
  EXPECT_NEAR(o.vy, 0, 1e-9);
  f->SpeedButton2->Click();
}

// A ball of 2 kg with 1 C in a uniform electric field of 4 N/C pointing up
// rises at 2 m/s², straight up.
TEST_F(ClassroomRunTest, AChargedBallInAnElectricFieldRisesAtQEOverM) {
  settings(false);
  {
    seam::ModalDriver user([](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      retype(d.Edit1, "2");
      retype(d.Edit3, "1");
      press_ok(d);
    });
    place_ball(400, 400);
    ASSERT_EQ(user.Count(), 1);
  }
  {
    seam::ModalDriver user([](TForm& form) {
      auto& d = dynamic_cast<TForm11&>(form);
      retype(d.Edit6, "4");
      retype(d.Edit7, "90");
      press_ok(d);
    });
    tool(3);
    click(100, 100);
    click(700, 550);
    ASSERT_EQ(user.Count(), 1);
  }
  const S_OBJ& o = w->s_obj_tab[0];
  f->SpeedButton1->Click();  // 运行
  for (int i = 0; i < 2000 && w->sim_time < 1; ++i) Timing(*w);
  const double t = w->sim_time;
  ASSERT_GE(t, 1);
  EXPECT_NEAR(o.vy, 2 * t, 1e-3);
  EXPECT_NEAR(o.y - o.y0, t * t, 1e-3);
  EXPECT_NEAR(o.x, o.x0, 1e-9);
  f->SpeedButton2->Click();
}

// A ball dragged onto a slanting straight track and let go at once is asked
// 位置设定; placed 紧贴在轨道上 it slides down along the track, its distance
// from the line kept.
TEST_F(ClassroomRunTest, ABallDroppedOnASlantingTrackIsAskedAndSlidesDownIt) {
  settings(true);
  {
    seam::ModalDriver user([](TForm& form) {
      auto& d = dynamic_cast<TForm19&>(form);
      retype(d.Edit8, "0");
      retype(d.Edit9, "0");
      press_ok(d);
    });
    tool(14);
    click(200, 200);
    click(600, 400);
    ASSERT_EQ(user.Count(), 1);
  }
  {
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    place_ball(300, 120);
  }
  click(700, 100);  // nothing selected
  {
    seam::ModalDriver user([](TForm& form) {
      auto& q = dynamic_cast<TForm38&>(form);
      seam::MouseClick(q.RadioButton2, 5, 5);  // 紧贴在轨道上
      seam::MouseClick(q.BitBtn1, 5, 5);
    });
    drag(300, 120, 400, 292);  // overlapping the track by a few pixels
    ASSERT_EQ(user.Count(), 1);
  }
  const S_OBJ& o = w->s_obj_tab[0];
  const TB_OBJ& track = w->tb_tab[0];
  const double theta = std::atan2(track.y1 - track.y2, track.x2 - track.x1);  // downhill to the right
  auto off_line = [&](double x, double y) {
    return std::fabs((x - track.x1) * std::sin(theta) + (y - track.y1) * std::cos(theta));
  };
  ASSERT_NEAR(off_line(o.x0, o.y0), o.r, 1e-6);
  f->SpeedButton1->Click();  // 运行
  for (int i = 0; i < 2000 && w->sim_time < 1; ++i) Timing(*w);
  const double t = w->sim_time;
  ASSERT_GE(t, 1);
  // Down the track, along its line.
  EXPECT_GT(o.x - o.x0, 0.5 * 10 * std::sin(theta) * std::cos(theta) * t * t / 2);
  EXPECT_NEAR(std::atan2(-o.vy, o.vx), theta, 0.02);
  EXPECT_NEAR(off_line(o.x, o.y), o.r, 1e-3);
  f->SpeedButton2->Click();
}

// The track's friction acts on a ball placed on it 紧贴在轨道上: run from rest
// for about a second down a track at atan(1/2) with g = 10, it slides
// (sin - mu cos) g t^2 / 2 along the line, and static friction above
// tan(angle) holds it where it is.
struct TrackFrictionCase {
  const char *mu, *mu_static;
  double mu_value;
  bool held;
};
void PrintTo(const TrackFrictionCase& c, std::ostream* os) { *os << "mu " << c.mu << ", static " << c.mu_static; }

class TrackFrictionTest : public ClassroomRunTest, public ::testing::WithParamInterface<TrackFrictionCase> {};

TEST_P(TrackFrictionTest, TheTrackFrictionSlowsOrHoldsABallPlacedAgainstASlantingTrack) {
  const TrackFrictionCase& c = GetParam();
  settings(true);
  {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm19&>(form);
      retype(d.Edit8, c.mu);
      retype(d.Edit9, c.mu_static);
      press_ok(d);
    });
    tool(14);
    click(200, 200);
    click(600, 400);
    ASSERT_EQ(user.Count(), 1);
  }
  {
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    place_ball(300, 120);
  }
  click(700, 100);  // nothing selected
  {
    seam::ModalDriver user([](TForm& form) {
      auto& q = dynamic_cast<TForm38&>(form);
      seam::MouseClick(q.RadioButton2, 5, 5);  // 紧贴在轨道上
      seam::MouseClick(q.BitBtn1, 5, 5);
    });
    drag(300, 120, 400, 292);
    ASSERT_EQ(user.Count(), 1);
  }
  const S_OBJ& o = w->s_obj_tab[0];
  const TB_OBJ& track = w->tb_tab[0];
  ASSERT_DOUBLE_EQ(track.mu, c.mu_value);
  const double theta = std::atan2(track.y1 - track.y2, track.x2 - track.x1);  // downhill to the right

  f->SpeedButton1->Click();  // 运行
  for (int i = 0; i < 2000 && w->sim_time < 1; ++i) Timing(*w);
  const double t = w->sim_time;
  ASSERT_GE(t, 1);
  const double along = (o.x - o.x0) * std::cos(theta) - (o.y - o.y0) * std::sin(theta);
  const double a = c.held ? 0 : 10 * (std::sin(theta) - c.mu_value * std::cos(theta));
  EXPECT_NEAR(along, a * t * t / 2, 0.01);
  f->SpeedButton2->Click();
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackFrictionTest,
                         ::testing::Values(TrackFrictionCase{"0", "0", 0, false},
                                           TrackFrictionCase{"0.1", "0", 0.1, false},
                                           TrackFrictionCase{"0.1", "0.6", 0.1, true}));

}  // namespace
}  // namespace mechsim
