// The windows that the main window's first picture does not show are made
// when the user first opens them (the component box when the editor first
// shows it, after the greeting), each once, and each is reached from the
// main window as before.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/dialogs/bl_form.h"
#include "common/dialogs/drawing_board.h"
#include "common/dialogs/netbuilder_set.h"
#include "common/editor/gc_form.h"
#include "mechsim/dialogs/data/about_box.h"
#include "mechsim/dialogs/data/data_windows.h"
#include "mechsim/mainwindow/document_services.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/owned.h"
#include "platform/testing/responders.h"

namespace mechsim {
namespace {

using seam::OwnedCount;

// How many of each window the main window holds, by kind.
std::string windows_made(const TForm1& f) {
  const struct {
    const char* name;
    int count;
  } kinds[] = {
      {"component box", OwnedCount<TForm31>(f)},
      {"drawing board", OwnedCount<common::TForm43>(f)},
      {"snapshot log", OwnedCount<TDatatxt>(f)},
      {"real-time choice", OwnedCount<TForm26>(f)},
      {"compile settings", OwnedCount<Tbianyi_set>(f)},
      {"background settings", OwnedCount<TForm36>(f)},
      {"sensor calibration", OwnedCount<TForm_sen_adjust>(f)},
      {"variable editor", OwnedCount<common::TBlForm>(f)},
      {"courseware settings", OwnedCount<common::Tnetbuilder_set>(f)},
      {"program editor", OwnedCount<common::TGcForm>(f)},
  };
  std::string out;
  for (const auto& k : kinds)
    if (k.count) out += std::string(k.name) + " " + std::to_string(k.count) + "; ";
  return out;
}

// As the program starts without a document: the window paints, the greeting
// comes over it, and once the greeting has gone the editor shows its
// component box docked along the canvas with the arrow pressed.
TEST(StartUp, TheWindowPaintsBeforeAnyOfItsOtherWindowsIsMade) {
  set_command_line("");
  splash_at_first_show = true;
  Application->Initialize();
  Application->CreateForm(Form1);
  TForm1& f = *Form1;
  EXPECT_EQ(windows_made(f), "");
  bool painted = false;
  std::string made_at_greeting = "not greeted";
  seam::ModalDriver greeting([&](TForm& form) {
    auto* box = dynamic_cast<TForm28*>(&form);
    if (!box) return;
    painted = seam::IsOnScreen(&f);
    made_at_greeting = windows_made(f);
    box->Timer1Timer(nullptr);
  });
  f.Show();
  seam::ProcessEvents();
  if (!f.activated_once) f.FormActivate(&f);
  for (int i = 0; i < 50 && greeting.Count() == 0; ++i) seam::ProcessEvents();
  ASSERT_EQ(greeting.Count(), 1);
  EXPECT_TRUE(painted);
  EXPECT_EQ(made_at_greeting, "");
  // Then the editor's component box, and nothing else.
  EXPECT_EQ(windows_made(f), "component box 1; ");
  ASSERT_NE(f.ComponentBox, nullptr);
  EXPECT_TRUE(f.ComponentBox->Visible);
  EXPECT_TRUE(f.N94->Checked);
  EXPECT_EQ(f.ComponentBox->Left, f.Left + f.Width - f.ComponentBox->Width);
  EXPECT_EQ(f.ComponentBox->Height, f.Image1->Height);
  EXPECT_TRUE(f.ComponentBox->button_of(0, 0)->Down);
  EXPECT_EQ(f.world->origin_x, f.Image1->Width / 2 - f.ComponentBox->Width);
  splash_at_first_show = false;
  f.Hide();
  Application->DestroyForms();
  Form1 = nullptr;
}

// Started on a document that is not there: the program says so and stays up
// with no experiment open, where a press does nothing, until 新建.
TEST(StartUp, AMissingDocumentIsReportedAndLeavesNothingOpenToEdit) {
  TempFolder folder;
  ASSERT_TRUE(set_command_line(folder.file("不在这里.exp").c_str()));
  seam::MessageBoxResponder boxes;
  Application->Initialize();
  Application->CreateForm(Form1);
  TForm1& f = *Form1;
  f.Show();
  seam::ProcessEvents();
  if (!f.activated_once) f.FormActivate(&f);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "不能打开这个文件，请检查文件是否存在。");
  EXPECT_EQ(f.editing.world_open, 0);
  EXPECT_FALSE(f.N7->Enabled);  // 编辑
  int dialogs = 0;
  {
    seam::ModalDriver any([&](TForm& form) {
      ++dialogs;
      form.ModalResult = mrCancel;
    });
    seam::MouseClick(f.Image1, 300, 200);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(f.world->sel_kind, 0);
    // 新建: the first press now asks for the scale of the new experiment.
    f.SpeedButton7->Click();
    seam::MouseClick(f.Image1, 300, 200);
    EXPECT_EQ(dialogs, 1);
  }
  f.Hide();
  Application->DestroyForms();
  Form1 = nullptr;
  set_command_line("");
}

using FirstUse = MainWindowTest;

// Each window comes up from its menu item the first time it is chosen, and
// the same window the next time.
TEST_F(FirstUse, EachWindowIsMadeByItsFirstOpeningAndOnlyThen) {
  place_ball(300, 200);
  TempFolder folder;
  const AnsiString picture = folder.file("ground.bmp");
  {
    TBitmap b;
    b.SetSize(40, 30);
    b.SaveToFile(picture);
  }
  struct Opening {
    const char* made;  // what windows_made() names once it is made
    bool modal;
    std::function<void()> open;
  };
  const Opening openings[] = {
      {"drawing board 1; ", false,
       [&] {
         seam::ChooseMenuItem(f->N97);
         EXPECT_TRUE(f->data_windows().drawing_board().Visible);
         f->data_windows().drawing_board().Close();
       }},
      {"snapshot log 1; ", true, [&] { seam::ChooseMenuItem(f->N23); }},
      {"variable editor 1; ", true, [&] { seam::ChooseMenuItem(f->N77); }},
      {"compile settings 1; ", true, [&] { seam::ChooseMenuItem(f->N46); }},
      {"courseware settings 1; ", true, [&] { seam::ChooseMenuItem(f->N28); }},
      {"real-time choice 1; ", true,
       [&] {
         seam::ChooseMenuItem(f->N37);
         click(300, 200);
       }},
      {"background settings 1; ", true,
       [&] {
         seam::DialogResponder files;
         files.FileName(picture);
         seam::ChooseMenuItem(f->N31);
       }},
  };
  const std::string box = "component box 1; ";
  ASSERT_EQ(windows_made(*f), box);
  for (const Opening& o : openings) {
    SCOPED_TRACE(o.made);
    std::string shown;
    seam::ModalDriver user([&](TForm& form) {
      shown = form.Name().str();
      form.ModalResult = mrCancel;
    });
    o.open();
    const std::string first = shown;
    // The modal ones came up (the board is not modal).
    EXPECT_EQ(first.empty(), !o.modal);
    std::string now = windows_made(*f);
    EXPECT_NE(now.find(o.made), std::string::npos) << now;
    shown.clear();
    o.open();
    EXPECT_EQ(shown, first);
    EXPECT_EQ(windows_made(*f), now) << "once";
  }
  EXPECT_EQ(windows_made(*f),
            "component box 1; drawing board 1; snapshot log 1; real-time choice 1; compile settings 1; "
            "background settings 1; variable editor 1; courseware settings 1; ");
  // The program editor's variable button opens the variable editor the menu opens.
  EXPECT_EQ(f->program_editor().variable_editor, &f->documents().variable_editor());
}

// Run empties the snapshot log without making it; the first snapshot makes
// it with the body's lines, and the next Run empties it again.
TEST_F(FirstUse, TheSnapshotLogIsMadeByTheFirstSnapshot) {
  const int ball = place_ball(300, 200);
  S_OBJ& o = w->s_obj_tab[ball];
  o.flash = 1;
  o.flash_period = 0.1;
  f->SpeedButton1->Click();
  EXPECT_EQ(f->data_windows().snapshot_log_if_made(), nullptr);
  for (int i = 0; i < 3; ++i) Timing(*w);
  TDatatxt* log = f->data_windows().snapshot_log_if_made();
  ASSERT_NE(log, nullptr);
  const int lines = log->Memo1->Lines->Count();
  EXPECT_GE(lines, 6);
  EXPECT_NE(log->Memo1->Lines->IndexOf(o.name), -1);
  f->SpeedButton2->Click();
  f->SpeedButton1->Click();
  EXPECT_EQ(log->Memo1->Lines->Count(), 0);
  EXPECT_EQ(f->data_windows().snapshot_log_if_made(), log);
  f->SpeedButton2->Click();
}

}  // namespace
}  // namespace mechsim
