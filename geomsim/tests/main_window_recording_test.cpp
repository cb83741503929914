// A lesson recorded as the teacher gives it, through the menus, the keys,
// the canvas (clicks and a drag) and a dialog, and played back onto a new document.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "geomsim/dialogs/labels/text_dialogs.h"
#include "geomsim/documents/input_recording.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/mainwindow/input_playback.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/dot.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/input_journal.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {
namespace {

class MainWindowRecordingTest : public MainWindowFixture {
protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    dir = std::filesystem::temp_directory_path() / ("geomsim_lesson_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    MainWindowFixture::TearDown();
  }
  void click(double x, double y, TShiftState s = 0) { seam::MouseClick(f->Image1, px(x), py(y), mbLeft, s); }
  void tool(int t) { seam::MouseClick(f->ToolButtons[t], 10, 10); }
  int objects() const { return int(f->world->object_list.size()); }
  std::string document() const {
    TStringList l;
    assemble_document(*f->world, &l);
    return l.Text().str();
  }
  // Fires the playback's timer by hand, each time it is armed, until the
  // last event has gone. A dialog an event opens stays shown while the
  // firings that come during it hand it the events recorded in it, until
  // one of them closes it, as the timer's ticks inside the dialog would.
  // The recording's gaps only set the timer's interval, so neither the time
  // the recording took nor the machine's speed decides how far it plays.
  void play_out() {
    int fired = 0;
    auto fire = [&] {
      ASSERT_TRUE(f->input_playback->timer->Enabled) << "playing with no tick to come";
      f->input_playback->timer->Fire();
      ++fired;
    };
    seam::ModalDriver dialogs([&](TForm& form) {
      while (f->input_playback->playing() && form.ModalResult == mrNone && fired < kMostFirings && !HasFatalFailure())
        fire();
    });
    while (f->input_playback->playing() && fired < kMostFirings && !HasFatalFailure()) fire();
  }
  static constexpr int kMostFirings = 10000;  // far more than any lesson here holds
  std::filesystem::path dir;
};

TEST_F(MainWindowRecordingTest, ARecordingThatCannotBeWrittenIsOfferedAnotherPlace) {
  seam::ChooseMenuItem(f->N263);  // 开始录制
  tool(TOOL_POINT);
  click(1, 1);
  const std::filesystem::path refused = dir / "no such folder" / "lesson.mdem", kept = dir / "lesson.mdem";
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  dialogs.FileName(refused.string().c_str()).FileName(kept.string().c_str());
  seam::ChooseMenuItem(f->N264);  // 结束录制
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.str().find("文件无法写入"), std::string::npos) << boxes.Last().text.str();
  EXPECT_EQ(dialogs.Requests().size(), 2u) << "the dialog again after the failure";
  ASSERT_TRUE(std::filesystem::exists(kept));
  InputRecording read;
  AnsiString message;
  ASSERT_TRUE(load_recording_file(kept.string().c_str(), read, message)) << message.str();
  EXPECT_EQ(read.events.size(), f->input_playback->recording.events.size());
  EXPECT_FALSE(read.events.empty());
}

