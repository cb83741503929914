#pragma once
// What a vessel holds besides its liquid, painted into its work picture: the
// gas space, the heap of solids, the edge of the liquid, and the wedges of a
// tilted vessel.
#include "platform/vcl/graphics.h"
#include "reactsim/model/world.h"

namespace reactsim {

void draw_rq_gas(const World& w, TBitmap& b, int k);
// texture: the solid texture (may be null or empty: the heap is drawn flat).
void draw_rq_solids(const World& w, TBitmap& b, int k, const TBitmap* texture);
void draw_rq_liquid_edge(const World& w, TBitmap& b, int k);
// The contents of a tilted (pose 2, unstoppered) vessel; false when its kind
// or variant has no tilted contents (the work picture is left as it was).
bool draw_tilted_contents(const World& w, TBitmap& b, int k);

}  // namespace reactsim
