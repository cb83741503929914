// The classroom experiments beside the program: 打开 starts in their folder,
// each opens on the bench and reacts at its first run, and the first save of
// a new experiment starts in a folder that is there.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/clock.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/gbk.h"
#include "reactsim/run/tick.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

namespace fs = std::filesystem;

using ExampleExperiments = MainWindowTest;

// The folder a file dialog starts in, as the user sees it on disk.
fs::path started_in(const seam::DialogResponder& dialogs) {
  EXPECT_FALSE(dialogs.Requests().empty());
  if (dialogs.Requests().empty()) return {};
  return fs::path(MapPath(dialogs.Requests().back().initial_dir));
}

// Every reagent amount of every vessel on the bench, in order.
std::vector<double> bench_amounts(const World& world) {
  std::vector<double> amounts;
  for (int i = 0; i < world.rq_count; ++i)
    for (int k = 0; k < world.rq[i].yp_count; ++k) amounts.push_back(world.rq[i].mol[k]);
  return amounts;
}

TEST_F(ExampleExperiments, OpenStartsAmongTheExamplesAndEachReactsAtItsFirstRun) {
  seam::MessageBoxResponder boxes;
  std::vector<fs::path> examples;
  {
    seam::DialogResponder dialogs;
    dialogs.Cancel();
    seam::MouseClick(f->SpeedButton_open, 5, 5);  // 打开
    const fs::path folder = started_in(dialogs);
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    // The help page names the folder the teacher finds them in.
    const std::string html = ReadFileBytes(w->program_folder + "/help/index.htm");
    EXPECT_NE(html.find(folder.filename().string()), std::string::npos);
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".cem") examples.push_back(entry.path());
  }
  ASSERT_GE(examples.size(), 2u);
  seam::ManualClock clock(1000);
  for (const fs::path& example : examples) {
    SCOPED_TRACE(example.string());
    seam::DialogResponder dialogs;
    dialogs.FileName(Utf8ToGbk(example.string()));
    seam::MouseClick(f->SpeedButton_open, 5, 5);
    ASSERT_GE(w->rq_count, 1);
    const std::vector<double> before = bench_amounts(*w);
    ASSERT_FALSE(before.empty()) << "a vessel with reagents";
    seam::MouseClick(f->SpeedButton19, 5, 5);  // 运行
    ASSERT_EQ(w->run_state, RUN_RUNNING);
    for (int k = 0; k < 40; ++k) {
      clock.Advance(16);
      timer_tick(*w);
    }
    EXPECT_NE(bench_amounts(*w), before) << "the reagents react";
    seam::MouseClick(f->SpeedButton20, 5, 5);  // 停止
    EXPECT_EQ(bench_amounts(*w), before) << "Stop gives the example back as it was";
  }
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(ExampleExperiments, TheFirstSaveOfANewExperimentStartsInAFolderThatIsThere) {
  seam::DialogResponder dialogs;
  dialogs.Cancel();
  seam::MouseClick(f->SpeedButton_save, 5, 5);  // 保存, no name yet
  EXPECT_TRUE(fs::is_directory(started_in(dialogs)));
}

}  // namespace
}  // namespace reactsim::test
