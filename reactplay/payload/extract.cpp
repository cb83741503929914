#include "reactplay/payload/extract.h"

#include <string>

#include "platform/vcl/fileutils.h"
#include "platform/vcl/exceptions.h"
#include "reactsim/documents/player_payload.h"

namespace reactplay {

Extracted extract_payload(const AnsiString& program, const AnsiString& folder) {
  std::string bytes;
  try {
    bytes = ReadFileBytes(program);
  } catch (const Exception&) {
    return Extracted::unreadable;
  }
  reactsim::PlayerPayload p;
  if (!reactsim::read_player_payload(bytes, p)) return Extracted::no_payload;
  try {
    WriteFileAtomically(folder + "\\res.obj", p.archive);
    WriteFileAtomically(folder + "\\chem_data.tmp", p.experiment);
  } catch (const Exception&) {
    return Extracted::write_failed;
  }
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
