// Input recordings: the ".mdem" lines written and read back unchanged, the
// files refused with message 66, the pacing of the playback, and the main
// window recording its canvas input and playing it back onto a new page.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "geomsim/documents/input_recording.h"
#include "geomsim/mainwindow/input_playback.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/clock.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/stringlist.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {
namespace {

std::vector<std::string> lines_of(const TStringList& l) {
  std::vector<std::string> out;
  for (int i = 0; i < l.Count(); ++i) out.push_back(l.Strings(i).str());
  return out;
}

// The lines as a list (owned by the caller).
std::unique_ptr<TStringList> list_of(const std::vector<std::string>& lines) {
  auto l = std::make_unique<TStringList>();
  for (const std::string& s : lines) l->Add(AnsiString(s));
  return l;
}

TEST(InputRecording, WrittenLinesReadBackUnchanged) {
  InputRecording none;
  TStringList l;
  write_recording(none, l);
  EXPECT_EQ(lines_of(l), (std::vector<std::string>{"Beta 0.15", "0", "0"}));

  // Times past 2^31 ms, the ends of both number ranges.
  InputRecording r;
  r.events = {{kMsgLeftDown, 200, 100, 1000, kCanvasWindow},
              {kMsgMouseMove, 4294967295u, 4294967196u, 2147483648u, -2147483647 - 1},
              {kMsgCommand, 2, 0, 4294967295u, 2147483647}};
  write_recording(r, l);
  ASSERT_EQ(l.Count(), 3 + 15);
  EXPECT_EQ(l.Strings(2), AnsiString("3"));
  EXPECT_EQ(lines_of(l)[3 + 5 + 1], "4294967295");
  EXPECT_EQ(lines_of(l)[3 + 5 + 4], "-2147483648");
  InputRecording back;
  ASSERT_TRUE(read_recording(l, back));
  EXPECT_EQ(back.events, r.events);
  TStringList again;
  write_recording(back, again);
  EXPECT_EQ(again.Text(), l.Text());

  // A layout number 0 … 10 of an older writer reads; blanks round a number do.
  auto older = list_of({"Beta 0.15", "10", " 1 ", "513", "5", "6", "7", "-1", "trailing"});
  ASSERT_TRUE(read_recording(*older, back));
  EXPECT_EQ(back.layout, 10);
  ASSERT_EQ(back.events.size(), 1u);
  EXPECT_EQ(back.events[0], (RecordedEvent{513, 5, 6, 7, -1}));
}

TEST(InputRecording, DamagedFilesAreRefusedAndChangeNothing) {
  const std::vector<std::string> one = {"513", "5", "6", "7", "1"};
  auto with = [&](std::vector<std::string> head, std::vector<std::string> tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  const struct {
    const char* why;
    std::vector<std::string> lines;
  } cases[] = {
      {"empty", {}},
      {"an older header", with({"Beta 0.14", "0", "1"}, one)},
      {"layout 11", with({"Beta 0.15", "11", "1"}, one)},
      {"layout -1", with({"Beta 0.15", "-1", "1"}, one)},
      {"a negative count", {"Beta 0.15", "0", "-1"}},
      {"more events than the recorder holds", with({"Beta 0.15", "0", "50001"}, one)},
      {"fewer lines than the count", with({"Beta 0.15", "0", "2"}, one)},
      {"a word", {"Beta 0.15", "0", "1", "513", "x", "6", "7", "1"}},
      {"a real", {"Beta 0.15", "0", "1", "513", "5", "6", "7.5", "1"}},
      {"a time past 32 bits", {"Beta 0.15", "0", "1", "513", "5", "6", "4294967296", "1"}},
      {"a negative time", {"Beta 0.15", "0", "1", "513", "5", "6", "-7", "1"}},
      {"a window past 32 bits", {"Beta 0.15", "0", "1", "513", "5", "6", "7", "2147483648"}},
      {"an empty line", {"Beta 0.15", "0", "1", "513", "", "6", "7", "1"}},
  };
  for (const auto& c : cases) {
    InputRecording r;
    r.layout = 3;
    r.events = {{1, 2, 3, 4, 5}};
    EXPECT_FALSE(read_recording(*list_of(c.lines), r)) << c.why;
    EXPECT_EQ(r.layout, 3) << c.why;
    EXPECT_EQ(r.events, (std::vector<RecordedEvent>{{1, 2, 3, 4, 5}})) << c.why;
  }
}

TEST(InputRecording, SaveNameGetsItsExtension) {
  const struct {
    const char* chosen;
    const char* saved;
  } cases[] = {{"/t/lesson", "/t/lesson.mdem"},
               {"/t/lesson.mdem", "/t/lesson.mdem"},
               {"/t/a.mdem.old", "/t/a.mdem.old"},
               {"/t/lesson.txt", "/t/lesson.txt.mdem"}};
  for (const auto& c : cases) EXPECT_EQ(recording_file_name(c.chosen), AnsiString(c.saved)) << c.chosen;
}

TEST(InputRecording, PlaybackWaitsTheRecordedGaps) {
  JournalPlayback p;
  std::vector<RecordedEvent> events = {{kMsgLeftDown, 0, 0, 100, 1},
                                       {kMsgLeftUp, 0, 0, 150, 1},
                                       {kMsgMouseMove, 0, 0, 400, 1},
                                       {kMsgLeftDown, 0, 0, 1000, 1}};
  p.start(events);
  std::vector<int> waits;
  RecordedEvent e;
  while (!p.finished()) {
    waits.push_back(p.next(e));
    EXPECT_EQ(p.next(e), 0);  // the same event asked for again waits nothing
    EXPECT_EQ(e, events[p.position()]);
    p.skip();
  }
  // The first two wait the delay standing at the start.
  EXPECT_EQ(waits, (std::vector<int>{30, 30, 250, 600}));
  // The next playback starts with the last gap; a clock that wrapped gives
  // the gap round it.
  p.start({{kMsgLeftDown, 0, 0, 4294967290u, 1}, {kMsgLeftUp, 0, 0, 5, 1}, {kMsgLeftDown, 0, 0, 20, 1}});
  waits.clear();
  while (!p.finished()) {
    waits.push_back(p.next(e));
    p.skip();
  }
  EXPECT_EQ(waits, (std::vector<int>{600, 600, 15}));
  // A time before the one before went back, not round: no wait.
  p.start({{kMsgLeftDown, 0, 0, 500, 1},
           {kMsgLeftUp, 0, 0, 800, 1},
           {kMsgLeftDown, 0, 0, 300, 1},
           {kMsgLeftUp, 0, 0, 310, 1},
           {kMsgLeftDown, 0, 0, 0, 1}});
  waits.clear();
  while (!p.finished()) {
    waits.push_back(p.next(e));
    p.skip();
  }
  EXPECT_EQ(waits, (std::vector<int>{15, 15, 0, 10, 0}));
}

// The seeds of fuzz/geomsim_recording, with what each one reads to.
TEST(InputRecording, FuzzSeedsReplay) {
  const std::string dir = std::string(LAB_FUZZ_CORPUS) + "/geomsim_recording/";
  const struct {
    const char* file;
    bool reads;
    int events;
  } cases[] = {{"segment.mdem", true, 7},           {"empty.mdem", true, 0},      {"late_times.mdem", true, 2},
               {"older_header.mdem", false, 0},     {"layout_11.mdem", false, 0}, {"not_a_number.mdem", false, 0},
               {"too_many.mdem", false, 0},         {"cut.mdem", false, 0},       {"time_too_big.mdem", false, 0},
               {"fault_back_in_time.mdem", true, 4}};
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    (void)entry;
    ++seeds;
  }
  EXPECT_EQ(seeds, int(std::size(cases)));
  for (const auto& c : cases) {
    InputRecording r;
    AnsiString message;
    EXPECT_EQ(load_recording_file((dir + c.file).c_str(), r, message), c.reads) << c.file;
    EXPECT_EQ(int(r.events.size()), c.events) << c.file;
    if (!c.reads) {
      EXPECT_NE(message.str().find(recording_refused_message().str()), std::string::npos) << c.file;
      continue;
    }
    // Saved again, the file is the same bytes.
    std::ifstream in(dir + c.file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TStringList l;
    write_recording(r, l);
    EXPECT_EQ(l.Text().str(), bytes) << c.file;
  }
}

// ---- the main window ------------------------------------------------------------

class RecordingWindowTest : public MainWindowFixture {
protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    dir = std::filesystem::temp_directory_path() / ("geomsim_recording_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    MainWindowFixture::TearDown();
  }
  int objects() const { return int(f->world->object_list.size()); }
  // Runs the playback's timer until the last event has gone, as the
  // clock would; returns how many times it fired.
  int play_out() {
    int ticks = 0;
    while (f->input_playback->playing() && ticks < 1000) {
      EXPECT_TRUE(f->input_playback->timer->Enabled);
      f->input_playback->tick();
      ++ticks;
    }
    return ticks;
  }
  std::filesystem::path dir;
};

TEST_F(RecordingWindowTest, FileMenuOffersCoursewareAndRecordings) {
  for (TMenuItem* i : {f->SaveNet1, f->N263, f->N264, f->N265}) {
    ASSERT_NE(i, nullptr);
    EXPECT_TRUE(i->Visible) << AnsiString(i->Name).str();
  }
  EXPECT_FALSE(f->N264->Enabled);
  EXPECT_TRUE(f->N263->Enabled);
  // They stand before 退出, which stays last.
  TMenuItem* file = menu_item(f->MainMenu1->Items, "F2");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->Items(file->GetCount() - 1)->Name, AnsiString("X1"));
  EXPECT_EQ(menu_item(f->MainMenu1->Items, "N112"), f->N112);
  EXPECT_TRUE(f->N112->Visible);
}

TEST_F(RecordingWindowTest, RecordedSegmentPlaysBackOntoANewPage) {
  seam::ManualClock clock(1000);
  seam::ChooseMenuItem(f->N263);
  EXPECT_TRUE(f->N264->Enabled);
  EXPECT_FALSE(f->N263->Enabled);
  EXPECT_FALSE(f->N265->Enabled);  // nothing is played into a recording
  EXPECT_EQ(f->WindowState, wsMaximized);
  f->ToolButtons[TOOL_SEGMENT]->Click();
  clock.Advance(400);
  seam::MousePress(f->Image1, 200, 100);
  clock.Advance(100);
  seam::MouseRelease(f->Image1, 200, 100);
  clock.Advance(250);
  seam::MouseMove(f->Image1, 150, 120);
  clock.Advance(300);
  seam::MousePress(f->Image1, 100, 101, mbLeft, ssShift);
  seam::MouseRelease(f->Image1, 100, 101, mbLeft, ssShift);
  ASSERT_EQ(objects(), 8);  // two points and the segment
  const auto& events = f->input_playback->recording.events;
  ASSERT_GE(events.size(), 7u);
  EXPECT_EQ(events[0], (RecordedEvent{kMsgCommand, std::uint32_t(TOOL_SEGMENT), 0, 1000, kToolBoxWindow}));
  EXPECT_EQ(events[1], (RecordedEvent{kMsgLeftDown, 200, 100, 1400, kCanvasWindow}));
  // The shift key goes down before the press that held it.
  bool shift_seen = false;
  for (const RecordedEvent& e : events) shift_seen = shift_seen || (e.message == kMsgKeyDown && e.param_l == kShiftKey);
  EXPECT_TRUE(shift_seen);

  const std::filesystem::path chosen = dir / "lesson";
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(chosen.string().c_str());
    seam::ChooseMenuItem(f->N264);
  }
  EXPECT_FALSE(f->N264->Enabled);
  EXPECT_TRUE(f->N263->Enabled);
  EXPECT_TRUE(f->N265->Enabled);
  const std::filesystem::path saved = dir / "lesson.mdem";
  ASSERT_TRUE(std::filesystem::exists(saved));
  EXPECT_EQ(f->recording_lines.Strings(0), AnsiString("Beta 0.15"));
  EXPECT_EQ(f->recording_lines.Strings(2), IntToStr(int(events.size())));
  TStringList file;
  file.LoadFromFile(saved.string().c_str());
  EXPECT_EQ(file.Text(), f->recording_lines.Text());

