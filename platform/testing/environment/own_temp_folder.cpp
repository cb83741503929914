// Every test program is built with this file: before its first test it
// points TMPDIR at a folder of this process's own under the system's
// temporary folder, and removes that folder with all it holds after the last.
// A test that writes "lenssim_saved_bench" or "光学 文件夹" under the
// temporary folder then never meets another process's copy of it (a second
// shard, the sanitizer build beside the plain one, a repeat run), and what a
// test leaves there goes with the process. Programs a test starts inherit the
// folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class OwnTempFolder : public ::testing::Environment {
public:
  void SetUp() override {
    const char* was = std::getenv("TMPDIR");
    const std::filesystem::path system = (was && *was) ? std::filesystem::path(was) : "/tmp";
    folder_ = system / ("lab_tests_" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    if (!std::filesystem::create_directory(folder_, ec)) return;  // the system's folder stays
    setenv("TMPDIR", folder_.c_str(), 1);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

private:
  std::filesystem::path folder_;
};

[[maybe_unused]] ::testing::Environment* const own_temp_folder = ::testing::AddGlobalTestEnvironment(new OwnTempFolder);

}  // namespace
