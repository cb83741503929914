// The about box closes on a click, except as the splash, which its timer
// closes; the courseware settings count only an OK of the current show.
#include "lenssim/dialogs/about_box.h"
#include "lenssim/dialogs/net_info.h"

#include <gtest/gtest.h>

#include <vector>

#include "lenssim/mainwindow/main_form.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/application.h"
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

// The program's start: the splash greets once, over the main window already
// on the screen (a splash before it would leave the window blank for its
// three seconds); showing the window again brings no second splash.
TEST(AboutBox, TheSplashComesOnceOverTheShownMainWindow) {
  Application->Initialize();
  Application->CreateForm(LensdeskNetworkFrm);
  TLensdeskNetworkFrm* f = LensdeskNetworkFrm;
  std::vector<bool> window_on_screen;
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto* box = dynamic_cast<TForm_about*>(&form);
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->splash);
      window_on_screen.push_back(seam::IsOnScreen(f));
      box->Timer1Timer(nullptr);
    });
    f->Show();
    seam::ProcessEvents();
    f->Hide();
    f->Show();
    seam::ProcessEvents();
  }
  EXPECT_EQ(window_on_screen, std::vector<bool>{true});
  f->Hide();
  Application->DestroyForms();
  LensdeskNetworkFrm = nullptr;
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
