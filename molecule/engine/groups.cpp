// Hydroxyl, aldehyde, amino, nitro, sulfonic acid and cyano in place of a picked end.
#include <cmath>

#include "molecule/engine/builders.h"
#include "molecule/engine/group_frame.h"
#include "molecule/engine/slot_edit.h"

namespace molecule {

namespace {

// One end hanging on the group's first atom. The name pair counts from 1, and angle and twist are
// in radians; a negative angle puts the end on the other side of the back bond.
struct Substituent {
  char letter;
  int32_t kind;
  int name;      // name pair
  float angle;   // t
  float twist;   // w, 0 for none
  float length;  // b
  int32_t order;
};

struct Group {
  char letter;
  int32_t kind;
  float length;  // 0: by the parent's element (hydroxyl)
  bool has_first;
  Substituent first;   // slot 2
  Substituent second;  // slot 1
};

// The reference direction for the picked slot: the first heavy neighbour of
// its preference list, else the first of the list; (0, 0, 1) beside a triple bond.
Point3 reference_direction(const Atom& a, int picked) {
  static constexpr int PREF[4][3] = {{1, 3, 2}, {0, 3, 2}, {1, 3, 0}, {1, 0, 2}};
  const int* list = PREF[picked];
  Point3 r = dir(a.Slots[list[0]]);
  for (int i = 0; i < 3; ++i) {
    if (a.Slots[list[i]].Kind > 1) {
      r = dir(a.Slots[list[i]]);
      break;
    }
  }
  // A triple-bonded neighbour lies in line with the picked bond and spans no plane with it, so the
  // fixed direction overrides whatever the search above chose.
  for (int i = 0; i < 3; ++i)
    if (a.Slots[list[i]].Order == 3) r = {0, 0, 1};
  return r;
}

// The turns of a group's substituents, worked out once per group.
struct SubstituentTurns {
  TurnAngle angle, twist;
};
struct GroupTurns {
  SubstituentTurns first, second;
};
// The builders keep the result in function statics, so a group's angles are worked out on its
// first use only.
GroupTurns turns_of(const Group& g) {
  return {{turn_angle(g.first.angle), turn_angle(g.first.twist)},
          {turn_angle(g.second.angle), turn_angle(g.second.twist)}};
}

void place_substituent(const Substituent& s, const SubstituentTurns& t, BondSlot& slot, Point3 A, Point3 parent,
                       const TurnAxis& axis, const TurnAxis& v, const NameSet& names) {
  // The parent's position is turned about an axis through A, so the angle is measured from the
  // bond back to the parent: hydroxyl's 1.8675 puts its hydrogen at 107 degrees to that bond.
  Point3 u = unit(sub(turn_about_line(axis, t.angle, A, parent), A));
  // u is a direction, so this turn goes through the origin. Turning about the bond axis v moves
  // the end out of the plane but keeps its angle to the back bond.
  if (s.twist != 0.0f) u = unit(turn_through_origin(v, t.twist, {0, 0, 0}, u));
  slot.Kind = s.kind;
  copy_name(slot.NeighbourName, names.H[s.name - 1]);
  // The pair supplies a hydrogen name, so the letter is set after the copy; otherwise an oxygen
  // would carry a hydrogen's name.
  slot.NeighbourName[0] = s.letter;
  set_end(slot, along(A, s.length, u));
  set_dir(slot, u);
  slot.Order = s.order;
  copy_name(slot.BondName, names.B[s.name - 1]);
}

// Builds the groups that need one new row. Its slot 0 links back, slots 2 and 1 take the
// substituents and slot 3 stays empty. The picked marks are cleared last, once the picked slot has
// been used.
bool attach_small(const Group& g, const GroupTurns& turns, Rows& rows, int32_t n, int32_t parent_row, uint8_t number,
                  int32_t scan) {
  GroupFrame f;
  if (!begin_group(rows, n, parent_row, number, scan, 1, 4, {0, 1, 2, 3}, f)) return false;
  Atom& parent = rows[parent_row];
  float l = g.length;
  // Only hydroxyl passes 0. The length must be settled before replace_end, because a parent other
  // than C, N, S or O is refused here with nothing written.
  if (l == 0.0f) {
    switch (parent.Name[0]) {
      case 'C': l = 14.21f; break;
      case 'N': l = 13.16f; break;
      case 'S': l = 16.93f; break;
      case 'O': l = 14.74f; break;
      default: return false;
    }
  }
  const Point3 d = dir(parent.Slots[f.picked]);
  replace_end(rows, n, parent_row, f.picked, g.letter, g.kind, l, false, 1);
  Atom& fresh = rows[n];
  fresh.SlotCount = 4;
  const Point3 A = pos(fresh), P = pos(parent), v = neg(d);
  const TurnAxis axis = turn_axis(axis_or_perpendicular(reference_direction(parent, f.picked), v));
  const TurnAxis twist_axis = turn_axis(v);
  if (g.has_first) place_substituent(g.first, turns.first, fresh.Slots[2], A, P, axis, twist_axis, f.names);
  else clear_slot_names(fresh.Slots[2]);
  place_substituent(g.second, turns.second, fresh.Slots[1], A, P, axis, twist_axis, f.names);
  clear_slot_names(fresh.Slots[3]);
  clear_picked(parent);
  clear_picked(fresh);
  return true;
}

}  // namespace

bool AttachHydroxyl(Rows& rows, int32_t newRow, int32_t selectedRow, uint8_t moleculeNumber, int32_t rowCount) {
  static const Group g{'O', KIND_O, 0.0f, false, {}, {'H', KIND_H, 3, 1.8675023f, 0.0f, 9.42f, 1}};
  static const GroupTurns turns = turns_of(g);
  return attach_small(g, turns, rows, newRow, selectedRow, moleculeNumber, rowCount);
}

bool AttachAldehyde(Rows& rows, int32_t newRow, int32_t selectedRow, uint8_t moleculeNumber, int32_t rowCount) {
  // The oxygen is turned by -122.5 degrees from the back bond and the hydrogen by 118.9, after
  // which the twist moves the hydrogen 15.7 degrees about the bond.
  static const Group g{'C',
                       KIND_C,
                       15.3f,
                       true,
                       {'O', KIND_O, 1, -2.1380284f, 0.0f, 12.09f, 2},
                       {'H', KIND_H, 2, 2.0751965f, 0.27401668f, 11.09f, 1}};
  static const GroupTurns turns = turns_of(g);
  return attach_small(g, turns, rows, newRow, selectedRow, moleculeNumber, rowCount);
}

bool AttachAmino(Rows& rows, int32_t newRow, int32_t selectedRow, uint8_t moleculeNumber, int32_t rowCount) {
  // Both hydrogens stand at 110.5 degrees to the back bond, turned to opposite sides; the twist of
  // -66.7 degrees takes the second out of the plane, which makes the nitrogen pyramidal.
  static const Group g{'N',
                       KIND_N,
                       14.7f,
                       true,
                       {'H', KIND_H, 1, 1.9285889f, 0.0f, 10.2f, 1},
                       {'H', KIND_H, 2, -1.9285889f, -1.1641346f, 10.2f, 1}};
  static const GroupTurns turns = turns_of(g);
  return attach_small(g, turns, rows, newRow, selectedRow, moleculeNumber, rowCount);
}

bool AttachNitro(Rows& rows, int32_t newRow, int32_t selectedRow, uint8_t moleculeNumber, int32_t rowCount) {
  static const Group g{'N',
                       KIND_N,
                       14.7f,
                       true,
                       {'O', KIND_O, 1, 2.0943952f, 0.0f, 13.2f, 2},
                       {'O', KIND_O, 2, -2.0856686f, -0.32637656f, 13.2f, 2}};
  static const GroupTurns turns = turns_of(g);
  return attach_small(g, turns, rows, newRow, selectedRow, moleculeNumber, rowCount);
}

bool AttachSulfo(Rows& rows, int32_t newRow, int32_t selectedRow, uint8_t moleculeNumber, int32_t rowCount) {
  GroupFrame f;
  if (!begin_group(rows, newRow, selectedRow, moleculeNumber, rowCount, 2, 4, {0, 1, 2, 3}, f)) return false;
  Atom& parent = rows[selectedRow];
  const Point3 d = dir(parent.Slots[f.picked]);
  replace_end(rows, newRow, selectedRow, f.picked, 'S', KIND_S, 17.8f, true, 0);
  Atom& sulfur = rows[newRow];
  sulfur.SlotCount = 4;
  const Point3 S = pos(sulfur);
  // The oxygen directions come from a circle of radius 16.03 centred 4.3 beyond the sulfur, about
  // 105 degrees from the back bond. Its points lie 16.6 from the sulfur, which is the single-bond
  // length; the two double bonds use the same kind of direction but end at 14.5.
  const Point3 centre = along(S, 4.3f, d);
  Point3 p[3];
  PointsAroundAxis(d.x, d.y, d.z, centre.x, centre.y, centre.z, 16.03f, p);
  Point3 u[3];
  for (int i = 0; i < 3; ++i) u[i] = unit(sub(p[i], S));
  // The hydroxyl oxygen comes last, so its names and direction have index 2, which the code for
  // its own row relies on. The two doubly bonded oxygens exist only as slots of the sulfur.
  struct {
    int slot;
    int32_t order;
    float length;
  } const O[3] = {{2, 2, 14.5f}, {3, 2, 14.5f}, {1, 1, 16.6f}};
  for (int i = 0; i < 3; ++i) {
    BondSlot& s = sulfur.Slots[O[i].slot];
    s.Kind = KIND_O;
    s.Order = O[i].order;
    copy_name(s.NeighbourName, f.names.H[i]);
    s.NeighbourName[0] = 'O';
    copy_name(s.BondName, f.names.B[i]);
    set_dir(s, u[i]);
    set_end(s, along(S, O[i].length, u[i]));
  }
  // The hydroxyl oxygen has a row of its own.
  Atom& oxy = rows[newRow + 1];
  const BondSlot& so = sulfur.Slots[1];
  oxy.Id = newRow + 1;
  oxy.SlotCount = 4;
  copy_name(oxy.Name, so.NeighbourName);
  const Point3 O_pos = end_pos(so);
  set_pos(oxy, O_pos);
  oxy.Drawn = 0;
  for (auto& s : oxy.Slots) s.Drawn = 0;
  BondSlot& back = oxy.Slots[0];
  back.Kind = KIND_S;
  back.Order = 1;
  copy_name(back.NeighbourName, sulfur.Name);
  set_end(back, S);
  copy_name(back.BondName, f.names.B[2]);
  set_dir(back, neg(u[2]));
  clear_slot_names(oxy.Slots[2]);
  clear_slot_names(oxy.Slots[3]);
  const Point3 v = dir(sulfur.Slots[0]);
  const Point3 axis = axis_or_perpendicular(v, u[2]);
  // The sulfur's position is turned about the oxygen by -109.5 degrees, so the hydrogen makes that
  // angle with the bond to sulfur. The axis comes from that bond and the sulfur's bond to the
  // parent.
  const Point3 h = unit(sub(rot_through(axis, O_pos, S, -1.9111356f), O_pos));
  BondSlot& hs = oxy.Slots[1];
  hs.Kind = KIND_H;
  hs.Order = 1;
  set_dir(hs, h);
  set_end(hs, along(O_pos, 9.42f, h));
  copy_name(hs.NeighbourName, f.names.H[3]);
  copy_name(hs.BondName, f.names.B[3]);
  return true;
}

bool AttachCyano(Rows& rows, int32_t newRow, int32_t selectedRow, uint8_t moleculeNumber, int32_t rowCount) {
  GroupFrame f;
  if (!begin_group(rows, newRow, selectedRow, moleculeNumber, rowCount, 1, 1, {0, 2, 3, 1}, f)) return false;
  Atom& fresh = rows[newRow];
  fresh.Id = newRow;
  fresh.Drawn = 0;
  for (auto& s : fresh.Slots) s.Drawn = 0;
  Atom& parent = rows[selectedRow];
  float l = 0.0f;
  int32_t back_kind = 0;
  switch (parent.Name[0]) {
    case 'C':
      l = 15.3f;
      back_kind = KIND_C;
      break;
    case 'N':
      l = 14.7f;
      back_kind = KIND_N;
      break;
    case 'O':
      l = 14.0f;
      back_kind = KIND_O;
      break;
    case 'S':
      l = 17.8f;
      back_kind = KIND_S;
      break;
    case 'X':
      // A halogen row's name starts with X and Name[7] tells the element, so a C there means
      // chlorine, not carbon.
      switch (parent.Name[7]) {
        case 'F':
          l = 13.9f;
          back_kind = KIND_F;
          break;
        case 'C':
          l = 17.6f;
          back_kind = KIND_CL;
          break;
        case 'B':
          l = 19.4f;
          back_kind = KIND_BR;
          break;
        case 'I':
          l = 21.4f;
          back_kind = KIND_I;
          break;
        default: break;
      }
      break;
    default: break;
  }
  if (l == 0.0f) return false;
  const Point3 d = dir(parent.Slots[f.picked]);
  replace_end(rows, newRow, selectedRow, f.picked, 'C', KIND_C, l, true, 0);
  // This must follow replace_end, which goes by the first letter of the parent's name and so
  // cannot tell the halogens of X names apart.
  fresh.Slots[0].Kind = back_kind;
  fresh.SlotCount = 4;
  for (int k = 2; k <= 3; ++k) {
    fresh.Slots[k].Kind = 0;
    fresh.Slots[k].Order = 0;
    fresh.Slots[k].NeighbourName[0] = 0;
  }
  BondSlot& ns = fresh.Slots[1];
  ns.Kind = KIND_N;
  ns.Order = 3;
  // The group is linear, so the nitrogen continues in the direction of the bond: with a carbon
  // parent it ends 15.3 + 11.6 = 26.9 from the parent. It gets no row of its own.
  set_dir(ns, d);
  set_end(ns, along(pos(fresh), 11.6f, d));
  copy_name(ns.NeighbourName, f.names.H[0]);
  ns.NeighbourName[0] = 'N';
  copy_name(ns.BondName, f.names.B[0]);
  return true;
}

}  // namespace molecule
