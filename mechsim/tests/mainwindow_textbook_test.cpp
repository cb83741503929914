// Classic set-ups of the school syllabus built with the tools and dialogs and
// run, their readings compared with the values worked out by hand.
#include <cmath>
#include <numbers>

#include "mechsim/dialogs/data/experiment_settings.h"
#include "mechsim/dialogs/data/measure_dialogs.h"
#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/tests/object_dialogs_fixture.h"
#include "platform/testing/modal.h"

namespace mechsim {
namespace {

class TextbookTest : public ObjectDialogsTest {
protected:
  // 实验设置: gravity of 10 m/s² or none, the attraction of charges.
  void settings(bool gravity, bool charges) {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm6&>(form);
      if (d.CheckBox2->Checked != gravity) seam::MouseClick(d.CheckBox2, 5, 5);
      if (d.CheckBox5->Checked != charges) seam::MouseClick(d.CheckBox5, 5, 5);
      retype(d.Edit6, "10");
      seam::MouseClick(d.BitBtn1, 5, 5);  // 确定
    });
    seam::ChooseMenuItem(f->N8);
    ASSERT_EQ(user.Count(), 1);
  }
  // A ball of the ball tool, its fields typed into its dialog.
  void ball(int x, int y, const char* vx, const char* vy, const char* q = "0") {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      retype(d.Edit6, vx);
      retype(d.Edit7, vy);
      retype(d.Edit3, q);
      press_ok(d);
    });
    place_ball(x, y);
    ASSERT_EQ(user.Count(), 1);
  }
  void run_until(double t) {
    for (int i = 0; i < 20000 && w->sim_time < t; ++i) Timing(*w);
  }
};

// A ball thrown at 10 m/s, 53.13 degrees up (vx 6, vy 8), with g = 10:
// the top is vy²/2g = 3.2 m up at vy/g = 0.8 s, the range v² sin 2θ / g =
// 2·6·8/10 = 9.6 m, reached at 1.6 s.
TEST_F(TextbookTest, AProjectileRisesAndFallsAsByHand) {
  settings(true, false);
  ball(300, 400, "6", "8");
  const S_OBJ& o = w->s_obj_tab[0];
  f->SpeedButton1->Click();
  double top = -1e9, top_t = 0;
  while (w->sim_time < 1.6) {
    Timing(*w);
    if (o.y - o.y0 > top) {
      top = o.y - o.y0;
      top_t = w->sim_time;
    }
  }
  EXPECT_NEAR(top, 3.2, 0.01);
  EXPECT_NEAR(top_t, 0.8, 0.02);
  const double t = w->sim_time;
  EXPECT_NEAR(o.x - o.x0, 6 * t, 1e-6);
  EXPECT_NEAR(o.y - o.y0, 8 * t - 5 * t * t, 0.01);
  EXPECT_NEAR(o.vy, 8 - 10 * t, 1e-6);
  EXPECT_NEAR(o.ay, -10, 1e-9);
  f->SpeedButton2->Click();
}

// Two balls of 1 kg, each with 2e-5 C, 2 m apart: F = k q q / r² =
// 9e9 · 4e-10 / 4 = 0.9 N, pushing them apart at 0.9 m/s².
TEST_F(TextbookTest, LikeChargesRepelByCoulombsLaw) {
  settings(false, true);
  ball(300, 300, "0", "0", "2e-5");
  ball(320, 300, "0", "0", "2e-5");
  const S_OBJ &a = w->s_obj_tab[0], &b = w->s_obj_tab[1];
  ASSERT_NEAR(b.x0 - a.x0, 2, 1e-9);
  f->SpeedButton1->Click();
  Timing(*w);
  EXPECT_NEAR(a.ax, -0.9, 0.01);
  EXPECT_NEAR(b.ax, 0.9, 0.01);
  EXPECT_NEAR(a.ay, 0, 1e-9);
  f->SpeedButton2->Click();
}

// A ball hung from a rod 20.025 m long (10 px aside, 200 px up), 2.9 degrees
// out: with g = 10 it swings with T = 2π√(L/g) = 8.891 s, back through the
// middle at T/4 and out on the far side at T/2.
TEST_F(TextbookTest, ARodPendulumSwingsWithTheTextbookPeriod) {
  settings(true, false);
  ball(410, 300, "0", "0");
  {
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    tool(18);
    click(410, 300);
    click(400, 100);
  }
  const S_OBJ& o = w->s_obj_tab[0];
  const double L = std::hypot(1.0, 20.0), T = 2 * std::numbers::pi * std::sqrt(L / 10);
  const double hang_x = o.x0 - 1;
  f->SpeedButton1->Click();
  run_until(T / 4);
  EXPECT_NEAR(o.x - hang_x, std::cos(2 * std::numbers::pi * w->sim_time / T), 0.02);
  run_until(T / 2);
  EXPECT_NEAR(o.x - hang_x, std::cos(2 * std::numbers::pi * w->sim_time / T), 0.02);
  f->SpeedButton2->Click();
}

// 度量 > 角度 at B between A 10 m to its left and C 3 m right, 4 m up: the
// angle is 180 - atan(4/3) = 126.87 degrees; 度量 > 距离 from A to C is
// √(13² + 4²) = 13.60 m.
TEST_F(TextbookTest, AnAngleAndADistanceReadAsWorkedOut) {
  settings(false, false);
  ball(200, 300, "0", "0");
  ball(300, 300, "0", "0");
  ball(330, 260, "0", "0");
  {
    seam::ModalDriver angle([](TForm& form) {
      auto& d = dynamic_cast<TF_duliangjd&>(form);
      d.Edit2->Text = "夹角";
      d.BitBtn1->Click();
    });
    seam::ChooseMenuItem(f->N70);
    seam::ChooseMenuItem(f->N73);
    click(200, 300);
    click(300, 300);
    click(330, 260);
    ASSERT_EQ(angle.Count(), 1);
  }
  measure_distance(200, 300, 330, 260);
  const DU_LIANG &angle = w->du_liang_tab[0], &distance = w->du_liang_tab[1];
  EXPECT_NEAR(angle.value, 180 - std::atan(4.0 / 3) * 180 / std::numbers::pi, 1e-9);
  EXPECT_NEAR(distance.value, std::hypot(13.0, 4.0), 1e-9);
  drag(330, 260, 300, 260);  // C straight above B: a right angle, A to C √(10² + 4²)
  EXPECT_NEAR(angle.value, 90, 1e-9);
  EXPECT_NEAR(distance.value, std::hypot(10.0, 4.0), 1e-9);
}

}  // namespace
}  // namespace mechsim
