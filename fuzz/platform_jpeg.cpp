// JPEG pictures.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/jpeg.h"

// Loads the bytes as a JPEG and checks the size either way: positive after a load, still zero wide
// after a refusal by EInvalidGraphic.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TJPEGImage img;
  try {
    img.LoadFromBytes(data, size);
    if (img.Width() <= 0 || img.Height() <= 0) fuzz_support::broken("an empty picture was read");
  } catch (const EInvalidGraphic&) {
    if (img.Width() != 0) fuzz_support::broken("a refused file changed the picture");
  }
  return 0;
}
