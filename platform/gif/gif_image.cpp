#include "platform/gif/gif_image.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <algorithm>

#include "platform/vcl/picture_file_p.h"
#include "platform/vcl/picture.h"

namespace {

// A frame as a bitmap, transparent pixels laid on white.
std::unique_ptr<TBitmap> ToBitmap(const QImage& frame) {
  const QImage img = frame.convertToFormat(QImage::Format_ARGB32);
  auto bmp = std::make_unique<TBitmap>(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    std::uint32_t* dst = bmp->Row(y);
    for (int x = 0; x < img.width(); ++x) {
      const QRgb v = src[x];
      const unsigned a = unsigned(qAlpha(v));
      auto mix = [a](unsigned c) { return (c * a + 255u * (255u - a) + 127u) / 255u; };
      dst[x] = (mix(unsigned(qRed(v))) << 16) | (mix(unsigned(qGreen(v))) << 8) | mix(unsigned(qBlue(v)));
    }
  }
  bmp->SetPixelFormat(pf24bit);
  return bmp;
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

void TGIFImage::LoadFromBytes(const std::uint8_t* data, std::size_t size) {
  if (size < 6 || data[0] != 'G' || data[1] != 'I' || data[2] != 'F' || data[3] != '8')
    throw EInvalidGraphic("Invalid GIF: not a GIF file");
  QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "gif");
  std::vector<std::unique_ptr<TBitmap>> frames;
  std::vector<int> delays;
  for (;;) {
    QImage img;
    if (!reader.read(&img)) break;
    if (img.isNull()) break;
    delays.push_back(std::max(0, reader.nextImageDelay()));
    frames.push_back(ToBitmap(img));
    if (frames.size() > 10000) break;
  }
  if (frames.empty()) {
    const std::string why = reader.errorString().toStdString();
    throw EInvalidGraphic("Invalid GIF: " + (why.empty() ? std::string("no frame can be read") : why));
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
  } catch (const EInvalidGraphic& e) {
    throw EInvalidGraphic("\"" + path.str() + "\": " + e.Message());
  }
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
