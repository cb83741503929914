// Every test program is built with this file: before its first test it
// points TMPDIR at a folder of this process's own under the system's
// temporary folder, and removes that folder with all it holds after the last.
// A test that writes "lenssim_saved_bench" or "光学 文件夹" under the
// temporary folder then never meets another process's copy of it (a second
// shard, the sanitizer build beside the plain one, a repeat run), and what a
// test leaves there goes with the process. Programs a test starts inherit the
// folder. The folders of test processes that ended without removing theirs
// (killed, or crashed) are removed at the next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr const char* kPrefix = "lab_tests_";

// Removes the folders of test processes that are no longer running.
void RemoveLeftFolders(const std::filesystem::path& system) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(system, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::directory_entry& entry = *it;
    const std::string name = entry.path().filename().string();
    if (name.rfind(kPrefix, 0) != 0) continue;
    const std::string digits = name.substr(std::string(kPrefix).size());
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(digits));
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // running, or not ours to ask
    std::error_code ignored;
    std::filesystem::remove_all(entry.path(), ignored);
  }
}

class OwnTempFolder : public ::testing::Environment {
public:
  void SetUp() override {
    const char* was = std::getenv("TMPDIR");
    const std::filesystem::path system = (was && *was) ? std::filesystem::path(was) : "/tmp";
    RemoveLeftFolders(system);
    folder_ = system / (kPrefix + std::to_string(::getpid()));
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
