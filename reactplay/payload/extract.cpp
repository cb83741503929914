#include "reactplay/payload/extract.h"

#include <cstdint>
#include <string>

#include "platform/vcl/exceptions.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/streams.h"
#include "reactsim/documents/player_payload.h"

namespace reactplay {

Extracted extract_payload(const AnsiString& program, const AnsiString& folder) {
  // Only the payload is read: the trailer's offset first, then the bytes
  // from it to the end of the file.
  std::string tail;
  std::uint64_t at = 0;
  try {
    TFileStream in(program, fmOpenRead | fmShareDenyWrite);
    const std::int64_t end = in.Size();
    if (end < 12) return Extracted::no_payload;
    const auto size = static_cast<std::uint64_t>(end);
    char last[4];
    in.SetPosition(end - 4);
    in.ReadBuffer(last, 4);
    const std::int64_t from = reactsim::player_payload_offset(std::string_view(last, 4), size);
    if (from < 0) return Extracted::no_payload;
    at = static_cast<std::uint64_t>(from);
    in.SetPosition(from);
    tail = in.ReadRest();
    if (tail.size() != size - at) return Extracted::unreadable;
  } catch (const Exception&) { return Extracted::unreadable; }
  reactsim::PlayerPayload p;
  if (!reactsim::read_player_payload_tail(tail, at, p)) return Extracted::no_payload;
  try {
    WriteFileAtomically(folder + "\\res.obj", p.archive);
    WriteFileAtomically(folder + "\\chem_data.tmp", p.experiment);
  } catch (const Exception&) { return Extracted::write_failed; }
  return Extracted::done;
}

ExtractMessage extract_message(Extracted e) {
  switch (e) {
    case Extracted::unreadable: return {"错误的消息", "错误"};
    case Extracted::no_payload: return {"播放器中没有打包的实验。", ""};
    case Extracted::write_failed: return {"无法写入播放器的临时文件夹。", ""};
    case Extracted::done: break;
  }
  return {"", ""};
}

}  // namespace reactplay
