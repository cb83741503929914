/*
 * Draws a white disc on a black square, reads it back as colours, lets shade_ball replace the
 * white by shades and writes the result into the bitmap's rows. Pixels left black lie outside the
 * ball.
 */
#include "mechsim/drawing/ball_bitmap.h"

#include <vector>

#include "mechsim/drawing/ball_shading.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

void paint_ball_bitmap(TBitmap& bitmap, double r, double metres_per_pixel, int red, int green, int blue) {
  const int b = ball_pixel_radius(r, metres_per_pixel);
  const int side = 2 * b;
  bitmap.SetSize(side, side);
  TCanvas& c = *bitmap.Canvas;
  c.Pen->Mode = pmCopy;
  c.Pen->Style = psSolid;
  c.Brush->Style = bsSolid;
  c.Pen->Color = clBlack;
  c.Brush->Color = clBlack;
  c.Rectangle(0, 0, side, side);
  // Any colour but black marks the ball's pixels for the shading.
  c.Pen->Color = clWhite;
  c.Brush->Color = clWhite;
  c.Ellipse(0, 0, side, side);

  std::vector<std::uint32_t> colours(static_cast<std::size_t>(side) * side);
  for (int y = 0; y < side; ++y) {
    const std::uint32_t* row = bitmap.Row(y);
    for (int x = 0; x < side; ++x) colours[y * side + x] = static_cast<std::uint32_t>(PixelToColor(row[x]));
  }
  shade_ball(colours.data(), b, red, green, blue);
  // The top byte of each pixel is kept and only the colour is replaced. Changed comes last because
  // the rows are written directly, not through the canvas.
  for (int y = 0; y < side; ++y) {
    std::uint32_t* row = bitmap.Row(y);
    for (int x = 0; x < side; ++x)
      row[x] = (row[x] & 0xFF000000u) | ColorToPixel(static_cast<TColor>(colours[y * side + x]));
  }
  bitmap.Changed();
}

}  // namespace mechsim