  // After recording, the canvas is the window's own again.
  const std::size_t recorded = events.size();
  seam::MouseMove(f->Image1, 10, 10);
  EXPECT_EQ(f->input_playback->recording.events.size(), recorded);

  // Saved, then played back from a new page: the same construction again.
  save_unchanged();
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(saved.string().c_str());
    seam::ChooseMenuItem(f->N265);
  }
  EXPECT_EQ(f->recording_state, 2);
  EXPECT_EQ(objects(), 5);
  EXPECT_TRUE(f->input_playback->playing());
  EXPECT_EQ(f->input_playback->timer->Interval, 30u);
  const int ticks = play_out();
  EXPECT_FALSE(f->input_playback->playing());
  EXPECT_LE(ticks, int(recorded));
  ASSERT_EQ(objects(), 8);
  EXPECT_EQ(f->world->object_list.back()->type_code, TYPE_SEGMENT);
  EXPECT_EQ(f->editing.current_tool, TOOL_SEGMENT);

  // The playback over, its state stays and 结束录制 stays greyed; 新建
  // clears the state and a new recording can start.
  EXPECT_EQ(f->recording_state, 2);
  EXPECT_FALSE(f->N264->Enabled);
  EXPECT_TRUE(f->N263->Enabled);
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDNO);  // the played construction is not kept
  seam::DialogResponder dialogs;
  seam::ChooseMenuItem(f->N264);  // greyed: nothing happens
  EXPECT_EQ(f->recording_state, 2);
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N1"));  // 新建
  EXPECT_EQ(f->recording_state, 0);
  EXPECT_EQ(objects(), 5);
  EXPECT_TRUE(dialogs.Requests().empty());
  seam::ChooseMenuItem(f->N263);
  EXPECT_TRUE(f->input_playback->is_recording());
  EXPECT_TRUE(f->N264->Enabled);
}

