/*
 * Turns the bytes of a BMP file into top-down rows of 32-bit pixels and back. Decoding goes
 * through the headers first, then the colour masks or the palette, then checks that the pixel data
 * lies inside the input, and only then allocates and fills the picture. Run-length coded data
 * takes a path of its own: it is expanded to palette indices, which are then looked up. The pixel
 * loops do no bounds checks themselves and rely on the checks made before them. Encoding writes a
 * plain uncompressed file with a 40-byte header.
 */
#include "platform/vcl/bmp_codec_p.h"

#include <cstring>
#include <string>

#include "platform/vcl/exceptions.h"

namespace bmp_codec {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw EInvalidGraphic("位图无效：" + what); }

// Little-endian reads from a borrowed buffer, which must outlive the reader. U16, U32 and I32
// check their range and throw; At checks nothing, so its callers must have asked Has for the whole
// stretch.
class Reader {
public:
  Reader(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
  // Written as a subtraction because off + len could wrap around and pass the test.
  bool Has(std::uint64_t off, std::uint64_t len) const { return off <= n_ && len <= n_ - off; }
  std::uint16_t U16(std::size_t off) const {
    if (!Has(off, 2)) Fail("文件在文件头中结束");
    return std::uint16_t(d_[off] | (d_[off + 1] << 8));
  }
  std::uint32_t U32(std::size_t off) const {
    if (!Has(off, 4)) Fail("文件在文件头中结束");
    return std::uint32_t(d_[off]) | (std::uint32_t(d_[off + 1]) << 8) | (std::uint32_t(d_[off + 2]) << 16) |
           (std::uint32_t(d_[off + 3]) << 24);
  }
  std::int32_t I32(std::size_t off) const { return std::int32_t(U32(off)); }
  const std::uint8_t* At(std::size_t off) const { return d_ + off; }

private:
  const std::uint8_t* d_;
  std::size_t n_;
};

// A channel from a bit-field mask, scaled to 8 bits.
struct Field {
  int shift = 0;
  int bits = 0;
  // Finds the lowest set bit and the length of the run of ones from there: 0x07E0 gives shift 5
  // and bits 6.
  explicit Field(std::uint32_t mask) {
    // An empty mask has no set bit for the search below to stop at; bits stays 0 and Get returns
    // 0.
    if (!mask) return;
    while (!((mask >> shift) & 1u)) ++shift;
    while (shift + bits < 32 && ((mask >> (shift + bits)) & 1u)) ++bits;
  }
  std::uint32_t Get(std::uint32_t v) const {
    if (!bits) return 0;
    // Shifting a 32-bit 1 by 32 is undefined, so a mask of all 32 bits is a case of its own.
    const std::uint32_t x = (v >> shift) & ((bits >= 32) ? 0xFFFFFFFFu : ((1u << bits) - 1));
    // Wide channels keep their top 8 bits. Narrow ones are scaled with rounding: for 5 bits, 31
    // becomes 255 and 16 becomes (4080 + 15) / 31 = 132.
    if (bits >= 8) return x >> (bits - 8);
    // Spread the few bits over 0 ... 255.
    return (x * 255u + ((1u << bits) - 1) / 2) / ((1u << bits) - 1);
  }
};

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}

