// Additions across a carbonyl double bond: at a carbon with a second double
// bond (C=C=O, O=C=O) and at an ordinary aldehyde, ketone or acid carbon.
#include "molecule/reactions/addition.h"
#include "molecule/reactions/branch_walks.h"
#include "molecule/reactions/reaction_rows.h"

namespace molecule::addition_detail {

namespace {

// The kind and length of the reagent's atom on the carbon.
int32_t carbon_atom_kind(uint8_t code) {
  if (code == 2 || code == 4) return KIND_CL;
  if (code == 3 || code == 5) return KIND_BR;
  return KIND_H;
}
float carbon_atom_length(uint8_t code) {
  const int32_t k = carbon_atom_kind(code);
  return k == KIND_CL ? 17.6f : (k == KIND_BR ? 19.4f : 10.7f);
}

// The reagent's atom on the carbon in slot s along u; H-OH makes it a hydroxyl.
void write_carbon_atom(Run& r, int row, BondSlot& s, Point3 C, Point3 u) {
  const ReactionState& st = r.st();
  write_reagent_atom(s, carbon_atom_kind(r.code), C, u, st.NewHydrogenName1, st.NewBondName1);
  if (r.code == 6) {
    clear_picked(r.rows()[row]);
    s.Picked = 1;
    r.hydroxyl(row);
  }
}

// The oxygen: the slot, now a hydrogen placeholder, becomes a hydroxyl row;
// Cl-Cl and Br-Br turn its hydrogen into the halogen.
void write_oxygen(Run& r, int row, BondSlot& s) {
  clear_picked(r.rows()[row]);
  s.Picked = 1;
  r.hydroxyl(row);
  if (r.code == 4) r.hypohalite(2);
  if (r.code == 5) r.hypohalite(3);
}

}  // namespace

bool carbonyl_two_double_bonds(Run& r) {
  ReactionState& st = r.st();
  const int row = st.BondEndRow[0];
  Atom& a = r.rows()[row];
  const int S = st.BondEndSlot[0];
  int K = 0, F = 0;
  for (int k = 1; k <= 4; ++k)
    if (k != S && K == 0 && a.Slots[k - 1].Order == 2) K = k;
  for (int k = 1; k <= 4; ++k)
    if (k != S && k != K && F == 0) F = k;
  if (K == 0 || F == 0) return false;
  BondSlot& s = a.Slots[S - 1];
  BondSlot& kslot = a.Slots[K - 1];
  BondSlot& f = a.Slots[F - 1];
  // The free slot must be free, and the oxygen a terminal one.
  if (f.Kind != 0 || find_named_row(r.m(), s.NeighbourName) >= 0) return false;

  const Point3 C = pos(a), E = end_pos(kslot), u = dir(kslot);
  const bool dioxide = kslot.NeighbourName[0] == 'O';
  Point3 R{1.0f, 0.0f, 1.0f};
  if (!dioxide) CumuleneReference(r.rows(), row, K, R, r.m().RowCount);
  const Point3 N = plane_normal(R, E, C);
  if (!usable_normal(N)) return false;

  Point3 P1 = rot(C, N, along(C, carbon_atom_length(r.code), u), 2.0943952f);
  if (dioxide) P1 = rot(C, u, P1, 0.19198622f);
  write_carbon_atom(r, row, f, C, unit(sub(P1, C)));

  Atom& c = r.rows()[row];
  BondSlot& so = c.Slots[S - 1];
  const Point3 P2 = rot(C, N, along(C, 10.7f, u), -2.0943952f);
  so.Kind = KIND_H;
  so.Order = 1;
  set_end(so, P2);
  set_dir(so, unit(sub(P2, C)));
  copy_name(so.NeighbourName, st.NewHydrogenName2);
  copy_name(so.BondName, st.NewBondName2);
  write_oxygen(r, row, so);
  return true;
}

bool carbonyl(Run& r) {
  ReactionState& st = r.st();
  const int row = st.BondEndRow[0];
  Atom& a = r.rows()[row];
  const int p = st.BondEndSlot[0];
  BondSlot& o = a.Slots[p - 1];
  if (find_named_row(r.m(), o.NeighbourName) >= 0) return false;

  // The candidate list 3, 4, 2 with 1 in place of p, and the fill order.
  static constexpr int LIST[4][3] = {{3, 4, 2}, {3, 4, 1}, {1, 4, 2}, {3, 1, 2}};
  static constexpr int FILL[4][3] = {{4, 3, 2}, {4, 3, 1}, {4, 1, 2}, {1, 3, 2}};
  int cand[2], used = 0, empty = 0, empties = 0;
  for (int i = 0; i < 3; ++i) {
    const int k = LIST[p - 1][i];
    if (a.Slots[k - 1].Kind != 0) {
      if (used < 2) cand[used] = k;
      ++used;
    }
  }
  for (int i = 0; i < 3; ++i) {
    const int k = FILL[p - 1][i];
    if (a.Slots[k - 1].Kind == 0) {
      if (empties == 0) empty = k;
      ++empties;
    }
  }
  // Two neighbours and one empty slot, or the geometry is undefined.
  if (used != 2 || empties != 1) return false;
  if (a.Slots[cand[0] - 1].NeighbourName[0] == 0 || a.Slots[cand[1] - 1].NeighbourName[0] == 0) return false;
  const int R = skeleton_name(a.Slots[cand[1] - 1].NeighbourName) ? cand[1] : cand[0];
  const int T = R == cand[1] ? cand[0] : cand[1];
  const Point3 C = pos(a);
  const Point3 PR = end_pos(a.Slots[R - 1]), PT = end_pos(a.Slots[T - 1]), D = dir(a.Slots[R - 1]);
  const Point3 N = plane_normal(PR, C, PT);
  if (!usable_normal(N) || !(norm(D) > 0.5f)) return false;

  o.Order = 1;
  const Point3 U = rot(C, N, PR, 1.9111356f);
  const Point3 Q1 = rot(C, D, U, 2.0943952f);
  const Point3 Q2 = rot(C, D, U, -2.0943952f);
  const Point3 uo = unit(sub(Q1, C)), un = unit(sub(Q2, C));
  set_dir(o, uo);
  BondSlot& e = a.Slots[empty - 1];
  set_dir(e, un);
  e.Order = 1;
  write_carbon_atom(r, row, e, C, un);

  BondSlot& o2 = r.rows()[row].Slots[p - 1];
  o2.Kind = KIND_H;
  set_end(o2, along(C, 10.7f, uo));
  o2.NeighbourName[0] = 'H';
  write_oxygen(r, row, o2);
  return true;
}

}  // namespace molecule::addition_detail
