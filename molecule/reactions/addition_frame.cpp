// The addition engine's frame: the ends of the picked bond, the new names,
// the case and what follows it; and bond breaking.
#include <cstring>

#include "molecule/engine/builders.h"
#include "molecule/reactions/addition.h"
#include "molecule/reactions/branch_walks.h"
#include "molecule/reactions/reaction_rows.h"

namespace molecule {

namespace addition_detail {

// The new oxygen takes index RowCount: with 12 rows (0 to 11) it becomes row 12, and a full table
// is left alone. If AttachHydroxyl reports failure the count stays, so the blanked row remains
// outside the table.
void Run::hydroxyl(int row) {
  Molecule& mm = m();
  const int n = mm.RowCount;
  if (n < 0 || n >= MAX_ROWS) return;
  mm.Rows[n] = Atom{};  // the new row starts empty, as in a fresh table
  if (AttachHydroxyl(mm.Rows, n, row, static_cast<uint8_t>(mol + 1), n)) ++mm.RowCount;
}

// Works on the last row, so it must follow the call that wrote the oxygen there, before another
// row is appended.
void Run::hypohalite(int kind) {
  Molecule& mm = m();
  const int last = mm.RowCount - 1;
  if (last < 0 || last >= MAX_ROWS) return;
  mm.Rows[last].Slots[1].Picked = 1;
  AttachHalogen(mm.Rows, last, last, static_cast<uint8_t>(mol + 1), mm.RowCount, kind);
}

// Shifts the first end's side by the whole bond vector A - B, which doubles the distance between
// the ends: 15 apart becomes 30, and hydrogens 10.7 from each end still leave 8.6 between them.
// The walk moves scene objects only; the tables follow through StoreScenePositions.
bool break_bond(Run& r) {
  World& w = r.w;
  ReactionState& st = r.st();
  const Point3 A = pos(r.end(0)), B = pos(r.end(1));
  const Point3 D = sub(A, B);
  TranslateBranchObjects(w, r.rows(), st.BondEndRow[0], st.BondEndSlot[0], r.mol, D.x, D.y, D.z);
  // Must come before the loop: it brings the moved sphere centres and the recomputed slot
  // directions into the rows, from which the loop places the hydrogens, and it matches by the
  // names the loop replaces.
  w.ports.scene->StoreScenePositions();
  for (int e = 0; e < 2; ++e) {
    Atom& a = r.end(e);
    BondSlot& s = r.end_slot(e);
    s.Kind = KIND_H;
    set_end(s, along(pos(a), 10.7f, dir(s)));
    copy_name(s.NeighbourName, e == 0 ? st.NewHydrogenName1 : st.NewHydrogenName2);
    copy_name(s.BondName, e == 0 ? st.NewBondName1 : st.NewBondName2);
  }
  return true;
}

}  // namespace addition_detail

namespace {

using addition_detail::Run;

int order2_count(const Atom& a) {
  int c = 0;
  for (const auto& s : a.Slots)
    if (s.Order == 2) ++c;
  return c;
}

// New rows the case will write (hydroxyl oxygens).
int new_rows(int kind_of_case, uint8_t code) {
  switch (kind_of_case) {
    case 1: return code == 6 ? 2 : 1;  // carbonyl
    case 2:
    case 3: return code == 6 ? 1 : 0;  // double, triple
    default: return 0;
  }
}

}  // namespace

// Finds the bond's ends, chooses a case, reserves rows and names, then runs the case. Refusals up
// to there return before the tables are touched; a case that refuses has the saved reaction state
// put back.
AdditionEnd AddAcrossBond(World& w, const char* bond_name) {
  char bond[NAME_BYTES + 1]{};
  std::strncpy(bond, bond_name, NAME_BYTES);
  const size_t len = std::strlen(bond);
  if (len > 6 && bond[6] == '*') return AdditionEnd::Unchanged;
  const int mol = bond_molecule(w, bond);
  if (mol < 0) return AdditionEnd::Unchanged;
  Molecule& m = w.Molecules[mol];
  const int n = rows_in_use(m.RowCount);

  int found = 0, rows_found[2]{}, slots_found[2]{};
  int32_t order = 0;
  bool carbonyl_flag = false;
  for (int r = 0; r < n && found < 2; ++r) {
    for (int k = 1; k <= 4 && found < 2; ++k) {
      const BondSlot& s = m.Rows[r].Slots[k - 1];
      if (!names_equal(s.BondName, bond)) continue;
      rows_found[found] = r;
      slots_found[found] = k;
      ++found;
      order = s.Order;
      if (s.Order == 2 && s.Kind == KIND_O) carbonyl_flag = true;
    }
  }
  // Only a double bond to oxygen may be found from one side; any other bond needs a slot at both
  // ends.
  if (!carbonyl_flag && found < 2) return AdditionEnd::Unchanged;
  if (found < 1) return AdditionEnd::Unchanged;
  // BondEndRow stores the Id and Run::end uses it as an index, so an Id that differs from its
  // row's index would lead to another atom.
  for (int e = 0; e < found; ++e)
    if (m.Rows[rows_found[e]].Id != rows_found[e]) return AdditionEnd::Unchanged;
  if (found == 2 && rows_found[0] == rows_found[1]) return AdditionEnd::Unchanged;

  const uint8_t code = w.Reaction.ReagentCode;
  // The case, before anything is written.
  int kind_of_case = 0;  // 1 carbonyl, 2 double, 3 triple, 4 breaking
  const Atom& first = m.Rows[rows_found[0]];
  if (carbonyl_flag) {
    if (code == 0 || code > 6) return AdditionEnd::Unchanged;
    // A carbon with two double bonds qualifies only as the first match in row order; as the second
    // it is refused below.
    const bool two = order2_count(first) == 2 && first.Name[0] == 'C';
    if (!two) {
      if (found == 2 && order2_count(m.Rows[rows_found[1]]) == 2 && m.Rows[rows_found[1]].Name[0] == 'C')
        return AdditionEnd::Unchanged;
      if (first.Name[0] == 'N' || (found == 2 && m.Rows[rows_found[1]].Name[0] == 'N')) return AdditionEnd::Unchanged;
      if (first.Name[0] == 'S' || (found == 2 && m.Rows[rows_found[1]].Name[0] == 'S')) return AdditionEnd::Unchanged;
      if (first.Name[0] != 'C') return AdditionEnd::Unchanged;
    }
    kind_of_case = 1;
  } else if (order == 1) {
    if (code != 0) return AdditionEnd::Unchanged;
    kind_of_case = 4;
  } else if (order == 2 || order == 3) {
    if (code == 0 || code > 6) return AdditionEnd::Unchanged;
    kind_of_case = order == 2 ? 2 : 3;
  } else {
    return AdditionEnd::Unchanged;
  }

  // Room for the new rows and serials for the new names: two, then
  // AttachHydroxyl asks for four past the highest serial at each call and
  // uses the third (so three more per call, and one to spare after the last).
  const int rows_needed = new_rows(kind_of_case, code);
  if (rows_needed > 0 && !rows_fit(m.RowCount, rows_needed)) return AdditionEnd::Unchanged;
  NameSet names;
  // Without hydroxyl rows 2 serials are asked for, with one row 2 + 3 + 1 = 6, with two rows 2 + 6
  // + 1 = 9.
  if (!form_molecule_names(m.Rows, n, molecule_digit(mol + 1), 2 + 3 * rows_needed + (rows_needed > 0 ? 1 : 0), names))
    return AdditionEnd::Unchanged;

  ReactionState& st = w.Reaction;
  for (int e = 0; e < found; ++e) {
    st.BondEndRow[e] = m.Rows[rows_found[e]].Id;
    st.BondEndSlot[e] = slots_found[e];
  }
  // Taken after the ends are stored but before the names, so a refusing case gets the old names
  // back and keeps the new ends.
  ReactionState saved = st;
  std::memcpy(st.NewHydrogenName1, names.H[0], NAME_COPY);
  std::memcpy(st.NewBondName1, names.B[0], NAME_COPY);
  std::memcpy(st.NewHydrogenName2, names.H[1], NAME_COPY);
  std::memcpy(st.NewBondName2, names.B[1], NAME_COPY);

  Run run{w, mol, code};
  bool done = false;
  switch (kind_of_case) {
    case 1: {
      done = order2_count(first) == 2 && first.Name[0] == 'C' ? addition_detail::carbonyl_two_double_bonds(run)
                                                              : addition_detail::carbonyl(run);
      if (!done) st = saved;
      return done ? AdditionEnd::CarbonylAdded : AdditionEnd::Unchanged;
    }
    case 4: done = addition_detail::break_bond(run); break;
    case 2: {
      // The picked bond is counted too: 1 and 1 mean an isolated double bond, 2 and 1 the end of a
      // cumulated chain, 2 and 2 its middle.
      const int c1 = order2_count(run.end(0)), c2 = order2_count(run.end(1));
      if (c1 > 1 || c2 > 1)
        done = c1 < 2 || c2 < 2 ? addition_detail::cumulated_end(run, c1) : addition_detail::cumulated_middle(run);
      else done = addition_detail::isolated_double_bond(run);
      if (done) addition_detail::complete_double_bond(run);
      break;
    }
    case 3: done = addition_detail::triple_bond(run); break;
  }
  if (!done) {
    st = saved;
    return AdditionEnd::Unchanged;
  }
  // Comes last so that the undo step holds the finished tables.
  w.ports.snapshot->SaveSnapshot();
  return AdditionEnd::Saved;
}

}  // namespace molecule