// The palette indices of a run-length coded picture (8 bits a pixel, or 4
// with `four`), top row first: runs of one index (of two alternating ones at
// 4 bits), stretches written out, line ends, jumps ahead and the picture's
// end. What the runs leave out keeps index 0, as the desktop shows it, and
// what would fall outside the picture is dropped.
std::vector<std::uint8_t> DecodeRunLengths(const std::uint8_t* p, std::size_t n, std::int64_t width,
                                           std::int64_t height, bool four) {
  std::vector<std::uint8_t> indices(std::size_t(width) * std::size_t(height), 0);
  std::int64_t x = 0, y = 0;  // y counts the rows from the bottom, as they are stored
  // x advances even when the pixel is dropped, so a run that is too long stays off the picture
  // until a line end or the picture's end and does not spill into the next row.
  auto put = [&](unsigned v) {
    if (x < width && y < height) indices[std::size_t((height - 1 - y) * width + x)] = std::uint8_t(v);
    ++x;
  };
  std::size_t i = 0;
  // Reaching the top row's end is enough to finish; the code for the picture's end may then be
  // missing.
  while (y < height) {
    if (i + 2 > n) Fail("文件在像素数据中结束（文件不完整）");
    const unsigned count = p[i], value = p[i + 1];
    i += 2;
    if (count > 0) {
      // At 4 bits the two halves of `value` take turns, high half first: count 5 with 0x3A gives
      // 3, 10, 3, 10, 3.
      for (unsigned k = 0; k < count; ++k) put(four ? ((k & 1) ? value & 15u : value >> 4) : value);
    } else if (value == 0) {  // the line's end
      x = 0;
      ++y;
    } else if (value == 1) {  // the picture's end
      break;
    } else if (value == 2) {  // a jump right and up
      if (i + 2 > n) Fail("文件在像素数据中结束（文件不完整）");
      x += p[i];
      y += p[i + 1];
      i += 2;
    } else {  // `value` indices written out, padded to a whole word
      // Five indices at 4 bits take 3 bytes, and with the padding 4 are passed over below.
      const std::size_t bytes = four ? (value + 1) / 2 : value;
      if (i + bytes > n) Fail("文件在像素数据中结束（文件不完整）");
      for (unsigned k = 0; k < value; ++k) put(four ? ((k & 1) ? p[i + k / 2] & 15u : p[i + k / 2] >> 4) : p[i + k]);
      // The padding byte itself is not checked for. If it is missing, i lands one past n and the
      // test at the top of the loop reports the short file.
      i += (bytes + 1) & ~std::size_t(1);
    }
  }
  return indices;
}

}  // namespace

