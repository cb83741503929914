// Reads arbitrary bytes as a whole geometry document (header, page count,
// page blocks), then writes, repaints and reads back what was read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include "geomsim/documents/page_format.h"
#include "geomsim/view/canvas_painting.h"
#include "platform/vcl/graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TStringList lines;
  lines.SetText(AnsiString(reinterpret_cast<const char*>(data), size));
  geomsim::World w;
  if (geomsim::read_document(w, lines) != geomsim::ReadFailure::none) {
    if (!w.object_list.empty()) std::abort();  // a refused document leaves nothing behind
    return 0;
  }
  TBitmap canvas(64, 48);
  w.axes_shown = 1;
  geomsim::redraw_all(w, canvas.Canvas, 64, 48);
  TStringList out;
  geomsim::assemble_document(w, &out);
  geomsim::World back;
  if (geomsim::read_document(back, out) != geomsim::ReadFailure::none) std::abort();
  return 0;
}
