#pragma once
// What the bench mouse does to tools while the experiment runs: a release
// over a dropper's, burette's or funnel's controls works them, a glass rod
// dipped in a liquid carries a drop to a test card, a platinum wire takes the
// flame colour of a solution, a button object runs its click program; while
// dragging, a wire or spoon in a lamp's flame is lit and a match lights a
// free tube end.
#include "reactsim/model/world.h"

namespace reactsim {

// The left release at (X, Y) during a run (run_state 1). True when the
// release ends there (no relation passes, no repaint).
bool run_release_tools(World& w, int X, int Y);

// After each drag step during a run.
void flame_contact_step(World& w);

}  // namespace reactsim