Decoded Decode(const std::uint8_t* data, std::size_t size) {
  const Reader r(data, size);
  // The size test comes first, so that empty input is refused before data[0] is touched.
  if (size < 2 || data[0] != 'B' || data[1] != 'M') Fail("不是 BMP 文件（没有“BM”标记）");
  // 26 bytes are the file header and the smallest picture header, the 12-byte one.
  if (size < 14 + 12) Fail("文件在文件头中结束");
  const std::uint32_t offBits = r.U32(10);
  const std::uint32_t headerSize = r.U32(14);
  std::int64_t width = 0, height = 0;
  unsigned bpp = 0, compression = 0, colorsUsed = 0;
  std::size_t paletteEntry = 4;
  if (headerSize == 12) {  // OS/2 core header
    width = r.U16(18);
    height = std::int16_t(r.U16(20));
    if (r.U16(22) != 1) Fail("位平面数不是 1");
    bpp = r.U16(24);
    paletteEntry = 3;
  } else if (headerSize >= 40 && headerSize <= 1024) {
    // With the whole header known to be present, the fixed offsets below cannot run past the data.
    if (!r.Has(14, headerSize)) Fail("文件在文件头中结束");
    width = r.I32(18);
    height = r.I32(22);
    if (r.U16(26) != 1) Fail("位平面数不是 1");
    bpp = r.U16(28);
    compression = r.U32(30);
    colorsUsed = r.U32(46);
  } else {
    Fail("未知的文件头大小 " + std::to_string(headerSize));
  }
  // A negative height means that the first stored row is the top one. The sign is remembered here
  // and the height made positive for the size checks.
  const bool topDown = height < 0;
  if (topDown) height = -height;
  // This has to come before the pixel count: a negative value cast to unsigned would turn into an
  // enormous one.
  if (width <= 0 || height <= 0) Fail("宽度或高度不是正数");
  if (std::uint64_t(width) * std::uint64_t(height) > kMaxPixels) Fail("图片过大");
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
    Fail("不支持的颜色位数 " + std::to_string(bpp));

  // Bit-field masks for 16 and 32 bits.
  std::uint32_t masks[4] = {0, 0, 0, 0};
  bool hasAlphaMask = false;
  if (compression == 3 || compression == 6) {
    if (bpp != 16 && bpp != 32) Fail(std::to_string(bpp) + " 位图片不能带颜色掩码");
    const std::size_t at = 14 + 40;  // right after a 40-byte header, or inside a longer one
    // The fourth mask, for alpha, is read only where the format has room for it; otherwise
    // masks[3] stays 0.
    const int n = (compression == 6 || headerSize >= 56) ? 4 : 3;
    for (int i = 0; i < n; ++i) masks[i] = r.U32(at + 4 * std::size_t(i));
    hasAlphaMask = n == 4 && masks[3] != 0;
  } else if (compression == 1 || compression == 2) {
    // Run-length rows are placed from the bottom up by DecodeRunLengths, so a top-down picture
    // cannot be combined with them.
    if (bpp != (compression == 1 ? 8u : 4u) || topDown)
      Fail("压缩方式 " + std::to_string(compression) + " 不能用于 " + std::to_string(bpp) + " 位图片");
  } else if (compression != 0) {
    Fail("不支持压缩的位图（压缩方式 " + std::to_string(compression) + "）");
  } else if (bpp == 16) {
    // Uncompressed 16-bit pixels carry no masks and are taken as 5 bits each of red, green and
    // blue.
    masks[0] = 0x7C00;
    masks[1] = 0x03E0;
    masks[2] = 0x001F;
  }

  // Palette.
  std::vector<std::uint32_t> palette;
  if (bpp <= 8) {
    const std::uint32_t maxColors = 1u << bpp;
    const std::uint32_t n = colorsUsed == 0 ? maxColors : colorsUsed;
    if (n > 256) Fail("调色板有 " + std::to_string(n) + " 种颜色");
    std::size_t at = 14 + std::size_t(headerSize);
    if (compression == 3 && headerSize == 40) at += 12;
    if (!r.Has(at, std::uint64_t(n) * paletteEntry)) Fail("文件在调色板中结束");
    // Sized by the depth, not by the stored count, so that any index found in the pixels is valid.
    // A 4-bit picture with 10 colours has entries 10 to 15 black; stored entries beyond the
    // depth's range are skipped.
    palette.resize(maxColors, 0);
    for (std::uint32_t i = 0; i < n && i < maxColors; ++i) {
      const std::uint8_t* e = r.At(at + i * paletteEntry);
      palette[i] = std::uint32_t(e[0]) | (std::uint32_t(e[1]) << 8) | (std::uint32_t(e[2]) << 16);
    }
  }

  // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, which (120 + 31) / 32 * 4 rounds
  // up to 16 bytes.
  const std::uint64_t rowBytes = ((std::uint64_t(width) * bpp + 31) / 32) * 4;
  if (offBits < 14 + headerSize) Fail("像素数据的位置指向文件头");
  const bool runs = compression == 1 || compression == 2;
  // The length of coded data does not follow from the picture's size, so only its start is checked
  // here and DecodeRunLengths checks each read. For the rest this one test covers all the rows
  // read below.
  if (runs ? offBits > size : !r.Has(offBits, rowBytes * std::uint64_t(height)))
    Fail("文件在像素数据中结束（文件不完整）");

  Decoded out;
  out.width = int(width);
  out.height = int(height);
  if (runs) {
    out.format = compression == 1 ? pf8bit : pf4bit;
    const std::vector<std::uint8_t> indices =
        DecodeRunLengths(data + offBits, size - offBits, width, height, compression == 2);
    out.pixels.resize(indices.size());
    for (std::size_t k = 0; k < indices.size(); ++k) out.pixels[k] = palette[indices[k]];
    return out;
  }
  switch (bpp) {
    case 1: out.format = pf1bit; break;
    case 4: out.format = pf4bit; break;
    case 8: out.format = pf8bit; break;
    // The green mask tells the two 16-bit layouts apart: six bits from bit 5 mean pf16bit, and
    // other masks are reported as pf15bit.
    case 16: out.format = (masks[1] == 0x07E0) ? pf16bit : pf15bit; break;
    case 24: out.format = pf24bit; break;
    default: out.format = pf32bit; break;
  }
  out.pixels.resize(std::size_t(width) * std::size_t(height));
  const Field fr(masks[0]), fg(masks[1]), fb(masks[2]), fa(masks[3]);
  for (std::int64_t row = 0; row < height; ++row) {
    const std::int64_t y = topDown ? row : height - 1 - row;
    const std::uint8_t* src = r.At(std::size_t(offBits + rowBytes * std::uint64_t(row)));
    std::uint32_t* dst = out.pixels.data() + std::size_t(y) * std::size_t(width);
    // One loop for each depth: the depth is not asked again for each pixel.
    switch (bpp) {
      case 1:
        // The leftmost pixel is the highest bit of its byte: x = 10 reads bit 5 of byte 1.
        for (std::int64_t x = 0; x < width; ++x) dst[x] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1u];
        break;
      case 4:
        // An even x takes the high half of the byte, an odd one the low half.
        for (std::int64_t x = 0; x < width; ++x) dst[x] = palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15u];
        break;
      case 8:
        for (std::int64_t x = 0; x < width; ++x) dst[x] = palette[src[x]];
        break;
      case 16:
        for (std::int64_t x = 0; x < width; ++x) {
          const std::uint32_t v = std::uint32_t(src[2 * x]) | (std::uint32_t(src[2 * x + 1]) << 8);
          dst[x] = (fr.Get(v) << 16) | (fg.Get(v) << 8) | fb.Get(v);
        }
        break;
      case 24:
        for (std::int64_t x = 0; x < width; ++x)
          dst[x] =
              std::uint32_t(src[3 * x]) | (std::uint32_t(src[3 * x + 1]) << 8) | (std::uint32_t(src[3 * x + 2]) << 16);
        break;
      default:
        if (compression == 0) {
          // B, G, R and the fourth byte as stored.
          std::memcpy(dst, src, std::size_t(width) * 4);
          break;
        }
        for (std::int64_t x = 0; x < width; ++x) {
          const std::uint8_t* q = src + 4 * x;
          const std::uint32_t v = std::uint32_t(q[0]) | (std::uint32_t(q[1]) << 8) | (std::uint32_t(q[2]) << 16) |
                                  (std::uint32_t(q[3]) << 24);
          // Without an alpha mask the top byte is 0, whatever the unused bits hold.
          dst[x] = (fr.Get(v) << 16) | (fg.Get(v) << 8) | fb.Get(v) | (hasAlphaMask ? fa.Get(v) << 24 : 0);
        }
        break;
    }
  }
  return out;
}

