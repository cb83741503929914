#pragma once
// Small helpers over rows and slots that the reaction engines share.
#include <cstring>

#include "molecule/engine/slot_edit.h"
#include "molecule/geometry/vector_geometry.h"
#include "molecule/model/naming.h"
#include "molecule/model/world.h"

namespace molecule {

// q turned about the line through p with direction d (right-handed).
inline Point3 rot(Point3 p, Point3 d, Point3 q, float angle) {
  Point3 out;
  RotateAboutLine(p.x, p.y, p.z, d.x, d.y, d.z, q.x, q.y, q.z, angle, out);
  return out;
}
inline Point3 plane_normal(Point3 a, Point3 b, Point3 c) {
  Point3 out;
  PlaneNormal(a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, out);
  return out;
}
inline float vector_angle(Point3 a, Point3 b) { return VectorAngle(a.x, a.y, a.z, b.x, b.y, b.z); }
// A normal that spans a plane (PlaneNormal leaves short ones undivided).
inline bool usable_normal(Point3 n) { return norm(n) > 0.5f; }

inline bool letter_is(const char* name, char c) { return name[0] == c; }

// names_equal without the library call: the walks compare many names that
// differ early.
inline bool same_name(const char* a, const char* b) {
  for (int i = 0; i < NAME_COPY; ++i) {
    if (a[i] != b[i]) return false;
    if (a[i] == 0) return true;
  }
  return true;
}
// A skeleton neighbour: a name that is not empty and begins with neither H nor X.
inline bool skeleton_name(const char* name) { return name[0] != 0 && name[0] != 'H' && name[0] != 'X'; }

// The first row of the molecule whose name equals `name`, or -1.
inline int find_named_row(const Molecule& m, const char* name) {
  const int n = rows_in_use(m.RowCount);
  for (int r = 0; r < n; ++r)
    if (same_name(m.Rows[r].Name, name)) return r;
  return -1;
}

// Empties a slot: kind and order 0, neighbour and bond names empty; the
// stored position, direction and marks stay.
inline void empty_reaction_slot(BondSlot& s) {
  s.Kind = 0;
  s.Order = 0;
  s.NeighbourName[0] = 0;
  s.BondName[0] = 0;
}
// Clears a row: empty name, id -1, its four slots emptied.
inline void clear_reaction_row(Atom& a) {
  a.Name[0] = 0;
  a.Id = -1;
  for (auto& s : a.Slots) empty_reaction_slot(s);
}

inline void clear_molecule_picks(Molecule& m) {
  const int n = rows_in_use(m.RowCount);
  for (int r = 0; r < n; ++r) clear_picked(m.Rows[r]);
}
inline void clear_world_picks(World& w) {
  for (int i = 0; i < molecules_in_use(w); ++i) clear_molecule_picks(w.Molecules[i]);
}

// The molecule a bond name belongs to (its digit at position 5), or -1 when
// the name is too short, carries another digit or names a molecule not in use.
inline int bond_molecule(const World& w, const char* bond) {
  if (strnlen(bond, NAME_BYTES) < 6) return -1;
  const int m = bond[5] - '1';
  return m >= 0 && m < molecules_in_use(w) ? m : -1;
}

// Writes a hydrogen (kind 1), chlorine (17) or bromine (35) end at P + L·d
// into a slot, named from the pair's hydrogen and bond names.
inline void write_reagent_atom(BondSlot& s, int32_t kind, Point3 P, Point3 d, const char* hname, const char* bname) {
  float l = 10.7f;
  if (kind == KIND_CL) l = 17.6f;
  if (kind == KIND_BR) l = 19.4f;
  set_dir(s, d);
  s.Kind = kind;
  s.Order = 1;
  set_end(s, along(P, l, d));
  copy_name(s.NeighbourName, hname);
  if (kind != KIND_H) {
    s.NeighbourName[0] = 'X';
    s.NeighbourName[5] = '-';
    s.NeighbourName[6] = '-';
    s.NeighbourName[7] = kind == KIND_CL ? 'C' : 'B';
    s.NeighbourName[8] = kind == KIND_CL ? 'l' : 'r';
  }
  copy_name(s.BondName, bname);
}

}  // namespace molecule
