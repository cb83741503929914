#pragma once
// Drawing helpers shared by the apparatus routines.
#include "circsim/engine/view.h"
#include "circsim/model/world.h"
#include "platform/vcl/graphics.h"

namespace circsim {

// The picture of obj_bmp[slot] with its top-left corner at model (mx, my)
// and its own size times the zoom; nothing when the picture is missing.
void draw_picture(TCanvas& c, const View& v, const World& w, int slot, double mx, double my);
// A circle of radius r (model units) about model (cx, cy).
void draw_circle(TCanvas& c, const View& v, double cx, double cy, double r);
// The red frame of the selected apparatus.
void draw_selection(TCanvas& c, const View& v, const FACT_TWO_OBJ& p, Pair half);
// The display-mode-0 half extent of the part's orientation.
Pair half_extent(const FACT_TWO_OBJ& p);

}  // namespace circsim
