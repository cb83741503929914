// The about box closes on a click, except as the splash, which its timer
// closes; the courseware settings count only an OK of the current show.
#include "lenssim/dialogs/about_box.h"
#include "lenssim/dialogs/net_info.h"

#include <gtest/gtest.h>

#include "platform/vcl/fileutils.h"

namespace lenssim {
namespace {

TEST(AboutBox, ClickClosesExceptInSplashModeWhereTheTimerDoes) {
  TForm_about about(nullptr);
  about.FormShow(nullptr);
  EXPECT_FALSE(about.Timer1->Enabled);
  about.Image1MouseUp(nullptr);
  EXPECT_EQ(about.ModalResult, mrOk);

  TForm_about splash(nullptr);
  splash.splash = true;
  splash.FormShow(nullptr);
  EXPECT_TRUE(splash.Timer1->Enabled);
  EXPECT_EQ(splash.Timer1->Interval, 3000);
  splash.Image1MouseUp(nullptr);
  EXPECT_EQ(splash.ModalResult, mrNone);
  splash.Timer1Timer(nullptr);
  EXPECT_EQ(splash.ModalResult, mrOk);
  EXPECT_FALSE(splash.Timer1->Enabled);
}

// A close by the title bar after an earlier 确定 must not count as accepted.
TEST(NetInfo, AcceptedOnlyByOkOfThisShow) {
  TNetInfo d(nullptr);
  EXPECT_FALSE(d.accepted);
  d.Button1Click(nullptr);
  EXPECT_TRUE(d.accepted);
  d.FormShow(nullptr);
  EXPECT_FALSE(d.accepted);
  d.Button1Click(nullptr);
  d.Button2Click(nullptr);
  EXPECT_FALSE(d.accepted);
  EXPECT_EQ(AnsiString(d.FileName->Text), HomeFolder() + "test.htm");  // a folder the user may write
}

}  // namespace
}  // namespace lenssim
