// Additions across a double bond between two rows: the isolated double bond,
// the outer bond of a cumulene or ketene, the middle bond of a cumulated
// chain, and the completion they share.
#include <cmath>

#include "molecule/engine/builders.h"
#include "molecule/reactions/addition.h"
#include "molecule/reactions/branch_walks.h"
#include "molecule/reactions/reaction_rows.h"

namespace molecule::addition_detail {

namespace {

constexpr float TILT = 0.18325958f;                // 10.5 degrees
constexpr float SIXTY = 1.0471976f;                // 60 degrees
constexpr double TILT_LIMIT = 2.0943951023931953;  // 120 degrees

void set_direction(float out[3], Point3 d) {
  out[0] = d.x;
  out[1] = d.y;
  out[2] = d.z;
}
Point3 direction(const float d[3]) { return {d[0], d[1], d[2]}; }

// A substituent's row and the slot of that row holding the bond back (the
// last match), or row -1 for a terminal end.
struct Group {
  int row = -1;
  int entry = 0;
};
// A row that has no slot with the shared bond name counts as terminal, because its branch could
// not be entered from this bond.
Group group_of(const Molecule& m, const BondSlot& s) {
  Group g;
  const int r = find_named_row(m, s.NeighbourName);
  if (r < 0) return g;
  for (int k = 1; k <= 4; ++k)
    if (names_equal(m.Rows[r].Slots[k - 1].BondName, s.BondName)) g.entry = k;
  if (g.entry != 0) g.row = r;
  return g;
}

void turn_group(Run& r, const Group& g, Point3 axis, float angle, Point3 P) {
  RotateBranch(r.w, r.rows(), g.row, g.entry, r.mol, axis, angle, P);
  clear_molecule_picks(r.m());
}

// A terminal substituent's end turned to q.
void move_end(BondSlot& s, Point3 P, Point3 q) {
  set_end(s, q);
  set_dir(s, unit(sub(q, P)));
}

// The double bond's non-cumulated end: has it a single-bonded substituent in
// slots 1 to 3 (the one that gives its new atom's direction)?
bool has_first_substituent(const Atom& a) {
  // Slot 4 does not count, because tetrahedral_step takes the new direction from slots 1 to 3 only
  // and would otherwise return the zero vector.
  for (int k = 0; k < 3; ++k)
    if (a.Slots[k].Kind != 0 && a.Slots[k].Order == 1) return true;
  return false;
}

// The tetrahedral step at a non-cumulated end: returns its new-atom direction.
Point3 tetrahedral_step(Run& r, int nc_row, Point3 N, Point3 d) {
  // theta keeps its sign from one substituent to the next and flips when the trial turn opens the
  // angle to d past 120 degrees. A substituent at 120 degrees would go to 130.5, so it gets -10.5
  // and ends at 109.5; its partner on the other side flips the sign back and also ends at 109.5.
  float theta = TILT;
  bool first_done = false;
  Point3 out{0, 0, 0};
  for (int k = 1; k <= 4; ++k) {
    Atom& a = r.rows()[nc_row];
    const Point3 P = pos(a);
    BondSlot& s = a.Slots[k - 1];
    // The double bond itself is skipped by its order of 2, so a caller must lower that order only
    // after this step.
    if (s.Kind == 0 || s.Order != 1) continue;
    const Point3 T = rot(P, N, end_pos(s), theta);
    if (vector_angle(d, unit(sub(T, P))) > TILT_LIMIT) theta = -theta;
    const Point3 Q = rot(P, N, end_pos(s), theta);
    const Group g = ends_h_or_x(s) ? Group{} : group_of(r.m(), s);
    if (k <= 3 && !first_done) {
      first_done = true;
      // Seen along d, the first substituent goes 60 degrees one way and the new atom 60 degrees
      // the other way, while the second stays opposite in the plane, so the three stand 120
      // degrees apart.
      const Point3 Q2 = rot(P, d, Q, SIXTY);
      if (g.row < 0) {
        move_end(s, P, Q2);
      } else {
        turn_group(r, g, N, theta, P);
        turn_group(r, g, d, SIXTY, P);
      }
      out = unit(sub(rot(P, d, Q, -SIXTY), P));
    } else if (g.row < 0) {
      move_end(s, P, Q);
    } else {
      turn_group(r, g, N, theta, P);
    }
  }
  return out;
}

// One end of an isolated double bond as the selection table finds it.
struct TrigonalEnd {
  int row, s;
  Point3 P, U, Q1, N;
  int first = 0, second = 0;
  Group g1, g2;
};

// Each test names a slot that must be empty and the two substituents to use then: with the bond in
// slot 1 and slot 4 empty, first is 2 and second is 3. An end with no empty slot leaves first at 0
// and is refused. Nothing but t is written.
bool prepare_end(Run& r, int e, TrigonalEnd& t) {
  static constexpr int SEL[4][3][3] = {{{3, 2, 4}, {4, 2, 3}, {2, 3, 4}},
                                       {{3, 1, 4}, {4, 1, 3}, {1, 3, 4}},
                                       {{1, 2, 4}, {4, 1, 2}, {2, 1, 4}},
                                       {{3, 1, 2}, {1, 2, 3}, {2, 1, 3}}};
  const ReactionState& st = r.st();
  t.row = st.BondEndRow[e];
  t.s = st.BondEndSlot[e];
  const Atom& a = r.rows()[t.row];
  t.P = pos(a);
  t.U = dir(a.Slots[t.s - 1]);
  Point3 Q2{};
  for (const auto& test : SEL[t.s - 1]) {
    if (a.Slots[test[0] - 1].Kind != 0) continue;
    t.first = test[1];
    t.second = test[2];
    t.Q1 = along(t.P, 10.7f, dir(a.Slots[t.first - 1]));
    Q2 = along(t.P, 10.7f, dir(a.Slots[t.second - 1]));
    const Group g1 = group_of(r.m(), a.Slots[t.first - 1]);
    const Group g2 = group_of(r.m(), a.Slots[t.second - 1]);
    if (g1.row >= 0) t.g1 = g1;
    if (g2.row >= 0) t.g2 = g2;
  }
  if (t.first == 0) return false;
  t.N = plane_normal(t.Q1, t.P, Q2);
  return usable_normal(t.N) && norm(t.U) > 0.5f;
}

// Turns the first substituent by tau in the plane and then 60 degrees about the bond; the new
// atom's direction is the same tilted point turned 60 degrees the other way. The second
// substituent lies across the bond, so it takes -tau. Starting at 120 degrees from the bond, both
// close to 109.5.
Point3 tilt_end(Run& r, const TrigonalEnd& t) {
  const Point3 T = rot(t.P, t.N, t.Q1, TILT);
  const Point3 V = unit(sub(T, t.P));
  const float tau = vector_angle(t.U, V) >= TILT_LIMIT ? -TILT : TILT;
  const Point3 W = rot(t.P, t.N, t.Q1, tau);
  const Point3 W2 = rot(t.P, t.U, W, -SIXTY);
  const Point3 out = unit(sub(W2, t.P));

  BondSlot& s1 = r.rows()[t.row].Slots[t.first - 1];
  if (t.g1.row < 0) {
    move_end(s1, t.P, rot(t.P, t.U, rot(t.P, t.N, end_pos(s1), tau), SIXTY));
  } else {
    turn_group(r, t.g1, t.N, tau, t.P);
    turn_group(r, t.g1, t.U, SIXTY, t.P);
  }
  BondSlot& s2 = r.rows()[t.row].Slots[t.second - 1];
  if (t.g2.row < 0) move_end(s2, t.P, rot(t.P, t.N, end_pos(s2), -tau));
  else turn_group(r, t.g2, t.N, -tau, t.P);
  return out;
}

}  // namespace

bool isolated_double_bond(Run& r) {
  TrigonalEnd t1, t2;
  // Both ends are prepared before either is turned, so a refusal at the second end leaves the
  // first unchanged.
  if (!prepare_end(r, 0, t1) || !prepare_end(r, 1, t2)) return false;
  r.end_slot(0).Order = 1;
  r.end_slot(1).Order = 1;
  ReactionState& st = r.st();
  set_direction(st.NewAtomDirection1, tilt_end(r, t1));
  set_direction(st.NewAtomDirection2, tilt_end(r, t2));
  return true;
}

// c1 below 2 makes end 0 the non-cumulated end. That end is made tetrahedral, and the cumulated
// end is bent from linear to three directions about 120 degrees apart, with slightly different
// angles when its other double bond leads to an oxygen.
bool cumulated_end(Run& r, int c1) {
  ReactionState& st = r.st();
  const int nc = c1 < 2 ? 0 : 1, cu = 1 - nc;
  const int cu_row = st.BondEndRow[cu], nc_row = st.BondEndRow[nc];
  const int cu_slot = st.BondEndSlot[cu], nc_slot = st.BondEndSlot[nc];
  Atom& CUa = r.rows()[cu_row];
  int oxygen = 0;
  for (int k = 1; k <= 4; ++k)
    if (CUa.Slots[k - 1].Order == 2 && CUa.Slots[k - 1].NeighbourName[0] == 'O') oxygen = k;
  if (!has_first_substituent(r.rows()[nc_row])) return false;
  Point3 R{1.0f, 0.0f, 1.0f};
  CumuleneReference(r.rows(), cu_row, cu_slot, R, r.m().RowCount);

  Point3 cu_dir, nc_dir;
  if (oxygen != 0) {
    const Point3 CU = pos(CUa);
    const Point3 N = plane_normal(R, pos(r.end(0)), pos(r.end(1)));
    const Point3 d = dir(r.rows()[nc_row].Slots[nc_slot - 1]);
    if (!usable_normal(N) || !(norm(d) > 0.5f)) return false;
    BondSlot& os = CUa.Slots[oxygen - 1];
    // The oxygen starts 180 degrees from the bond and goes 57.5 to stand 122.5 from it. The new
    // atom is set 118.9 from the oxygen, so 360 - 122.5 - 118.9 = 118.6 from the bond, before a
    // turn of 11.9 degrees about the bond lifts it out of the plane.
    const Point3 O2 = rot(CU, N, end_pos(os), 1.0035644f);
    move_end(os, CU, O2);
    const Point3 P1 = rot(CU, N, O2, -2.0751965f);
    const Point3 P2 = rot(CU, d, P1, 0.20769419f);
    cu_dir = unit(sub(P2, CU));
    nc_dir = tetrahedral_step(r, nc_row, N, d);
    CUa.Slots[cu_slot - 1].Order = 1;
    r.rows()[nc_row].Slots[nc_slot - 1].Order = 1;
  } else {
    const Point3 CU = pos(CUa);
    const Point3 N = plane_normal(R, CU, pos(r.rows()[nc_row]));
    if (!usable_normal(N)) return false;
    // Turning the non-cumulated side by 60 degrees about CU closes the angle between the two
    // double bonds from 180 to 120 degrees; the new atom takes the third place, 120 degrees from
    // both.
    RotateBranch(r.w, r.rows(), nc_row, nc_slot, r.mol, N, SIXTY, CU);
    clear_molecule_picks(r.m());
    // The turn changed positions only; without this, d below would still hold the bond's direction
    // from before the turn.
    UpdateBondDirections(r.w);
    CUa.Slots[cu_slot - 1].Order = 1;
    const Point3 P = rot(CU, N, end_pos(CUa.Slots[cu_slot - 1]), -2.0943952f);
    cu_dir = unit(sub(P, CU));
    const Point3 d = dir(r.rows()[nc_row].Slots[nc_slot - 1]);
    nc_dir = tetrahedral_step(r, nc_row, N, d);
    r.rows()[nc_row].Slots[nc_slot - 1].Order = 1;
  }
  // Stored by bond end, not by role: direction 1 belongs to end 0 even when end 0 is the cumulated
  // one.
  set_direction(nc == 0 ? st.NewAtomDirection1 : st.NewAtomDirection2, nc_dir);
  set_direction(nc == 0 ? st.NewAtomDirection2 : st.NewAtomDirection1, cu_dir);
  return true;
}

bool cumulated_middle(Run& r) {
  ReactionState& st = r.st();
  const int ra = st.BondEndRow[0], rb = st.BondEndRow[1];
  const int sA = st.BondEndSlot[0], sB = st.BondEndSlot[1];
  static constexpr int ORDER[4][3] = {{2, 3, 4}, {1, 3, 4}, {2, 1, 4}, {2, 3, 1}};
  // The second end's further double bond must lead to an oxygen end or a row.
  bool defined = false;
  for (int k : ORDER[sB - 1]) {
    const BondSlot& s = r.rows()[rb].Slots[k - 1];
    if (s.Order != 2) continue;
    if (s.NeighbourName[0] == 'O' || find_named_row(r.m(), s.NeighbourName) >= 0) defined = true;
  }
  if (!defined) return false;
  Point3 P{1.0f, 0.0f, 1.0f};
  CumuleneReference(r.rows(), ra, sA, P, r.m().RowCount);
  const Point3 A = pos(r.rows()[ra]);
  const Point3 n = plane_normal(P, A, pos(r.rows()[rb]));
  if (!usable_normal(n)) return false;

  RotateBranch(r.w, r.rows(), rb, sB, r.mol, n, SIXTY, A);
  clear_molecule_picks(r.m());
  BondSlot& a_bond = r.rows()[ra].Slots[sA - 1];
  a_bond.Order = 1;
  set_direction(st.NewAtomDirection1, unit(sub(rot(A, n, end_pos(a_bond), -2.0943952f), A)));

  Atom& b = r.rows()[rb];
  b.Slots[sB - 1].Order = 1;
  const Point3 B = pos(b);
  int far_row = -2, far_slot = 0;
  for (int k : ORDER[sB - 1]) {
    BondSlot& s = b.Slots[k - 1];
    if (s.Order != 2) continue;
    if (s.NeighbourName[0] == 'O') {
      // Both points come from the end as it stood before move_end: -57.5 degrees for the oxygen
      // and +61.4 for the new atom leave 118.9 between them.
      const Point3 Q1 = rot(B, n, end_pos(s), -1.0035644f);
      const Point3 Q2 = rot(B, n, end_pos(s), 1.0716321f);
      move_end(s, B, Q1);
      const Point3 Q3 = rot(B, dir(b.Slots[sB - 1]), Q2, 0.20769419f);
      set_direction(st.NewAtomDirection2, unit(sub(Q3, B)));
    } else {
      const int fr = find_named_row(r.m(), s.NeighbourName);
      if (fr >= 0) {
        far_row = fr;
        for (int j = 1; j <= 4; ++j)
          if (names_equal(r.rows()[fr].Slots[j - 1].BondName, s.BondName)) far_slot = j;
      }
    }
  }
  if (far_row != -2) {
    // This turn of -60 degrees about B follows the one of +60 about A, so the part beyond B is
    // shifted but keeps its original orientation.
    RotateBranch(r.w, r.rows(), far_row, far_slot, r.mol, n, -SIXTY, B);
    clear_molecule_picks(r.m());
    set_direction(st.NewAtomDirection2, unit(sub(rot(B, n, A, -2.0943952f), B)));
  }
  return true;
}

void complete_double_bond(Run& r) {
  ReactionState& st = r.st();
  const int r1 = st.BondEndRow[0], r2 = st.BondEndRow[1];
  const Point3 D = dir(r.end_slot(0));
  const Point3 S = scale(D, -2.1f);
  clear_molecule_picks(r.m());
  // Must come before the translation, while the first end's row still has its old position;
  // afterwards S would be added twice. The first end's side moves 2.1 away from the second, which
  // lengthens the bond.
  set_end(r.end_slot(1), add(pos(r.end(0)), S));
  TranslateBranch(r.w, r.rows(), r1, st.BondEndSlot[0], r.mol, S.x, S.y, S.z);
  clear_molecule_picks(r.m());

  auto first_empty = [&](int row) -> BondSlot* {
    for (auto& s : r.rows()[row].Slots)
      if (s.Kind == 0) return &s;
    return nullptr;
  };
  if (BondSlot* s = first_empty(r1)) {
    // Codes 2 and 3 put the hydrogen on the first end and the halogen on the second; codes 4 and 5
    // put a halogen on both. The row's position is read after the translation, so the atom stands
    // at the moved end. An end with no empty slot gets no atom.
    const int32_t kind = r.code == 4 ? KIND_CL : (r.code == 5 ? KIND_BR : KIND_H);
    write_reagent_atom(*s, kind, pos(r.rows()[r1]), direction(st.NewAtomDirection1), st.NewHydrogenName1,
                       st.NewBondName1);
  }
  if (BondSlot* s = first_empty(r2)) {
    const int32_t kind = r.code == 2 || r.code == 4 ? KIND_CL : (r.code == 3 || r.code == 5 ? KIND_BR : KIND_H);
    write_reagent_atom(*s, kind, pos(r.rows()[r2]), direction(st.NewAtomDirection2), st.NewHydrogenName2,
                       st.NewBondName2);
    if (r.code == 6) {
      // The hydrogen just written is the one to become the hydroxyl, so it is made the row's only
      // picked slot before the call.
      clear_picked(r.rows()[r2]);
      s->Picked = 1;
      r.hydroxyl(r2);
    }
  }
  // The directions of both ends' slots; a slot whose end lies on its atom
  // keeps its own.
  for (int row : {r1, r2}) {
    Atom& a = r.rows()[row];
    for (auto& s : a.Slots) {
      const Point3 v = sub(end_pos(s), pos(a));
      const float l = norm(v);
      if (l > 0.0f) set_dir(s, {v.x / l, v.y / l, v.z / l});
    }
  }
  UpdateBondDirections(r.w);
}

}  // namespace molecule::addition_detail
