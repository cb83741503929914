// Reads arbitrary bytes as a run of geometry object records (a page of a
// document), then writes, recomputes and draws what was read.
#include <cstddef>
#include <cstdint>
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/object_factory.h"
#include "platform/vcl/graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  geomsim::World w;
  TStringList lines;
  lines.SetText(AnsiString(reinterpret_cast<const char*>(data), size));
  if (!geomsim::read_object_records(w, &lines)) return 0;
  TStringList out;
  for (auto* o : w.object_list) {
    o->write_record(&out);
    o->moving = true;
  }
  geomsim::update_pass(w);
  TBitmap canvas(64, 48);
  for (auto* o : w.object_list) o->draw(canvas.Canvas);
  return 0;
}
