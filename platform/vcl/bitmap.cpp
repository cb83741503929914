/*
 * Holds a picture as rows of 32-bit pixels, top row first, and puts off writing rows that still
 * have one common colour. While such rows remain, written_ marks those already in pixels_ and
 * unwritten_pixel_ gives the colour of the others; once the last is written, written_ is emptied
 * and pixels_ alone holds the picture. Code that reads or hands out pixels must therefore write
 * the rows out first or ask RowUnwritten. Resizing, assigning and loading set the size and pixels
 * first and call Changed last, so that an OnChange handler sees the finished state.
 */
#include <algorithm>
#include <cstring>

#include "platform/vcl/bitmap_ahead_p.h"
#include "platform/vcl/bmp_codec_p.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/picture_file_p.h"
#include "platform/win/large_block.h"

TBitmap::TBitmap() : Canvas(new TCanvas(this)), canvas_(Canvas) {}

TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int w, int h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  if (w == width_ && h == height_) return;
  // Multiplied as size_t, since the product of two large int sizes could overflow.
  if (std::size_t(w) * std::size_t(h) > bmp_codec::kMaxPixels)
    throw EInvalidGraphic("位图尺寸 " + std::to_string(w) + " x " + std::to_string(h) + " 过大");
  const std::size_t count = std::size_t(w) * std::size_t(h);
  const int cw = std::min(w, width_), ch = std::min(h, height_);
  const std::uint32_t white = 0x00FFFFFFu;
  // Nothing is kept when old and new share no area, and a wholly white bitmap stays white at any
  // size, so neither case needs a pixel moved.
  if (cw == 0 || ch == 0 || (Uniform() && unwritten_pixel_ == white)) {
    // Every pixel white: written when first asked for.
    width_ = w;
    height_ = h;
    StartUnwritten(white);
    Changed();
    return;
  }
  // The rows kept are moved as they are.
  WriteOutAll();
  if (count <= pixels_.capacity()) {
    // Within the memory it has, the rows move in place (a window resized
    // smaller takes no fresh memory): narrower rows from the top down, wider
    // ones from the bottom up, so that no row is overwritten before it moved.
    if (count > pixels_.size()) pixels_.resize(count, white);
    std::uint32_t* p = pixels_.data();
    // Widening 2 x 2 to 3 x 2 moves row 1 from offset 2 to 3 before row 0 puts its white pixel at
    // offset 2. From the top down, that white would overwrite the first pixel of row 1. memmove is
    // needed because a row's old and new places can overlap.
    auto move_row = [&](int y) {
      std::memmove(p + std::ptrdiff_t(y) * w, p + std::ptrdiff_t(y) * width_, std::size_t(cw) * sizeof *p);
      std::fill(p + std::ptrdiff_t(y) * w + cw, p + std::ptrdiff_t(y + 1) * w, white);
    };
    if (w <= width_)
      for (int y = 0; y < ch; ++y) move_row(y);
    else
      for (int y = ch - 1; y >= 0; --y) move_row(y);
    // Rows below the kept ones may still hold old pixels, so they are whitened before the buffer
    // is cut to count.
    std::fill(p + std::ptrdiff_t(ch) * w, p + count, white);
    pixels_.resize(count);
  } else {
    // All the memory the pixels take, so that a bitmap growing a little
    // (a window shown, then maximised) grows in place.
    PixelBuffer next;
    next.reserve(FilledBufferSize(count * sizeof(std::uint32_t)) / sizeof(std::uint32_t));
    next.resize(count, white);
    for (int y = 0; y < ch; ++y)
      std::copy_n(pixels_.begin() + std::ptrdiff_t(y) * width_, cw, next.begin() + std::ptrdiff_t(y) * w);
    pixels_.swap(next);
  }
  width_ = w;
  height_ = h;
  Changed();
}

