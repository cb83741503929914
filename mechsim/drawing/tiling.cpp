/*
 * Repeats a picture across an area in whole tiles, so the last ones may reach past width and
 * height.
 */
#include "mechsim/drawing/tiling.h"

#include "platform/vcl/graphics.h"

namespace mechsim {

void tile_picture(TCanvas& c, const TBitmap& tile, int width, int height) {
  const int tw = tile.Width(), th = tile.Height();
  if (tile.Empty() || tw <= 0 || th <= 0) return;
  for (int y = 0; y < height; y += th)
    for (int x = 0; x < width; x += tw) c.Draw(x, y, &tile);
}

}  // namespace mechsim
