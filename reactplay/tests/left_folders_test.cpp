// Players that end without closing: a pupil's player killed from the task
// manager leaves its unpacked folder, which the next player started clears,
// while a player still running keeps its own.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "reactplay/mainwindow/player_form.h"
#include "reactplay/tests/player_fixture.h"
#include "reactsim/documents/player_payload.h"
#include "reactsim/documents/text_document.h"

extern char** environ;

namespace reactplay {
namespace {

namespace fs = std::filesystem;
using namespace reactsim;

const std::string kLabFolder = REACTSIM_PROGRAM_DIR;

// An empty bench with one note that names this test run.
std::string marked_experiment(const std::string& mark) {
  auto w = std::make_unique<World>();
  w->zhu_shi_s_tab[0].in_use = 1;
  w->zhu_shi_s_tab[0].lines = {AnsiString(mark)};
  TextDocument doc;
  EXPECT_TRUE(doc.save_file(*w, "", 0));
  return doc.doc_list;
}

// The unpacked folder under the players' parent whose experiment holds `mark`.
std::string folder_holding(const std::string& mark) {
  std::error_code ec;
  for (fs::directory_iterator it(player_temp_parent(), ec), end; !ec && it != end; it.increment(ec))
    if (it->is_directory() && read_native(it->path().string() + "/chem_data.tmp").find(mark) != std::string::npos)
      return it->path().string();
  return std::string();
}

std::unique_ptr<TForm1> started(const std::string& program) {
  auto f = std::make_unique<TForm1>(nullptr, AnsiString(program));
  f->Show();
  for (int i = 0; i < 10; ++i) seam::ProcessEvents();
  return f;
}

TEST(PlayerFolders, AKilledPlayersFolderIsClearedByTheNextStartAndARunningPlayersIsKept) {
  Application->Initialize();
  seam::MessageBoxResponder boxes;
  PlayerDir dir;
  const std::string mark = "强行结束的播放器 " + std::to_string(::getpid());
  std::string player = dir.native("player.exe");
  write_native(player, player_payload_bytes(read_native(kLabFolder + "/res/reactplay.tm"),
                                            read_native(kLabFolder + "/res/res001.obj"), marked_experiment(mark)));
  fs::permissions(player, fs::perms::owner_all, fs::perm_options::add);

  // The killed one: the program started as a pupil starts it, and killed
  // once it has unpacked.
  pid_t pid = 0;
  char* argv[] = {player.data(), nullptr};
  ASSERT_EQ(posix_spawn(&pid, player.c_str(), nullptr, nullptr, argv, environ), 0);
  std::string left;
  for (int i = 0; i < 1000 && !fs::exists(left + "/res/allyp.txt"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    left = folder_holding(mark);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  ASSERT_TRUE(fs::exists(left + "/res/allyp.txt")) << left;

  const auto running = started(player);
  const std::string kept = NativePath(running->temp_folder);
  EXPECT_FALSE(fs::exists(left));
  const auto next = started(player);
  EXPECT_TRUE(fs::exists(kept + "/res/allyp.txt"));
  EXPECT_TRUE(fs::exists(NativePath(next->temp_folder) + "/res/allyp.txt"));
  EXPECT_NE(NativePath(next->temp_folder), kept);

  EXPECT_EQ(boxes.Count(), 0) << boxes.Last().text.c_str();

  // Closed as usual (its exit button), a player leaves nothing beside the
  // folders either.
  seam::MouseClick(next->SpeedButton_exit, 5, 5);
  seam::MouseClick(running->SpeedButton_exit, 5, 5);
  EXPECT_FALSE(fs::exists(kept));
  EXPECT_EQ(folder_holding(mark), std::string());
  std::error_code ec;
  for (fs::directory_iterator it(player_temp_parent(), ec), end; !ec && it != end; it.increment(ec))
    EXPECT_NE(it->path().string().rfind(kept, 0), 0u) << it->path().string();
}

}  // namespace
}  // namespace reactplay
