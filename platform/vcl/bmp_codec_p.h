#pragma once
// The BMP file format, read and written by hand.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/vcl/graphics.h"

namespace bmp_codec {

// Largest picture accepted (pixels), to refuse absurd sizes in damaged headers.
inline constexpr std::size_t kMaxPixels = std::size_t(1) << 28;

struct Decoded {
  int width = 0;
  int height = 0;
  TPixelFormat format = pf24bit;
  PixelBuffer pixels;  // top-down rows of 0xAARRGGBB
};

// Every size and offset is checked against the data; damage raises
// EInvalidGraphic with a message that says what is wrong.
Decoded Decode(const std::uint8_t* data, std::size_t size);
// bits 24 or 32 (32 keeps the alpha bytes); bottom-up, rows padded to 4 bytes.
std::vector<std::uint8_t> Encode(const std::uint32_t* pixels, int width, int height, int bits);

}  // namespace bmp_codec