// Only readies memory for a later SetSize and leaves the bitmap as it is. Sizes that SetSize would
// refuse, or that fit the present capacity, need none; 1024 x 768 asks for 786432 pixels, or
// 3145728 bytes.
void TBitmap::PrepareSize(int w, int h) const {
  if (w <= 0 || h <= 0 || (w == width_ && h == height_)) return;
  const std::size_t count = std::size_t(w) * std::size_t(h);
  if (count > bmp_codec::kMaxPixels || count <= pixels_.capacity()) return;
  PrepareFilledBuffer(count * sizeof(std::uint32_t));
}

// Works from height_, so callers set the new size first.
void TBitmap::StartUnwritten(std::uint32_t pixel) {
  pixels_.clear();  // the memory is kept
  written_.assign(std::size_t(height_), false);
  written_count_ = 0;
  unwritten_pixel_ = pixel;
}

void TBitmap::WriteOutRow(int y) const {
  const std::size_t count = std::size_t(width_) * std::size_t(height_);
  // StartUnwritten left the buffer empty, so the first row written takes room for the whole
  // picture. Later rows find the size right and do not move it, which keeps row pointers already
  // handed out good.
  if (pixels_.size() != count) {
    if (count > pixels_.capacity()) {
      // All the memory the pixels take, as SetSize takes it.
      PixelBuffer next;
      next.reserve(FilledBufferSize(count * sizeof(std::uint32_t)) / sizeof(std::uint32_t));
      pixels_.swap(next);
    }
    pixels_.resize(count);  // taken, its rows not written
  }
  if (written_[std::size_t(y)]) return;
  std::fill_n(pixels_.data() + std::size_t(y) * std::size_t(width_), width_, unwritten_pixel_);
  written_[std::size_t(y)] = true;
  // The last row empties written_, so it must not be indexed again before Unwritten() is asked.
  if (++written_count_ == height_) AllWritten();
}

void TBitmap::WriteOutAll() const {
  // Unwritten() is tested on each pass because WriteOutRow may finish the picture and empty
  // written_ midway.
  for (int y = 0; Unwritten() && y < height_; ++y) WriteOutRow(y);
}

void TBitmap::AllWritten() const {
  written_.clear();
  written_count_ = 0;
}

bool TBitmap::Uniform(std::uint32_t* pixel) const {
  const bool uniform = Unwritten() && written_count_ == 0;
  if (uniform && pixel) *pixel = unwritten_pixel_;
  return uniform;
}

bool TBitmap::RowUnwritten(int y, std::uint32_t* pixel) const {
  if (!Unwritten() || y < 0 || y >= height_ || written_[std::size_t(y)]) return false;
  if (pixel) *pixel = unwritten_pixel_;
  return true;
}

void TBitmap::FillWhole(std::uint32_t pixel) {
  if (!Unwritten()) {
    std::fill(pixels_.begin(), pixels_.end(), pixel);
    return;
  }
  // Only rows already in memory are filled; the others take the new colour through
  // unwritten_pixel_. The loop is skipped when no row has been written.
  for (int y = 0; y < height_ && written_count_ > 0; ++y)
    if (written_[std::size_t(y)]) std::fill_n(pixels_.data() + std::size_t(y) * std::size_t(width_), width_, pixel);
  unwritten_pixel_ = pixel;
}

std::uint8_t* TBitmap::ScanLine(int y) {
  if (y < 0 || y >= height_) throw ERangeError("Scan line index out of range");
  // The caller may change only part of the row through the pointer, so the rest must hold its real
  // colour first.
  if (Unwritten()) WriteOutRow(y);
  return reinterpret_cast<std::uint8_t*>(pixels_.data() + std::size_t(y) * std::size_t(width_));
}

const std::uint8_t* TBitmap::ScanLine(int y) const {
  if (y < 0 || y >= height_) throw ERangeError("Scan line index out of range");
  if (Unwritten()) WriteOutRow(y);
  return reinterpret_cast<const std::uint8_t*>(pixels_.data() + std::size_t(y) * std::size_t(width_));
}

