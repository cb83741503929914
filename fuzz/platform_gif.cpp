// GIF pictures with all their frames.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/gif/gif_image.h"
#include "platform/vcl/exceptions.h"

// Loads the bytes as a GIF and adds up the area of its frames, which must stay within kMaxPixels.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TGIFImage gif;
  try {
    gif.LoadFromBytes(data, size);
    std::uint64_t pixels = 0;
    for (int i = 0; i < gif.FrameCount(); ++i) {
      const TBitmap* f = gif.Frame(i);
      // Widened before multiplying, because an int product could overflow: 65535 * 65535 is past
      // the 32-bit int range.
      pixels += std::uint64_t(f->Width()) * std::uint64_t(f->Height());
      gif.FrameDelay(i);
    }
    if (gif.FrameCount() == 0 || pixels > TGIFImage::kMaxPixels) fuzz_support::broken("frames beyond the budget");
  } catch (const EInvalidGraphic&) {
    if (gif.FrameCount() != 0) fuzz_support::broken("a refused file left frames");
  }
  return 0;
}
