/*
 * Loads both payload parts into memory before writing either, so a failed read leaves the folder
 * untouched. Stream and file exceptions derived from Exception become outcome codes, which
 * extract_message turns into the user's text.
 */
#include "reactplay/payload/extract.h"

#include <cstdint>
#include <string>

#include "platform/vcl/exceptions.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/streams.h"
#include "reactsim/documents/player_payload.h"

namespace reactplay {

Extracted extract_payload(const AnsiString& program, const AnsiString& folder) {
  // Only the payload is read: the trailer's offset and the two lengths
  // first (a program without a payload is not read further), then the
  // archive and the experiment, each straight into its own bytes.
  std::string archive, experiment;
  try {
    TFileStream in(program, fmOpenRead | fmShareDenyWrite);
    const std::int64_t end = in.Size();
    // Checked before the cast below: -1 as an unsigned 64-bit size would pass for an enormous
    // file.
    if (end < 0) return Extracted::unreadable;
    auto read4 = [&in](std::uint64_t at, char* out) {
      in.SetPosition(static_cast<std::int64_t>(at));
      return in.Read(out, 4) == 4;
    };
    reactsim::PayloadPlace place;
    // Only the found case goes on to use place; the other two return first.
    switch (reactsim::locate_player_payload(static_cast<std::uint64_t>(end), read4, place)) {
      case reactsim::PayloadFound::found: break;
      case reactsim::PayloadFound::none: return Extracted::no_payload;
      case reactsim::PayloadFound::unreadable: return Extracted::unreadable;
    }
    auto read_part = [&in](std::uint64_t at, std::uint64_t size, std::string& out) {
      out.resize(static_cast<std::size_t>(size));
      in.SetPosition(static_cast<std::int64_t>(at));
      // An empty part succeeds without a read; otherwise a short count fails, e.g. 90 bytes of
      // 100.
      return size == 0 || in.Read(out.data(), static_cast<int>(size)) == static_cast<int>(size);
    };
    if (!read_part(place.archive_at, place.archive_size, archive) ||
        !read_part(place.experiment_at, place.experiment_size, experiment))
      return Extracted::unreadable;
  } catch (const Exception&) { return Extracted::unreadable; }
  // The program's stream is closed by now. The archive goes first, so a failure on the experiment
  // leaves the new res.obj behind.
  try {
    WriteFileAtomically(folder + "\\res.obj", archive);
    WriteFileAtomically(folder + "\\chem_data.tmp", experiment);
  } catch (const Exception&) { return Extracted::write_failed; }
  return Extracted::done;
}

ExtractMessage extract_message(Extracted e) {
  switch (e) {
    case Extracted::unreadable: return {"错误的消息", "错误"};
    case Extracted::no_payload: return {"播放器中没有打包的实验。", ""};
    case Extracted::write_failed: return {"无法写入播放器的临时文件夹。", ""};
    // Leaves the switch for the empty pair below.
    case Extracted::done: break;
  }
  return {"", ""};
}

}  // namespace reactplay
