// A packed lesson on an account whose temporary folder cannot be used: it
// opens its experiment all the same, as it does with a temporary folder.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "mechsim/dialogs/data/scale_and_pictures.h"
#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"

namespace mechsim {
namespace {

std::string file_bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The lesson packed through 编译成可执行文件 starts in its own folder with
// the given temporary folder; the picture of its screen once it is up.
std::string picture_of_lesson(const std::filesystem::path& program, const std::string& tmpdir,
                              const std::filesystem::path& runtime) {
  const std::string picture = (runtime / "shown.png").string();
  const std::string cmd = "cd '" + program.parent_path().string() + "' && TMPDIR='" + tmpdir + "' XDG_RUNTIME_DIR='" +
                          runtime.string() + "' LAB_WINDOW_PICTURE='" + picture + "' LAB_WINDOW_PICTURE_MS=1500 './" +
                          program.filename().string() + "' > /dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::string shown = file_bytes(picture);
  std::filesystem::remove(picture);
  return shown;
}

TEST_F(MainWindowTest, APackedLessonOpensWithoutATemporaryFolderAndLeavesNothingBehind) {
  ASSERT_EQ(place_ball(200, 200), 0);
  TempFolder lesson, temp, runtime;
  const AnsiString program = lesson.file("lesson.exe");
  ASSERT_EQ(pack_lesson(program), 1);  // 编译成可执行文件
  std::filesystem::permissions(runtime.path(), std::filesystem::perms::owner_all);
  const std::filesystem::path native = NativePath(program);
  const std::string with_temp = picture_of_lesson(native, temp.path().string(), runtime.path());
  ASSERT_FALSE(with_temp.empty()) << "the lesson came up and ended";
  // A temporary folder that cannot be made, for any user: a file stands
  // where its parent would be.
  std::ofstream(temp.path() / "not-a-folder") << "x";
  const std::string missing = (temp.path() / "not-a-folder" / "tmp").string();
  EXPECT_TRUE(picture_of_lesson(native, missing, runtime.path()) == with_temp) << "the lesson is shown";
  int left_over = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::recursive_directory_iterator(runtime.path())) ++left_over;
  EXPECT_EQ(left_over, 0);
}

}  // namespace
}  // namespace mechsim
