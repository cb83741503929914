#pragma once
// Deleting a skeleton carbon and mending its neighbours with hydrogens.
#include <cstdint>

#include "molecule/model/naming.h"
#include "molecule/model/world.h"

namespace molecule {

// Deletes row `row` and repairs every row that names it. False, with nothing
// written, for ring carbons, O, N and S rows, rows outside 0..rowCount-1,
// deleted or unnamed rows, and whenever the repair could not mend every
// neighbour (a slot would still name the deleted atom) or ran out of serials.
bool DeleteAtom(Rows& rows, int32_t row, int32_t rowCount);
// Clears a deleted row: Id -1, no name, origin, four empty slots. Marks stay.
void BlankRow(Atom& r);

// The repairs of the cases with multiple bonds, on the rows of a working copy.
// Each returns false when the serials ran out.
struct RepairInput {
  Rows& rows;
  int row;
  int row_count;
  char saved[NAME_COPY];
  char digit;
};
bool repair_methylene(RepairInput& in);
bool repair_double(RepairInput& in, int hydrogens);
bool repair_triple(RepairInput& in);

}  // namespace molecule
