#pragma once
// Heating and cooling, gases leaving open vessels, and the inert gas (the
// model's air) that fills the rest of every open vessel's gas space.
#include "reactsim/model/world.h"

namespace reactsim {

void temperature_step(World& w);
void gas_escape_step(World& w);
void inert_gas_step(World& w);
// The object in whose liquid the bottom of object n stands, -1 when none.
int find_rq_dipped_in(const World& w, int n);

}  // namespace reactsim