TEST_F(MainWindowRecordingTest, ALessonOfMenusKeysCanvasAndADialogPlaysBackToTheSameDocument) {
  seam::ChooseMenuItem(f->N263);  // 开始录制
  ASSERT_TRUE(f->input_playback->is_recording());
  tool(TOOL_POINT);
  ASSERT_EQ(f->editing.current_tool, TOOL_POINT);
  click(-2, 0);
  click(2, 0);
  click(0, 3);
  tool(TOOL_SELECT);
  click(3, 3);  // empty canvas: the last point, selected as made, is let go
  click(-2, 0);
  click(2, 0, ssShift);
  int made = objects();
  seam::ChooseMenuItem(f->N44);  // 作图 > 中点
  ASSERT_EQ(objects(), made + 2) << "the hidden segment AB and its midpoint";
  click(3, 3);  // empty canvas: nothing selected
  click(2, 0);
  click(0, 3, ssShift);
  ASSERT_EQ(f->world->selected_list.size(), 2u);
  made = objects();
  seam::PressKey(f->Image1, 'M', ssCtrl);
  ASSERT_EQ(objects(), made + 2);
  // A point dragged down by one unit, the button held on the way.
  click(3, 3);
  seam::MousePress(f->Image1, px(-2), py(0), mbLeft);
  seam::MouseMove(f->Image1, px(-2), py(-0.5), ssLeft);
  seam::MouseMove(f->Image1, px(-2), py(-1), ssLeft);
  seam::MouseRelease(f->Image1, px(-2), py(-1), mbLeft);
  ASSERT_EQ(f->world->selected_list.size(), 1u);
  ASSERT_EQ(f->world->selected_list[0]->values, (Values{-2, -1}));
  // A text label typed into its dialog and confirmed with the mouse.
  tool(kTextTool);
  ASSERT_EQ(f->editing.current_tool, kTextTool);
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& t = dynamic_cast<TTextForm&>(form);
      seam::MouseClick(t.Memo1, 5, 5);
      seam::TypeText(t.Memo1, "中点AB");
      seam::MouseClick(t.Button1, 5, 5);
    });
    seam::MouseClick(f->Image1, 60, 40);
    ASSERT_EQ(driver.Count(), 1);
  }
  const std::string recorded = document();
  int midpoints = 0;
  for (Base_Transfer* o : f->world->object_list)
    if (auto* d = dynamic_cast<Dot*>(o); d && d->type == DOT_MIDPOINT) ++midpoints;
  ASSERT_EQ(midpoints, 2) << "作图 > 中点 and Ctrl+M";
  ASSERT_EQ(f->world->object_list.back()->type_code, TYPE_LABELS);
  ASSERT_NE(recorded.find("中点AB"), std::string::npos);
  const std::filesystem::path saved = dir / "lesson.mdem";
  {
    seam::DialogResponder dialogs;
    dialogs.FileName((dir / "lesson").string().c_str());
    seam::ChooseMenuItem(f->N264);  // 结束录制
  }
  ASSERT_TRUE(std::filesystem::exists(saved));
  // The recording holds the menu choices and the keys besides the canvas.
  bool menu = false, key = false;
  for (const RecordedEvent& e : f->input_playback->recording.events) {
    menu = menu || e.message == kJournalCommand;
    key = key || (e.message == kJournalKeyDown && e.window >= kJournalFirstWindow);
  }
  EXPECT_TRUE(menu);
  EXPECT_TRUE(key);

  // Saved, then played back from 打开录制文件: the document is built again.
  save_unchanged();
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(saved.string().c_str());
    seam::ChooseMenuItem(f->N265);
  }
  ASSERT_TRUE(f->input_playback->playing());
  ASSERT_NE(document(), recorded);
  play_out();
  EXPECT_FALSE(f->input_playback->playing());
  EXPECT_EQ(document(), recorded);
}

// A recording whose events name windows and items that are not there, or
// messages the program never records, plays through and changes nothing.
TEST_F(MainWindowRecordingTest, EventsForWindowsNotThereArePassedOver) {
  InputRecording r;
  std::uint32_t t = 100;
  for (std::uint32_t m : {kJournalCommand, kJournalKeyDown, kJournalLeftDown, kJournalMiddleDouble, 0x0300u, 0u})
    for (std::int32_t window : {kJournalFirstWindow, 123456789, 2147483647, -5, 3})
      r.events.push_back({m, 0xFFFFFFFFu, 0xFFFFFFFFu, t += 1, window});
  const std::string path = (dir / "strange.mdem").string();
  AnsiString message;
  ASSERT_TRUE(save_recording_file(r, path.c_str(), message)) << message.str();
  const std::string before = document();
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(path.c_str());
    seam::ChooseMenuItem(f->N265);
  }
  ASSERT_TRUE(f->input_playback->playing());
  play_out();
  EXPECT_FALSE(f->input_playback->playing());
  EXPECT_EQ(document(), before);
}

// A lesson that starts over with 新建 part-way plays on past it; the
// state of a playback then stays until the user's own 新建.
TEST_F(MainWindowRecordingTest, ALessonThatStartsOverWithNewPlaysOnPastIt) {
  seam::ChooseMenuItem(f->N263);                               // 开始录制
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N1"));  // 新建
  ASSERT_TRUE(f->input_playback->is_recording());
  tool(TOOL_POINT);
  click(1, 2);
  const std::string recorded = document();
  {
    seam::DialogResponder dialogs;
    dialogs.FileName((dir / "again").string().c_str());
    seam::ChooseMenuItem(f->N264);  // 结束录制
  }
  save_unchanged();
  {
    seam::DialogResponder dialogs;
    dialogs.FileName((dir / "again.mdem").string().c_str());
    seam::ChooseMenuItem(f->N265);
  }
  ASSERT_TRUE(f->input_playback->playing());
  play_out();
  EXPECT_FALSE(f->input_playback->playing());
  EXPECT_EQ(document(), recorded);
  EXPECT_EQ(f->recording_state, 2);
  EXPECT_FALSE(f->N264->Enabled);
  {
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDNO);
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N1"));
  }
  EXPECT_EQ(f->recording_state, 0);
}

}  // namespace
}  // namespace geomsim
