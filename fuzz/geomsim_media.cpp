// Reads arbitrary bytes as the media block of an embedded file.
#include <cstddef>
#include <cstdint>
#include "geomsim/model/media_pack.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TStringList lines;
  lines.SetText(AnsiString(reinterpret_cast<const char*>(data), size));
  geomsim::Bytes bytes;
  if (geomsim::unpack_media_bytes(&lines, bytes)) {
    TStringList again;
    geomsim::pack_media_bytes(bytes, "x", &again);
  }
  return 0;
}
