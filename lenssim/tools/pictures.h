#pragma once
// The laboratory's own pictures, drawn by program: the candle of the imaging
// system at its seven blur levels, and the small landscape of the tool list.
#include "platform/vcl/ansistring.h"
#include "platform/vcl/graphics.h"

namespace lenssim::tools {

inline constexpr int CANDLE_WIDTH = 46;
inline constexpr int CANDLE_HEIGHT = 212;

// A candle on white; level n (0..6) is blurred by a box of radius 2n.
void DrawCandle(TBitmap& out, int level);
// The candle as the screen shows its real image at level n: upside down,
// the flame at the bottom.
void DrawScreenImage(TBitmap& out, int level);
// A 24 x 24 landscape: sky, sun, hills.
void DrawLandscape(TBitmap& out);
// Writes "0.dat" and "00.dat" ... "66.dat" into folder + "dat/" and
// "tool0.bmp" into folder.
void WritePictures(const AnsiString& folder);

}  // namespace lenssim::tools
