#pragma once
// A folder of the test's own under the temporary one, removed with what it
// holds when the test ends.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace molecule::test {

struct ScratchFolder {
  std::filesystem::path path;
  explicit ScratchFolder(const char* tag) {
    path = std::filesystem::temp_directory_path() / (std::string("mol-win-") + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path / name, std::ios::binary) << text;
  }
};

}  // namespace molecule::test
