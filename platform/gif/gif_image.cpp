#include "platform/gif/gif_image.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/gif/gif_codec_p.h"
#include "platform/vcl/bmp_codec_p.h"
#include "platform/vcl/picture.h"
#include "platform/vcl/picture_file_p.h"

namespace {

// A frame's pixels for a bitmap, transparent pixels laid on white. The
// frame's rows are taken whole (a 32-bit image has no padding) and made
// opaque in place, so every pixel is written once.
bmp_codec::Decoded ToPixels(QImage frame) {
  const QImage img = std::move(frame).convertToFormat(QImage::Format_ARGB32);
  bmp_codec::Decoded d;
  d.width = img.width();
  d.height = img.height();
  d.format = pf24bit;
  const auto* src = reinterpret_cast<const std::uint32_t*>(img.constBits());
  d.pixels.assign(src, src + std::size_t(d.width) * std::size_t(d.height));
  for (std::uint32_t& v : d.pixels) {
    const unsigned a = v >> 24;
    if (a - 1u < 254u) {  // partly transparent: mixed with white
      auto mix = [a](unsigned c) { return (c * a + 255u * (255u - a) + 127u) / 255u; };
      v = (mix((v >> 16) & 0xFFu) << 16) | (mix((v >> 8) & 0xFFu) << 8) | mix(v & 0xFFu);
    } else {  // opaque (a 255) as it is, transparent (a 0) white
      const std::uint32_t keep = a * 0x010101u;
      v = (v & keep) | (~keep & 0x00FFFFFFu);
    }
  }
  return d;
}

// The pixels the frames of a GIF file will take once decoded, from its
// blocks alone: each frame is a picture of the screen (or of the frame's own
// rectangle where that reaches further). Walks the blocks as far as they
// are whole; the decoder reads no frame beyond that.
std::uint64_t FramePixels(const std::uint8_t* data, std::size_t size, bool first_frame_only) {
  auto u16 = [data](std::size_t at) { return std::uint64_t(data[at] | (data[at + 1] << 8)); };
  if (size < 13) return 0;
  const std::uint64_t sw = u16(6), sh = u16(8);
  std::size_t at = 13;
  if (data[10] & 0x80) at += 3u << ((data[10] & 7) + 1);
  // Sub-blocks up to their terminator; false when the data ends first.
  auto skip_sub_blocks = [&]() {
    while (at < size) {
      const std::size_t n = data[at++];
      if (n == 0) return true;
      at += n;
    }
    return false;
  };
  std::uint64_t total = 0;
  while (at < size) {
    const std::uint8_t kind = data[at++];
    if (kind == 0x21) {  // extension: label, sub-blocks
      if (at >= size) break;
      ++at;
      if (!skip_sub_blocks()) break;
    } else if (kind == 0x2C) {  // image descriptor
      if (at + 9 > size) break;
      const std::uint64_t left = u16(at), top = u16(at + 2), w = u16(at + 4), h = u16(at + 6);
      const std::uint8_t flags = data[at + 8];
      total += std::max(sw, left + w) * std::max(sh, top + h);
      if (first_frame_only) break;
      at += 9;
      if (flags & 0x80) at += 3u << ((flags & 7) + 1);
      ++at;  // code size
      if (at > size || !skip_sub_blocks()) break;
    } else {
      break;  // trailer, or bytes the decoder stops at
    }
  }
  // Whatever the walk found, a frame the decoder makes is a picture of the
  // screen at least.
  return std::max(total, sw * sh);
}

bool IsGifSignature(const std::uint8_t* data, std::size_t size) {
  return size >= 6 && data[0] == 'G' && data[1] == 'I' && data[2] == 'F' && data[3] == '8';
}

}  // namespace

std::uint64_t TGIFImage::PixelsOf(const std::uint8_t* data, std::size_t size) {
  if (!IsGifSignature(data, size)) return 0;
  const std::uint64_t pixels = FramePixels(data, size, false);
  return pixels > kMaxPixels ? 0 : pixels;
}

TGIFImage::TGIFImage() = default;
TGIFImage::~TGIFImage() = default;

int TGIFImage::Width() const { return frames_.empty() ? 0 : frames_[0]->Width(); }
int TGIFImage::Height() const { return frames_.empty() ? 0 : frames_[0]->Height(); }

