/*
 * Converts input recordings to and from lines of text and moves those lines to and from disk.
 * Saving builds the whole list before writing it; loading reads the file into a list, checks it
 * number by number and only then hands over a recording. File errors are caught here and become a
 * false result with a message that ends in the path.
 */
#include "geomsim/documents/input_recording.h"

#include <exception>
#include <limits>
#include <string>

#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

namespace {

// Values above 2147483647 must stay positive in the text, because the reader refuses negative
// numbers in these four fields.
AnsiString unsigned_text(std::uint32_t v) { return AnsiString(std::to_string(v)); }

// A decimal number between blanks, within [lo, hi]; nothing else.
bool read_number(const AnsiString& line, long long lo, long long hi, long long& out) {
  const std::string& s = line.str();
  std::size_t i = 0, end = s.size();
  while (i < end && (s[i] == ' ' || s[i] == '\t')) ++i;
  while (end > i && (s[end - 1] == ' ' || s[end - 1] == '\t')) --end;
  bool negative = false;
  if (i < end && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  // An empty or blank line, or a sign alone, has no digits and is refused.
  if (i == end) return false;
  long long v = 0;
  for (; i < end; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
    // Checking after each digit also keeps the sum from overflowing: v is at most 99999999999
    // before a step, so it stays below 10^12, well within long long.
    if (v > 99999999999LL) return false;  // far outside every range read here
  }
  if (negative) v = -v;
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

}  // namespace

void write_recording(const InputRecording& r, TStringList& out) {
  out.Clear();
  out.Add(kRecordingHeader);
  out.Add(IntToStr(r.layout));
  out.Add(IntToStr(int(r.events.size())));
  for (const RecordedEvent& e : r.events) {
    out.Add(unsigned_text(e.message));
    out.Add(unsigned_text(e.param_l));
    out.Add(unsigned_text(e.param_h));
    out.Add(unsigned_text(e.time));
    out.Add(IntToStr(e.window));
  }
}

bool read_recording(const TStringList& lines, InputRecording& out) {
  if (lines.Count() < 3 || lines.Strings(0) != kRecordingHeader) return false;
  long long layout = 0, count = 0;
  if (!read_number(lines.Strings(1), 0, kMaxRecordingLayout, layout)) return false;
  if (!read_number(lines.Strings(2), 0, kMaxRecordedEvents, count)) return false;
  // Two events need 3 + 5 * 2 = 13 lines. Further lines are ignored.
  if (lines.Count() < 3 + 5 * count) return false;
  constexpr long long u32 = std::numeric_limits<std::uint32_t>::max();
  constexpr long long i32_lo = std::numeric_limits<std::int32_t>::min();
  constexpr long long i32_hi = std::numeric_limits<std::int32_t>::max();
  InputRecording r;
  r.layout = int(layout);
  r.events.reserve(std::size_t(count));
  for (int i = 0; i < int(count); ++i) {
    // Event 0 starts at index 3, event 1 at index 8.
    const int at = 3 + 5 * i;
    long long v[5];
    for (int k = 0; k < 4; ++k)
      if (!read_number(lines.Strings(at + k), 0, u32, v[k])) return false;
    if (!read_number(lines.Strings(at + 4), i32_lo, i32_hi, v[4])) return false;
    r.events.push_back(RecordedEvent{std::uint32_t(v[0]), std::uint32_t(v[1]), std::uint32_t(v[2]), std::uint32_t(v[3]),
                                     std::int32_t(v[4])});
  }
  // The caller's recording is replaced only here, after the last line has passed, so an early
  // return leaves it as it was.
  out = std::move(r);
  return true;
}

AnsiString recording_refused_message() {
  return Translate(66, "这个是低版本的录制文件，由于本版本调整了窗体布局，不能再打开！");
}

AnsiString recording_refused_message(const TStringList& lines) {
  // Only the start of the first line counts, so a recording with the current header but a damaged
  // number gets this message too.
  if (lines.Count() > 0 && lines.Strings(0).str().starts_with("Beta ")) return recording_refused_message();
  return Translate(65, "该文件不存在，或者该文件不是Tovalin文件。");
}

AnsiString recording_file_name(const AnsiString& chosen) {
  // The match may be anywhere: "a.mdem.bak" stays as it is, while "a" becomes "a.mdem".
  if (chosen.str().find(".mdem") != std::string::npos) return chosen;
  return chosen + ".mdem";
}

bool save_recording_file(const InputRecording& r, const AnsiString& path, AnsiString& message) {
  TStringList lines;
  write_recording(r, lines);
  try {
    lines.SaveToFile(path);
  } catch (const std::exception&) {
    message = Translate(67, "文件无法写入：") + path;
    return false;
  }
  return true;
}

bool load_recording_file(const AnsiString& path, InputRecording& out, AnsiString& message) {
  TStringList lines;
  try {
    lines.LoadFromFile(path);
  } catch (const std::exception&) {
    message = Translate(29, "打开失败！") + "\n" + path;
    return false;
  }
  // The lines are still at hand after a refusal, and their first one decides which message is
  // shown.
  if (!read_recording(lines, out)) {
    message = recording_refused_message(lines) + "\n" + path;
    return false;
  }
  return true;
}

}  // namespace geomsim
