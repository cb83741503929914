#pragma once
// Input recordings (".mdem"): the input of a lesson with the times of its
// events, kept so that the lesson can be played back step by step. Text
// lines, CR LF, GBK, as a document's: "Beta 0.15", the layout number
// (0 … 10; written as 0), the event count, then five lines per event in
// recording order: message, low and high parameter, time (ms) and window,
// the first four unsigned 32-bit numbers, the window a signed one.
#include <cstdint>
#include <vector>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {

inline constexpr const char* kRecordingHeader = "Beta 0.15";
inline constexpr int kMaxRecordingLayout = 10;
// The most events a recording holds; the recorder stops there.
inline constexpr int kMaxRecordedEvents = 50000;

// One input event, laid out as the platform's journal record.
struct RecordedEvent {
  std::uint32_t message = 0;
  std::uint32_t param_l = 0;
  std::uint32_t param_h = 0;
  std::uint32_t time = 0;  // ms, as the program's clock read when it happened
  std::int32_t window = 0;
  bool operator==(const RecordedEvent&) const = default;
};

struct InputRecording {
  int layout = 0;
  std::vector<RecordedEvent> events;
};

// The lines of the file (out is emptied first).
void write_recording(const InputRecording& r, TStringList& out);
// Reads the lines of a file. False, with `out` left as it was, for a wrong
// first line, a layout outside 0 … 10, a count above kMaxRecordedEvents or
// below 0, too few lines, or a line that is not a number of its range.
bool read_recording(const TStringList& lines, InputRecording& out);

// What a refused recording says (message 66).
AnsiString recording_refused_message();
// What refusing the file of these lines says: message 66 for a recording
// of another layout or version (its first line "Beta ..."), and for any
// other file, such as another laboratory's document, that it is no file of
// this program (message 65).
AnsiString recording_refused_message(const TStringList& lines);
// The chosen save name with ".mdem" appended unless it holds one anywhere.
AnsiString recording_file_name(const AnsiString& chosen);

// Writes the recording to path through a temporary file renamed over it;
// false with a message naming the file when it cannot be written.
bool save_recording_file(const InputRecording& r, const AnsiString& path, AnsiString& message);
// Reads the recording at path; false with the message to show when the
// file cannot be read or is refused (out unchanged then).
bool load_recording_file(const AnsiString& path, InputRecording& out, AnsiString& message);

}  // namespace geomsim
