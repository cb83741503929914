/*
 * Reads at most 256 bytes of a settings file and turns its first line into a driver number.
 * Failing to open or read gives the timer, while readable content that is no whole number gives
 * the idle handler.
 */
#include "mechsim/run/frame_driver.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/vcl/fileutils.h"
#include "platform/vcl/streams.h"

namespace mechsim {

int read_driver_mode(const AnsiString& path) {
  if (!FileExists(path)) return driver_timer;
  // The first line is all that is read; a line this long names no mode.
  std::string line(256, '\0');
  try {
    TFileStream in(path, fmOpenRead | fmShareDenyNone);
    line.resize(static_cast<std::size_t>(std::max(0, in.Read(line.data(), static_cast<int>(line.size())))));
  } catch (const Exception&) { return driver_timer; }
  // An empty file was still readable, so it counts as a line without a number, not as a missing
  // file.
  if (line.empty()) return driver_idle;
  line = line.substr(0, line.find('\n'));
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t b = 0, e = line.size();
  if (e >= 3 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) b = 3;  // a byte-order mark from an editor
  while (b < e && blank(line[b])) ++b;
  while (e > b && blank(line[e - 1])) --e;
  int mode = 0;
  const char* first = line.data() + b;
  const char* last = line.data() + e;
  // from_chars accepts a minus but no plus sign, so the plus is stepped over here.
  if (first < last && *first == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, last, mode);
  // The whole trimmed line must be one int: " 1 \r" gives 1, while "1.5", "1 x" and an overflowing
  // number all fall to the idle handler.
  if (ec != std::errc() || ptr != last || first == last) return driver_idle;
  return mode;
}

}  // namespace mechsim
