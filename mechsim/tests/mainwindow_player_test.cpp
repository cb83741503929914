// A packed experiment's window: the experiment with only the buttons chosen
// when it was packed, no menu, no component box and nothing to edit with.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "common/editor/gc_form.h"
#include "mechsim/dialogs/data/data_curve.h"
#include "mechsim/dialogs/data/realtime_panel.h"
#include "mechsim/dialogs/data/scale_and_pictures.h"
#include "mechsim/documents/packing.h"
#include "mechsim/editing/object_creation.h"
#include "mechsim/mainwindow/document_services.h"
#include "mechsim/run/frame_driver.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"

namespace mechsim {

namespace {

std::set<std::string> visible_tool_buttons(TForm1& f) {
  std::set<std::string> names;
  for (int i = 0; i < f.ToolBar->GetControlCount(); ++i)
    if (TControl* c = f.ToolBar->Controls(i); c->Visible && dynamic_cast<TSpeedButton*>(c))
      names.insert(c->GetName().str());
  return names;
}

TEST_F(MainWindowTest, APackedExperimentShowsTheChosenButtonsAndCannotBeEdited) {
  ASSERT_EQ(place_ball(200, 200), 0) << "the editor places bodies";
  tool(TOOL_MOVING);
  ASSERT_EQ(w->cur_tool, TOOL_MOVING);
  f->enter_player_mode(CompileSettings{0, 1, 0, 0, 0, 1, 0, 1}, driver_idle);
  EXPECT_EQ(f->Menu, nullptr);
  EXPECT_FALSE(f->ComponentBox->Visible);
  EXPECT_TRUE(f->ToolBar->Visible);
  EXPECT_EQ(visible_tool_buttons(*f),
            (std::set<std::string>{"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButtonExit"}));
  EXPECT_EQ(w->driver_mode, driver_idle);
  // The tool chosen before stays chosen, yet a click places nothing.
  EXPECT_EQ(w->cur_tool, TOOL_MOVING);
  click(300, 200);
  EXPECT_EQ(used_s_obj_count(*w), 1);
}

// With the arrow chosen and nothing selected before, a press in a packed
// experiment neither selects the body nor drags it.
TEST_F(MainWindowTest, APackedExperimentsBodiesCannotBeDragged) {
  ASSERT_EQ(place_ball(200, 200), 0);
  tool(0, 0);
  click(600, 400, mbRight);  // the empty canvas
  ASSERT_EQ(w->cur_tool, 0);
  ASSERT_EQ(w->sel_kind, 0);
  f->enter_player_mode(CompileSettings{0, 1, 0, 0, 0, 1, 0, 1}, driver_idle);
  const double x0 = w->s_obj_tab[0].x0;
  drag(200, 200, 260, 240);
  EXPECT_EQ(w->s_obj_tab[0].x0, x0);
  EXPECT_EQ(w->sel_kind, 0);
}

TEST_F(MainWindowTest, AFullScreenPackedExperimentShowsNoToolBar) {
  f->enter_player_mode(CompileSettings{1, 0, 0, 0, 0, 0, 0, 0}, driver_timer);
  EXPECT_FALSE(f->ToolBar->Visible);
  EXPECT_EQ(f->BorderStyle, bsNone);
  EXPECT_EQ(f->WindowState, wsMaximized);
  EXPECT_EQ(w->driver_mode, driver_timer);
  EXPECT_TRUE(f->Timer1->Enabled);
}

// The window of a lesson is called by the lesson, also once it runs (the
// run names the document it opened, which is the unpacked copy); the time
// label comes and goes in its own place, so 退出 stays where it is.
TEST_F(MainWindowTest, APlayerIsCalledByItsLessonAndItsExitButtonStaysPut) {
  ASSERT_EQ(place_ball(200, 200), 0);
  TempFolder unpacked;
  save_as(unpacked.file("experiment.exp"));
  ASSERT_EQ(w->file_name, unpacked.file("experiment.exp"));
  for (int show_time : {1, 0}) {
    f->enter_player_mode(CompileSettings{0, 1, 0, 0, 0, 1, show_time, 1}, driver_idle, "斜面上的滑块");
    EXPECT_EQ(f->Caption(), "斜面上的滑块");
    auto* quit = dynamic_cast<TControl*>(f->FindComponent("SpeedButtonExit"));
    ASSERT_NE(quit, nullptr);
    seam::ProcessEvents();
    const int left = quit->GetLeft();
    f->SpeedButton1->Click();
    seam::ProcessEvents();
    EXPECT_EQ(f->Caption(), "斜面上的滑块") << "while it runs";
    EXPECT_EQ(f->Label4->Visible, show_time == 1);
    EXPECT_EQ(quit->GetLeft(), left) << show_time;
    f->SpeedButton2->Click();
    seam::ProcessEvents();
    EXPECT_FALSE(f->Label4->Visible);
    EXPECT_EQ(quit->GetLeft(), left) << show_time;
  }
}

// Closing a player, running or not, asks nothing: there is nothing to save.
// Closing the editor while an unchanged experiment runs asks nothing either:
// the run is stopped and gives the experiment back as it was opened.
TEST_F(MainWindowTest, ClosingDuringARunAsksOnlyAboutTheUsersOwnChanges) {
  ASSERT_EQ(place_ball(200, 200), 0);
  w->use_gravity = 1;
  w->s_obj_tab[0].vx0 = 0;
  TempFolder folder;
  {
    seam::DialogResponder files;
    files.FileName(folder.file("ball.exp"));
    f->SpeedButton6->Click();  // saved: nothing is changed now
  }
  ASSERT_EQ(w->file_name, folder.file("ball.exp"));
  f->SpeedButton1->Click();
  for (int i = 0; i < 5; ++i) Timing(*w);
  ASSERT_NE(w->s_obj_tab[0].y, w->s_obj_tab[0].y0);
  bool can_close = false;
  f->FormCloseQuery(f, can_close);
  EXPECT_TRUE(can_close);
  EXPECT_EQ(boxes.Count(), 0) << boxes.Last().text.str();
  EXPECT_EQ(w->run_state, 0);

  f->enter_player_mode(CompileSettings{0, 1, 0, 0, 0, 1, 1, 1}, driver_idle, "自由落体");
  w->s_obj_tab[0].m0 = 5;  // as if changed: a player still asks nothing
  f->SpeedButton1->Click();
  Timing(*w);
  can_close = false;
  f->FormCloseQuery(f, can_close);
  EXPECT_TRUE(can_close);
  EXPECT_EQ(boxes.Count(), 0);
}

// The program packed with a lesson, started from a folder of its own: it
// opens, shows and runs its experiment, and when it ends nothing it unpacked
// is left in the temporary folder, nor anything beside it.
TEST_F(MainWindowTest, APackedLessonStartsFromAnEmptyFolderAndLeavesNothingBehind) {
  ASSERT_EQ(place_ball(200, 200), 0);
  TempFolder lesson, temp, out;
  const AnsiString program = lesson.file("斜面上的滑块.exe");
  ASSERT_TRUE(pack_experiment(*w, CompileSettings{0, 1, 0, 0, 0, 1, 1, 1}, driver_idle, AnsiString(MECHSIM_PROGRAM),
                              program, nullptr, nullptr));
  const std::string native = NativePath(program);
  std::filesystem::permissions(native, std::filesystem::perms::owner_all);
  const std::string picture = (out.path() / "shown.png").string();
  // A desktop session has a runtime folder of its own (private to its user);
  // without one the toolkit would make one in the temporary folder under test.
  std::filesystem::permissions(out.path(), std::filesystem::perms::owner_all);
  const std::string cmd = "cd '" + lesson.path().string() + "' && TMPDIR='" + temp.path().string() +
                          "' XDG_RUNTIME_DIR='" + out.path().string() + "' LAB_WINDOW_PICTURE='" + picture +
                          "' LAB_WINDOW_PICTURE_MS=1500 './" + std::filesystem::path(native).filename().string() +
                          "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  EXPECT_TRUE(std::filesystem::exists(picture)) << "the player came up and ended";
  std::vector<std::string> left_over;
  for (const auto& e : std::filesystem::recursive_directory_iterator(temp.path())) left_over.push_back(e.path());
  EXPECT_TRUE(left_over.empty()) << left_over.front();  // not even an empty folder
  int beside = 0;
  for (const auto& e : std::filesystem::directory_iterator(lesson.path())) beside += e.path().string() != native;
  EXPECT_EQ(beside, 0);
}

}  // namespace

}  // namespace mechsim

