#pragma once
// Turning the tables into a network: branches, ground links for floating
// pieces, and the dense equations. A circuit the tables or the solver cannot
// hold is refused with message 10; the refusing routine answers 1.
#include "circsim/engine/solver_arrays.h"
#include "circsim/model/world.h"

namespace circsim {

// Message 10: the circuit is too complex.
AnsiString circuit_too_complex_text(const World& w);
// Shows message 10, unless a solver message is already open.
void refuse_circuit(World& w);

// Clears and refills branch_tab from the part tables (updating the type
// rules' fields of the parts). Answers 0, or 1 when the circuit needs more
// branches than the table holds (message 10; the table is then left empty).
int build_branches(World& w);

// 1 when branch k is joined to branch 0 through wires (a plain search that
// marks `visited`); the caller clears the marks first.
int branch_reaches_ground(World& w, int k);

// Gives every piece that floats free of branch 0 one temporary wire (kind 3)
// from branch 0's end a to the piece's first branch's end a. Answers 0, or 1
// when no wire slot is left for one (message 10).
int ground_floating_branches(World& w, SolverArrays& s);

// Numbers the unknowns and writes the rows. Answers 0, or 1 when the system
// would have 500 unknowns or more (message 10; no system is built). A wire
// whose end names no branch terminal is left out: no unknown, current 0.
int build_equations(World& w, SolverArrays& s);

}  // namespace circsim
