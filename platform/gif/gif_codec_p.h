#pragma once
// GIF frames decoded into bitmaps' pixels, for TGIFImage and the picture
// loader (which takes the first frame without another copy).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/vcl/bmp_codec_p.h"

namespace gif_codec {

struct Frame {
  bmp_codec::Decoded pixels;  // the whole screen, as the file's disposal composes it
  int delay = 0;              // milliseconds
};

// Every frame, or only the first. Damaged or non-GIF data, or frames beyond
// TGIFImage::kMaxPixels together, raise EInvalidGraphic.
std::vector<Frame> Decode(const std::uint8_t* data, std::size_t size, bool first_frame_only);

}  // namespace gif_codec