namespace mechsim {
namespace {

// Packed with tool bar as 编译设置 offers it (its two hidden boxes ticked),
// the lesson shows 实时数据 and 数据曲线: the first picks the object whose
// data the panel shows, the second opens the experiment's data curve.
// A lesson packed from a saved experiment whose clock program plays a sound
// beside it carries the sound: the unpacked lesson finds it beside its
// document, and the document holds the program as written.
TEST_F(MainWindowTest, APackedLessonCarriesTheSoundItsProgramPlays) {
  ASSERT_EQ(place_ball(200, 200), 0);
  TempFolder lesson;
  save_as(lesson.file("lesson.exp"));
  ASSERT_EQ(w->file_name, lesson.file("lesson.exp"));
  WriteFileAtomically(lesson.file("bell.wav"), "RIFF bell");
  {
    seam::ModalDriver write([](TForm& form) {
      auto& e = dynamic_cast<common::TGcForm&>(form);
      seam::TypeText(e.Memo1, "playsnd(bell.wav)");
      seam::MouseClick(e.OkButton, 5, 5);
    });
    seam::ChooseMenuItem(f->N78);  // 程序 → 程序编辑器
    ASSERT_EQ(write.Count(), 1);
  }
  const AnsiString program = lesson.file("lesson.exe");
  ASSERT_EQ(pack_lesson(program), 1);  // 编译成可执行文件
  AnsiString document;
  ASSERT_TRUE(unpack_payload(program, document));
  EXPECT_EQ(ReadFileBytes(ExtractFilePath(document) + "bell.wav"), "RIFF bell");
  auto opened = new_document_world();
  ASSERT_EQ(read_by_signature(*opened, document).outcome, OpenOutcome::opened);
  ASSERT_EQ(opened->cx_tab.items[0].line_count, 1);
  EXPECT_EQ(opened->cx_tab.items[0].lines[0], "playsnd(bell.wav)");
  EXPECT_TRUE(remove_unpacked_folder(document));
}

TEST_F(MainWindowTest, APlayerShowsTheRealTimeDataAndDataCurveButtonsItWasPackedWith) {
  ASSERT_EQ(place_ball(200, 200), 0);
  TempFolder lesson;
  const AnsiString program = lesson.file("lesson.exe");
  ASSERT_EQ(pack_lesson(program), 1);  // 编译成可执行文件
  std::string bytes;
  {
    std::ifstream in(NativePath(program), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  PackedExperiment packed;
  ASSERT_TRUE(read_packed_payload(bytes, packed));
  EXPECT_EQ(packed.settings.realtime_button, 1);
  EXPECT_EQ(packed.settings.curve_button, 1);

  f->enter_player_mode(packed.settings, driver_idle, "lesson");
  const std::set<std::string> shown = visible_tool_buttons(*f);
  EXPECT_TRUE(shown.count("SpeedButtonRealtime"));
  EXPECT_TRUE(shown.count("SpeedButtonCurve"));

  {
    seam::ModalDriver panel([](TForm& form) {
      EXPECT_NE(dynamic_cast<TForm26*>(&form), nullptr);
      form.ModalResult = mrOk;
    });
    dynamic_cast<TSpeedButton*>(f->FindComponent("SpeedButtonRealtime"))->Click();
    click(200, 200);  // the ball
    EXPECT_EQ(panel.Count(), 1);
  }
  EXPECT_EQ(w->cur_index, 0);
  {
    seam::ModalDriver curve([](TForm& form) {
      EXPECT_NE(dynamic_cast<TForm29*>(&form), nullptr);
      form.ModalResult = mrOk;
    });
    dynamic_cast<TSpeedButton*>(f->FindComponent("SpeedButtonCurve"))->Click();
    EXPECT_EQ(curve.Count(), 1);
  }
  EXPECT_EQ(used_s_obj_count(*w), 1) << "nothing was placed or removed";
}

}  // namespace
}  // namespace mechsim