// Any `bits` other than 32 writes 24-bit pixels, which drops the top byte. `pixels` must hold
// width * height values, top row first.
std::vector<std::uint8_t> Encode(const std::uint32_t* pixels, int width, int height, int bits) {
  const int bpp = bits == 32 ? 32 : 24;
  const std::uint64_t rowBytes = ((std::uint64_t(width) * bpp + 31) / 32) * 4;
  const std::uint64_t image = rowBytes * std::uint64_t(height);
  std::vector<std::uint8_t> out;
  // 54 is the 14-byte file header and the 40-byte picture header; the pixels start right behind
  // them.
  out.reserve(std::size_t(54 + image));
  out.push_back('B');
  out.push_back('M');
  Put32(out, std::uint32_t(54 + image));
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, std::uint32_t(width));
  Put32(out, std::uint32_t(height));
  Put16(out, 1);
  Put16(out, std::uint16_t(bpp));
  Put32(out, 0);  // uncompressed
  Put32(out, std::uint32_t(image));
  Put32(out, 3780);  // 96 pixels per inch
  Put32(out, 3780);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = height - 1; y >= 0; --y) {
    const std::uint32_t* row = pixels + std::size_t(y) * std::size_t(width);
    std::size_t written = 0;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];
      out.push_back(std::uint8_t(p));
      out.push_back(std::uint8_t(p >> 8));
      out.push_back(std::uint8_t(p >> 16));
      written += 3;
      if (bpp == 32) {
        out.push_back(std::uint8_t(p >> 24));
        ++written;
      }
    }
    // Five 24-bit pixels make 15 bytes and get one zero; 32-bit rows are full already.
    for (; written < rowBytes; ++written) out.push_back(0);
  }
  return out;
}

}  // namespace bmp_codec
