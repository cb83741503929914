// Hydroxyl dehydrogenation: C-O-H to C=O, the carbon's side (ketones, and
// C=C=O or O=C=O beside an existing double bond) and the oxygen's side
// (aldehydes).
#include <cmath>

#include "molecule/reactions/branch_walks.h"
#include "molecule/reactions/elimination.h"
#include "molecule/reactions/reaction_rows.h"

namespace molecule::elimination_detail {

namespace {

constexpr float CO_LENGTH = 12.09f;

// Changes only the first letter of the neighbour name, so the rest of it and the bond name stay as
// they were. d must be a unit vector for the end to lie 12.09 from C.
void make_oxygen_end(BondSlot& s, Point3 C, Point3 d) {
  s.Kind = KIND_O;
  s.Order = 2;
  s.NeighbourName[0] = 'O';
  set_dir(s, d);
  set_end(s, along(C, CO_LENGTH, d));
}

float halogen_length(int32_t kind) {
  switch (kind) {
    case KIND_F: return 13.9f;
    case KIND_CL: return 17.6f;
    case KIND_BR: return 19.4f;
    default: return 21.4f;
  }
}

}  // namespace

// Two other skeleton neighbours on bonds that are not double lead to a ketone, one double bond to
// a linear carbon, and no double bond to PassedOn. After PassedOn or Converted the caller goes on
// to call oxygen_side for an end still named O. Each Stop comes before the first change.
Outcome carbon_side(Run& r, int ce, int oe) {
  Atom& c = r.end(ce);
  const int S = r.slot(ce);
  const Point3 C = pos(c);
  int counted[4], k = 0;
  for (int j = 1; j <= 4; ++j) {
    const BondSlot& s = c.Slots[j - 1];
    if (j != S && skeleton_name(s.NeighbourName) && s.Order != 2) counted[k++] = j;
  }
  if (k >= 3) return Outcome::Stop;
  if (k == 2) {
    const BondSlot& a = c.Slots[counted[0] - 1];
    const BondSlot& b = c.Slots[counted[1] - 1];
    const Point3 Pa = along(C, 10.7f, dir(a)), Pb = along(C, 10.7f, dir(b));
    const Point3 M = {(Pa.x + Pb.x) * 0.5f, (Pa.y + Pb.y) * 0.5f, (Pa.z + Pb.z) * 0.5f};
    const Point3 A = along(C, CO_LENGTH, dir(c.Slots[S - 1]));
    const Point3 N = plane_normal(A, C, M);
    if (!usable_normal(N)) return Outcome::Stop;

    clear_reaction_row(r.end(oe));
    BondSlot& s = c.Slots[S - 1];
    s.Kind = KIND_O;
    s.Order = 2;
    set_end(s, A);
    for (int j = 1; j <= 4; ++j) {
      BondSlot& t = c.Slots[j - 1];
      if (j != S && j != counted[0] && j != counted[1] && ends_h_or_x(t)) empty_reaction_slot(t);
    }
    // Entered through slot S, the walk leaves the oxygen end in place and turns the two kept
    // branches about C by about 42.3 degrees. The fourth slot is emptied first so that no dropped
    // atom is turned with them.
    RotateBranch(r.w, r.rows(), r.row(ce), S, r.mol, N, 0.7389724f, C);
    return Outcome::Converted;
  }
  int D = 0, d = 0;
  for (int j = 1; j <= 4; ++j)
    if (c.Slots[j - 1].Order == 2) {
      ++D;
      d = j;
    }
  if (D >= 2) return Outcome::Stop;
  if (D == 0) return Outcome::PassedOn;
  int ab[2], n = 0;
  for (int j = 1; j <= 4; ++j)
    if (j != S && j != d) ab[n++] = j;
  clear_reaction_row(r.end(oe));
  Molecule& m = r.m();
  // carbon_passes has refused C, N and S in these slots; a hydroxyl oxygen can still stand there,
  // and its row must go together with its slot.
  for (int row = 0; row < rows_in_use(m.RowCount); ++row)
    for (int i = 0; i < 2; ++i)
      if (names_equal(m.Rows[row].Name, c.Slots[ab[i] - 1].NeighbourName)) clear_reaction_row(m.Rows[row]);
  empty_reaction_slot(c.Slots[ab[0] - 1]);
  empty_reaction_slot(c.Slots[ab[1] - 1]);
  make_oxygen_end(c.Slots[S - 1], C, neg(dir(c.Slots[d - 1])));
  return Outcome::Converted;
}

bool oxygen_side(Run& r, int oe, int pe) {
  Atom& p = r.end(pe);
  // A carbon partner only: the merge would turn other atoms' links into ends.
  if (p.Name[0] != 'C') return false;
  const int bs = r.slot(pe);
  static constexpr int EXAMINED[4][3] = {{3, 4, 0}, {3, 4, 0}, {1, 4, 2}, {3, 1, 2}};
  static constexpr int FALLBACK[4] = {2, 1, 1, 1};
  int ref = 0;
  // With the bond in slot 1 the list skips slot 2, and with the bond in slot 2 it skips slot 1;
  // the fallback is that same slot, so a skeleton neighbour there still becomes ref. The 0 is
  // padding.
  for (int k : EXAMINED[bs - 1]) {
    if (k != 0 && ref == 0 && skeleton_name(p.Slots[k - 1].NeighbourName)) ref = k;
  }
  if (ref == 0) ref = FALLBACK[bs - 1];
  int pair[2], n = 0;
  for (int k = 1; k <= 4; ++k)
    if (k != bs && k != ref) pair[n++] = k;
  int merge = pair[0], dropped = pair[1];
  // A merged end needs an atom to merge: the one of the pair that holds one.
  if (p.Slots[merge - 1].Kind == 0 && p.Slots[dropped - 1].Kind == 0) return false;

  const Point3 O = pos(r.end(oe)), P = pos(p), R = end_pos(p.Slots[ref - 1]);
  const Point3 c = cross(sub(R, O), sub(P, O));
  const float cl = norm(c);
  if (!(cl > 1e-6f)) return false;
  const Point3 nrm = {c.x / cl, c.y / cl, c.z / cl};
  Point3 t1, t2, t3;
  // R is turned about P by 122.5 degrees one way for the oxygen and 118.9 the other way for the
  // merged end, which leaves 360 - 122.5 - 118.9 = 118.6 degrees between them.
  RotateAboutAxisB(nrm.x, nrm.y, nrm.z, P.x, P.y, P.z, R.x, R.y, R.z, -2.1380284f, t1);
  RotateAboutAxisB(nrm.x, nrm.y, nrm.z, P.x, P.y, P.z, R.x, R.y, R.z, 2.0751965f, t2);
  const Point3 d1 = unit(sub(t1, P));
  const Point3 d2a = unit(sub(t2, P));
  const Point3 v = unit(sub(R, P));
  // A turn of 15.7 degrees about the direction to R tips the merged end out of the plane and keeps
  // its 118.9 degrees to R.
  RotateAboutOriginAxis(v.x, v.y, v.z, P.x, P.y, P.z, d2a.x, d2a.y, d2a.z, 0.27401668f, t3);
  const Point3 d2 = unit(t3);

  clear_reaction_row(r.end(oe));
  make_oxygen_end(p.Slots[bs - 1], P, d1);
  BondSlot* ms = &p.Slots[merge - 1];
  BondSlot* ds = &p.Slots[dropped - 1];
  // Read before the copy below, which would give an empty merge slot the dropped slot's X and make
  // one halogen look like two.
  const bool both_x = ms->NeighbourName[0] == 'X' && ds->NeighbourName[0] == 'X';
  if (ms->Kind == 0) {
    // The merged end keeps the name of the atom that was there.
    std::memcpy(ms->NeighbourName, ds->NeighbourName, NAME_BYTES);
    std::memcpy(ms->BondName, ds->BondName, NAME_BYTES);
    ms->Kind = ds->Kind;
  }
  if (both_x) {
    if (ds->Kind < ms->Kind) {
      ms->Kind = ds->Kind;
      // Kind and the symbol in the name change together, since classify_end reads the halogen from
      // index 7 of the name.
      for (int i = 5; i < NAME_COPY; ++i) ms->NeighbourName[i] = ds->NeighbourName[i];
    }
    ms->Order = 1;
    set_dir(*ms, d2);
    set_end(*ms, along(P, halogen_length(ms->Kind), d2));
  } else {
    ms->Kind = KIND_H;
    ms->Order = 1;
    ms->NeighbourName[0] = 'H';
    // A hydrogen name carries no halogen symbol.
    for (int i = 5; i < NAME_COPY; ++i) ms->NeighbourName[i] = 0;
    set_dir(*ms, d2);
    set_end(*ms, along(P, 10.7f, d2));
  }
  empty_reaction_slot(*ds);
  return true;
}

}  // namespace molecule::elimination_detail
