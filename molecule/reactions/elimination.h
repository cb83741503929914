#pragma once
// The elimination engine: one neighbour off each end of a carbon-carbon bond
// and the bond order raised by one (w.Reaction.EliminationCode 1 H-H, 2 H-X,
// 3 H-OH), or a hydroxyl group on a single bond turned into a double-bonded
// oxygen end (4, and 1 on a C-O bond). A run either ends silently before its
// first change or ends with one undo snapshot.
#include "molecule/model/world.h"

namespace molecule {

// True when the tables changed (a refusal changes nothing). Only the
// dehydrogenation (code 4) writes its undo snapshot here.
bool EliminateToBond(World& w, const char* bond_name);

// The leaving-pair choice over the end blocks of NeighbourClasses (twelve
// fields each). Slots are 1..4; 0 where nothing is reported. False when no
// pair qualifies.
struct LeavingPair {
  int leave1 = 0, leave2 = 0;
  int kept1[2]{}, kept2[2]{};
};
bool PickLeavingPair(const int32_t* end1, const int32_t* end2, uint8_t code, LeavingPair& out);
bool PickLeavingPairOnDouble(const int32_t* end1, const int32_t* end2, uint8_t code, LeavingPair& out);
// (j, k) indices into the two ends' three other slots; false when no pair qualifies.
bool PickHXPair(const int cls1[3], const int cls2[3], const int hal1[3], const int hal2[3], int& j, int& k);
bool PickHOHPair(const int cls1[3], const int cls2[3], int& j, int& k);

// The positions of a slot's class, halogen kind and oxygen row in an end's block.
int class_field(int slot);
int halogen_field(int slot);
int oxygen_field(int slot);

namespace elimination_detail {

struct Run {
  World& w;
  int mol;
  uint8_t code;
  Molecule& m() { return w.Molecules[mol]; }
  Rows& rows() { return w.Molecules[mol].Rows; }
  ReactionState& st() { return w.Reaction; }
  int slot(int e) const { return w.Reaction.BondEnds[e]; }
  int row(int e) const { return w.Reaction.BondEnds[2 + e]; }
  Atom& end(int e) { return w.Molecules[mol].Rows[row(e)]; }
  int32_t* block(int e) { return w.Reaction.NeighbourClasses + 12 * e; }
  int cls(int e, int slot) { return block(e)[class_field(slot)]; }
};

enum class Outcome { Stop, Converted, PassedOn };
// The carbon's side of a C-O bond (carbon end c, oxygen end o).
Outcome carbon_side(Run& r, int c, int o);
// The oxygen's side; false for a silent end.
bool oxygen_side(Run& r, int o, int p);
// The C-C paths; false for a silent end.
bool single_bond(Run& r);
bool double_bond(Run& r);
// The steps by code.
bool single_to_double(Run& r);
bool single_to_double_hoh(Run& r);
bool double_to_triple(Run& r);

}  // namespace elimination_detail

}  // namespace molecule
