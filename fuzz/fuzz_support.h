#pragma once
// Small helpers shared by the harnesses. Each harness is a libFuzzer entry
// point (LLVMFuzzerTestOneInput) over one reader of outside input; it lets
// through only the refusal the reader documents, so anything else (another
// exception, a sanitizer report, a crash) is a finding. The replay test of
// the normal build calls the same entry points on the stored corpus.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace fuzz_support {

inline std::string_view bytes_of(const std::uint8_t* data, std::size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// A property the reader promises did not hold: report it as a finding.
[[noreturn]] inline void broken(const char* what, const std::string& detail = std::string()) {
  std::fprintf(stderr, "fuzz finding: %s [%s]\n", what, detail.c_str());
  std::abort();
}

// A file of this process's own in a fresh folder (under /dev/shm when there
// is one), rewritten for every input.
inline std::string scratch_file(const std::string& name) {
  static const std::filesystem::path dir = [] {
    std::filesystem::path base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                     : std::filesystem::temp_directory_path();
    std::filesystem::path d = base / ("lab-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return (dir / name).string();
}

inline void write_file(const std::string& path, std::string_view bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) broken("cannot write the scratch file", path);
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

}  // namespace fuzz_support
