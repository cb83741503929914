#pragma once
// A small picture repeated over a larger one, such as the wood grain of
// plates, slopes and sliders, which every size and zoom must show whole.
class TBitmap;
class TCanvas;

namespace mechsim {

// Covers (0, 0)-(width, height) of `c` with `tile` repeated from the top-left
// corner. An empty tile draws nothing.
void tile_picture(TCanvas& c, const TBitmap& tile, int width, int height);

}  // namespace mechsim
