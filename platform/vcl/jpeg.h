#pragma once
// JPEG pictures (baseline and progressive, 8-bit grey or colour) on libjpeg.
#include <cstdint>
#include <vector>

#include "platform/vcl/graphics.h"

class TJPEGImage : public TGraphic {
public:
  TJPEGImage();
  ~TJPEGImage() override;

  // 1 ... 100, used when saving.
  int CompressionQuality = 90;

  int Width() const override;
  int Height() const override;
  const TBitmap* PixelSource() const override;

  // Damaged or non-JPEG data raises EInvalidGraphic, a missing file
  // EFOpenError; the image is unchanged after a failure.
  void LoadFromFile(const AnsiString& path) override;
  void SaveToFile(const AnsiString& path) const override;
  void LoadFromBytes(const std::uint8_t* data, std::size_t size);
  std::vector<std::uint8_t> SaveToBytes() const;
  // The JPEG data from the stream's position to its end.
  void LoadFromStream(TStream& s);
  void LoadFromStream(TStream* s) { LoadFromStream(*s); }
  void SaveToStream(TStream& s) const;
  void SaveToStream(TStream* s) const { SaveToStream(*s); }

  // Takes the pixels of a bitmap (to be saved as JPEG).
  void Assign(const TBitmap* src);
  void Assign(const TJPEGImage* src);
  // Gives the decoded pixels to a bitmap (24-bit format).
  void AssignTo(TBitmap* dst) const;

private:
  TBitmap* pixels_;  // owned
};
