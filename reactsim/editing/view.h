#pragma once
// Zooming the bench in or out by 0.1 between 1.0 and 2.0: every stored
// position (objects, weights, tubes, annotations, buttons, curves) is scaled
// about the bench's top-left corner and the rubber band dropped. The caller
// then runs its prepar (bench_prepar, sizing, repaint, zoom buttons).
#include "reactsim/editing/editing_state.h"
#include "reactsim/model/world.h"

namespace reactsim {

// True when the zoom changed (false at 2.0 for in, at 1.0 for out).
bool zoom_bench(World& w, EditingState& e, bool in);

}  // namespace reactsim
