/*
 * Checks whether a group can replace a picked end, then turns that end into the group's first
 * atom. begin_group only reads and must succeed first; replace_end takes the picked slot it found
 * and links parent and new row both ways. Apart from their Drawn marks, slots 1 to 3 of the new
 * row are left to the caller.
 */
#include "molecule/engine/group_frame.h"

#include "molecule/engine/slot_edit.h"

namespace molecule {

bool begin_group(const Rows& rows, int n, int parent_row, int molecule_number, int scan_count, int new_rows,
                 int name_count, std::array<int, 4> order, GroupFrame& f) {
  if (!rows_fit(n, new_rows) || !row_valid(parent_row, scan_count) || parent_row >= n) return false;
  f.picked = -1;
  for (int k : order) {
    if (rows[parent_row].Slots[k].Picked == 1) {
      f.picked = k;
      break;
    }
  }
  if (f.picked < 0) return false;
  return form_molecule_names(rows, scan_count, molecule_digit(molecule_number), name_count, f.names);
}

void replace_end(Rows& rows, int n, int parent_row, int picked, char letter, int32_t kind, float l, bool set_order,
                 uint8_t back_drawn) {
  Atom& parent = rows[parent_row];
  BondSlot& ps = parent.Slots[picked];
  const Point3 d = dir(ps);
  const Point3 P = pos(parent);
  ps.Kind = kind;
  // The letter must change before the name is copied to the new row below, since the link holds
  // only while both carry the same name.
  ps.NeighbourName[0] = letter;
  const Point3 A = along(P, l, d);
  set_end(ps, A);
  if (set_order) ps.Order = 1;
  Atom& fresh = rows[n];
  fresh.Id = n;
  copy_name(fresh.Name, ps.NeighbourName);
  set_pos(fresh, A);
  fresh.Drawn = 0;
  BondSlot& back = fresh.Slots[0];
  const int32_t pk = element_kind(parent.Name[0]);
  if (pk != 0 && pk != KIND_H) back.Kind = pk;
  back.Order = 1;
  copy_name(back.NeighbourName, parent.Name);
  set_end(back, P);
  copy_name(back.BondName, ps.BondName);
  set_dir(back, neg(d));
  back.Drawn = back_drawn;
  for (int k = 1; k < 4; ++k) fresh.Slots[k].Drawn = 0;
}

void clear_slot_names(BondSlot& s) {
  s.Kind = 0;
  s.Order = 0;
  clear_name(s.NeighbourName);
  clear_name(s.BondName);
}

}  // namespace molecule
