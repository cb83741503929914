// BMP file images inside streams.
#include <cstring>
#include <string>

#include "platform/vcl/bmp_codec_p.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/jpeg.h"
#include "platform/vcl/streams.h"

namespace {

[[noreturn]] void Fail(const std::string& what) { throw EInvalidGraphic("位图无效：" + what); }

// Appends exactly `count` bytes to `buf` or throws. The count is compared with what the stream
// still holds before the buffer grows, so an absurd size in a damaged header raises an error and
// not a huge allocation.
void ReadExactly(TStream& s, std::vector<std::uint8_t>& buf, std::uint64_t count) {
  const std::int64_t left = s.Size() - s.Position();
  if (left < 0 || count > std::uint64_t(left)) Fail("数据流在图片中结束（数据不完整）");
  const std::size_t at = buf.size();
  buf.resize(at + std::size_t(count));
  std::uint64_t done = 0;
  while (done < count) {
    // Read takes an int, so a large request goes in pieces of at most 1 << 30 bytes; a short read
    // just leads to another turn of the loop.
    const int chunk = int(std::min<std::uint64_t>(count - done, 1u << 30));
    const int got = s.Read(buf.data() + at + done, chunk);
    if (got <= 0) Fail("数据流在图片中结束（数据不完整）");
    done += std::uint64_t(got);
  }
}

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t off) {
  return std::uint32_t(b[off]) | (std::uint32_t(b[off + 1]) << 8) | (std::uint32_t(b[off + 2]) << 16) |
         (std::uint32_t(b[off + 3]) << 24);
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t off) {
  return std::uint16_t(b[off] | (b[off + 1] << 8));
}

}  // namespace

// Takes from the stream only what the headers account for, so the position ends right behind the
// picture and data stored after it can still be read.
void TBitmap::LoadFromStream(TStream& s) {
  std::vector<std::uint8_t> buf;
  ReadExactly(s, buf, 14 + 4);
  if (buf[0] != 'B' || buf[1] != 'M') Fail("不是 BMP 图片（没有“BM”标记）");
  const std::uint32_t headerSize = U32(buf, 14);
  if (headerSize != 12 && (headerSize < 40 || headerSize > 1024))
    Fail("未知的文件头大小 " + std::to_string(headerSize));
  // The header's own 4 size bytes are already in `buf`, which now ends at 14 + headerSize.
  ReadExactly(s, buf, headerSize - 4);
  std::int64_t width, height;
  unsigned bpp, compression = 0;
  std::uint32_t colorsUsed = 0, imageSize = 0;
  std::uint64_t entry = 4;
  if (headerSize == 12) {
    width = U16(buf, 18);
    height = std::int16_t(U16(buf, 20));
    bpp = U16(buf, 24);
    entry = 3;
  } else {
    width = std::int32_t(U32(buf, 18));
    height = std::int32_t(U32(buf, 22));
    bpp = U16(buf, 28);
    compression = U32(buf, 30);
    imageSize = U32(buf, 34);
    colorsUsed = U32(buf, 46);
  }
  // The 64-bit type matters here: -2147483648 has no positive counterpart in 32 bits.
  if (height < 0) height = -height;
  if (width <= 0 || height <= 0) Fail("宽度或高度不是正数");
  if (std::uint64_t(width) * std::uint64_t(height) > bmp_codec::kMaxPixels) Fail("图片过大");
  if (bpp == 0 || bpp > 32) Fail("不支持的颜色位数 " + std::to_string(bpp));
  const std::uint64_t entries = colorsUsed ? colorsUsed : (bpp <= 8 ? (1u << bpp) : 0);
  if (entries > 256) Fail("调色板有 " + std::to_string(entries) + " 种颜色");
  std::uint64_t table = entries * entry;
  // With a 40-byte header the colour masks stand behind it, three of 4 bytes or four, and count as
  // part of the table.
  if ((compression == 3 || compression == 6) && headerSize == 40) table += compression == 6 ? 16 : 12;
  ReadExactly(s, buf, table);
  const std::uint64_t rowBytes = ((std::uint64_t(width) * bpp + 31) / 32) * 4;
  ReadExactly(s, buf, imageSize ? imageSize : rowBytes * std::uint64_t(height));
  // The pixels follow the table directly, whatever the file header said.
  const std::uint32_t offBits = std::uint32_t(14 + headerSize + table);
  // An 8-bit picture with a 40-byte header and 256 colours gets 14 + 40 + 1024 = 1078.
  for (int i = 0; i < 4; ++i) buf[10 + std::size_t(i)] = std::uint8_t(offBits >> (8 * i));
  LoadFromBytes(buf);
}

void TBitmap::SaveToStream(TStream& s) const {
  const std::vector<std::uint8_t> bytes = SaveToBytes();
  s.WriteBuffer(bytes.data(), int(bytes.size()));
}

void TJPEGImage::LoadFromStream(TStream& s) {
  // Unlike the bitmap above, this uses up the whole rest of the stream.
  const std::string rest = s.ReadRest();
  LoadFromBytes(reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size());
}

void TJPEGImage::SaveToStream(TStream& s) const {
  const std::vector<std::uint8_t> bytes = SaveToBytes();
  s.WriteBuffer(bytes.data(), int(bytes.size()));
}