const TBitmap* TGIFImage::PixelSource() const {
  const TBitmap* f = Frame(current_);
  return f ? f->PixelSource() : nullptr;
}

const TBitmap* TGIFImage::Frame(int i) const {
  return (i >= 0 && i < FrameCount()) ? frames_[std::size_t(i)].get() : nullptr;
}

int TGIFImage::FrameDelay(int i) const { return (i >= 0 && i < FrameCount()) ? delays_[std::size_t(i)] : 0; }

void TGIFImage::SetCurrentFrame(int i) { current_ = FrameCount() == 0 ? 0 : std::clamp(i, 0, FrameCount() - 1); }

namespace gif_codec {

std::vector<Frame> Decode(const std::uint8_t* data, std::size_t size, bool first_frame_only) {
  if (!IsGifSignature(data, size)) throw EInvalidGraphic("GIF 图片无效：不是 GIF 文件");
  constexpr std::uint64_t budget = TGIFImage::kMaxPixels;
  const auto too_large = [](std::uint64_t pixels) {
    return EInvalidGraphic("GIF 图片无效：各帧过大（共 " + std::to_string(pixels) + " 个像素，最多 " +
                           std::to_string(budget) + " 个）");
  };
  const std::uint64_t expected = FramePixels(data, size, first_frame_only);
  if (expected > budget) throw too_large(expected);
  QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "gif");
  // The decoder's own canvas stays within the budget too (in whole MB).
  reader.setAllocationLimit(int((budget * 4) >> 20) + 1);
  std::vector<Frame> frames;
  std::uint64_t pixels = 0, last = 0;
  for (;;) {
    // The decoder's own frames count too, whatever the blocks said: the
    // next frame is refused before it is decoded when one more frame of
    // the last one's size goes beyond the budget.
    if (last > 0 && reader.canRead() && pixels + last > budget) throw too_large(pixels + last);
    QImage img;
    if (!reader.read(&img)) break;
    if (img.isNull()) break;
    last = std::uint64_t(img.width()) * std::uint64_t(img.height());
    pixels += last;
    if (pixels > budget) throw too_large(pixels);
    const int delay = std::max(0, reader.nextImageDelay());
    frames.push_back(Frame{ToPixels(std::move(img)), delay});
    if (first_frame_only || frames.size() > 10000) break;
  }
  if (frames.empty()) {
    // The toolkit's own reason is in English; the user is told what it means.
    throw EInvalidGraphic("GIF 图片无效：没有可以读出的帧");
  }
  return frames;
}

}  // namespace gif_codec

void TGIFImage::LoadFromBytes(const std::uint8_t* data, std::size_t size, bool first_frame_only) {
  std::vector<gif_codec::Frame> decoded = gif_codec::Decode(data, size, first_frame_only);
  std::vector<std::unique_ptr<TBitmap>> frames;
  std::vector<int> delays;
  for (gif_codec::Frame& f : decoded) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->TakeDecoded(std::move(f.pixels));
    frames.push_back(std::move(bmp));
    delays.push_back(f.delay);
  }
  frames_.swap(frames);
  delays_.swap(delays);
  source_.assign(data, data + size);
  current_ = 0;
}

void TGIFImage::LoadFromFile(const AnsiString& path) {
  const std::vector<std::uint8_t> data = picture_file::ReadAll(path);
  try {
    LoadFromBytes(data.data(), data.size());
  } catch (const EInvalidGraphic& e) { throw EInvalidGraphic("“" + path.str() + "”：" + e.Message()); }
}

void TGIFImage::SaveToFile(const AnsiString& path) const {
  TPicture pic;
  pic.Assign(this);
  pic.SaveToFile(path);
}

void TGIFImage::Assign(const TGIFImage* src) {
  if (src == this) return;
  Clear();
  if (!src) return;
  for (const auto& f : src->frames_) {
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(f.get());
    frames_.push_back(std::move(copy));
  }
  delays_ = src->delays_;
  source_ = src->source_;
  current_ = src->current_;
}

void TGIFImage::Swap(TGIFImage& other) {
  source_.swap(other.source_);
  frames_.swap(other.frames_);
  delays_.swap(other.delays_);
  std::swap(current_, other.current_);
}

void TGIFImage::Clear() {
  frames_.clear();
  delays_.clear();
  source_.clear();
  current_ = 0;
}
