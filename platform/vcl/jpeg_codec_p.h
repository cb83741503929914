#pragma once
// JPEG data decoded into a bitmap's pixels, for TJPEGImage and the picture
// loader (which takes the pixels without another copy).
#include <cstddef>
#include <cstdint>

#include "platform/vcl/bmp_codec_p.h"

namespace jpeg_codec {

// Largest picture accepted (pixels): the largest bitmap.
inline constexpr std::size_t kMaxPixels = bmp_codec::kMaxPixels;
// What libjpeg may allocate for one picture beside the pixels (the whole
// picture's coefficients of a progressive file live there).
inline constexpr long kMaxWorkingMemory = 1L << 30;

// 24-bit pixels. Damaged or non-JPEG data raises EInvalidGraphic, and so does
// data that ends early or stops at a marker inside the compressed picture
// (libjpeg would make up the rest of the picture).
bmp_codec::Decoded Decode(const std::uint8_t* data, std::size_t size);

}  // namespace jpeg_codec
