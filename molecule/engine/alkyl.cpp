// AttachAlkyl: methyl, vinyl and ethynyl in place of a picked end.
#include <cmath>

#include "molecule/engine/builders.h"
#include "molecule/engine/slot_edit.h"

namespace molecule {

namespace {

// Angles in radians: 120, 240 and 125 degrees. TRIG is the sine of 60 degrees.
constexpr float A120 = 2.0943952f;
constexpr float A240 = 4.1887903f;
constexpr float A125 = 2.1816616f;
constexpr float TRIG = 0.86603f;
const TurnAngle TURN_120 = turn_angle(A120);
const TurnAngle TURN_240 = turn_angle(A240);
const TurnAngle TURN_125 = turn_angle(A125);

// v turned about the axis through the origin.
Point3 turn(const TurnAxis& axis, Point3 v, const TurnAngle& t) { return turn_through_origin(axis, t, {0, 0, 0}, v); }
// The hydrogens lie 10.7 from their carbon, 70.5 degrees off the line that continues the parent
// bond, hence 109.5 degrees from the bond itself. That puts their ring about 3.57 beyond the
// carbon with a radius of about 10.09.
const float CONE_OFFSET = static_cast<float>(10.7 * std::cos(deg(70.5)));
const float CONE_RADIUS = static_cast<float>(10.7 * std::sin(deg(70.5)));
constexpr float CONE_RADIUS_DOUBLE = 10.0901f;

// Working state of one call. The references point into the caller's rows, so each edit takes
// effect at once and nothing is rolled back; the refusal tests therefore come before the slots are
// rebuilt.
struct Ctx {
  Rows& rows;
  Atom& parent;
  Atom& fresh;  // the new row
  NameSet names;
  char digit;
};

void clear_both(Ctx& c) {
  clear_picked(c.parent);
  clear_picked(c.fresh);
}

bool has_pick(const Atom& a) {
  for (const auto& s : a.Slots)
    if (s.Picked) return true;
  return false;
}

// The lowest picked slot wins when several are picked; -1 means none.
int picked_slot(const Atom& a) {
  for (int k = 0; k < 4; ++k)
    if (a.Slots[k].Picked) return k;
  return -1;
}

// An unused slot counts as a mismatch, so this holds only when all the slots carry this kind.
bool all_kind(const Atom& a, int32_t kind) {
  for (const auto& s : a.Slots)
    if (s.Kind != kind) return false;
  return true;
}
bool all_order(const Atom& a, int32_t order) {
  for (const auto& s : a.Slots)
    if (s.Order != order) return false;
  return true;
}
bool any_order(const Atom& a, int32_t order) {
  for (const auto& s : a.Slots)
    if (s.Order == order) return true;
  return false;
}
int count_order(const Atom& a, int32_t order) {
  int n = 0;
  for (const auto& s : a.Slots) n += s.Order == order;
  return n;
}
// Relies on the order of the kind numbers: everything from KIND_C up counts as a heavy neighbour.
bool heavy(const BondSlot& s) { return s.Kind >= KIND_C; }
int count_heavy(const Atom& a) {
  int n = 0;
  for (const auto& s : a.Slots) n += heavy(s);
  return n;
}
bool any_end_h_or_x(const Atom& a) {
  for (const auto& s : a.Slots)
    if (ends_h_or_x(s)) return true;
  return false;
}

// Fills slots 1..3 of the new row with hydrogens along the given directions
// (indexed by slot) and names them: slot 2 pair 1, slot 3 pair 2, slot 1 pair 3.
void methyl_hydrogens(Ctx& c, const Point3 d[4]) {
  // The carbon's position must already be set, so replace_by_carbon has to run before this.
  const Point3 cpos = pos(c.fresh);
  static constexpr int PAIR[4] = {0, 3, 1, 2};
  for (int t = 1; t <= 3; ++t) {
    BondSlot& s = c.fresh.Slots[t];
    s.Kind = KIND_H;
    s.Order = 1;
    set_dir(s, d[t]);
    set_end(s, along(cpos, 10.7f, d[t]));
    copy_name(s.NeighbourName, c.names.H[PAIR[t] - 1]);
    copy_name(s.BondName, c.names.B[PAIR[t] - 1]);
  }
}

// The end in parent slot k becomes the new carbon at bond length l.
void replace_by_carbon(Ctx& c, int k, float l) {
  BondSlot& ps = c.parent.Slots[k];
  const Point3 d = dir(ps);
  const Point3 p = pos(c.parent);
  ps.NeighbourName[0] = 'C';
  ps.Kind = KIND_C;
  const Point3 at = along(p, l, d);
  set_end(ps, at);
  BondSlot& back = c.fresh.Slots[0];
  set_dir(back, neg(d));
  back.Order = 1;
  back.Kind = element_kind(c.parent.Name[0]);
  set_end(back, p);
  copy_name(back.BondName, ps.BondName);
  copy_name(back.NeighbourName, c.parent.Name);
  c.fresh.SlotCount = 4;
  copy_name(c.fresh.Name, ps.NeighbourName);
  set_pos(c.fresh, at);
}

// Finds the three hydrogen directions when there are no neighbouring bonds to copy: a ring of
// three points is laid around d beyond the new carbon, and each direction runs from the carbon to
// one point. It reads the carbon's position, so it too must follow replace_by_carbon. Points 0, 1
// and 2 go to slots 2, 3 and 1, matching the order in which the names are dealt out.
void cone_dirs(Ctx& c, Point3 d, float radius, Point3 out[4]) {
  const Point3 cp = pos(c.fresh);
  const Point3 centre = along(cp, CONE_OFFSET, d);
  Point3 p[3];
  PointsAroundAxis(d.x, d.y, d.z, centre.x, centre.y, centre.z, radius, p);
  out[2] = unit(sub(p[0], cp));
  out[3] = unit(sub(p[1], cp));
  out[1] = unit(sub(p[2], cp));
}

// Point mirror of the parent's three other bonds.
void staggered_dirs(const Atom& a, int k, Point3 out[4]) {
  // Row k lists the other three slots in the order in which new slots 1, 2 and 3 take them. For k
  // = 0, new slot 1 is opposite parent slot 1, slot 2 opposite slot 3, and slot 3 opposite slot 2.
  // Each new hydrogen then points away from a parent bond, which staggers the two ends.
  static constexpr int T[4][3] = {{1, 3, 2}, {0, 3, 2}, {0, 3, 1}, {0, 1, 2}};
  for (int i = 0; i < 3; ++i) out[1 + i] = neg(dir(a.Slots[T[k][i]]));
}

bool finish_methyl(Ctx& c, const Point3 d[4]) {
  methyl_hydrogens(c, d);
  clear_both(c);
  return true;
}

// Tries the parent's cases in a fixed order: hetero atom, four hydrogens, triple bond, double
// bond, all single bonds. Every way out clears the picks of both rows, and false means that no
// carbon was placed.
bool methyl(Ctx& c, int32_t newRow) {
  Atom& a = c.parent;
  const char letter = a.Name[0];
  // Nitrogen, sulphur and oxygen parents take the methyl on their own slots.
  struct Hetero {
    char letter;
    int slots;
    float length;
  };
  // Letter, number of leading slots searched and bond length. When none of those slots holds a
  // picked end, the parent is not refused here but goes on to the general cases below.
  static constexpr Hetero HETERO[3] = {{'N', 3, 14.2f}, {'S', 1, 17.84f}, {'O', 2, 14.2f}};
  for (const Hetero& h : HETERO) {
    if (letter != h.letter) continue;
    for (int k = 0; k < h.slots; ++k) {
      if (ends_h_or_x(a.Slots[k]) && a.Slots[k].Picked) {
        const Point3 d = dir(a.Slots[k]);
        replace_by_carbon(c, k, h.length);
        Point3 dirs[4];
        cone_dirs(c, d, CONE_RADIUS, dirs);
        return finish_methyl(c, dirs);
      }
    }
  }
  if (all_kind(a, KIND_H)) {  // a lone methane carbon
    const int k = picked_slot(a);
    if (k < 0) {
      clear_both(c);
      return false;
    }
    Point3 dirs[4];
    staggered_dirs(a, k, dirs);
    replace_by_carbon(c, k, 15.3f);
    return finish_methyl(c, dirs);
  }
  if (any_order(a, 3)) {
    if (!any_end_h_or_x(a)) {
      clear_both(c);
      return false;
    }
    // The picked slot is not consulted here: the first single-bonded end in this order is
    // replaced, wherever the pick is.
    static constexpr int ORDER[4] = {1, 2, 0, 3};
    int k = -1;
    for (int s : ORDER)
      if (a.Slots[s].Order == 1 && ends_h_or_x(a.Slots[s])) {
        k = s;
        break;
      }
    if (k < 0) {
      clear_both(c);
      return false;
    }
    const Point3 d = dir(a.Slots[k]);
    replace_by_carbon(c, k, 15.3f);
    a.Slots[k].NeighbourName[1] = c.digit;
    // A methyl at the far end of the chain gives the hydrogens' directions.
    const BondSlot& back = c.fresh.Slots[0];
    // Looks among the rows before the new one for an atom with four single bonds, one of which
    // points against the bond from the new carbon back to its parent. Only directions are
    // compared, not whether the atoms are connected, and the first row that matches is used.
    static constexpr int SEARCH[4] = {0, 2, 3, 1};
    int ref_row = -1, ref_slot = -1;
    const int limit = newRow < MAX_ROWS ? newRow : MAX_ROWS;
    for (int r = 0; r < limit && ref_row < 0; ++r) {
      if (!all_order(c.rows[r], 1)) continue;
      for (int s : SEARCH) {
        const BondSlot& rs = c.rows[r].Slots[s];
        if (IsOppositeDirection(back.DirX, back.DirY, back.DirZ, rs.DirX, rs.DirY, rs.DirZ)) {
          ref_row = r;
          ref_slot = s;
          break;
        }
      }
    }
    Point3 dirs[4];
    if (ref_row >= 0) {
      const Atom& rr = c.rows[ref_row];
      static constexpr int T[4][3] = {{1, 3, 2}, {0, 3, 2}, {1, 3, 0}, {1, 0, 2}};
      // Mirroring that atom's other three bonds staggers the new hydrogens against them across the
      // straight chain; with no such atom the cone gives the directions.
      for (int i = 0; i < 3; ++i) dirs[1 + i] = neg(dir(rr.Slots[T[ref_slot][i]]));
    } else {
      cone_dirs(c, d, CONE_RADIUS, dirs);
    }
    return finish_methyl(c, dirs);
  }
  if (any_order(a, 2)) {
    // Leaves room for one double bond and at most one other heavy neighbour, so that an end
    // remains to be replaced.
    if (count_order(a, 2) > 1 || count_heavy(a) > 2) {
      clear_both(c);
      return false;
    }
    static constexpr int ORDER[4] = {0, 2, 3, 1};
    for (int k : ORDER) {
      if (!a.Slots[k].Picked) continue;
      if (!is_end_kind(a.Slots[k].Kind)) {
        clear_both(c);
        return false;
      }
      const Point3 d = dir(a.Slots[k]);
      replace_by_carbon(c, k, 15.3f);
      // replace_by_carbon sets only the way back to 1, so the parent's side is set here to agree
      // with it.
      a.Slots[k].Order = 1;
      Point3 dirs[4];
      cone_dirs(c, d, CONE_RADIUS_DOUBLE, dirs);
      return finish_methyl(c, dirs);
    }
    clear_both(c);
    return false;  // nothing picked
  }
  if (all_order(a, 1)) {
    if (!any_end_h_or_x(a)) {
      clear_both(c);
      return false;
    }
    // A pick on a heavy neighbour moves to a hydrogen of the same atom.
    static constexpr int ORDER[4] = {0, 2, 3, 1};
    static constexpr int OTHERS[4][3] = {{2, 3, 1}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
    // The inner loop does not stop at the first hydrogen, so the last one in the row of OTHERS
    // ends up picked: from a pick on slot 0 with hydrogens in 2, 3 and 1, the pick ends on slot 1.
    // Only KIND_H is accepted; if there is none, the pick is simply dropped.
    for (int s : ORDER) {
      if (!a.Slots[s].Picked || is_end_kind(a.Slots[s].Kind)) continue;
      a.Slots[s].Picked = 0;
      for (int i = 0; i < 3; ++i) {
        const int o = OTHERS[s][i];
        if (a.Slots[o].Kind != KIND_H) continue;
        for (int j = 0; j < 3; ++j) a.Slots[OTHERS[s][j]].Picked = 0;
        a.Slots[o].Picked = 1;
      }
    }
    for (int k = 0; k < 4; ++k) {
      if (a.Slots[k].Picked && ends_h_or_x(a.Slots[k])) {
        Point3 dirs[4];
        staggered_dirs(a, k, dirs);
        replace_by_carbon(c, k, 15.3f);
        return finish_methyl(c, dirs);
      }
    }
  }
  // No case placed a carbon.
  clear_both(c);
  return false;
}

// Joins the new carbon through parent slot s with order k, length l, direction u.
void join(Ctx& c, int s, int32_t order, float l, Point3 u) {
  BondSlot& ps = c.parent.Slots[s];
  const Point3 p = pos(c.parent);
  ps.Kind = KIND_C;
  ps.Order = order;
  ps.NeighbourName[0] = 'C';
  set_dir(ps, u);
  const Point3 at = along(p, l, u);
  set_end(ps, at);
  set_pos(c.fresh, at);
  copy_name(c.fresh.Name, ps.NeighbourName);
  BondSlot& back = c.fresh.Slots[0];
  back.Kind = KIND_C;
  back.Order = order;
  set_dir(back, neg(u));
  set_end(back, p);
  copy_name(back.NeighbourName, c.parent.Name);
  copy_name(back.BondName, ps.BondName);
  c.fresh.SlotCount = 4;
}

// Needs the new carbon's position, which join sets. The pair counts from 1 and picks the hydrogen
// and bond names together.
void place_h(Ctx& c, int t, Point3 h, int pair) {
  BondSlot& s = c.fresh.Slots[t];
  s.Kind = KIND_H;
  s.Order = 1;
  set_dir(s, h);
  set_end(s, along(pos(c.fresh), 10.7f, h));
  copy_name(s.NeighbourName, c.names.H[pair - 1]);
  copy_name(s.BondName, c.names.B[pair - 1]);
}

// Moves a hydrogen of the parent to a new direction; the names in the slot are kept.
void replace_parent_h(Ctx& c, int t, Point3 d) {
  BondSlot& s = c.parent.Slots[t];
  s.Kind = KIND_H;
  s.Order = 1;
  set_dir(s, d);
  set_end(s, along(pos(c.parent), 10.7f, d));
}

// A slot of the new row the group does not use: empty, unless the row never held anything.
void unused_slot(BondSlot& s) {
  if (s.Kind != 0 || s.Order != 0 || s.NeighbourName[0] != 0) empty_slot(s);
}

void clear_slot(BondSlot& s) {
  s.Kind = 0;
  clear_name(s.NeighbourName);
  set_end(s, {0, 0, 0});
  s.Order = 0;
  clear_name(s.BondName);
  set_dir(s, {0, 0, 0});
  s.Picked = 0;
}

// Makes the parent and the new carbon the two ends of a double bond, so the parent loses an end
// and its remaining bonds are laid out again. Handled are a parent with four hydrogens, one with
// single bonds and one or two heavy neighbours, and one that already has a double bond.
bool vinyl(Ctx& c) {
  Atom& a = c.parent;
  c.fresh.Drawn = 1;
  c.fresh.Slots[0].Drawn = 1;
  c.fresh.Slots[1].Drawn = 0;
  c.fresh.Slots[2].Drawn = 0;
  const char letter = a.Name[0];
  auto fail = [&] {
    clear_both(c);
    return false;
  };
  if (letter == 'O' || letter == 'N' || letter == 'S') return fail();
  if (all_kind(a, KIND_H)) {
    const int p = picked_slot(a);
    if (p < 0) return fail();
    // Slots for the carbon and the two kept hydrogens. Slot 3 is always emptied, so a pick there
    // puts the carbon in slot 0 instead.
    static constexpr int T[4][3] = {{0, 1, 2}, {1, 0, 2}, {2, 1, 0}, {0, 1, 2}};
    const int cs = T[p][0];
    // The old directions are dropped for a flat layout in the plane y = 0: the carbon along -x and
    // the hydrogens at (0.5, 0, ±0.86603), all 120 degrees apart. The new carbon gets the mirrored
    // pair.
    join(c, cs, 2, 13.4f, {-1, 0, 0});
    a.Slots[cs].NeighbourName[1] = c.digit;
    replace_parent_h(c, T[p][1], {0.5f, 0, -TRIG});
    replace_parent_h(c, T[p][2], {0.5f, 0, TRIG});
    empty_slot(a.Slots[3]);
    place_h(c, 1, {-0.5f, 0, -TRIG}, 3);
    place_h(c, 2, {-0.5f, 0, TRIG}, 1);
    empty_slot(c.fresh.Slots[3]);
    clear_both(c);
    return true;
  }
  if (all_order(a, 1)) {
    const int nh = count_heavy(a);
    if (nh > 2 || nh == 0) return fail();
    if (nh == 1) {
      int h = 0;
      while (!heavy(a.Slots[h])) ++h;
      const int p = picked_slot(a);
      if (p < 0) return fail();
      const Point3 ad = dir(a.Slots[h]), b = dir(a.Slots[p]);
      // The heavy bond stays where it is, and the picked bond only helps to set the plane. The
      // double bond goes 120 degrees and the hydrogen 240 degrees round from the heavy bond.
      const TurnAxis n = turn_axis(axis_or_perpendicular(ad, b));
      const Point3 r120 = turn(n, ad, TURN_120), r240 = turn(n, ad, TURN_240);
      // With the heavy neighbour in slot 0, slot 2 keeps a hydrogen, slot 3 is emptied and slot 1
      // takes the carbon, whichever end was picked.
      static constexpr int T[4][3] = {{2, 3, 1}, {2, 3, 0}, {0, 3, 1}, {0, 2, 1}};  // kept, emptied, carbon
      replace_parent_h(c, T[h][0], r240);
      empty_slot(a.Slots[T[h][1]]);
      join(c, T[h][2], 2, 13.4f, r120);
      // Read after join, which has just written it as the reverse of r120. Another 240 degrees
      // makes a full turn, so the hydrogen in slot 2 points exactly against the heavy bond, on the
      // far side of the double bond.
      const Point3 g = dir(c.fresh.Slots[0]);
      place_h(c, 2, turn(n, g, TURN_240), 1);
      place_h(c, 1, turn(n, g, TURN_120), 3);
      empty_slot(c.fresh.Slots[3]);
      clear_both(c);
      return true;
    }
    // With two heavy neighbours a pick must exist, but its slot is not used: the heavy pair
    // decides both the plane and the slots.
    if (!has_pick(a)) return fail();
    static constexpr int ORDER[4] = {0, 2, 3, 1};
    int u = -1, v = -1;
    for (int s : ORDER) {
      if (!heavy(a.Slots[s])) continue;
      if (u < 0) u = s;
      else v = s;
    }
    const Point3 U = dir(a.Slots[u]), V = dir(a.Slots[v]);
    const TurnAxis n = turn_axis(axis_or_perpendicular(V, U));
    // 125 degrees suits heavy bonds about 110 degrees apart: 360 - 110 - 125 leaves 125 to the
    // other one.
    const Point3 R = turn(n, U, TURN_125);
    // Emptied slot and carbon slot by the pair of heavy slots.
    int emptied, carbon;
    // Slot 1 is visited last above, so u can be the larger (heavy slots 1 and 2 give u = 2, v =
    // 1); sorting leaves six pairs to tell apart.
    const int lo = u < v ? u : v, hi = u < v ? v : u;
    if (lo == 0 && hi == 2) {
      emptied = 3;
      carbon = 1;
    } else if (lo == 0 && hi == 3) {
      emptied = 2;
      carbon = 1;
    } else if (lo == 0 && hi == 1) {
      emptied = 3;
      carbon = 2;
    } else if (lo == 2 && hi == 3) {
      emptied = 0;
      carbon = 1;
    } else if (lo == 1 && hi == 2) {
      emptied = 3;
      carbon = 0;
    } else {
      emptied = 2;
      carbon = 0;
    }  // 1 and 3
    empty_slot(a.Slots[emptied]);
    join(c, carbon, 2, 13.4f, R);
    const Point3 g = dir(c.fresh.Slots[0]);
    place_h(c, 2, turn(n, g, TURN_120), 1);
    place_h(c, 1, turn(n, g, TURN_240), 3);
    unused_slot(c.fresh.Slots[3]);
    clear_both(c);
    return true;
  }
  if (any_order(a, 2)) {
    if (!has_pick(a)) return fail();
    for (const auto& s : a.Slots)
      if (s.Kind == KIND_O) return fail();
    if (count_order(a, 2) > 1) return fail();
    int d = 0;
    while (a.Slots[d].Order != 2) ++d;
    // Besides the double bond only ends may be left, because both of them are given up for the
    // second double bond.
    for (int s = 0; s < 4; ++s)
      if (s != d && heavy(a.Slots[s])) return fail();
    // carbon slot, emptied pair, former direction for the new slot-2 and slot-1 hydrogens
    static constexpr int T[4][5] = {{1, 2, 3, 2, 1}, {0, 2, 3, 2, 0}, {1, 0, 3, 0, 1}, {1, 0, 2, 0, 1}};
    // All three directions are read before the slots are emptied and joined. With the double bond
    // in slot 0, the carbon goes to slot 1, slots 2 and 3 are emptied, and the new hydrogens take
    // the former directions of slots 2 and 1. The new bond runs straight on from the old one.
    const Point3 h2 = dir(a.Slots[T[d][3]]), h1 = dir(a.Slots[T[d][4]]);
    const Point3 u = neg(dir(a.Slots[d]));
    empty_slot(a.Slots[T[d][1]]);
    empty_slot(a.Slots[T[d][2]]);
    join(c, T[d][0], 2, 13.4f, u);
    place_h(c, 2, h2, 1);
    place_h(c, 1, h1, 3);
    empty_slot(c.fresh.Slots[3]);
    clear_both(c);
    return true;
  }
  return fail();  // a triple bond, or a slot pattern no table produces
}

// Makes a triple bond, so everything ends up on one line: the parent's one remaining neighbour,
// both carbons and the new hydrogen. Accepted are a parent with four hydrogens and one with single
// bonds and exactly one heavy neighbour.
bool ethynyl(Ctx& c) {
  Atom& a = c.parent;
  c.fresh.Drawn = 1;
  c.fresh.Slots[0].Drawn = 1;
  c.fresh.Slots[1].Drawn = 0;
  const char letter = a.Name[0];
  auto fail = [&] {
    clear_both(c);
    return false;
  };
  if (letter == 'O' || letter == 'N' || letter == 'S') return fail();
  if (all_kind(a, KIND_H)) {
    const int A = picked_slot(a);
    if (A < 0) return fail();
    // The carbon takes the picked slot and keeps its direction; the first slot listed holds the
    // remaining hydrogen, turned to the opposite side, and the other two are cleared.
    static constexpr int T[4][3] = {{1, 2, 3}, {0, 2, 3}, {1, 0, 3}, {1, 0, 2}};  // remaining, cleared pair
    const Point3 u = dir(a.Slots[A]);
    join(c, A, 3, 12.1f, u);
    a.Slots[A].NeighbourName[1] = c.digit;
    clear_slot(a.Slots[T[A][1]]);
    clear_slot(a.Slots[T[A][2]]);
    replace_parent_h(c, T[A][0], neg(u));
  } else {
    if (any_order(a, 3) || any_order(a, 2) || !all_order(a, 1)) return fail();
    if (count_heavy(a) != 1 || !has_pick(a)) return fail();
    static constexpr int ORDER[4] = {1, 0, 2, 3};
    int h = -1;
    for (int s : ORDER)
      if (heavy(a.Slots[s])) {
        h = s;
        break;
      }
    static constexpr int T[4][3] = {{1, 2, 3}, {0, 2, 3}, {1, 0, 3}, {1, 0, 2}};  // carbon, cleared pair
    // The heavy neighbour sets the line, so the pick only has to exist. With it in slot 0, the
    // carbon goes to slot 1 and slots 2 and 3 are cleared.
    const Point3 u = neg(dir(a.Slots[h]));
    clear_slot(a.Slots[T[h][1]]);
    clear_slot(a.Slots[T[h][2]]);
    join(c, T[h][0], 3, 12.1f, u);
  }
  c.fresh.SlotCount = 4;
  // Opposite the way back to the parent, so the hydrogen carries the line on; join must have set
  // that direction first.
  place_h(c, 1, neg(dir(c.fresh.Slots[0])), 3);
  unused_slot(c.fresh.Slots[2]);
  unused_slot(c.fresh.Slots[3]);
  clear_both(c);
  return true;
}

}  // namespace

// Compares component by component with a tolerance of 0.01: first the sizes, then that each pair
// cancels. (0, 1, 0) and (0, -1, 0) pass; (0, 1, 0) with itself has equal sizes but a sum of 2 and
// fails.
bool IsOppositeDirection(float ux, float uy, float uz, float vx, float vy, float vz) {
  const float u[3] = {ux, uy, uz}, v[3] = {vx, vy, vz};
  for (int i = 0; i < 3; ++i)
    if (std::fabs(std::fabs(u[i]) - std::fabs(v[i])) >= 0.01f) return false;
  for (int i = 0; i < 3; ++i)
    if (-u[i] - v[i] >= 0.01f) return false;
  for (int i = 0; i < 3; ++i)
    if (-u[i] - v[i] <= -0.01f) return false;
  return true;
}

// The caller chooses the group through the new row: the bond order already in its slot 0 is 1 for
// methyl, 2 for vinyl and 3 for ethynyl. The parent must have a picked slot. The rows are changed
// in place, and counting the new row is left to the caller.
bool AttachAlkyl(Rows& rows, int32_t newRow, int32_t selectedRow, uint8_t moleculeNumber, int32_t rowCount) {
  // Checks before anything is written: room for the row, a parent in use.
  if (!rows_fit(newRow, 1) || !row_valid(selectedRow, rowCount) || selectedRow == newRow) return false;
  Ctx c{rows, rows[selectedRow], rows[newRow], {}, molecule_digit(moleculeNumber)};
  // From here on a refusal also clears the picks of both rows; the checks above return without
  // touching anything.
  if (newRow < 1 || c.fresh.Slots[0].Order <= 0 || !has_pick(c.parent)) {
    clear_both(c);
    return false;
  }
  // The names are formed before any slot is rebuilt, so a failure here leaves the bonds of both
  // atoms as they were.
  if (!form_molecule_names(rows, rowCount, c.digit, 4, c.names)) {
    clear_both(c);
    return false;
  }
  c.fresh.Id = newRow;
  c.fresh.Slots[0].Drawn = 1;
  for (int k = 1; k < 4; ++k) c.fresh.Slots[k].Drawn = 0;
  switch (c.fresh.Slots[0].Order) {
    case 1: return methyl(c, newRow);
    case 2: return vinyl(c);
    case 3: return ethynyl(c);
    default: clear_both(c); return false;
  }
}

}  // namespace molecule
