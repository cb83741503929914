// Addition across a triple bond: anti addition to the trans alkene, the
// first end fixed, the second end and its substituent's branch moved.
#include <cmath>

#include "molecule/reactions/addition.h"
#include "molecule/reactions/branch_walks.h"
#include "molecule/reactions/reaction_rows.h"

namespace molecule::addition_detail {

namespace {

struct LinearEnd {
  int sub = 0;  // substituent slot
  int add = 0;  // new-atom slot
};

// The last occupied of the examined slots is the substituent; the new atom
// goes into the lowest slot that is neither the bond's nor the substituent's.
LinearEnd linear_end(const Atom& a, int bond_slot) {
  static constexpr int EXAMINED[4][3] = {{2, 3, 4}, {1, 3, 4}, {2, 1, 4}, {2, 3, 1}};
  LinearEnd e;
  for (int k : EXAMINED[bond_slot - 1])
    if (a.Slots[k - 1].Kind != 0) e.sub = k;
  for (int k = 1; k <= 4 && e.sub != 0; ++k) {
    if (k != bond_slot && k != e.sub) {
      e.add = k;
      break;
    }
  }
  return e;
}

bool near(Point3 a, float x, float y, float z) {
  return std::fabs(a.x - x) < 0.000001f && std::fabs(a.y - y) < 0.000001f && std::fabs(a.z - z) < 0.000001f;
}

}  // namespace

bool triple_bond(Run& r) {
  ReactionState& st = r.st();
  const int ra = st.BondEndRow[0], rb = st.BondEndRow[1];
  const int sA = st.BondEndSlot[0], sB = st.BondEndSlot[1];
  Atom& A = r.rows()[ra];
  Atom& B = r.rows()[rb];
  const LinearEnd ea = linear_end(A, sA), eb = linear_end(B, sB);
  // A linear end: one substituent and a free slot for the new atom.
  if (ea.sub == 0 || eb.sub == 0 || A.Slots[ea.add - 1].Kind != 0 || B.Slots[eb.add - 1].Kind != 0) return false;

  const Point3 PA = pos(A);
  const Point3 RA = end_pos(A.Slots[ea.sub - 1]);
  const Point3 d = sA == 2 ? dir(A.Slots[ea.sub - 1]) : dir(A.Slots[sA - 1]);
  Point3 N;
  if (near(d, 0, 1, 0)) N = {1, 0, 0};
  else if (near(d, 1, 0, 0)) N = {0, 1, 0};
  else if (near(d, 0, 0, 1)) N = {1, 0, 0};
  else if (near(d, 0, -1, 0)) N = {1, 0, 0};
  else N = {-d.z, 0, d.x};
  if (!(norm(N) > 0.0f)) return false;
  const Point3 XA = rot(PA, N, RA, -2.0943952f);
  const Point3 W = sub(PA, scale(add(XA, RA), 0.5f));
  if (!(norm(W) > 0.0f)) return false;
  // A substituent with a row needs the slot of that row that names B.
  BondSlot& bs = B.Slots[eb.sub - 1];
  const int sub_row = find_named_row(r.m(), bs.NeighbourName);
  int entry = 0;
  if (sub_row >= 0)
    for (int k = 1; k <= 4; ++k)
      if (names_equal(r.rows()[sub_row].Slots[k - 1].BondName, bs.BondName)) entry = k;
  if (sub_row >= 0 && entry == 0) return false;

  // First end.
  A.Slots[sA - 1].Order = 2;
  const Point3 u1 = unit(sub(XA, PA));
  set_dir(A.Slots[ea.add - 1], u1);

  // Second end, and its substituent with everything beyond it.
  B.Slots[sB - 1].Order = 2;
  const Point3 B_old = pos(B);
  set_pos(B, along(PA, 13.3f, unit(W)));
  if (sB == 2) set_dir(bs, sA == 2 ? neg(d) : d);
  float L = static_cast<float>(std::sqrt(static_cast<double>((bs.NeighbourX - B_old.x) * (bs.NeighbourX - B_old.x) +
                                                             (bs.NeighbourY - B_old.y) * (bs.NeighbourY - B_old.y) +
                                                             (bs.NeighbourZ - B_old.z) * (bs.NeighbourZ - B_old.z))));
  if (bs.Kind == KIND_H) L = 10.7f;
  if (bs.Kind == KIND_C) L = 15.3f;
  const Point3 S = along(pos(B), L, dir(bs));
  set_end(bs, S);
  if (sub_row >= 0) {
    Atom& sr = r.rows()[sub_row];
    for (int k = 1; k <= 4; ++k)
      if (names_equal(sr.Slots[k - 1].BondName, bs.BondName)) set_end(sr.Slots[k - 1], pos(B));
    const Point3 off = sub(S, pos(sr));
    TranslateBranchStep(r.w, r.rows(), sub_row, entry, r.mol, off.x, off.y, off.z);
  }
  set_dir(B.Slots[eb.add - 1], neg(u1));

  // Every slot naming A or B follows it.
  const int n = rows_in_use(r.m().RowCount);
  for (int row = 0; row < n; ++row) {
    Atom& a = r.rows()[row];
    for (const Atom* end : {&A, &B}) {
      for (auto& s : a.Slots) {
        if (!names_equal(s.NeighbourName, end->Name) || end->Name[0] == 0) continue;
        set_end(s, pos(*end));
        const Point3 v = sub(pos(*end), pos(a));
        const float l = norm(v);
        if (l > 0.00001f) set_dir(s, {v.x / l, v.y / l, v.z / l});
      }
    }
  }

  // The reagent's atoms.
  const int32_t ka = r.code == 4 ? KIND_CL : (r.code == 5 ? KIND_BR : KIND_H);
  const int32_t kb = r.code == 2 || r.code == 4 ? KIND_CL : (r.code == 3 || r.code == 5 ? KIND_BR : KIND_H);
  write_reagent_atom(A.Slots[ea.add - 1], ka, pos(A), u1, st.NewHydrogenName1, st.NewBondName1);
  write_reagent_atom(B.Slots[eb.add - 1], kb, pos(B), neg(u1), st.NewHydrogenName2, st.NewBondName2);
  if (r.code == 6) {
    clear_picked(B);
    B.Slots[eb.add - 1].Picked = 1;
    r.hydroxyl(rb);
  }

  // Every direction of the molecule from the positions.
  const int n2 = rows_in_use(r.m().RowCount);
  for (int row = 0; row < n2; ++row) {
    Atom& a = r.rows()[row];
    for (auto& s : a.Slots) {
      const Point3 v = sub(end_pos(s), pos(a));
      const float l = norm(v);
      if (l > 0.000001f) set_dir(s, {v.x / l, v.y / l, v.z / l});
    }
  }
  return true;
}

}  // namespace molecule::addition_detail