TEST_F(RecordingWindowTest, EventsWithoutAWaitGoOneATickAndATimeGoingBackWaitsNothing) {
  // Forty clicks of the point tool at one time, then two whose time goes
  // back by a second.
  InputRecording r;
  r.events.push_back({kMsgCommand, std::uint32_t(TOOL_POINT), 0, 5000, kToolBoxWindow});
  for (int i = 0; i < 40; ++i) {
    r.events.push_back({kMsgLeftDown, std::uint32_t(20 + 10 * i), 60, 5000, kCanvasWindow});
    r.events.push_back({kMsgLeftUp, std::uint32_t(20 + 10 * i), 60, 5000, kCanvasWindow});
  }
  r.events.push_back({kMsgLeftDown, 40, 200, 4000, kCanvasWindow});
  r.events.push_back({kMsgLeftUp, 40, 200, 4000, kCanvasWindow});
  const std::string path = (dir / "same_time.mdem").string();
  AnsiString message;
  ASSERT_TRUE(save_recording_file(r, path.c_str(), message));
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(path.c_str());
    seam::ChooseMenuItem(f->N265);
  }
  ASSERT_TRUE(f->input_playback->playing());
  const int blank = objects();
  // Nothing is played while the file opens; then each tick plays one event
  // and arms the next tick, never a wait past it (the first two wait the
  // delay standing at the start).
  EXPECT_EQ(int(f->input_playback->journal.position()), 0);
  int ticks = 0;
  while (f->input_playback->playing() && ticks < 1000) {
    ASSERT_TRUE(f->input_playback->timer->Enabled);
    if (ticks > 1) { EXPECT_EQ(f->input_playback->timer->Interval, 1u) << ticks; }
    f->input_playback->tick();
    ++ticks;
    if (f->input_playback->playing()) { EXPECT_EQ(int(f->input_playback->journal.position()), ticks); }
  }
  EXPECT_EQ(ticks, int(r.events.size()));
  EXPECT_EQ(objects(), blank + 41);

  // Saved, played again and stopped between two ticks: the rest is not
  // played.
  save_unchanged();
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(path.c_str());
    seam::ChooseMenuItem(f->N265);
  }
  ASSERT_TRUE(f->input_playback->playing());
  for (int i = 0; i < 5; ++i) f->input_playback->tick();
  const int made = objects();
  f->input_playback->stop_playback();
  EXPECT_FALSE(f->input_playback->timer->Enabled);
  f->input_playback->tick();
  EXPECT_EQ(objects(), made);
}

