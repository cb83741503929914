#pragma once
// Moving part of one object's contents into another, phase by phase, every
// reagent of the phase in proportion. A target of -1 discards what moves
// (liquid and gas only). A reagent the target has no room for stays behind.
#include "reactsim/model/world.h"

namespace reactsim {

inline constexpr int OUT_OF_BENCH = -1;

void transfer_liquid(World& w, int src, int dst, double ml);
void transfer_gas(World& w, int src, int dst, double ml);
void transfer_solid(World& w, int src, int dst, double ml);

}  // namespace reactsim
