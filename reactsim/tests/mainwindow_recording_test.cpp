// 输出动画 with two copies of the program started from one folder: their
// frames would land under the same names, so only one records at a time.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/clock.h"
#include "platform/vcl/fileutils.h"
#include "reactsim/run/tick.h"
#include "reactsim/tests/mainwindow_fixture.h"
#include "reactsim/tests/own_temp_path.h"

namespace reactsim::test {
namespace {

namespace fs = std::filesystem;

TEST_F(MainWindowTest, WhileOneWindowRecordsASecondIsToldSoAndRecordsOnceTheFirstHasStopped) {
  // A program folder of its own, so that the frames land there.
  const fs::path dir = own_temp_path("reactsim_two_recordings");
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy(fs::path(REACTSIM_PROGRAM_DIR) / "res", dir / "res", fs::copy_options::recursive);
  SetProgramFolder(dir.string());
  restart("");
  seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5);
  click(300, 300);
  seam::ChooseMenuItem(f->menu_named("Menu_record"));
  ASSERT_EQ(w->recording, 1);

  auto second = std::make_unique<TForm1>(nullptr);
  second->Show();
  seam::ProcessEvents();
  seam::MessageBoxResponder boxes;
  seam::ChooseMenuItem(second->menu_named("Menu_record"));
  EXPECT_EQ(second->world->recording, 0);
  EXPECT_FALSE(second->menu_named("Menu_record")->Checked);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("另一个窗口正在输出动画，两边的画面会混在一起。请等它停止后再输出动画。"));

  seam::ManualClock clock(1000);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  clock.Advance(20);
  timer_tick(*w);
  seam::MouseClick(f->SpeedButton20, 5, 5);  // the video tool's message
  EXPECT_TRUE(fs::exists(dir / "picture" / "0.bmp"));
  const int said = boxes.Count();
  seam::ChooseMenuItem(second->menu_named("Menu_record"));
  EXPECT_EQ(second->world->recording, 1);
  EXPECT_EQ(boxes.Count(), said);

  second.reset();
  SetProgramFolder("");
  fs::remove_all(dir);
}

// A second recording, shorter than the first, gives the video tool its own
// frames only: the earlier run's later frames do not trail behind them.
TEST_F(MainWindowTest, ASecondRecordingLeavesNoFrameOfTheFirstBehindIt) {
  const fs::path dir = own_temp_path("reactsim_second_recording");
  fs::remove_all(dir);
  fs::create_directories(dir / "picture");
  fs::copy(fs::path(REACTSIM_PROGRAM_DIR) / "res", dir / "res", fs::copy_options::recursive);
  // What an earlier, longer recording left, and a picture of the teacher's.
  for (const char* name : {"0.bmp", "1.bmp", "2.bmp", "3.bmp", "4.BMP", "title.bmp", "5.png"})
    WriteFileAtomically(AnsiString((dir / "picture" / name).string()), "old");
  SetProgramFolder(dir.string());
  restart("");
  seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5);
  click(300, 300);
  seam::ChooseMenuItem(f->menu_named("Menu_record"));
  seam::MessageBoxResponder boxes;  // Stop: no video tool beside the program
  seam::ManualClock clock(1000);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  for (int i = 0; i < 2; ++i) {
    clock.Advance(20);
    timer_tick(*w);
  }
  seam::MouseClick(f->SpeedButton20, 5, 5);

  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir / "picture")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"0.bmp", "1.bmp", "5.png", "title.bmp"}));
  EXPECT_GT(fs::file_size(dir / "picture" / "1.bmp"), 3u);  // this run's frame, not the old one
  SetProgramFolder("");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace reactsim::test
