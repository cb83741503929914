#pragma once
// Small helpers over rows and slots shared by the builders and the deletion.
#include <cmath>

#include "molecule/geometry/vector_geometry.h"
#include "molecule/model/naming.h"
#include "molecule/model/world.h"

namespace molecule {

// Degrees to radians the way the tables' constants were made.
inline double deg(double d) { return d * 3.1415927 / 180.0; }

inline Point3 pos(const Atom& a) { return {a.X, a.Y, a.Z}; }
inline Point3 end_pos(const BondSlot& s) { return {s.NeighbourX, s.NeighbourY, s.NeighbourZ}; }
inline Point3 dir(const BondSlot& s) { return {s.DirX, s.DirY, s.DirZ}; }
inline void set_pos(Atom& a, Point3 p) {
  a.X = p.x;
  a.Y = p.y;
  a.Z = p.z;
}
inline void set_end(BondSlot& s, Point3 p) {
  s.NeighbourX = p.x;
  s.NeighbourY = p.y;
  s.NeighbourZ = p.z;
}
inline void set_dir(BondSlot& s, Point3 d) {
  s.DirX = d.x;
  s.DirY = d.y;
  s.DirZ = d.z;
}

inline Point3 add(Point3 a, Point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Point3 sub(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Point3 scale(Point3 a, float f) { return {a.x * f, a.y * f, a.z * f}; }
inline Point3 neg(Point3 a) { return {-a.x, -a.y, -a.z}; }
inline Point3 along(Point3 p, float l, Point3 d) { return {p.x + l * d.x, p.y + l * d.y, p.z + l * d.z}; }
inline Point3 cross(Point3 a, Point3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float norm(Point3 a) {
  return static_cast<float>(std::sqrt(static_cast<double>(a.x * a.x + a.y * a.y + a.z * a.z)));
}
// a / |a|; a zero vector stays zero.
inline Point3 unit(Point3 a) {
  const float l = norm(a);
  if (!(l > 0.0f)) return a;
  return {a.x / l, a.y / l, a.z / l};
}
// A unit vector square to v (used when a construction gives no plane).
inline Point3 perpendicular_to(Point3 v) {
  const float ax = std::fabs(v.x), ay = std::fabs(v.y), az = std::fabs(v.z);
  Point3 p = ax <= ay && ax <= az ? Point3{0, v.z, -v.y} : (ay <= az ? Point3{-v.z, 0, v.x} : Point3{v.y, -v.x, 0});
  return norm(p) > 0.0f ? unit(p) : Point3{0, 0, 1};
}
// Rotation axis a × b, or any axis square to b when the two are parallel.
inline Point3 axis_or_perpendicular(Point3 a, Point3 b) {
  const Point3 n = cross(a, b);
  return norm(n) > 1e-6f ? n : perpendicular_to(b);
}

inline Point3 rot_origin(Point3 axis, Point3 v, float angle) {
  Point3 out;
  RotateAboutOriginAxis(axis.x, axis.y, axis.z, 0, 0, 0, v.x, v.y, v.z, angle, out);
  return out;
}
inline Point3 rot_through(Point3 axis, Point3 p, Point3 q, float angle) {
  Point3 out;
  RotateAboutAxis(axis.x, axis.y, axis.z, p.x, p.y, p.z, q.x, q.y, q.z, angle, out);
  return out;
}

// Atomic number of a row's element letter; 0 for any other letter.
inline int32_t element_kind(char letter) {
  switch (letter) {
    case 'C': return KIND_C;
    case 'N': return KIND_N;
    case 'O': return KIND_O;
    case 'S': return KIND_S;
    case 'H': return KIND_H;
    default: return 0;
  }
}
inline bool is_end_kind(int32_t k) { return k == KIND_H || k == KIND_F || k == KIND_CL || k == KIND_BR || k == KIND_I; }
inline bool ends_h_or_x(const BondSlot& s) { return s.NeighbourName[0] == 'H' || s.NeighbourName[0] == 'X'; }

// Slot k becomes a hydrogen end at q with direction u and name pair k (1-based).
inline void make_hydrogen(BondSlot& s, Point3 q, Point3 u, const NameSet& names, int k) {
  s.Kind = KIND_H;
  s.Order = 1;
  copy_name(s.NeighbourName, names.H[k - 1]);
  copy_name(s.BondName, names.B[k - 1]);
  set_end(s, q);
  set_dir(s, u);
}
// Kind, order and first name byte zero; the rest stays (it is written to documents).
inline void empty_slot(BondSlot& s) {
  s.Kind = 0;
  s.Order = 0;
  s.NeighbourName[0] = 0;
}
inline void clear_picked(Atom& a) {
  for (auto& s : a.Slots) s.Picked = 0;
}
// Whether `count` new rows starting at `new_row` fit in the molecule.
inline bool rows_fit(int new_row, int count) { return new_row >= 0 && new_row <= MAX_ROWS - count; }
inline bool row_valid(int row, int row_count) { return row >= 0 && row < rows_in_use(row_count); }

// Directions of the methane layout, slots 0..3.
Point3 methane_direction(int slot);

}  // namespace molecule
