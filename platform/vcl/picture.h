#pragma once
// A picture loaded from a file of any supported kind, held as a bitmap:
// ".bmp" by the bitmap codec, ".jpg"/".jpeg" by the JPEG codec, ".gif"
// (first frame) and whatever else the image readers know (PNG ...).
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
