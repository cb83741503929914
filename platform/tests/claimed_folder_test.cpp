/*
 * Checks lock files first, then the temporary folders whose claim is a sibling file named after
 * the folder plus ".lock". The folder test needs a claim whose owner is gone, so a forked child
 * makes a folder, sends its path back through a pipe and exits without cleanup. The parent then
 * makes folders under the same parent path and looks at which ones survive.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/tests/text_tempdir.h"
#include "platform/win/file_lock.h"
#include "platform/zip/claimed_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(FileLock, ASecondHolderFindsItTakenUntilTheFirstLetsGo) {
  TempDir dir;
  const std::string path = dir.native("picture.lock");
  win::FileLock first;
  win::FileLock second;
  EXPECT_EQ(first.hold(path), win::FileLock::Result::held);
  EXPECT_EQ(second.hold(path), win::FileLock::Result::taken);
  EXPECT_FALSE(second.held());
  first.release();
  EXPECT_EQ(second.hold(path), win::FileLock::Result::held);
  // By now first holds nothing, so the failure comes from the missing folder and is reported apart
  // from taken.
  EXPECT_EQ(first.hold(dir.native("no/such/folder/x.lock")), win::FileLock::Result::unavailable);
}

TEST(FileLock, ANewLockIsSeenHeldAndRemovedWhenLetGo) {
  TempDir dir;
  const std::string path = dir.native("x.lock");
  win::FileLock lock;
  ASSERT_EQ(lock.hold_new(path), win::FileLock::Result::held);
  EXPECT_TRUE(fs::exists(path));
  // While the lock is held, removal is refused and the file stays.
  EXPECT_FALSE(win::remove_abandoned_lock(path));
  EXPECT_TRUE(fs::exists(path));
  lock.release();
  EXPECT_FALSE(fs::exists(path));
  for (const auto& e : fs::directory_iterator(dir.folder()))  // no passing name left behind
    ADD_FAILURE() << e.path();
}

// A program that makes its folder and ends at once, as if killed: nothing of
// its own removes the folder or lets its claim go.
std::string folder_of_a_program_that_died(const std::string& parent) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    auto* folder = new zip::ClaimedFolder;  // never destroyed
    const std::string& path = folder->make(parent, "play-");
    if (::write(pipe_fds[1], path.data(), path.size()) < 0) _exit(1);
    // _exit skips destructors and exit handlers, including those inherited from the test runner.
    _exit(0);
  }
  ::close(pipe_fds[1]);
  char buf[4096];
  // With the parent's write end closed, a child that ends without writing gives 0 here instead of
  // blocking, and the result is empty.
  const ssize_t n = ::read(pipe_fds[0], buf, sizeof buf);
  ::close(pipe_fds[0]);
  // Waiting for the child means its process has ended before the caller makes the next folder.
  int status = 0;
  ::waitpid(child, &status, 0);
  return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

TEST(ClaimedFolder, TheNextFolderMadeClearsWhatEndedProgramsLeftAndKeepsTheRest) {
  TempDir dir;
  const std::string parent = dir.native("temp");
  const std::string dead = folder_of_a_program_that_died(parent);
  ASSERT_FALSE(dead.empty());
  // Makes the dead folder non-empty, so clearing it must delete contents too.
  WriteRaw(dead + "/res.obj", "x");
  ASSERT_TRUE(fs::exists(dead + ".lock"));

  zip::ClaimedFolder running;
  const std::string kept = running.make(parent, "play-");
  fs::create_directories(parent + "/play-unclaimed");  // from before claims, or being claimed now
  fs::create_directories(parent + "/other-x");

  zip::ClaimedFolder next;
  ASSERT_FALSE(next.make(parent, "play-").empty());
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_FALSE(fs::exists(dead + ".lock"));
  EXPECT_TRUE(fs::exists(kept));
  EXPECT_TRUE(fs::exists(kept + ".lock"));
  EXPECT_TRUE(fs::exists(parent + "/play-unclaimed"));
  EXPECT_TRUE(fs::exists(parent + "/other-x"));

  // Copied before remove(), so the checks do not rely on path() afterwards.
  const std::string mine = next.path();
  next.remove();
  EXPECT_FALSE(fs::exists(mine));
  EXPECT_FALSE(fs::exists(mine + ".lock"));
}

}  // namespace
