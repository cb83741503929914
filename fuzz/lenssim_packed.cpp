// Fuzz harness for the lesson appended to a packed optics program: the bytes
// as a program file, read through its trailer as the program does at start.
// A lesson that is refused changes nothing; only a file ending in the trailer
// is told to be damaged; a lesson read draws and saves again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "lenssim/documents/exports.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/model/draw_object_unit.h"
#include "platform/vcl/graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = fuzz_support::scratch_file("lesson.exe");
  fuzz_support::write_file(path, fuzz_support::bytes_of(data, size));
  lenssim::World w;
  TBitmap image(64, 64);
  AnsiString damage;
  if (!lenssim::ReadAppendedDocument(w, image.Canvas, path.c_str(), &damage)) {
    if (w.SceneList.Count() != 0) fuzz_support::broken("a refused lesson changed the scene");
    const bool trailer = size >= 10 && std::memcmp(data + size - 10, "VQMEXE\0\0\0\0", 10) == 0;
    if (!damage.IsEmpty() && !trailer) fuzz_support::broken("a program without the trailer told as damaged");
    return 0;
  }
  if (!damage.IsEmpty()) fuzz_support::broken("a lesson read and told as damaged");
  for (auto* n = w.SceneList.Head(); n; n = n->Next) n->Object->Draw(2);
  TMemoryStream out;
  lenssim::SaveDocument(w, out);
  return 0;
}
