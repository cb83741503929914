#pragma once
// Elimination, results and the numeric core of a solve step.
#include "circsim/engine/solver_arrays.h"
#include "circsim/model/world.h"

namespace circsim {

// Gauss-Jordan elimination with full pivoting over eq_count rows and
// eq_cols columns into eq_solution; destroys the matrix and right-hand side.
// The largest remaining entry is the pivot (among equal ones the later row,
// then the later column); only an exact 0 ends the elimination, and unknowns
// that no pivot row names read 0. Exact zeros are skipped, which changes
// nothing but the sign of a zero.
void gauss_jordan(SolverArrays& s);

// eq_solution into branches, wires and every device table; lamps refitted.
void apply_solution(World& w, const SolverArrays& s);

// The lamp filament: resistance from the present current through the curve
// fitted to the rated point and to a third of the rated voltage at half the
// rated current. A lamp without a positive rated power and resistance keeps
// its resistance.
void fit_lamp_resistance(World& w, int k);

// Deletes every temporary ground wire (kind 3); answers 0.
int remove_ground_wires(World& w);

// Every solved value of every table back to 0 (after a refused circuit).
void clear_results(World& w);

// The numeric core of a solve step: assembly, elimination, results, ground
// wires removed. A refused circuit reads 0 everywhere. Answers false when
// the circuit was refused.
bool solve_network(World& w, SolverArrays& s);

}  // namespace circsim
