// The main window's start-up and its help menu, as the user meets them.
#include <gtest/gtest.h>

#include "circsim/mainwindow/about_box.h"
#include "circsim/tests/session_fixture.h"

namespace circsim::testing {
namespace {

// The first show greets with the about box as a borderless splash with its
// picture; a click leaves it, its two-second timer closes it, and the tick
// starts only after it.
TEST_F(Session, TheFirstShowGreetsWithTheSplashBeforeTheTickRuns) {
  EXPECT_EQ(splash.shows, 1);
  EXPECT_TRUE(splash.splash_mode);
  EXPECT_TRUE(splash.borderless);
  EXPECT_FALSE(splash.tick_running);
  EXPECT_TRUE(splash.timer_armed);
  EXPECT_EQ(splash.timer_ms, 2000);
  EXPECT_EQ(splash.picture_width, 480);
  EXPECT_EQ(splash.picture_height, 360);
  EXPECT_FALSE(splash.closed_by_click);
  EXPECT_TRUE(splash.closed_by_timer);
  EXPECT_TRUE(f->Timer1->Enabled);

  // 关于 shows the same box in about mode: a click closes it, no timer runs.
  bool armed = true, closed = false;
  int width = 0;
  seam::ModalDriver driver([&](TForm& form) {
    auto& box = dynamic_cast<TForm5&>(form);
    armed = box.Timer1->Enabled;
    width = box.Image1->Picture->Bitmap->Width();
    seam::MouseClick(box.Image1, 100, 100);
    closed = box.ModalResult != mrNone;
  });
  choose({"帮助(&H) ", "关于Kestavon(&A)"});
  EXPECT_EQ(driver.Count(), 1);
  EXPECT_FALSE(armed);
  EXPECT_EQ(width, 480);
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace circsim::testing