TColor TBitmap::TransparentColor() const {
  if (transparentMode_ == tmFixed) return ColorToRGB(transparentColor_);
  if (width_ == 0 || height_ == 0) return clWhite;
  // Without a fixed colour, the bottom left pixel decides. Asking RowUnwritten first matters, as
  // pixels_ may have no memory yet.
  if (std::uint32_t pixel = 0; RowUnwritten(height_ - 1, &pixel)) return PixelToColor(pixel) & 0x00FFFFFF;
  return PixelToColor(pixels_[std::size_t(height_ - 1) * std::size_t(width_)]) & 0x00FFFFFF;
}

void TBitmap::SetTransparentColor(TColor c) {
  transparentColor_ = c;
  transparentMode_ = tmFixed;
}

// Copies size and pixels only; the callers set the format and call Changed. A source of one colour
// passes on just that colour, so neither bitmap has to write its rows. Any other source is written
// out first, because pixels_ is copied whole.
void TBitmap::CopyPixels(const TBitmap& src) {
  width_ = src.width_;
  height_ = src.height_;
  if (std::uint32_t pixel = 0; src.Uniform(&pixel)) {
    StartUnwritten(pixel);
    return;
  }
  src.WriteOutAll();
  pixels_ = src.pixels_;
  AllWritten();
}

void TBitmap::Assign(const TBitmap* src) {
  if (src == this) return;
  if (!src) {
    pixels_.clear();
    width_ = height_ = 0;
    AllWritten();
    Changed();
    return;
  }
  CopyPixels(*src);
  pixelFormat_ = src->pixelFormat_;
  transparent_ = src->transparent_;
  transparentMode_ = src->transparentMode_;
  transparentColor_ = src->transparentColor_;
  Changed();
}

void TBitmap::Assign(const TGraphic* src) {
  if (const auto* b = dynamic_cast<const TBitmap*>(src)) {
    Assign(b);
    return;
  }
  // Other graphics give only their pixels, so the transparency settings here stay as they were,
  // unlike in a copy from a bitmap.
  const TBitmap* pixels = src ? src->PixelSource() : nullptr;
  if (!pixels) {
    // The cast picks the bitmap overload, which empties this bitmap.
    Assign(static_cast<const TBitmap*>(nullptr));
    return;
  }
  CopyPixels(*pixels);
  pixelFormat_ = pf24bit;
  Changed();
}

void TBitmap::TakeDecoded(bmp_codec::Decoded&& d) {
  // The old pixels leave in d, and any rows still marked unwritten no longer apply.
  pixels_.swap(d.pixels);
  AllWritten();
  width_ = d.width;
  height_ = d.height;
  pixelFormat_ = d.format;
  Changed();
}

// Decoding ends before any member changes, so an exception from it leaves the old picture whole.
void TBitmap::LoadFromBytes(const std::uint8_t* data, std::size_t size) { TakeDecoded(bmp_codec::Decode(data, size)); }

std::vector<std::uint8_t> TBitmap::SaveToBytes() const {
  // Pixels are 32 bits wide in memory whatever the format; every format but pf32bit is saved with
  // 24.
  const int bits = pixelFormat_ == pf32bit ? 32 : 24;
  WriteOutAll();
  return bmp_codec::Encode(pixels_.data(), width_, height_, bits);
}

void TBitmap::LoadFromFile(const AnsiString& path) {
  bmp_codec::Decoded ahead;
  // A picture already decoded ahead is taken as it is, without reading the file here.
  if (TakeBitmapReadAhead(path, ahead)) {
    TakeDecoded(std::move(ahead));
    return;
  }
  const std::vector<std::uint8_t> data = picture_file::ReadAll(path);
  try {
    // The decoder gets only bytes, so the path is added to its message here. Errors from ReadAll
    // arise outside the try and pass unchanged.
    LoadFromBytes(data.data(), data.size());
  } catch (const EInvalidGraphic& e) { throw EInvalidGraphic("“" + path.str() + "”：" + e.Message()); }
}

void TBitmap::SaveToFile(const AnsiString& path) const { picture_file::WriteAll(path, SaveToBytes()); }

void TBitmap::Changed() {
  if (OnChange) OnChange(this);
}
