// BMP files and BMP file images inside streams (as documents embed them).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"

// Offers the same bytes to a bitmap directly and through a stream; EInvalidGraphic is the one
// exception accepted as a refusal.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBitmap file(2, 2);
  try {
    file.LoadFromBytes(data, size);
    if (file.Width() <= 0 || file.Height() <= 0) fuzz_support::broken("an empty bitmap was read");
    file.SaveToBytes();
  } catch (const EInvalidGraphic&) {
    // The bitmap began 2 wide, so another width here means the failed load had already altered it.
    if (file.Width() != 2) fuzz_support::broken("a refused file changed the bitmap");
  }
  TMemoryStream stream;
  stream.Write(data, int(size));
  stream.Seek(0, soBeginning);
  TBitmap embedded;
  try {
    embedded.LoadFromStream(stream);
  } catch (const EInvalidGraphic&) {}
  return 0;
}
