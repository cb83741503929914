// The view's own commands as the user reaches them: the zoom keys and the
// wheel, spinning and its stop, the initial view, and a template click when
// the tables are full.
#include <unistd.h>

#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

TEST(MainWindowView, ZoomKeysAndTheWheelScaleTheViewAndCountAsChanges) {
  auto w = main_window();
  place_methane(*w);
  const int changes = w->ChangeCount;
  seam::PressKey(w.get(), 'A');  // zoom in
  EXPECT_FLOAT_EQ(w->scene.scaleX, 1.05f);
  EXPECT_FLOAT_EQ(w->scene.scaleZ, 1.05f);
  seam::PressKey(w.get(), 'S');  // zoom out
  seam::PressKey(w.get(), 'S');
  EXPECT_FLOAT_EQ(w->scene.scaleX, 0.95f);
  EXPECT_EQ(w->ChangeCount, changes + 3);
  seam::MouseWheel(w->View, 200, 150, 120);  // up: zoom in
  EXPECT_FLOAT_EQ(w->scene.scaleX, 1.0f);
  seam::MouseWheel(w->View, 200, 150, -120);  // down: zoom out
  EXPECT_FLOAT_EQ(w->scene.scaleX, 0.95f);
  // The zoom buttons stop at their ends: 5 and 0.1.
  for (int i = 0; i < 100; ++i) seam::MouseClick(w->SpeedButton10, 5, 5);  // 放大
  EXPECT_FALSE(w->SpeedButton10->Enabled);
  EXPECT_LE(w->scene.scaleX, 5.05f);
  for (int i = 0; i < 200 && w->SpeedButton15->Enabled; ++i) seam::MouseClick(w->SpeedButton15, 5, 5);  // 缩小
  EXPECT_FALSE(w->SpeedButton15->Enabled);
  EXPECT_GE(w->scene.scaleX, 0.05f);
  EXPECT_TRUE(w->SpeedButton10->Enabled);
}

TEST(MainWindowView, SpinningStopsBackWhereItStartedAndTheInitialViewResets) {
  auto w = main_window();
  place_methane(*w);
  seam::PressKey(w.get(), VK_DOWN);  // a tilt of rotStep
  const float start_x = w->scene.rotX, start_y = w->scene.rotY;
  seam::MouseClick(w->SpeedButton1, 5, 5);  // 选取 on
  ASSERT_TRUE(w->SelectMode);
  seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton18")), 5, 5);  // 绕Y
  EXPECT_TRUE(w->Timer1->Enabled);
  EXPECT_FALSE(w->SelectMode);  // spinning leaves picking mode
  EXPECT_FALSE(w->SpeedButton1->Down);
  for (int i = 0; i < 40 && w->scene.rotY == start_y; ++i) {
    usleep(20000);
    seam::ProcessEvents();
  }
  EXPECT_NE(w->scene.rotY, start_y);
  EXPECT_EQ(w->scene.rotX, start_x);
  seam::ChooseMenuItem(menu(*w, "N65"));  // the pop-up's 旋转 → 停止
  EXPECT_FALSE(w->Timer1->Enabled);
  EXPECT_EQ(w->scene.rotX, start_x);
  EXPECT_EQ(w->scene.rotY, start_y);

  seam::PressKey(w.get(), 'A');
  seam::MouseClick(w->SpeedButton1, 5, 5);  // 选取 on
  seam::ChooseMenuItem(menu(*w, "N62"));    // 恢复初始状态
  EXPECT_EQ(w->scene.rotX, 0);
  EXPECT_EQ(w->scene.rotY, 0);
  EXPECT_EQ(w->scene.rotZ, 0);
  EXPECT_EQ(w->scene.scaleX, 1);
  EXPECT_FALSE(w->SelectMode);
  EXPECT_FALSE(w->SpeedButton1->Down);
}

TEST(MainWindowView, ATemplateClickOnFullTablesChangesNothingAndStaysArmed) {
  auto w = main_window();
  for (int i = 0; i < 10; ++i) place_methane(*w);
  ASSERT_EQ(molecules(*w), 10);
  idle(*w);
  const std::string before = document_text(*w->world, w->settings, w->scene, w->structures);
  const int changes = w->ChangeCount;
  for (TSpeedButton* b : {w->SpeedButton2, w->SpeedButton6}) {  // CH4, 苯环
    seam::MouseClick(b, 5, 5);
    seam::MouseClick(w->View, 120, 100);
    idle(*w);
    EXPECT_EQ(molecules(*w), 10);
    EXPECT_TRUE(b->Down) << "the template stays armed";
  }
  EXPECT_EQ(document_text(*w->world, w->settings, w->scene, w->structures), before);
  EXPECT_EQ(w->ChangeCount, changes);
}

}  // namespace
}  // namespace molecule::test
