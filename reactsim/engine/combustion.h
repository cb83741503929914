#pragma once
// Burning spoons lowered into vessels and alkali-metal pieces in water.
#include "reactsim/model/world.h"

namespace reactsim {

// 0 nothing burns, 1 sparks ("火星四射"), 2 flame or smoke ("烟雾"), 3 another effect.
int get_spoon_burn_state(World& w, int s);
void burning_spoon_step(World& w);
void spoon_exchange_step(World& w);
void alkali_metal_step(World& w, int i);
// v holds more than 0.001 mol of something that burns in oxygen.
bool rq_burns_in_o2(const World& w, int v);
// v holds more than 0.00001 mol of "O2(气体)".
bool rq_has_o2(const World& w, int v);

}  // namespace reactsim
