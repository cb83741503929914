#pragma once
// A picture loaded from a file of any supported kind, held as a bitmap:
// ".bmp" by the bitmap codec, ".jpg"/".jpeg" by the JPEG codec, ".gif"
// (first frame); under any other name BMP, JPEG and GIF data are known by
// their first bytes, and the rest goes to the image readers (PNG ...).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/vcl/graphics.h"

class TPicture : public TObject {
public:
  TPicture();
  ~TPicture() override;
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  // The picture's pixels; always present, empty when nothing is loaded.
  TBitmap* const Bitmap;
  TGraphic* Graphic() const { return Bitmap; }
  // Called after the picture was loaded, assigned or drawn on.
  TNotifyEvent OnChange;

  int Width() const;
  int Height() const;

  // Unknown extensions are tried by content; damaged or unreadable data
  // raises EInvalidGraphic, a missing file EFOpenError. The picture is
  // unchanged after a failure.
  void LoadFromFile(const AnsiString& path);
  // ".jpg"/".jpeg" saves JPEG, ".png" PNG, anything else a BMP.
  void SaveToFile(const AnsiString& path) const;
  // Copies any graphic's pixels; null empties the picture.
  void Assign(const TGraphic* g);
  void Assign(const TPicture* p);
};

// Loads any supported picture file into a bitmap (as TPicture::LoadFromFile).
void LoadPictureFile(const AnsiString& path, TBitmap* dst);
// The same for a picture file's bytes; `ext` is the file's lower-case
// extension with its dot (".bmp"). The bitmap is unchanged after a failure.
void LoadPictureBytes(const std::uint8_t* data, std::size_t size, const std::string& ext, TBitmap* dst);
