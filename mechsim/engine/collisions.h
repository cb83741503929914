#pragma once

namespace mechsim {

struct World;

// Impacts of moving bodies (discs of radius r) with nails and with each other.
// The normal velocity component changes with the restitution 1 - loss, the
// tangential one stays.
void ding_zi_bounce(World& w, int i);
void collide_obj(World& w, int a, int b);

}  // namespace mechsim
