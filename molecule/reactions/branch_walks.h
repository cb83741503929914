#pragma once
// The branch walks of the reaction engines and the two small geometric
// services they share. A branch is the part of a molecule reached from a row
// away from its entry slot (1..4, the slot naming the atom that stays).
//
// The walks mark the slots they enter in `Picked` (the callers clear them),
// and also keep a set of visited rows: a branch holding a ring moves or turns
// each row once, and never reaches back past the start row's entry slot. On
// a branch without a ring the set never decides anything.
#include "molecule/geometry/vector_geometry.h"
#include "molecule/model/world.h"

namespace molecule {

// Moves the row and the ends of its three other slots by (dx, dy, dz), then
// the rest of the branch through TranslateBranchStep. A row moves only when
// the scene holds an object of its name.
void TranslateBranch(World& w, Rows& rows, int row, int slot, int molecule, float dx, float dy, float dz);
// The recursive step: moves the row and the ends of all four of its slots.
void TranslateBranchStep(World& w, Rows& rows, int row, int slot, int molecule, float dx, float dy, float dz);
// Moves the scene objects of the branch (spheres, cylinders), each once; the
// objects' selected flags mark them moved. The tables stay.
void TranslateBranchObjects(World& w, Rows& rows, int row, int slot, int molecule, float dx, float dy, float dz);
// Turns the branch about the line through p with direction d by the angle,
// and gives every slot of every molecule naming a turned atom its new place.
void RotateBranch(World& w, Rows& rows, int row, int slot, int molecule, Point3 d, float angle, Point3 p);

// The unit direction of every slot of every molecule in use, from the stored
// positions; a slot whose end lies within 0.0001 of its atom keeps its own.
void UpdateBondDirections(World& w);
// A point in the substituent plane at the far end of the chain of cumulated
// double bonds that starts with the slot (1..4) of the row; written only in
// the cases that find one, so the caller presets `result`.
void CumuleneReference(const Rows& rows, int row, int slot, Point3& result, int row_count);

}  // namespace molecule
