// Pictures by extension: the first byte picks the file's extension, the rest
// is the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/picture.h"

// Decodes the bytes into a 3 by 1 bitmap whose size serves as the probe: a load that returns must
// leave both dimensions positive, and one that throws EInvalidGraphic must leave the width at 3.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const kExtensions[] = {".bmp", ".jpg", ".gif", ".png", ".dat", "", ".jpeg", ".dib"};
  if (size == 0) return 0;
  // The remainder keeps any byte inside the table of eight: 14 gives index 6, ".jpeg".
  const std::string ext = kExtensions[data[0] % (sizeof kExtensions / sizeof kExtensions[0])];
  TBitmap pic(3, 1);
  try {
    LoadPictureBytes(data + 1, size - 1, ext, &pic);
    if (pic.Width() <= 0 || pic.Height() <= 0) fuzz_support::broken("an empty picture was read");
  } catch (const EInvalidGraphic&) {
    if (pic.Width() != 3) fuzz_support::broken("a refused file changed the picture");
  }
  return 0;
}
