#pragma once
// The one solve step through which the laboratory recomputes its circuit
// (TForm1::doing): solve, stop a playing sound, repaint, refresh the
// magnifier, run the clock program. It sits above the engine and the
// scripting, the two it joins.
#include "circsim/engine/solver_arrays.h"
#include "circsim/model/world.h"

namespace circsim {

// Always answers 0. The first form solves with the world's own arrays.
// While the magnifier is shown: the 140 x 140 square of the canvas about
// its point into its capture picture (obj_bmp[0]), then its repaint.
void refresh_magnifier(World& w);

int doing(World& w);
int doing(World& w, SolverArrays& s);

// The re-solve of each step of a live handle (a rheostat's slider, a
// gauge's level): the circuit solved and repainted and the magnifier
// refreshed, but no program run and no sound stopped, and a solve already
// asked for is still asked for.
void live_solve(World& w);

}  // namespace circsim
