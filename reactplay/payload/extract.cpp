#include "reactplay/payload/extract.h"

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/vcl/exceptions.h"
#include "platform/vcl/fileutils.h"
#include "reactsim/documents/player_payload.h"

namespace reactplay {

Extracted extract_payload(const AnsiString& program, const AnsiString& folder) {
  // Only the payload is read: the trailer's offset first, then the bytes
  // from it to the end of the file.
  std::ifstream in(MapPath(program), std::ios::binary);
  if (!in) return Extracted::unreadable;
  in.seekg(0, std::ios::end);
  const std::streamoff end = in.tellg();
  if (!in || end < 0) return Extracted::unreadable;
  const auto size = static_cast<std::uint64_t>(end);
  if (size < 12) return Extracted::no_payload;
  char last[4];
  in.seekg(end - 4);
  if (!in.read(last, 4)) return Extracted::unreadable;
  const std::int64_t at = reactsim::player_payload_offset(std::string_view(last, 4), size);
  if (at < 0) return Extracted::no_payload;
  std::string tail(static_cast<std::size_t>(size - static_cast<std::uint64_t>(at)), '\0');
  in.seekg(static_cast<std::streamoff>(at));
  if (!in.read(tail.data(), static_cast<std::streamsize>(tail.size()))) return Extracted::unreadable;
  reactsim::PlayerPayload p;
  if (!reactsim::read_player_payload_tail(tail, static_cast<std::uint64_t>(at), p)) return Extracted::no_payload;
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
