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

// A frame's pixels for a bitmap, transparent pixels laid on white.
bmp_codec::Decoded ToPixels(QImage frame) {
  const QImage img = std::move(frame).convertToFormat(QImage::Format_ARGB32);
  bmp_codec::Decoded d;
  d.width = img.width();
  d.height = img.height();
  d.format = pf24bit;
  d.pixels.resize(std::size_t(d.width) * std::size_t(d.height));
  std::uint32_t* dst = d.pixels.data();
  for (int y = 0; y < d.height; ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < d.width; ++x) {
      const QRgb v = src[x];
      const unsigned a = unsigned(qAlpha(v));
      auto mix = [a](unsigned c) { return (c * a + 255u * (255u - a) + 127u) / 255u; };
      *dst++ = (mix(unsigned(qRed(v))) << 16) | (mix(unsigned(qGreen(v))) << 8) | mix(unsigned(qBlue(v)));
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

}  // namespace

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
  if (size < 6 || data[0] != 'G' || data[1] != 'I' || data[2] != 'F' || data[3] != '8')
    throw EInvalidGraphic("Invalid GIF: not a GIF file");
  constexpr std::uint64_t budget = TGIFImage::kMaxPixels;
  const auto too_large = [](std::uint64_t pixels) {
    return EInvalidGraphic("Invalid GIF: the frames are too large (" + std::to_string(pixels) +
                           " pixels in all, at most " + std::to_string(budget) + ")");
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
    const std::string why = reader.errorString().toStdString();
    throw EInvalidGraphic("Invalid GIF: " + (why.empty() ? std::string("no frame can be read") : why));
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
  } catch (const EInvalidGraphic& e) { throw EInvalidGraphic("\"" + path.str() + "\": " + e.Message()); }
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

void TGIFImage::Clear() {
  frames_.clear();
  delays_.clear();
  source_.clear();
  current_ = 0;
}
