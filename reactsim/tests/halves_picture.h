#pragma once
// A picture file of two halves, red left and blue right, for the picture
// objects' tests: what a bench shows of it is told by two pixels.
#include <cstdint>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/jpeg.h"

namespace reactsim::test {

// Writes a 40 x 30 picture at `path`, as a bitmap or as a JPEG.
inline void write_halves_picture(const AnsiString& path, bool as_jpeg) {
  TBitmap b;
  b.SetSize(40, 30);
  b.Canvas->Brush->Style = bsSolid;
  b.Canvas->Brush->Color = static_cast<TColor>(0x0000ff);
  b.Canvas->FillRect(TRect(0, 0, 20, 30));
  b.Canvas->Brush->Color = static_cast<TColor>(0xff0000);
  b.Canvas->FillRect(TRect(20, 0, 40, 30));
  if (as_jpeg) {
    TJPEGImage j;
    j.Assign(&b);
    j.SaveToFile(path);
  } else {
    b.SaveToFile(path);
  }
}

// A bench pixel (0x00BBGGRR) of the red half, or of the blue one.
inline bool reddish(std::uint32_t c) { return (c & 0xff) > 200 && ((c >> 16) & 0xff) < 80; }
inline bool bluish(std::uint32_t c) { return ((c >> 16) & 0xff) > 200 && (c & 0xff) < 80; }

}  // namespace reactsim::test
