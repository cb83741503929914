#pragma once
// The addition engine: a reagent added across a double, triple or carbonyl
// double bond, or a single bond broken into two hydrogen-capped fragments.
// The engine works on the molecule tables of the world; the reagent is
// w.Reaction.ReagentCode (1 H-H, 2 H-Cl, 3 H-Br, 4 Cl-Cl, 5 Br-Br, 6 H-OH,
// 0 breaking). A bond it cannot take is left as it was, silently and without
// an undo snapshot; every check is made before the first change.
#include "molecule/model/world.h"

namespace molecule {

// How a run of the engine ended: the tables left as they were, changed
// with their undo step written, or changed by an addition to a carbonyl
// group, whose undo step the command writes once the scene is in line.
enum class AdditionEnd { Unchanged, Saved, CarbonylAdded };

// Runs the engine on the bond of that name (the name its cylinder carries).
AdditionEnd AddAcrossBond(World& w, const char* bond_name);

namespace addition_detail {

// What the cases share: the world, the molecule and the reagent.
struct Run {
  World& w;
  int mol;
  uint8_t code;
  Molecule& m() { return w.Molecules[mol]; }
  Rows& rows() { return w.Molecules[mol].Rows; }
  ReactionState& st() { return w.Reaction; }
  Atom& end(int e) { return w.Molecules[mol].Rows[w.Reaction.BondEndRow[e]]; }
  BondSlot& end_slot(int e) { return end(e).Slots[w.Reaction.BondEndSlot[e] - 1]; }
  // AttachHydroxyl on the picked slot of `row`; the row count rises when it
  // writes its row.
  void hydroxyl(int row);
  // The oxygen's hydrogen in slot 2 of the last row becomes a chlorine
  // (kind 2) or bromine (kind 3).
  void hypohalite(int kind);
};

// Each case returns false when it refuses (before any change).
bool break_bond(Run& r);
bool carbonyl_two_double_bonds(Run& r);
bool carbonyl(Run& r);
bool cumulated_end(Run& r, int c1);
bool isolated_double_bond(Run& r);
bool cumulated_middle(Run& r);
void complete_double_bond(Run& r);
bool triple_bond(Run& r);

}  // namespace addition_detail

}  // namespace molecule
