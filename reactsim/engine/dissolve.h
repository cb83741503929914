#pragma once
// Dissolution and crystallisation by the solubility at 20 degrees.
#include "reactsim/model/world.h"

namespace reactsim {

// One pass over object v: a supersaturated solution crystallises at once (to
// the solid form, or to the gas form when there is no solid), undissolved
// reagents dissolve at most dt x 0.1 mol per slot in each call.
void phase_step(World& w, int v);

}  // namespace reactsim
