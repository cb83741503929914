#include "mechsim/run/frame_driver.h"

#include <charconv>
#include <fstream>
#include <string>

namespace mechsim {

int read_driver_mode(const AnsiString& path) {
  std::ifstream in(path.str(), std::ios::binary);
  std::string line;
  if (!in) return driver_timer;
  if (!std::getline(in, line)) return driver_idle;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t b = 0, e = line.size();
  if (e >= 3 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) b = 3;  // a byte-order mark from an editor
  while (b < e && blank(line[b])) ++b;
  while (e > b && blank(line[e - 1])) --e;
  int mode = 0;
  const char* first = line.data() + b;
  const char* last = line.data() + e;
  if (first < last && *first == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, last, mode);
  if (ec != std::errc() || ptr != last || first == last) return driver_idle;
  return mode;
}

}  // namespace mechsim