TEST_F(RecordingWindowTest, RefusedRecordingPlaysNothing) {
  const std::filesystem::path path = dir / "old.mdem";
  TStringList l;
  l.Add("Beta 0.15");
  l.Add("11");
  l.Add("0");
  l.SaveToFile(path.string().c_str());
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  dialogs.FileName(path.string().c_str());
  seam::ChooseMenuItem(f->N265);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.str().find(recording_refused_message().str()), std::string::npos);
  EXPECT_FALSE(f->input_playback->playing());
  EXPECT_EQ(f->recording_lines.Count(), 0);
  EXPECT_EQ(f->recording_state, 2);

  // A file that is not there is named.
  dialogs.FileName((dir / "missing.mdem").string().c_str());
  seam::ChooseMenuItem(f->N265);
  ASSERT_EQ(boxes.Count(), 2);
  EXPECT_NE(boxes.Last().text.str().find("missing.mdem"), std::string::npos);
  EXPECT_FALSE(f->input_playback->playing());
}

TEST_F(RecordingWindowTest, RecordingStopsAtItsCapacityAndKeepsUnsavedWork) {
  // Unsaved work (a point placed) kept (Cancel) starts no recording.
  seam::MouseClick(f->ToolButtons[TOOL_POINT], 5, 5);
  seam::MouseClick(f->Image1, 100, 100);
  ASSERT_EQ(objects(), 6);
  {
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDCANCEL);
    seam::ChooseMenuItem(f->N263);
    EXPECT_EQ(boxes.Count(), 1);
  }
  EXPECT_FALSE(f->input_playback->is_recording());
  EXPECT_FALSE(f->N264->Enabled);
  EXPECT_EQ(objects(), 6);

  save_unchanged();
  seam::ChooseMenuItem(f->N263);
  ASSERT_TRUE(f->input_playback->is_recording());
  for (int i = 0; i < kMaxRecordedEvents + 5; ++i) f->input_playback->record(kMsgMouseMove, 1, 2, kCanvasWindow);
  EXPECT_EQ(int(f->input_playback->recording.events.size()), kMaxRecordedEvents);
  EXPECT_FALSE(f->input_playback->is_recording());
  // The canvas still works and records nothing more; 结束录制 saves the 50,000.
  seam::MouseMove(f->Image1, 30, 30);
  EXPECT_EQ(int(f->input_playback->recording.events.size()), kMaxRecordedEvents);
  seam::DialogResponder dialogs;
  dialogs.FileName((dir / "full.mdem").string().c_str());
  seam::ChooseMenuItem(f->N264);
  InputRecording back;
  AnsiString message;
  ASSERT_TRUE(load_recording_file((dir / "full.mdem").string().c_str(), back, message)) << message.str();
  EXPECT_EQ(int(back.events.size()), kMaxRecordedEvents);
}

