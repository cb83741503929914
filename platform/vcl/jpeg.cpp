#include "platform/vcl/jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/vcl/picture_file_p.h"

namespace {

// libjpeg reports errors by calling error_exit, which must not return; it
// jumps back to the setjmp of the running call, which then throws.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

void OnMessage(j_common_ptr cinfo, int level) {
  // A file that ends early is only a warning to libjpeg (it pads the rest
  // with grey); here it is damage like any other.
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) OnError(cinfo);
}

void Silent(j_common_ptr) {}

// State of one decode kept off the stack frame that calls setjmp, so that
// nothing it changes is lost by the jump.
struct Decode {
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  int width = 0, height = 0;
  std::unique_ptr<std::uint8_t[]> rgb;
};

struct Encode {
  jpeg_compress_struct cinfo;
  ErrorManager err;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
};

void InstallErrors(ErrorManager& e) {
  jpeg_std_error(&e.base);
  e.base.error_exit = OnError;
  e.base.emit_message = OnMessage;
  e.base.output_message = Silent;
  e.message[0] = 0;
}

}  // namespace

TJPEGImage::TJPEGImage() : pixels_(new TBitmap) {}

TJPEGImage::~TJPEGImage() { delete pixels_; }

int TJPEGImage::Width() const { return pixels_->Width(); }
int TJPEGImage::Height() const { return pixels_->Height(); }
const TBitmap* TJPEGImage::PixelSource() const { return pixels_->PixelSource(); }

void TJPEGImage::LoadFromBytes(const std::uint8_t* data, std::size_t size) {
  if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) throw EInvalidGraphic("Invalid JPEG: not a JPEG file");
  const std::unique_ptr<Decode> d(new Decode);
  d->cinfo.err = &d->err.base;
  InstallErrors(d->err);
  if (setjmp(d->err.jump)) {
    const std::string msg = d->err.message;
    jpeg_destroy_decompress(&d->cinfo);
    throw EInvalidGraphic("Invalid JPEG: " + msg);
  }
  jpeg_create_decompress(&d->cinfo);
  jpeg_mem_src(&d->cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&d->cinfo, TRUE);
  d->cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&d->cinfo);
  if (d->cinfo.output_components != 3) ERREXIT(&d->cinfo, JERR_BAD_J_COLORSPACE);
  d->width = int(d->cinfo.output_width);
  d->height = int(d->cinfo.output_height);
  if (std::uint64_t(d->width) * std::uint64_t(d->height) > (std::uint64_t(1) << 28)) ERREXIT(&d->cinfo, JERR_IMAGE_TOO_BIG);
  d->rgb.reset(new std::uint8_t[std::size_t(d->width) * std::size_t(d->height) * 3]);
  while (d->cinfo.output_scanline < d->cinfo.output_height) {
    JSAMPROW row = d->rgb.get() + std::size_t(d->cinfo.output_scanline) * std::size_t(d->width) * 3;
    jpeg_read_scanlines(&d->cinfo, &row, 1);
  }
  jpeg_finish_decompress(&d->cinfo);
  jpeg_destroy_decompress(&d->cinfo);

  TBitmap next(d->width, d->height);
  for (int y = 0; y < d->height; ++y) {
    std::uint32_t* dst = next.Row(y);
    const std::uint8_t* src = d->rgb.get() + std::size_t(y) * std::size_t(d->width) * 3;
    for (int x = 0; x < d->width; ++x)
      dst[x] = (std::uint32_t(src[3 * x]) << 16) | (std::uint32_t(src[3 * x + 1]) << 8) | src[3 * x + 2];
  }
  next.SetPixelFormat(pf24bit);
  pixels_->Assign(&next);
}

std::vector<std::uint8_t> TJPEGImage::SaveToBytes() const {
  if (pixels_->Empty()) throw EInvalidGraphic("Cannot save an empty JPEG image");
  const int w = pixels_->Width(), h = pixels_->Height();
  std::vector<std::uint8_t> row(std::size_t(w) * 3);
  const std::unique_ptr<Encode> e(new Encode);
  e->cinfo.err = &e->err.base;
  InstallErrors(e->err);
  if (setjmp(e->err.jump)) {
    const std::string msg = e->err.message;
    jpeg_destroy_compress(&e->cinfo);
    std::free(e->buffer);
    throw EInvalidGraphic("Cannot encode JPEG: " + msg);
  }
  jpeg_create_compress(&e->cinfo);
  jpeg_mem_dest(&e->cinfo, &e->buffer, &e->size);
  e->cinfo.image_width = JDIMENSION(w);
  e->cinfo.image_height = JDIMENSION(h);
  e->cinfo.input_components = 3;
  e->cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&e->cinfo);
  jpeg_set_quality(&e->cinfo, std::clamp(CompressionQuality, 1, 100), TRUE);
  jpeg_start_compress(&e->cinfo, TRUE);
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* src = pixels_->Row(y);
    for (int x = 0; x < w; ++x) {
      row[std::size_t(3 * x)] = std::uint8_t(src[x] >> 16);
      row[std::size_t(3 * x + 1)] = std::uint8_t(src[x] >> 8);
      row[std::size_t(3 * x + 2)] = std::uint8_t(src[x]);
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&e->cinfo, &r, 1);
  }
  jpeg_finish_compress(&e->cinfo);
  std::vector<std::uint8_t> out(e->buffer, e->buffer + e->size);
  jpeg_destroy_compress(&e->cinfo);
  std::free(e->buffer);
  return out;
}

void TJPEGImage::LoadFromFile(const AnsiString& path) {
  const std::vector<std::uint8_t> data = picture_file::ReadAll(path);
  try {
    LoadFromBytes(data.data(), data.size());
  } catch (const EInvalidGraphic& e) {
    throw EInvalidGraphic("\"" + path.str() + "\": " + e.Message());
  }
}

void TJPEGImage::SaveToFile(const AnsiString& path) const { picture_file::WriteAll(path, SaveToBytes()); }

void TJPEGImage::Assign(const TBitmap* src) {
  pixels_->Assign(src);
  pixels_->SetTransparent(false);
}

void TJPEGImage::Assign(const TJPEGImage* src) {
  if (src == this) return;
  pixels_->Assign(src ? src->pixels_ : nullptr);
  if (src) CompressionQuality = src->CompressionQuality;
}

void TJPEGImage::AssignTo(TBitmap* dst) const {
  if (!dst) return;
  dst->Assign(pixels_);
  dst->SetPixelFormat(pf24bit);
}
