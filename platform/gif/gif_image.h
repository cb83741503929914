#pragma once
// GIF pictures with all their frames. Every frame is a full picture of the
// image's size (earlier frames composed under it as the file's disposal
// asks), transparent pixels white, with its delay.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vcl/graphics.h"

class TGIFImage : public TGraphic {
public:
  TGIFImage();
  ~TGIFImage() override;
  TGIFImage(const TGIFImage&) = delete;
  TGIFImage& operator=(const TGIFImage&) = delete;

  int Width() const override;
  int Height() const override;
  // The current frame.
  const TBitmap* PixelSource() const override;

  // Most pixels all frames together may hold: every frame is a picture of
  // the whole screen, so a small file of many frames on a large screen is
  // refused before it is decoded.
  static constexpr std::uint64_t kMaxPixels = std::uint64_t(1) << 21;
  // The pixels LoadFromBytes will take for all frames of this data, read
  // from its blocks alone: 0 for data it refuses by its signature or its
  // size, which takes no pixels.
  static std::uint64_t PixelsOf(const std::uint8_t* data, std::size_t size);

  // Damaged or non-GIF data, or frames beyond kMaxPixels, raise
  // EInvalidGraphic, a missing file EFOpenError; the image is unchanged
  // after a failure. With first_frame_only (for a still picture) only the
  // first frame is decoded and counted.
  void LoadFromFile(const AnsiString& path) override;
  void LoadFromBytes(const std::uint8_t* data, std::size_t size, bool first_frame_only = false);
  // Saves the current frame as a BMP or JPEG picture by extension; GIF
  // writing is not offered.
  void SaveToFile(const AnsiString& path) const override;

  int FrameCount() const { return int(frames_.size()); }
  // Null outside 0 ... FrameCount() - 1.
  const TBitmap* Frame(int i) const;
  // Delay of frame i in milliseconds (the file's hundredths times 10); 0
  // outside the frames.
  int FrameDelay(int i) const;
  int CurrentFrame() const { return current_; }
  void SetCurrentFrame(int i);  // clamped into the frames

  // The GIF file the image was loaded from, byte for byte (empty when it was
  // not loaded from GIF data): GIF writing is not offered, so whoever stores
  // the picture again writes these bytes.
  const std::vector<std::uint8_t>& SourceBytes() const { return source_; }

  void Assign(const TGIFImage* src);
  // Exchanges the pictures of the two images (frames, delays, source bytes,
  // current frame) without copying a pixel.
  void Swap(TGIFImage& other);
  void Clear();

private:
  std::vector<std::uint8_t> source_;
  std::vector<std::unique_ptr<TBitmap>> frames_;
  std::vector<int> delays_;
  int current_ = 0;
};
