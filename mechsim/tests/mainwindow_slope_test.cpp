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
  void place_plate(int x, int y) {
    seam::ModalDriver ok([](TForm& form) { seam::MouseClick(dynamic_cast<TForm4&>(form).OkButton, 5, 5); });
    tool(1, 3);
    click(x, y);
    ASSERT_EQ(ok.Count(), 1);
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

// A slider copied and pasted with Ctrl+V rests on the plate or slope under
// the pointer, as one dropped there with the tool does, at the pointer's x;
// over the empty canvas it keeps the support it was copied from.
TEST_F(MainWindowSlopeTest, APastedSliderRestsOnWhatIsUnderThePointer) {
  place_plate(300, 120);         // slot 0: its top face at y 110
  place_plate(300, 250);         // slot 1: its top face at y 240
  place_slope(600, 400, 30, 0);  // slot 2
  place_slider(300, 120);        // slot 3, on the upper plate
  ASSERT_EQ(w->s_obj_tab[3].support, 0);
  click(300, 90);  // the slider: its centre half its 40 pixels above the face
  ASSERT_EQ(w->sel_kind, 1);
  ASSERT_EQ(w->cur_index, 3);
  seam::PressKey(f->Image1, 'C', ssCtrl);
  const double mpp = w->metres_per_pixel;
  const S_OBJ& slope = w->s_obj_tab[2];
  const double th = std::numbers::pi / 6;
  // On the slope, the centre sits h/2/cos(th) above the face, which rises
  // tan(th) per metre from the foot at the left (x0 - 2/3 length, y0 - 1/3
  // height).
  auto on_face = [&](double x) {
    return slope.y0 - slope.height / 3 + std::tan(th) * (x - (slope.x0 - slope.length * 2 / 3)) +
           40 * mpp * 0.5 / std::cos(th);
  };
  struct Case {
    const char* where;
    int x, y, support;
  };
  const Case cases[] = {
      {"the lower plate", 350, 250, 1}, {"the slope", 600, 420, 2}, {"the empty canvas", 150, 350, 0}};
  int slot = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    seam::MouseMove(f->Image1, c.x, c.y);
    seam::PressKey(f->Image1, 'V', ssCtrl);
    ASSERT_EQ(used_s_obj_count(*w), slot + 1);
    const S_OBJ& copy = w->s_obj_tab[slot];
    EXPECT_EQ(copy.sub_kind, 2);
    EXPECT_EQ(copy.support, c.support);
    EXPECT_NEAR(copy.x0, (c.x - w->origin_x) * mpp, 1e-9);
    if (c.support == 1) { EXPECT_EQ(copy.sy, 220) << "on the lower plate's face"; }
    if (c.support == 2) {
      EXPECT_EQ(copy.slope_angle_left, 30);
      EXPECT_NEAR(copy.y0, on_face(copy.x0), 1e-9) << "on the slope's face";
    }
    ++slot;
  }
  // The slope now carries a slider: a second paste onto it is refused with
  // the tool's words and nothing is added.
  seam::MessageBoxResponder boxes;
  seam::MouseMove(f->Image1, 620, 430);
  seam::PressKey(f->Image1, 'V', ssCtrl);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("斜面上只能放一个滑块。"));
  EXPECT_EQ(used_s_obj_count(*w), slot);
  // So is the slope's own slider copied and pasted over the empty canvas,
  // which would go back onto its slope beside itself.
  click(w->s_obj_tab[5].sx, w->s_obj_tab[5].sy);
  ASSERT_EQ(w->cur_index, 5);
  seam::PressKey(f->Image1, 'C', ssCtrl);
  seam::MouseMove(f->Image1, 150, 350);
  seam::PressKey(f->Image1, 'V', ssCtrl);
  EXPECT_EQ(boxes.Count(), 2);
  EXPECT_EQ(used_s_obj_count(*w), slot);
}

}  // namespace
}  // namespace mechsim