TEST_F(RecordingWindowTest, CommandLineRecordingPlaysBackAtActivation) {
  InputRecording r;
  r.events = {{kMsgCommand, std::uint32_t(TOOL_POINT), 0, 10, kToolBoxWindow},
              {kMsgLeftDown, 120, 80, 20, kCanvasWindow},
              {kMsgLeftUp, 120, 80, 60, kCanvasWindow}};
  const std::string path = (dir / "lesson.mdem").string();
  AnsiString message;
  ASSERT_TRUE(save_recording_file(r, path.c_str(), message));
  ASSERT_TRUE(set_command_line(("\"" + path + "\"").c_str()));
  f->FormActivate(nullptr);
  EXPECT_EQ(f->recording_state, 2);
  ASSERT_TRUE(f->input_playback->playing());
  play_out();
  EXPECT_EQ(objects(), 6);  // the point the recording placed
  EXPECT_EQ(f->world->object_list.back()->type_code, TYPE_DOT);

  // Anything else named there is tried as a recording and refused: a file
  // that is no recording at all is no file of this program.
  const std::string other = (dir / "notes.txt").string();
  std::ofstream(other) << "hello\r\n";
  ASSERT_TRUE(set_command_line(other.c_str()));
  seam::MessageBoxResponder boxes;
  f->FormActivate(nullptr);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.str().find("该文件不存在，或者该文件不是Tovalin文件。"), std::string::npos);
  EXPECT_FALSE(f->input_playback->playing());
}

}  // namespace
}  // namespace geomsim
