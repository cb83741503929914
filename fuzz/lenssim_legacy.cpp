// Fuzz harness for the reader of converted documents of earlier program
// versions: the bytes as a converted file, and the same bytes with the
// converted layout's length and trailer added behind them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "lenssim/documents/legacy_document.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/model/draw_object_unit.h"
#include "platform/vcl/graphics.h"

namespace {

void read(const std::uint8_t* data, std::size_t size) {
  lenssim::World w;
  TBitmap image(64, 64);
  const lenssim::LegacyOutcome r = lenssim::LoadLegacyDocument(w, image.Canvas, data, size);
  if (r.result != lenssim::LegacyOutcome::Read) return;
  // A document that was read must draw and save as a current one.
  for (auto* n = w.SceneList.Head(); n; n = n->Next) n->Object->Draw(2);
  TMemoryStream out;
  lenssim::SaveDocument(w, out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  read(data, size);
  std::vector<std::uint8_t> whole(data, data + size);
  const std::int32_t length = std::int32_t(size);
  whole.resize(size + 4);
  std::memcpy(whole.data() + size, &length, 4);
  whole.insert(whole.end(), lenssim::CONVERTED_TRAILER, lenssim::CONVERTED_TRAILER + lenssim::CONVERTED_TRAILER_SIZE);
  read(whole.data(), whole.size());
  return 0;
}
