#pragma once
// What the system says of this process's memory (/proc/self/smaps).
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace memory_mappings {

// Calls f(begin, end, name, flags) for every mapping: its range, what it maps
// ("[heap]", a file, or nothing) and its VmFlags line.
template <class F>
void each(F f) {
  std::ifstream smaps("/proc/self/smaps");
  std::uintptr_t begin = 0, end = 0;
  std::string name;
  for (std::string line; std::getline(smaps, line);) {
    std::uintptr_t b = 0, e = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> b >> dash >> e && dash == '-') {
      begin = b;
      end = e;
      std::string perms, offset, device, inode;
      range >> perms >> offset >> device >> inode;
      std::getline(range >> std::ws, name);
      continue;
    }
    if (line.rfind("VmFlags:", 0) == 0) f(begin, end, name, line);
  }
}

// The VmFlags of the mapping holding `address`.
inline std::string flags_at(const void* address) {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  std::string found;
  each([&](std::uintptr_t begin, std::uintptr_t end, const std::string&, const std::string& flags) {
    if (begin <= at && at < end) found = flags;
  });
  return found;
}

}  // namespace memory_mappings
