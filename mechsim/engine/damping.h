#pragma once

namespace mechsim {

struct World;
struct EngineScratch;

// Resistance of the damping media on moving object `i` (a body or slider):
// opposite to the velocity, N * speed^K scaled by 1, the mass or the volume;
// at rest with K = 0 it holds the object like static friction. May set
// halt_flag when the resistance would reverse the motion within the step.
void add_damping(World& w, EngineScratch& sc, int i);

}  // namespace mechsim
