// Fuzz harness for the optics scene records: a page record followed by
// object records, as an ".exo" document holds them after its header.
#include <cstddef>
#include <cstdint>

#include "lenssim/model/world.h"
#include "lenssim/objects/scene_reader.h"
#include "platform/vcl/graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lenssim::World w;
  TBitmap image(64, 64);
  lenssim::TNewPage page;
  auto records = lenssim::ReadSceneRecords(w, image.Canvas, data, size, page);
  // Whatever was read must be usable: draw, hit-test and save it.
  for (auto& o : records.objects) {
    o->Draw(2);
    o->HitTest(10, 10);
    TMemoryStream s;
    o->SaveToStream(s);
  }
  return 0;
}
