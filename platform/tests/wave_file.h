#pragma once
// A small sound file for the sound tests: a mono 8-bit WAV of `samples`
// silent samples at 8000 Hz.
#include <unistd.h>

#include <cstdint>
#include <string>

inline std::string wave_of(int samples) {
  auto le32 = [](std::uint32_t v) {
    return std::string{char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
  };
  std::string fmt =
      std::string("fmt ") + le32(16) + std::string{1, 0, 1, 0} + le32(8000) + le32(8000) + std::string{1, 0, 8, 0};
  std::string data = std::string("data") + le32(std::uint32_t(samples)) + std::string(std::size_t(samples), '\x80');
  return std::string("RIFF") + le32(std::uint32_t(4 + fmt.size() + data.size())) + "WAVE" + fmt + data;
}

// A path in `dir` for such a file that no other test process uses at the same
// time: the test programs' shards run side by side and share the temporary
// folder.
inline std::string wave_path_in(const std::string& dir, const char* name) {
  return dir + name + "_" + std::to_string(getpid()) + ".wav";
}
