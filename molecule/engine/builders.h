#pragma once
// The group builders: each replaces the picked hydrogen or halogen end of row
// selectedRow by its group, writing new rows from newRow on. They return false,
// writing no atom, when the end cannot take the group, when no end is picked,
// when the rows do not fit in the molecule or when the serials run out.
// Calling convention: rows of one molecule, newRow = rowCount = its RowCount,
// moleculeNumber = molecule index + 1.
#include <cstdint>

#include "molecule/model/world.h"

namespace molecule {

// Methyl, vinyl or ethynyl by the order the caller wrote into slot 0 of newRow.
bool AttachAlkyl(Rows& rows, int32_t newRow, int32_t selectedRow, uint8_t moleculeNumber, int32_t rowCount);
bool IsOppositeDirection(float ux, float uy, float uz, float vx, float vy, float vz);

bool AttachHydroxyl(Rows& rows, int32_t newRow, int32_t selectedRow, uint8_t moleculeNumber, int32_t rowCount);
bool AttachAldehyde(Rows& rows, int32_t newRow, int32_t selectedRow, uint8_t moleculeNumber, int32_t rowCount);
bool AttachAmino(Rows& rows, int32_t newRow, int32_t selectedRow, uint8_t moleculeNumber, int32_t rowCount);
bool AttachNitro(Rows& rows, int32_t newRow, int32_t selectedRow, uint8_t moleculeNumber, int32_t rowCount);
bool AttachSulfo(Rows& rows, int32_t newRow, int32_t selectedRow, uint8_t moleculeNumber, int32_t rowCount);
bool AttachCyano(Rows& rows, int32_t newRow, int32_t selectedRow, uint8_t moleculeNumber, int32_t rowCount);
bool AttachPhenyl(Rows& rows, int32_t newRow, int32_t selectedRow, uint8_t moleculeNumber, int32_t rowCount);
// kind 1..4: fluorine, chlorine, bromine, iodine. Turns the picked hydrogen end
// into a halogen end; writes no atom row but resets Id and Drawn marks of newRow.
bool AttachHalogen(Rows& rows, int32_t newRow, int32_t selectedRow, uint8_t moleculeNumber, int32_t rowCount,
                   int32_t kind);

// Whether the row has a double bond and its slot in direction (dx, dy, dz)
// has a single-bonded partner among the other slots.
bool HasDoubleBondAt(const Atom& row, float dx, float dy, float dz);

}  // namespace molecule
