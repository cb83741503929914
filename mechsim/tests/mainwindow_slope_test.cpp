// A slope and a slider made as a teacher makes them: the slope's mass, angle
// and friction typed into its properties dialog, the slider dropped on it,
// gravity ticked in 实验设置, the run started from the tool bar.
#include <cmath>
#include <numbers>

#include "mechsim/dialogs/data/experiment_settings.h"
#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/modal.h"

namespace mechsim {
namespace {

class MainWindowSlopeTest : public MainWindowTest {
protected:
  MainWindowSlopeTest() { with_dialogs = true; }

  static void replace_text(TEdit* edit, const AnsiString& text) {
    seam::PressKey(edit, 'A', ssCtrl);
    seam::TypeText(edit, text);
  }
  void place_slope(int x, int y, double deg, double mu) {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      replace_text(d.Edit1, "1e6");                                                       // 质量 M
      replace_text(d.Edit24, AnsiString(std::to_string(static_cast<int>(deg)).c_str()));  // 倾斜角度
      replace_text(d.Edit26, AnsiString(std::to_string(mu).c_str()));  // 斜面与滑块间的摩擦系数
      seam::MouseClick(d.OkButton, 5, 5);
    });
    tool(1, 4);
    click(x, y);
    ASSERT_EQ(user.Count(), 1);
  }
  void place_slider(int x, int y) {
    seam::ModalDriver ok([](TForm& form) { seam::MouseClick(dynamic_cast<TForm4&>(form).OkButton, 5, 5); });
    tool(1, 2);
    click(x, y);
    ASSERT_EQ(ok.Count(), 1);
  }
  void tick_gravity() {
    seam::ModalDriver user([](TForm& form) {
      auto& s = dynamic_cast<TForm6&>(form);
      seam::MouseClick(s.CheckBox2, 5, 5);  // 考虑重力作用
      seam::MouseClick(s.BitBtn1, 5, 5);    // 确定
    });
    seam::ChooseMenuItem(f->N8);
    ASSERT_EQ(user.Count(), 1);
  }
};

// The slider slides down at g (sin th - mu cos th) for every friction and
// angle, as by hand (30 degrees, mu 0.2: 3.2026 m/s²).
TEST_F(MainWindowSlopeTest, ASliderSlidesDownAtTheHandValueForEveryFrictionAndAngle) {
  for (const double deg : {30.0, 45.0})
    for (const double mu : {0.0, 0.2, 0.4}) {
      SCOPED_TRACE(::testing::Message() << deg << " degrees, mu " << mu);
      TearDown();
      SetUp();
      place_slope(400, 300, deg, mu);
      const S_OBJ& slope = w->s_obj_tab[0];
      ASSERT_EQ(slope.sub_kind, 4);
      ASSERT_EQ(slope.slope_angle_left, deg);
      ASSERT_EQ(slope.mu_slider, mu);
      place_slider(400, 280);
      const S_OBJ& slider = w->s_obj_tab[1];
      ASSERT_EQ(slider.sub_kind, 2);
      ASSERT_EQ(slider.support, 0) << "dropped on the slope";
      tick_gravity();
      f->SpeedButton1->Click();  // 运行
      for (int i = 0; i < 5; ++i) Timing(*w);
      const double th = deg / 180 * std::numbers::pi;
      const double hand = 9.8 * (std::sin(th) - mu * std::cos(th));
      EXPECT_NEAR(std::hypot(slider.vx, slider.vy) / w->sim_time, hand, 0.01);
      EXPECT_NEAR(std::fabs(slider.vy / slider.vx), std::tan(th), 1e-4) << "along the face";
      f->SpeedButton2->Click();  // 停止
    }
}

// A slope turned to the other side and steepened in its properties dialog
// carries the slider resting on it: the slider lies on the new face, not sunk
// into the slope along the old one, and slides down it as by hand.
TEST_F(MainWindowSlopeTest, ASliderFollowsItsSlopeTurnedInTheDialog) {
  place_slope(400, 300, 30, 0.2);
  place_slider(400, 280);
  const S_OBJ& slope = w->s_obj_tab[0];
  const S_OBJ& slider = w->s_obj_tab[1];
  ASSERT_EQ(slider.support, 0);
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm4&>(form);
    seam::MouseClick(d.RadioButton6, 5, 5);  // 右边
    replace_text(d.Edit24, "45");            // 倾斜角度
    seam::MouseClick(d.OkButton, 5, 5);
  });
  click(400, 330);  // on the slope
  ASSERT_EQ(w->sel_kind, 1);
  ASSERT_EQ(w->cur_index, 0);
  seam::ChooseMenuItem(f->N69);  // 属性
  ASSERT_EQ(user.Count(), 1);
  ASSERT_EQ(slope.slope_side, 1);
  ASSERT_EQ(slope.slope_angle_right, 45);
  EXPECT_EQ(slider.slope_side, 1);
  EXPECT_EQ(slider.slope_angle_right, 45);
  // Its centre half its height off the face: the face of a right slope runs
  // down from its high corner at the left to its acute corner at the right.
  const double foot = slope.x0 + slope.length * 2 / 3, base = slope.y0 - slope.height / 3;
  EXPECT_NEAR(slider.y0, base + (foot - slider.x0) + slider.height * 0.5 / std::cos(std::numbers::pi / 4), 1e-9);
  tick_gravity();
  f->SpeedButton1->Click();  // 运行
  for (int i = 0; i < 5; ++i) Timing(*w);
  const double hand = 9.8 * (std::sin(std::numbers::pi / 4) - 0.2 * std::cos(std::numbers::pi / 4));
  EXPECT_NEAR(std::hypot(slider.vx, slider.vy) / w->sim_time, hand, 0.01);
  EXPECT_GT(slider.vx, 0) << "down the face to the right";
  EXPECT_NEAR(slider.vy / slider.vx, -1, 1e-4) << "along the face";
  f->SpeedButton2->Click();  // 停止
}

}  // namespace
}  // namespace mechsim
