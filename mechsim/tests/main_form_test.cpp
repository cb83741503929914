// The main window comes up headless with its menus, and closing it ends the
// message loop cleanly.
#include <gtest/gtest.h>

#include <string>

#include "mechsim/dialogs/data/about_box.h"
#include "mechsim/mainwindow/main_form.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/application.h"
#include "platform/vcl/timer.h"

namespace mechsim {

namespace {

TEST(MainForm, StartsWithTitleAndMenusAndEndsWhenClosed) {
  Application->Initialize();
  Application->Title = "Kestavon";
  Application->CreateForm(Form1);
  ASSERT_NE(Form1, nullptr);
  EXPECT_EQ(Application->MainForm, Form1);
  EXPECT_EQ(Form1->Menu, Form1->MainMenu1);

  const char* top[] = {"文件", "编辑", "度量", "程序", "运行", "视图", "帮助"};
  TMenuItem* bar = Form1->MainMenu1->Items;
  ASSERT_EQ(bar->Count, 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(bar->Items(i)->Caption(), top[i]) << i;
  EXPECT_EQ(Form1->N5->Caption(), "另存为...");
  EXPECT_FALSE(Form1->N4->Enabled);  // nothing to save before an experiment is open
  EXPECT_TRUE(Form1->N93->Checked);
  EXPECT_EQ(Form1->N65->ShortCut, TextToShortCut("Ctrl+C"));

  // Run the loop; the user chooses "退出" once the window is up.
  bool shown = false;
  Form1->OnShow = [&](TObject*) { shown = true; };
  TTimer quit(nullptr);
  quit.Interval = 1;
  quit.OnTimer = [&](TObject*) {
    quit.Enabled = false;
    Form1->N6->Click();
  };
  Application->Run();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(Application->Terminated);
  EXPECT_FALSE(Form1->Visible);
  // The canvas fills the client area between the tool bar and the status bar.
  EXPECT_EQ(Form1->Image1->Width, Form1->ClientWidth);
  EXPECT_EQ(Form1->Image1->Height, Form1->ClientHeight - Form1->ToolBar->Height - Form1->StatusBar1->Height);
  Application->DestroyForms();
  EXPECT_EQ(Application->ComponentCount, 0);
}

// The program greets with the about box at the first activation: borderless,
// the size of its picture, over the window already on the screen; a click
// does not end it, its two-second timer does; a later activation greets no
// more.
TEST(MainForm, TheSplashGreetsBorderlessOverTheShownWindowOnce) {
  set_command_line("");
  splash_at_first_show = true;
  Application->Initialize();
  Application->CreateForm(Form1);
  struct {
    int shows = 0;
    bool over_window = false, borderless = false, timer_armed = false, clicked_away = false;
    int splash_mode = 0, width = 0, height = 0;
    unsigned timer_ms = 0;
  } seen;
  seam::ModalDriver driver([&](TForm& f) {
    auto* box = dynamic_cast<TForm28*>(&f);
    if (!box) return;
    ++seen.shows;
    seen.over_window = seam::IsOnScreen(Form1);
    seen.borderless = box->BorderStyle == bsNone;
    seen.splash_mode = box->splash_mode;
    seen.width = box->ClientWidth;
    seen.height = box->ClientHeight;
    seen.timer_armed = box->Timer1->Enabled;
    seen.timer_ms = box->Timer1->Interval;
    box->Image1MouseUp(nullptr);
    seen.clicked_away = box->ModalResult != mrNone;
    box->Timer1Timer(nullptr);
  });
  Form1->Show();
  seam::ProcessEvents();
  if (!Form1->activated_once) Form1->FormActivate(Form1);
  // The splash waits for the window's first paint.
  for (int i = 0; i < 50 && seen.shows == 0; ++i) seam::ProcessEvents();
  EXPECT_EQ(seen.shows, 1);
  EXPECT_TRUE(seen.over_window);
  EXPECT_TRUE(seen.borderless);
  EXPECT_EQ(seen.splash_mode, 1);
  EXPECT_EQ(seen.width, 480);
  EXPECT_EQ(seen.height, 360);
  EXPECT_TRUE(seen.timer_armed);
  EXPECT_EQ(seen.timer_ms, 2000u);
  EXPECT_FALSE(seen.clicked_away);
  Form1->FormActivate(Form1);
  Form1->Hide();
  Form1->Show();
  seam::ProcessEvents();
  EXPECT_EQ(seen.shows, 1) << "once";
  splash_at_first_show = false;
  Form1->Hide();
  Application->DestroyForms();
  Form1 = nullptr;
}

TEST(MainForm, CommandLineThatDoesNotFitIsRefused) {
  EXPECT_TRUE(set_command_line("/exp/弹簧振子.exp"));
  EXPECT_STREQ(command_line_buffer, "/exp/弹簧振子.exp");
  const std::string longest(kCommandLineSize - 1, 'a');
  EXPECT_TRUE(set_command_line(longest.c_str()));
  EXPECT_EQ(std::string(command_line_buffer), longest);
  const std::string too_long(kCommandLineSize, 'a');
  EXPECT_FALSE(set_command_line(too_long.c_str()));
  EXPECT_STREQ(command_line_buffer, "");
}

}  // namespace

}  // namespace mechsim
