// The about box closes on Esc as on a click on its picture; the start-up
// splash closes by itself alone.
#include <gtest/gtest.h>

#include "common/dialogs/about_box.h"
#include "platform/testing/input.h"
#include "platform/win/keys.h"

namespace {

const common::TitleBoxLook kLook{"Form28", "关于", nullptr, "", "", nullptr};

}  // namespace

TEST(AboutBox, EscClosesTheAboutBoxButNotTheSplash) {
  for (int splash : {0, 1}) {
    common::TitleBox box(nullptr, kLook);
    box.splash_mode = splash;
    box.Show();
    seam::ActivateWindow(&box);
    seam::PressKeyWhereFocused(&box, VK_ESCAPE);
    EXPECT_EQ(box.Visible, splash == 1) << "splash " << splash;
    if (splash == 0) EXPECT_EQ(box.ModalResult, mrOk);
  }
}
