// The window taken to new sizes as its frame or the window manager gives
// them: what the screen shows of the status bar below the bench is what
// the status bar paints, nothing left unpainted where the bench stood.
#include <algorithm>
#include <string>

#include "platform/testing/control_picture.h"
#include "platform/testing/image_compare.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

TEST_F(MainWindowTest, TheStatusBarShowsWholeAfterEveryResize) {
  struct Step {
    const char* what;
    int width, height;  // 0: maximised
  };
  const Step steps[] = {
      {"made larger", 1000, 800},    {"made smaller both ways", 700, 500},
      {"made lower only", 700, 420}, {"made narrower only", 600, 420},
      {"maximised", 0, 0},           {"restored", 600, 420},
  };
  for (const Step& s : steps) {
    if (s.width == 0) {
      f->WindowState = wsMaximized;
    } else {
      f->WindowState = wsNormal;
      f->SetBounds(0, 0, s.width, s.height);
    }
    seam::ProcessEvents();
    TBitmap shown, painted;
    seam::ScreenPicture(f->StatusBar1, shown);
    seam::ControlPicture(f->StatusBar1, painted);
    ASSERT_GT(shown.Width(), 0) << s.what;
    // The screen may end before the window's right edge.
    int n = 0;
    std::string first;
    for (int y = 0; y < std::min(shown.Height(), painted.Height()); ++y)
      for (int x = 0; x < std::min(shown.Width(), painted.Width()); ++x)
        if ((shown.Row(y)[x] & 0xffffffu) != (painted.Row(y)[x] & 0xffffffu) && n++ == 0)
          first = " first at " + std::to_string(x) + "," + std::to_string(y);
    EXPECT_EQ(n, 0) << s.what << first;
  }
}

}  // namespace
}  // namespace reactsim::test
