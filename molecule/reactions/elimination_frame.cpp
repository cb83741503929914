// The elimination engine's frame: the ends of the picked bond, the first
// refusals, the order of the stages, the common end; and the checks and
// neighbour classification of the carbon-carbon paths.
#include <cstring>

#include "molecule/reactions/branch_walks.h"
#include "molecule/reactions/elimination.h"
#include "molecule/reactions/reaction_rows.h"

namespace molecule {

namespace elimination_detail {

namespace {

bool any_other_order(const Atom& a, int bond_slot, int32_t order) {
  for (int k = 1; k <= 4; ++k)
    if (k != bond_slot && a.Slots[k - 1].Order == order) return true;
  return false;
}

// Writes the class, halogen kind and oxygen row of an end's slots.
void classify_end(Run& r, int e) {
  int32_t* b = r.block(e);
  const Atom& a = r.end(e);
  const int s = r.slot(e);
  b[class_field(s)] = 9;
  for (int k = 1; k <= 4; ++k) {
    if (k == s) continue;
    const char* name = a.Slots[k - 1].NeighbourName;
    switch (name[0]) {
      case 'H': b[class_field(k)] = 1; break;
      case 'X': {
        b[class_field(k)] = 2;
        const char c = name[7];
        b[halogen_field(k)] = c == 'F' ? 1 : (c == 'C' ? 2 : (c == 'B' ? 3 : (c == 'I' ? 4 : 0)));
        break;
      }
      case 'C':
      case 'N':
      case 'S': b[class_field(k)] = 4; break;
      case 'O': {
        const int o = find_named_row(r.m(), name);
        if (o < 0) break;
        bool h = false;
        for (const auto& t : r.rows()[o].Slots)
          if (t.NeighbourName[0] == 'H') h = true;
        b[class_field(k)] = h ? 3 : 4;
        if (h) b[oxygen_field(k)] = o;
        break;
      }
      default: break;
    }
  }
}

bool any_class(Run& r, int value) {
  for (int e = 0; e < 2; ++e)
    for (int k = 1; k <= 4; ++k)
      if (r.cls(e, k) == value) return true;
  return false;
}

// The double-bond test of a carbon end of a C-O bond.
bool carbon_passes(Run& r, const Atom& x) {
  for (int k = 0; k < 4; ++k)
    if (x.Slots[k].Order == 3) return false;
  for (int k = 0; k < 4; ++k) {
    if (x.Slots[k].Order != 2) continue;
    for (int j = 0; j < 4; ++j) {
      if (j == k) continue;
      const char* name = x.Slots[j].NeighbourName;
      if (name[0] == 'C' || name[0] == 'N' || name[0] == 'S') return false;
      if (name[0] == 'O') {
        // An oxygen without a row (a =O end) has no hydrogen either.
        const int o = find_named_row(r.m(), name);
        bool h = false;
        if (o >= 0)
          for (const auto& t : r.rows()[o].Slots)
            if (t.NeighbourName[0] == 'H') h = true;
        if (!h) return false;
      }
    }
  }
  return true;
}

bool oxygen_has_hydrogen(const Atom& o) {
  for (const auto& s : o.Slots)
    if (s.NeighbourName[0] == 'H') return true;
  return false;
}

}  // namespace

bool single_bond(Run& r) {
  for (int e = 0; e < 2; ++e)
    if (any_other_order(r.end(e), r.slot(e), 3)) return false;
  for (int e = 0; e < 2; ++e)
    if (any_other_order(r.end(e), r.slot(e), 2)) return false;
  for (int e = 0; e < 2; ++e) {
    bool any = false;
    for (int k = 1; k <= 4; ++k) {
      const char c = r.end(e).Slots[k - 1].NeighbourName[0];
      if (k != r.slot(e) && (c == 'H' || c == 'X' || c == 'O')) any = true;
    }
    if (!any) return false;
  }
  classify_end(r, 0);
  classify_end(r, 1);
  if (!any_class(r, 1)) return false;
  if (r.code == 1 || r.code == 2) return single_to_double(r);
  if (r.code == 3) return single_to_double_hoh(r);
  return true;
}

bool double_bond(Run& r) {
  for (int e = 0; e < 2; ++e)
    if (any_other_order(r.end(e), r.slot(e), 2)) return false;
  classify_end(r, 0);
  classify_end(r, 1);
  for (int e = 0; e < 2; ++e) {
    int skeleton = 0;
    for (int k = 1; k <= 4; ++k)
      if (r.cls(e, k) == 4) ++skeleton;
    if (skeleton >= 2) return false;
  }
  if (!any_class(r, 1)) return false;
  if (r.code >= 1 && r.code <= 3) return double_to_triple(r);
  return true;
}

}  // namespace elimination_detail

bool EliminateToBond(World& w, const char* bond_name) {
  using namespace elimination_detail;
  ReactionState& st = w.Reaction;
  std::memset(st.NeighbourClasses, 0, sizeof st.NeighbourClasses);
  char bond[NAME_BYTES + 1]{};
  std::strncpy(bond, bond_name, NAME_BYTES);
  if (std::strlen(bond) > 6 && bond[6] == '*') return false;
  const int mol = bond_molecule(w, bond);
  if (mol < 0) return false;
  Molecule& m = w.Molecules[mol];
  const int n = rows_in_use(m.RowCount);
  int found = 0;
  int32_t order = 0;
  int ends[4]{};
  for (int r = 0; r < n && found < 2; ++r) {
    for (int k = 1; k <= 4 && found < 2; ++k) {
      const BondSlot& s = m.Rows[r].Slots[k - 1];
      if (!names_equal(s.BondName, bond)) continue;
      ends[found] = k;
      ends[2 + found] = r;
      ++found;
      order = s.Order;
    }
  }
  if (found < 2) return false;
  // Rows whose id is not their index, or one row at both ends, are damaged.
  if (m.Rows[ends[2]].Id != ends[2] || m.Rows[ends[3]].Id != ends[3] || ends[2] == ends[3]) return false;
  std::memcpy(st.BondEnds, ends, sizeof ends);

  Run r{w, mol, st.EliminationCode};
  auto letter = [&](int e) { return r.end(e).Name[0]; };
  auto among_nsx = [](char c) { return c == 'N' || c == 'S' || c == 'X'; };
  if (order == 1) {
    if (among_nsx(letter(0)) && among_nsx(letter(1))) return false;
    if (letter(0) == 'O' || letter(1) == 'O') {
      if (r.code != 4 && r.code != 1) return false;
      for (int e = 0; e < 2; ++e)
        if (letter(e) == 'O' && !oxygen_has_hydrogen(r.end(e))) return false;
      for (int e = 0; e < 2; ++e)
        if (letter(e) == 'C' && !carbon_passes(r, r.end(e))) return false;
      for (int e = 0; e < 2; ++e) {
        if (letter(e) != 'C') continue;
        if (carbon_side(r, e, 1 - e) == Outcome::Stop) return false;
      }
      for (int e = 0; e < 2; ++e) {
        if (letter(e) != 'O') continue;
        if (!oxygen_side(r, e, 1 - e)) return false;
      }
    }
    if (letter(0) == 'C' && letter(1) == 'C' && !single_bond(r)) return false;
  }
  if (order == 2 && letter(0) == 'C' && letter(1) == 'C' && !double_bond(r)) return false;
  // The dehydrogenation's result is what the scene shows; the others' once
  // the command has stored the scene's positions (it writes their snapshot).
  // A ketone's branches were turned as positions only: their slots'
  // directions follow them, or a group attached in place of one of their
  // hydrogens would stand where that hydrogen was before the turn.
  if (st.EliminationCode == 4) {
    UpdateBondDirections(w);
    w.ports.snapshot->SaveSnapshot();
  }
  return true;
}

}  // namespace molecule
