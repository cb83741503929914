// Raising the order of a carbon-carbon bond by one: single to double (H-H,
// H-X, H-OH) and double to triple.
#include <cmath>

#include "molecule/reactions/branch_walks.h"
#include "molecule/reactions/elimination.h"
#include "molecule/reactions/reaction_rows.h"

namespace molecule::elimination_detail {

namespace {

bool end_has_class(Run& r, int e, int value) {
  for (int k = 1; k <= 4; ++k)
    if (r.cls(e, k) == value) return true;
  return false;
}

// Blanks the oxygen's row in place, so the row count and the other rows' indices stay as they are.
// The row number comes from the end's block, which still holds it after the callers have emptied
// the slot.
void clear_oxygen_row(Run& r, int e, int slot) {
  if (r.cls(e, slot) != 3) return;
  const int o = r.block(e)[oxygen_field(slot)];
  if (o >= 0 && o < rows_in_use(r.m().RowCount)) clear_reaction_row(r.rows()[o]);
}

// End 2 and its side placed so that both carbons and their kept pairs lie in
// one plane, 13.3 apart. False (nothing changed) when end 1's kept pair
// gives no direction for the bond.
bool align_for_double_bond(Run& r, const LeavingPair& lp) {
  Atom& a1 = r.end(0);
  Atom& a2 = r.end(1);
  const Point3 C1 = pos(a1), C2 = pos(a2);
  const Point3 P1 = along(C1, 10.7f, dir(a1.Slots[lp.kept1[0] - 1]));
  const Point3 Q1 = along(C1, 10.7f, dir(a1.Slots[lp.kept1[1] - 1]));
  const Point3 P2 = along(C2, 10.7f, dir(a2.Slots[lp.kept2[0] - 1]));
  const Point3 Q2 = along(C2, 10.7f, dir(a2.Slots[lp.kept2[1] - 1]));
  // M1 is the middle of the kept pair, so C1 - M1 points to where the second carbon belongs. With
  // C1 at the origin and kept directions (-0.5, ±0.866, 0), M1 is (-5.35, 0, 0) and N below
  // becomes (13.3, 0, 0).
  const Point3 M1 = {(P1.x + Q1.x) * 0.5f, (P1.y + Q1.y) * 0.5f, (P1.z + Q1.z) * 0.5f};
  const Point3 wv = sub(C1, M1);
  const Point3 axis = sub(C1, C2);
  // Last refusal before any change: kept directions that cancel give no bisector, and coincident
  // carbons give no axis. The negated comparisons also refuse NaN.
  if (!(norm(wv) > 1e-4f) || !(norm(axis) > 0.0f)) return false;

  float theta = DihedralAngle(P1, Q1, C1, C2, P2, Q2);
  if (std::isnan(theta)) {
    // The two planes' normals are so nearly parallel that their cosine
    // rounded past 1: no turn, or half a turn when they are opposite.
    const Point3 m2 = {(P2.x + Q2.x) * 0.5f, (P2.y + Q2.y) * 0.5f, (P2.z + Q2.z) * 0.5f};
    const Point3 n1 = plane_normal(M1, C1, C2), n2 = plane_normal(m2, C2, C1);
    theta = n1.x * n2.x + n1.y * n2.y + n1.z * n2.z > 0 ? 0.0f : 3.1415927f;
  }
  // The turn is about the bond line through C2, so it changes the plane of end 2's kept pair while
  // C2 stays on the axis.
  const Point3 u = unit(axis);
  RotateBranch(r.w, r.rows(), r.row(1), r.slot(1), r.mol, u, theta, C2);
  // The rotation leaves slots marked in Picked, and a walk stops at a row whose three other slots
  // are marked; without this the translation would move nothing.
  clear_world_picks(r.w);
  const Point3 N = along(C1, 13.3f, unit(wv));
  const Point3 off = sub(N, pos(r.end(1)));
  TranslateBranch(r.w, r.rows(), r.row(1), r.slot(1), r.mol, off.x, off.y, off.z);
  // TranslateBranch skips a row that has no scene object, so the carbon's place is set outright.
  set_pos(r.end(1), N);
  r.end(0).Slots[r.slot(0) - 1].Order = 2;
  r.end(1).Slots[r.slot(1) - 1].Order = 2;
  empty_reaction_slot(r.end(0).Slots[lp.leave1 - 1]);
  empty_reaction_slot(r.end(1).Slots[lp.leave2 - 1]);
  return true;
}

}  // namespace

bool single_to_double(Run& r) {
  LeavingPair lp;
  if (r.code == 1) {
    if (!end_has_class(r, 0, 1) || !end_has_class(r, 1, 1)) return false;
    // Search order for the leaving slot, by bond slot. With the bond in slot 1 and class 1 in
    // slots 2 and 4, slot 3 fails, slot 2 leaves, and 3 and 4 are kept.
    static constexpr int ORDER[4][3] = {{3, 2, 4}, {3, 1, 4}, {1, 2, 4}, {3, 2, 1}};
    for (int e = 0; e < 2; ++e) {
      int leave = 0;
      for (int k : ORDER[r.slot(e) - 1]) {
        if (r.cls(e, k) == 1) {
          leave = k;
          break;
        }
      }
      int* kept = e == 0 ? lp.kept1 : lp.kept2;
      for (int k = 1, n = 0; k <= 4; ++k)
        if (k != r.slot(e) && k != leave) kept[n++] = k;
      (e == 0 ? lp.leave1 : lp.leave2) = leave;
    }
  } else {
    const bool hx =
        (end_has_class(r, 0, 1) && end_has_class(r, 1, 2)) || (end_has_class(r, 0, 2) && end_has_class(r, 1, 1));
    if (!hx || !PickLeavingPair(r.block(0), r.block(1), 2, lp)) return false;
  }
  return align_for_double_bond(r, lp);
}

bool single_to_double_hoh(Run& r) {
  bool hydroxyl = false;
  for (int e = 0; e < 2; ++e)
    if (end_has_class(r, e, 3)) hydroxyl = true;
  if (!hydroxyl) return false;
  const bool pair = (end_has_class(r, 0, 1) && end_has_class(r, 1, 3)) ||
                    (end_has_class(r, 0, 3) && end_has_class(r, 1, 1)) ||
                    (end_has_class(r, 0, 2) && end_has_class(r, 1, 2));
  LeavingPair lp;
  if (!pair || !PickLeavingPair(r.block(0), r.block(1), 3, lp)) return false;
  if (!align_for_double_bond(r, lp)) return false;
  // Oxygen rows are blanked only once the alignment, the last step that can refuse, has succeeded;
  // an end whose leaving slot is not class 3 is passed over.
  clear_oxygen_row(r, 0, lp.leave1);
  clear_oxygen_row(r, 1, lp.leave2);
  return true;
}

bool double_to_triple(Run& r) {
  if (r.code == 1) {
    if (!end_has_class(r, 0, 1) || !end_has_class(r, 1, 1)) return false;
  } else {
    const int x = r.code == 2 ? 2 : 3;
    // One end must offer class x and the other class 1; if both offer x, both must also offer
    // class 1.
    if (!end_has_class(r, 0, x) && !end_has_class(r, 1, x)) return false;
    if (end_has_class(r, 0, x) && !end_has_class(r, 1, 1)) return false;
    if (end_has_class(r, 1, x) && !end_has_class(r, 0, 1)) return false;
  }
  LeavingPair lp;
  if (!PickLeavingPairOnDouble(r.block(0), r.block(1), r.code, lp)) return false;
  // Both kept slots fix the axis; without one the chain has no direction.
  if (lp.leave1 == 0 || lp.leave2 == 0 || lp.kept1[0] == 0 || lp.kept2[0] == 0) return false;
  Atom& a1 = r.end(0);
  const Point3 u1 = dir(a1.Slots[lp.kept1[0] - 1]);
  const Point3 u2 = dir(r.end(1).Slots[lp.kept2[0] - 1]);
  const Point3 Q = end_pos(r.end(1).Slots[lp.kept2[0] - 1]);
  if (!(norm(u1) > 0.5f)) return false;
  const float theta = vector_angle(u1, u2);
  const Point3 C1 = pos(a1);
  // Puts the second carbon directly opposite the first one's kept neighbour, so that these three
  // atoms lie on one line.
  const Point3 P = along(C1, -12.01f, u1);
  const Point3 off = sub(P, pos(r.end(1)));
  TranslateBranch(r.w, r.rows(), r.row(1), r.slot(1), r.mol, off.x, off.y, off.z);
  set_pos(r.end(1), P);
  clear_world_picks(r.w);
  // A straight chain needs the kept directions opposite, an angle of pi. At 1.047 (60 degrees) the
  // side turns by -2.094; within 0.5 radian of pi it is left unturned.
  if (std::fabs(static_cast<double>(theta) - 3.141592653589793) > 0.5) {
    const Point3 n = plane_normal(P, C1, Q);
    RotateBranch(r.w, r.rows(), r.row(1), r.slot(1), r.mol, n, static_cast<float>(theta - 3.141592653589793), P);
  }
  empty_reaction_slot(r.end(0).Slots[lp.leave1 - 1]);
  if (r.code == 3) clear_oxygen_row(r, 0, lp.leave1);
  empty_reaction_slot(r.end(1).Slots[lp.leave2 - 1]);
  if (r.code == 3) clear_oxygen_row(r, 1, lp.leave2);
  r.end(0).Slots[r.slot(0) - 1].Order = 3;
  r.end(1).Slots[r.slot(1) - 1].Order = 3;
  return true;
}

}  // namespace molecule::elimination_detail
