#pragma once
// The two direct manipulations of the view that move atoms without a
// chemical edit: dragging a whole molecule across the view, and the
// special rotation that turns the part of a molecule behind a single bond
// about that bond. Both move the scene objects only; the window writes the
// positions back to the tables with StoreScenePositions when the gesture ends.
#include "molecule/model/world.h"
#include "molecule/scene/scene.h"

namespace molecule {

// Moves every sphere of the molecule whose digit (name character 1) is
// `digit`, and both ends of its bonds (bond names carry the digit at
// character 5), by `step` scene units.
void DragMolecule(TSence& s, char digit, const float step[3]);

// The special-rotation axis is on while one of its components is 0.0001 or
// more in magnitude.
bool RotationAxisOn(const TSence& s);
void ClearRotationAxis(TSence& s);

// Marks (inBranch, selected) the scene objects of the branch behind `slot`
// of row `row` of molecule `molecule`: everything reached from the row
// through its other three slots, the row itself included (it lies on the
// axis). A terminal H or halogen end marks only that end. The slots' Picked
// bytes serve as visited marks.
void SelectBranch(World& w, int molecule, int row, int slot, TSence& s);

// Starts a special rotation about the bond of `slot` of row `row` when it is
// a single bond outside a ring: pivot = the row's position, axis = row
// position minus the slot end, and the branch marked. False, and nothing
// changed, for a double or triple bond or a ring bond ('*' at name
// character 6).
bool StartSpecialRotation(World& w, int molecule, int row, int slot, TSence& s);

// Turns the marked branch about the axis through the pivot by `radians`
// and points its cylinders along their new ends.
void TurnBranch(TSence& s, float radians);

}  // namespace molecule
