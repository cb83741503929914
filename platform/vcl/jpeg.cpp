#include "platform/vcl/jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

#include "platform/vcl/jpeg_codec_p.h"
#include "platform/vcl/picture_file_p.h"

namespace {

// libjpeg reports errors by calling error_exit, which must not return; it
// jumps back to the setjmp of the running call, which then throws.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  // What the user is told; libjpeg's own messages are in English.
  const char* reason;
};

void OnError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  switch (cinfo->err->msg_code) {
    case JERR_IMAGE_TOO_BIG: err->reason = "图片过大"; break;
    case JERR_INPUT_EOF:
    case JWRN_JPEG_EOF: err->reason = "文件在图片数据中结束（文件不完整）"; break;
    case JWRN_HIT_MARKER: err->reason = "压缩数据提前结束（数据不完整）"; break;
    default: err->reason = "文件已损坏"; break;
  }
  std::longjmp(err->jump, 1);
}

void OnMessage(j_common_ptr cinfo, int level) {
  // A file that ends early, or whose compressed data stops at a marker, is
  // only a warning to libjpeg: it makes up the rest of the picture (grey or
  // flat) and goes on decoding all of it. Here it is damage like any other.
  const int code = cinfo->err->msg_code;
  if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) OnError(cinfo);
}

void Silent(j_common_ptr) {}

// State of one decode kept off the stack frame that calls setjmp, so that
// nothing it changes is lost by the jump.
struct DecodeState {
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  bmp_codec::Decoded out;
  std::vector<std::uint8_t> row;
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
  e.reason = "文件已损坏";
}

}  // namespace

TJPEGImage::TJPEGImage() : pixels_(new TBitmap) {}

TJPEGImage::~TJPEGImage() { delete pixels_; }

int TJPEGImage::Width() const { return pixels_->Width(); }
int TJPEGImage::Height() const { return pixels_->Height(); }
const TBitmap* TJPEGImage::PixelSource() const { return pixels_->PixelSource(); }

namespace jpeg_codec {

bmp_codec::Decoded Decode(const std::uint8_t* data, std::size_t size) {
  if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) throw EInvalidGraphic("JPEG 图片无效：不是 JPEG 文件");
  const std::unique_ptr<DecodeState> d(new DecodeState);
  d->cinfo.err = &d->err.base;
  InstallErrors(d->err);
  if (setjmp(d->err.jump)) {
    const std::string reason = d->err.reason;
    jpeg_destroy_decompress(&d->cinfo);
    throw EInvalidGraphic("JPEG 图片无效：" + reason);
  }
  jpeg_create_decompress(&d->cinfo);
  d->cinfo.mem->max_memory_to_use = kMaxWorkingMemory;
  jpeg_mem_src(&d->cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&d->cinfo, TRUE);
  // Refused before libjpeg sets up anything of the picture's size.
  if (std::uint64_t(d->cinfo.image_width) * std::uint64_t(d->cinfo.image_height) > kMaxPixels)
    ERREXIT(&d->cinfo, JERR_IMAGE_TOO_BIG);
  // Arithmetic coding (rare: common viewers never read it) can declare a
  // huge flat picture in a few bytes, and its decoder makes up data that
  // ends early without a word. It is refused.
  if (d->cinfo.arith_code) {
    d->err.reason = "不支持算术编码的 JPEG";
    std::longjmp(d->err.jump, 1);
  }
  // Huffman-coded data spends at least one bit on every 8 x 8 block of
  // every component: data shorter than that cannot hold the picture it
  // declares, and libjpeg would make up the rest (after setting up buffers
  // of the whole picture's size for a progressive file).
  std::uint64_t blocks = 0;
  for (int c = 0; c < d->cinfo.num_components; ++c)
    blocks += std::uint64_t(d->cinfo.comp_info[c].width_in_blocks) * d->cinfo.comp_info[c].height_in_blocks;
  if (blocks > std::uint64_t(size) * 8) ERREXIT(&d->cinfo, JERR_INPUT_EOF);
  d->cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&d->cinfo);
  if (d->cinfo.output_components != 3) ERREXIT(&d->cinfo, JERR_BAD_J_COLORSPACE);
  const std::size_t w = d->cinfo.output_width, h = d->cinfo.output_height;
  if (std::uint64_t(w) * std::uint64_t(h) > kMaxPixels) ERREXIT(&d->cinfo, JERR_IMAGE_TOO_BIG);
  d->out.width = int(w);
  d->out.height = int(h);
  d->out.format = pf24bit;
  // The pixels grow with the rows that arrive (at most half again more
  // than needed), so a damaged file is refused before it costs the whole
  // picture.
  d->row.resize(w * 3);
  // A single-scan picture is decoded as its data is read, at most two MCU
  // rows ahead of the rows handed out: the end of the data (any marker but
  // the restart markers the file announced) met earlier than that means the
  // rest would be made up.
  const std::size_t ahead = 3 * std::size_t(d->cinfo.max_v_samp_factor) * DCTSIZE;
  const bool one_scan = !jpeg_has_multiple_scans(&d->cinfo);
  while (d->cinfo.output_scanline < d->cinfo.output_height) {
    JSAMPROW row = d->row.data();
    if (jpeg_read_scanlines(&d->cinfo, &row, 1) != 1) ERREXIT(&d->cinfo, JERR_INPUT_EOF);
    const int marker = d->cinfo.unread_marker;
    const bool restart = d->cinfo.restart_interval != 0 && marker >= 0xD0 && marker <= 0xD7;
    if (one_scan && marker != 0 && !restart && d->cinfo.output_height - d->cinfo.output_scanline > ahead)
      ERREXIT(&d->cinfo, JERR_INPUT_EOF);
    PixelBuffer& px = d->out.pixels;
    if (px.capacity() - px.size() < w)
      px.reserve(std::min(w * h, std::max(px.size() + px.size() / 2, px.size() + 64 * w)));
    const std::uint8_t* src = d->row.data();
    for (std::size_t x = 0; x < w; ++x, src += 3)
      px.push_back((std::uint32_t(src[0]) << 16) | (std::uint32_t(src[1]) << 8) | src[2]);
  }
  jpeg_finish_decompress(&d->cinfo);
  jpeg_destroy_decompress(&d->cinfo);
  return std::move(d->out);
}

}  // namespace jpeg_codec

void TJPEGImage::LoadFromBytes(const std::uint8_t* data, std::size_t size) {
  bmp_codec::Decoded decoded = jpeg_codec::Decode(data, size);
  pixels_->TakeDecoded(std::move(decoded));
}

std::vector<std::uint8_t> TJPEGImage::SaveToBytes() const {
  if (pixels_->Empty()) throw EInvalidGraphic("不能保存空的 JPEG 图片");
  const int w = pixels_->Width(), h = pixels_->Height();
  std::vector<std::uint8_t> row(std::size_t(w) * 3);
  const std::unique_ptr<Encode> e(new Encode);
  e->cinfo.err = &e->err.base;
  InstallErrors(e->err);
  if (setjmp(e->err.jump)) {
    jpeg_destroy_compress(&e->cinfo);
    std::free(e->buffer);
    throw EInvalidGraphic("不能把图片编码为 JPEG");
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
  } catch (const EInvalidGraphic& e) { throw EInvalidGraphic("“" + path.str() + "”：" + e.Message()); }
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
