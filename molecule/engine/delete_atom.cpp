/*
 * Removes one carbon from a molecule's rows and closes its neighbours' open bonds with hydrogens.
 * DeleteAtom refuses unsuitable rows, sorts the carbon by its bond orders and runs the matching
 * repair on a private copy of the rows. It then blanks the carbon there and searches the copy for
 * its name; the copy is written back only when no slot holds that name any more.
 */
#include <cstring>
#include <memory>

#include "molecule/engine/deletion.h"
#include "molecule/engine/slot_edit.h"

namespace molecule {

void BlankRow(Atom& r) {
  clear_name(r.Name);
  r.Id = -1;
  r.X = r.Y = r.Z = 0;
  for (auto& s : r.Slots) {
    s.Kind = 0;
    s.Order = 0;
    clear_name(s.NeighbourName);
    clear_name(s.BondName);
    set_end(s, {0, 0, 0});
    set_dir(s, {0, 0, 0});
  }
}

namespace {

float hydrogen_length(char element) {
  switch (element) {
    case 'O': return 9.42f;
    case 'N': return 10.2f;
    case 'S': return 13.46f;
    default: return 10.7f;
  }
}

bool repair_single(RepairInput& in) {
  const int n = rows_in_use(in.row_count);
  int k = 0;
  for (int r = 0; r < n; ++r) {
    Atom& N = in.rows[r];
    int s = -1;
    for (int i = 0; i < 4 && s < 0; ++i)
      if (names_equal(N.Slots[i].NeighbourName, in.saved)) s = i;
    if (s < 0) continue;
    NameSet names;
    ++k;
    // The k-th neighbour takes the k-th pair of the names formed, so a third one gets H[2] and
    // B[2]. A carbon has four slots, so a fifth row naming it is refused.
    if (k > 4 || !form_molecule_names(in.rows, in.row_count, in.digit, k, names)) return false;
    BondSlot& slot = N.Slots[s];
    slot.Kind = KIND_H;
    copy_name(slot.NeighbourName, names.H[k - 1]);
    copy_name(slot.BondName, names.B[k - 1]);
    // The order is already 1 and the direction stays; the end moves to the hydrogen length of the
    // neighbour's element, 9.42 for an oxygen.
    set_end(slot, along(pos(N), hydrogen_length(N.Name[0]), dir(slot)));
  }
  return true;
}

bool names_deleted_atom(const Rows& rows, int row_count, const char* saved) {
  const int n = rows_in_use(row_count);
  for (int r = 0; r < n; ++r)
    for (const auto& s : rows[r].Slots)
      if (names_equal(s.NeighbourName, saved)) return true;
  return false;
}

}  // namespace

bool DeleteAtom(Rows& rows, int32_t row, int32_t rowCount) {
  if (row < 0 || row >= rows_in_use(rowCount)) return false;
  const Atom& r = rows[row];
  if (r.Name[5] == '*') return false;
  if (r.Name[0] == 'S' || r.Name[0] == 'N' || r.Name[0] == 'O') return false;
  if (r.Id == -1 || name_empty(r.Name)) return false;

  bool all_single = true, any_double = false, any_triple = false;
  int hydrogens = 0;
  for (const auto& s : r.Slots) {
    all_single = all_single && s.Order == 1;
    any_double = any_double || s.Order == 2;
    any_triple = any_triple || s.Order == 3;
    hydrogens += s.Kind == KIND_H;
  }
  if (!all_single && !any_double && !any_triple) return true;  // nothing to repair or remove

  // Repair a copy; the molecule changes only when every neighbour was mended.
  auto work = std::make_unique<Molecule>();
  std::memcpy(work->Rows, rows, sizeof(Rows));
  RepairInput in{work->Rows, row, rowCount, {}, r.Name[1]};
  copy_name(in.saved, r.Name);
  bool ok;
  if (all_single) ok = repair_single(in);
  else if (any_double)
    ok = hydrogens == 2 ? repair_methylene(in) : (hydrogens < 2 ? repair_double(in, hydrogens) : true);
  else ok = repair_triple(in);
  if (!ok) return false;
  BlankRow(work->Rows[row]);
  // A repair leaves a neighbour it cannot mend untouched and may still return true; this search
  // turns such a case into a refusal.
  if (names_deleted_atom(work->Rows, rowCount, in.saved)) return false;
  std::memcpy(rows, work->Rows, sizeof(Rows));
  return true;
}

}  // namespace molecule
