// Fuzz harness for the optics document reader: the bytes as a document file
// (S = 0) and the same bytes after a short player stub (S = 37).
#include <cstddef>
#include <cstdint>

#include "lenssim/documents/optics_document.h"
#include "lenssim/model/draw_object_unit.h"
#include "platform/vcl/graphics.h"

namespace {

void read_at(const std::uint8_t* data, std::size_t size, int stub) {
  lenssim::World w;
  TBitmap image(64, 64);
  TMemoryStream s;
  for (int i = 0; i < stub; ++i) s.WriteBuffer("M", 1);
  if (size > 0) s.WriteBuffer(data, int(size));
  s.SetPosition(stub);
  AnsiString error;
  if (!lenssim::LoadDocument(w, image.Canvas, s, error)) return;
  // A document that was read must draw and save again.
  for (auto* n = w.SceneList.Head(); n; n = n->Next) n->Object->Draw(2);
  TMemoryStream out;
  lenssim::SaveDocument(w, out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  read_at(data, size, 0);
  read_at(data, size, 37);
  return 0;
}
