// AttachPhenyl: a flat benzene ring of six new rows in place of a picked end,
// laid out in the plane of the picked bond and the parent's reference bond.
#include "molecule/engine/builders.h"
#include "molecule/engine/group_frame.h"
#include "molecule/engine/slot_edit.h"

namespace molecule {

namespace {

constexpr float A120 = 2.0943952f;
constexpr float A240 = 4.1887903f;

Point3 phenyl_reference(const Atom& a, int picked) {
  static constexpr int PREF[4][3] = {{1, 3, 2}, {0, 3, 2}, {1, 3, 0}, {1, 0, 2}};
  const int* list = PREF[picked];
  Point3 r = dir(a.Slots[list[0]]);
  for (int i = 0; i < 3; ++i) {
    if (a.Slots[list[i]].Kind > 1) {
      r = dir(a.Slots[list[i]]);
      break;
    }
  }
  for (int i = 0; i < 3; ++i)
    if (a.Slots[list[i]].Order == 3) r = {0, 0, 1};
  return r;
}

void ring_mark_atom(char* name) {
  name[0] = 'C';
  name[5] = '*';
}
void ring_mark_bond(char* name) { name[6] = '*'; }

// The ring's three turns, worked out once.
const TurnAngle TURN_120 = turn_angle(A120);
const TurnAngle TURN_MINUS_120 = turn_angle(-A120);
const TurnAngle TURN_240 = turn_angle(A240);

// Slot s of a ring row pointing from `centre` along the turn of `from`.
// Inlined so that the two turns made from one ring atom overlap.
[[gnu::always_inline]] inline Point3 turned_dir(const TurnAxis& axis, Point3 centre, Point3 from,
                                                const TurnAngle& turn) {
  return unit(sub(turn_about_line(axis, turn, centre, from), centre));
}

void set_neighbour(BondSlot& s, int32_t kind, int32_t order, const char* name, const char* bond, Point3 end, Point3 d) {
  s.Kind = kind;
  s.Order = order;
  copy_name(s.NeighbourName, name);
  copy_name(s.BondName, bond);
  set_end(s, end);
  set_dir(s, d);
}

}  // namespace

bool AttachPhenyl(Rows& rows, int32_t newRow, int32_t selectedRow, uint8_t moleculeNumber, int32_t rowCount) {
  GroupFrame f;
  if (!begin_group(rows, newRow, selectedRow, moleculeNumber, rowCount, 6, 11, {0, 1, 2, 3}, f)) return false;
  const int n = newRow;
  Atom& parent = rows[selectedRow];
  const Point3 r = phenyl_reference(parent, f.picked);
  for (int i = 0; i < 6; ++i) {
    Atom& a = rows[n + i];
    a.Id = n + i;
    a.Drawn = 0;
    for (auto& s : a.Slots) s.Drawn = 0;
    a.SlotCount = 4;
  }
  // Ring names: atoms 2..5 take names 1, 4, 6, 8; atom 6 takes name 2, the
  // one ring atom 1 gives it. Ring bonds 1-2, 1-6, 2-3, 3-4, 4-5, 5-6.
  char atom[11][NAME_COPY], bond[11][NAME_COPY];
  for (int k = 0; k < 11; ++k) {
    copy_name(atom[k], f.names.H[k]);
    copy_name(bond[k], f.names.B[k]);
  }
  char ring_name[7][NAME_COPY];
  const int RING_NAME[7] = {0, 0, 1, 4, 6, 8, 2};  // 1-based name index per ring atom
  for (int k = 2; k <= 6; ++k) {
    copy_name(ring_name[k], atom[RING_NAME[k] - 1]);
    ring_mark_atom(ring_name[k]);
  }
  char ring_bond[7][NAME_COPY];  // bond from ring atom k towards k + 1 (k = 1..5); [6] is 1-6
  const int RING_BOND[7] = {0, 1, 4, 6, 8, 10, 2};
  for (int k = 1; k <= 6; ++k) {
    copy_name(ring_bond[k], bond[RING_BOND[k] - 1]);
    ring_mark_bond(ring_bond[k]);
  }

  const Point3 P = pos(parent);
  BondSlot& ps = parent.Slots[f.picked];
  const Point3 d = dir(ps);
  const Point3 C1 = along(P, 14.0f, d);
  ps.Kind = KIND_C;
  ring_mark_atom(ps.NeighbourName);
  if (parent.Name[5] == '*') ring_mark_bond(ps.BondName);
  set_end(ps, C1);

  Atom& r1 = rows[n];
  copy_name(r1.Name, ps.NeighbourName);
  copy_name(ring_name[1], r1.Name);
  set_pos(r1, C1);
  {
    BondSlot& back = r1.Slots[0];
    const int32_t pk = element_kind(parent.Name[0]);
    if (pk != 0 && pk != KIND_H) back.Kind = pk;
    copy_name(back.NeighbourName, parent.Name);
    set_end(back, P);
    back.Order = 1;
    copy_name(back.BondName, ps.BondName);
    set_dir(back, neg(d));
    clear_slot_names(r1.Slots[3]);
  }
  const TurnAxis axis = turn_axis(axis_or_perpendicular(r, neg(d)));
  {
    const Point3 d2 = turned_dir(axis, C1, P, TURN_120);
    set_neighbour(r1.Slots[2], KIND_C, 2, ring_name[2], ring_bond[1], along(C1, 14.0f, d2), d2);
    const Point3 d6 = turned_dir(axis, C1, P, TURN_MINUS_120);
    set_neighbour(r1.Slots[1], KIND_C, 1, ring_name[6], ring_bond[6], along(C1, 14.0f, d6), d6);
  }
  for (int k = 2; k <= 6; ++k) {
    Atom& prev = rows[n + k - 2];
    const BondSlot& via = k == 2 ? prev.Slots[2] : prev.Slots[1];
    Atom& a = rows[n + k - 1];
    copy_name(a.Name, via.NeighbourName);
    const Point3 Ck = end_pos(via);
    set_pos(a, Ck);
    set_neighbour(a.Slots[0], KIND_C, via.Order, prev.Name, via.BondName, pos(prev), neg(dir(via)));
    const Point3 hd = turned_dir(axis, Ck, pos(prev), TURN_120);
    const int h = 2 * k - 1;  // hydrogen name index: 3, 5, 7, 9, 11
    set_neighbour(a.Slots[2], KIND_H, 1, atom[h - 1], bond[h - 1], along(Ck, 10.7f, hd), hd);
    if (k < 6) {
      const Point3 nd = turned_dir(axis, Ck, pos(prev), TURN_240);
      set_neighbour(a.Slots[1], KIND_C, k % 2 == 0 ? 1 : 2, ring_name[k + 1], ring_bond[k], along(Ck, 14.0f, nd), nd);
    } else {
      // Back to ring atom 1; both copies of the closing bond agree.
      BondSlot& r1s = r1.Slots[1];
      set_end(r1s, Ck);
      set_neighbour(a.Slots[1], KIND_C, 1, r1.Name, r1s.BondName, C1, neg(dir(r1s)));
    }
    a.Slots[3].Kind = 0;
    a.Slots[3].Order = 0;
    a.Slots[3].NeighbourName[0] = 0;
  }
  return true;
}

}  // namespace molecule
