// Reads arbitrary bytes as an input recording (".mdem"); one that reads is
// written and read back to the same events and the same lines, and one that
// is refused leaves the recording it was read into as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "geomsim/documents/input_recording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TStringList lines;
  lines.SetText(AnsiString(reinterpret_cast<const char*>(data), size));
  geomsim::InputRecording r;
  r.layout = 7;
  r.events.push_back(geomsim::RecordedEvent{1, 2, 3, 4, 5});
  if (!geomsim::read_recording(lines, r)) {
    if (r.layout != 7 || r.events.size() != 1) std::abort();
    return 0;
  }
  if (r.events.size() > std::size_t(geomsim::kMaxRecordedEvents)) std::abort();
  TStringList out;
  geomsim::write_recording(r, out);
  geomsim::InputRecording back;
  if (!geomsim::read_recording(out, back) || back.layout != r.layout || back.events != r.events) std::abort();
  TStringList again;
  geomsim::write_recording(back, again);
  if (again.Text() != out.Text()) std::abort();
  return 0;
}
