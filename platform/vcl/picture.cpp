/*
 * Turns image files into bitmaps and back. Loading reads the whole file, picks a decoder by
 * extension or leading bytes, and hands the decoded pixels to the target bitmap as the last step.
 * TPicture wraps one such bitmap and passes its change events on; saving picks the encoder by
 * extension alone.
 */
#include "platform/vcl/picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/gif/gif_codec_p.h"
#include "platform/vcl/bmp_codec_p.h"
#include "platform/vcl/jpeg.h"
#include "platform/vcl/jpeg_codec_p.h"
#include "platform/vcl/picture_file_p.h"

namespace {

void LoadByToolkit(const std::uint8_t* data, std::size_t size, TBitmap* dst) {
  QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  QImage img;
  if (!reader.read(&img) || img.isNull()) throw EInvalidGraphic("未知格式或已损坏的图片");
  // Plain ARGB32 holds colours not multiplied by alpha, which the blend below relies on;
  // premultiplied values would be scaled twice.
  img = img.convertToFormat(QImage::Format_ARGB32);
  TBitmap next(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    std::uint32_t* row = next.Row(y);
    for (int x = 0; x < img.width(); ++x) {
      const QRgb v = src[x];
      const unsigned a = unsigned(qAlpha(v));
      // Weighted mean of the colour and white, with 127 added to round to nearest: colour 100 at
      // alpha 51 gives (5100 + 52020 + 127) / 255 = 224. Alpha 0 gives 255, alpha 255 the colour
      // itself.
      auto mix = [a](unsigned c) { return (c * a + 255u * (255u - a) + 127u) / 255u; };  // onto white
      row[x] = (mix(unsigned(qRed(v))) << 16) | (mix(unsigned(qGreen(v))) << 8) | mix(unsigned(qBlue(v)));
    }
  }
  next.SetPixelFormat(pf24bit);
  dst->Assign(&next);
}

}  // namespace

void LoadPictureBytes(const std::uint8_t* data, std::size_t size, const std::string& ext, TBitmap* dst) {
  // The layer's own codecs check every size against the data. A name of
  // theirs holds them to their kind (a JPEG called .bmp is refused); any
  // other name is read by content, so BMP, JPEG and GIF data never reach
  // the toolkit's readers, which make up pixels for a damaged file.
  const auto starts = [&](std::string_view magic) {
    // The size test comes first, so data shorter than the magic is not read past its end.
    return size >= magic.size() && std::memcmp(data, magic.data(), magic.size()) == 0;
  };
  const bool bmp_name = ext == ".bmp" || ext == ".dib";
  const bool jpeg_name = ext == ".jpg" || ext == ".jpeg" || ext == ".jpe" || ext == ".jfif";
  const bool gif_name = ext == ".gif";
  const bool by_content = !bmp_name && !jpeg_name && !gif_name;
  const bool bmp = bmp_name || (by_content && starts("BM"));
  const bool jpeg = jpeg_name || (by_content && starts("\xFF\xD8"));
  const bool gif = gif_name || (by_content && starts("GIF8"));
  // In each codec branch the decoder runs before TakeDecoded is entered, so one that throws leaves
  // dst untouched.
  if (bmp) {
    dst->TakeDecoded(bmp_codec::Decode(data, size));
  } else if (jpeg) {
    dst->TakeDecoded(jpeg_codec::Decode(data, size));
  } else if (gif) {
    // A still picture shows the first frame: the others are not decoded.
    dst->TakeDecoded(std::move(gif_codec::Decode(data, size, true).front().pixels));
  } else {
    LoadByToolkit(data, size, dst);
  }
}

void LoadPictureFile(const AnsiString& path, TBitmap* dst) {
  const std::string ext = picture_file::Extension(path);
  const std::vector<std::uint8_t> data = picture_file::ReadAll(path);
  // Only the decoding is wrapped, to put the path before the message; an error from ReadAll above
  // passes through as it is.
  try {
    LoadPictureBytes(data.data(), data.size(), ext, dst);
  } catch (const EInvalidGraphic& e) { throw EInvalidGraphic("“" + path.str() + "”：" + e.Message()); }
}

TPicture::TPicture() : Bitmap(new TBitmap) {
  // OnChange is tested at each change, so a handler may be set or cleared after construction.
  Bitmap->OnChange = [this](TObject*) {
    if (OnChange) OnChange(this);
  };
}

TPicture::~TPicture() { delete Bitmap; }

int TPicture::Width() const { return Bitmap->Width(); }
int TPicture::Height() const { return Bitmap->Height(); }

void TPicture::LoadFromFile(const AnsiString& path) { LoadPictureFile(path, Bitmap); }

void TPicture::SaveToFile(const AnsiString& path) const {
  const std::string ext = picture_file::Extension(path);
  if (ext == ".jpg" || ext == ".jpeg") {
    TJPEGImage jpg;
    jpg.Assign(Bitmap);
    jpg.SaveToFile(path);
  } else if (ext == ".png") {
    QImage img(Bitmap->Width(), Bitmap->Height(), QImage::Format_RGB32);
    for (int y = 0; y < Bitmap->Height(); ++y) {
      const std::uint32_t* src = Bitmap->Row(y);
      QRgb* dst = reinterpret_cast<QRgb*>(img.scanLine(y));
      // The bitmap's top byte is replaced by 0xFF, which Format_RGB32 expects: 0x00123456 is
      // stored as 0xFF123456.
      for (int x = 0; x < Bitmap->Width(); ++x) dst[x] = 0xFF000000u | (src[x] & 0xFFFFFFu);
    }
    // Encoded in memory first, so a failed encoding throws before the target file is touched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!img.save(&buffer, "PNG")) throw EInvalidGraphic("“" + path.str() + "”：不能把图片编码为 PNG");
    picture_file::WriteAll(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  } else {
    Bitmap->SaveToFile(path);
  }
}

void TPicture::Assign(const TGraphic* g) { Bitmap->Assign(g); }

// A null picture is handed on as a null graphic, so both overloads treat null alike.
void TPicture::Assign(const TPicture* p) { Bitmap->Assign(p ? p->Bitmap : nullptr); }
