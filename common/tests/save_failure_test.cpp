/*
 * Lays out a scratch folder with four paths a save can fail on, asks for the reason at each, and
 * checks the message built from it. Messages are matched by a fragment first, then two are
 * compared whole.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "common/io/save_failure.h"

using namespace common;

namespace {

namespace fs = std::filesystem;

TEST(SaveFailure, NamesTheReasonAndKeepsTheLaboratorysReadOnlyText) {
  // The process id keeps runs side by side out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("save failure " + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "lessons");
  const fs::path locked = root / "locked.exp";
  std::ofstream(locked) << "x";
  ::chmod(locked.c_str(), 0444);
  const AnsiString read_only_text = "保存失败。请检查文件是否为只读属性。";
  struct Case {
    fs::path path;
    SaveFailure reason;
    const char* message;
  };
  // The last path names a new file in a folder that exists, so the three reasons above it do not
  // apply and other is left.
  const Case cases[] = {
      {root / "missing" / "a.exp", SaveFailure::no_folder, "不存在"},
      {root / "lessons", SaveFailure::is_folder, "是一个文件夹"},
      {locked, SaveFailure::read_only_file, "只读属性"},
      {root / "a.exp", SaveFailure::other, "磁盘可能已满"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    const AnsiString path = c.path.string().c_str();
    EXPECT_EQ(save_failure_of(path), c.reason);
    const std::string message = save_failure_message(path, read_only_text).str();
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
  EXPECT_EQ(save_failure_message((root / "missing" / "a.exp").string().c_str(), read_only_text),
            AnsiString("保存失败。文件夹“") + (root / "missing").string().c_str() + "”不存在。");
  // For a read-only file the caller's own text comes back unchanged.
  EXPECT_EQ(save_failure_message(locked.string().c_str(), read_only_text), read_only_text);
  fs::remove_all(root);
}

}  // namespace
