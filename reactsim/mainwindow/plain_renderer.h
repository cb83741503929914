#pragma once
// A plain drawing of the bench for the editor while the apparatus renderer is
// not installed: every object's picture (or its outline when it has none),
// its name, tubes as lines, annotations as text, the selection framed in red
// and the rubber band.
#include "platform/vcl/graphics.h"
#include "reactsim/editing/editing_state.h"
#include "reactsim/model/world.h"

namespace reactsim {

void draw_plain_bench(const World& w, const EditingState& e, TBitmap& target, TColor bench_colour);

}  // namespace reactsim
