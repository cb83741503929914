/*
 * Moves atoms by editing scene objects in place, either shifting one molecule's spheres and
 * cylinders or turning a branch about a single bond. StartSpecialRotation stores the pivot and
 * axis in the scene and has SelectBranch flag the objects to move; TurnBranch relies on both, so
 * it must come after. The molecule tables supply names and positions, and only their Picked bytes
 * are written.
 */
#include "molecule/scene/manipulation.h"

#include <cmath>
#include <cstring>

#include "molecule/geometry/vector_geometry.h"

namespace molecule {
namespace {

bool same_name(const char* a, const char* b) { return std::strncmp(a, b, NAME_COPY) == 0; }

void mark(TOGLObject& o) {
  o.inBranch = 1;
  o.selected = 1;
}

Point3 turned(const TSence& s, const float* p, float radians) {
  Point3 out{};
  RotateAboutLine(s.pivotX, s.pivotY, s.pivotZ, s.rotAxisX, s.rotAxisY, s.rotAxisZ, p[0], p[1], p[2], radians, out);
  return out;
}

void place(float* p, const Point3& q) {
  p[0] = q.x;
  p[1] = q.y;
  p[2] = q.z;
}

}  // namespace

void DragMolecule(TSence& s, char digit, const float step[3]) {
  for (TOGLObject& o : s.objects) {
    const bool sphere = o.kind == OBJ_SPHERE && o.name[1] == digit;
    const bool bond = o.kind == OBJ_CYLINDER && o.name[5] == digit;
    if (!sphere && !bond) continue;
    for (int p = 0; p < (bond ? 2 : 1); ++p)
      for (int i = 0; i < 3; ++i) o.points[p][i] += step[i];
  }
}

bool RotationAxisOn(const TSence& s) {
  return std::fabs(s.rotAxisX) >= 0.0001f || std::fabs(s.rotAxisY) >= 0.0001f || std::fabs(s.rotAxisZ) >= 0.0001f;
}

void ClearRotationAxis(TSence& s) { s.rotAxisX = s.rotAxisY = s.rotAxisZ = 0; }

void SelectBranch(World& w, int molecule, int row, int slot, TSence& s) {
  if (molecule < 0 || molecule >= molecules_in_use(w) || slot < 0 || slot > 3) return;
  Molecule& mol = w.Molecules[molecule];
  if (row < 0 || row >= rows_in_use(mol.RowCount)) return;
  Atom& a = mol.Rows[row];
  const BondSlot& through = a.Slots[slot];
  // Nothing is walked beyond an H or X end: one object with its name is marked and the walk stops.
  if (through.NeighbourName[0] == 'H' || through.NeighbourName[0] == 'X') {
    for (TOGLObject& o : s.objects)
      if (same_name(o.name, through.NeighbourName)) {
        mark(o);
        o.highlightColor[0] = o.highlightColor[1] = o.highlightColor[2] = 0.9f;
        break;
      }
    return;
  }
  int others[3], n = 0;
  bool all_visited = true;
  for (int k = 0; k < 4; ++k)
    if (k != slot) {
      others[n++] = k;
      all_visited = all_visited && a.Slots[k].Picked;
    }
  // This ends the recursion. Each call that goes on sets at least one new Picked byte, so even a
  // ring is walked a finite number of times.
  if (all_visited) return;
  for (int k : others) a.Slots[k].Picked = 1;
  for (TOGLObject& o : s.objects) {
    bool in = same_name(o.name, a.Name);
    for (int k : others)
      in = in || same_name(o.name, a.Slots[k].BondName) || same_name(o.name, a.Slots[k].NeighbourName);
    // Empty slot names would match unnamed objects, so those are left out.
    if (in && o.name[0]) mark(o);
  }
  for (int r = 0; r < rows_in_use(mol.RowCount); ++r) {
    const Atom& next = mol.Rows[r];
    if (next.Id < 0 || r == row) continue;
    bool reached = false;
    for (int k : others)
      reached = reached || (a.Slots[k].NeighbourName[0] && same_name(next.Name, a.Slots[k].NeighbourName));
    if (!reached) continue;
    // The neighbour is entered through the slot that points back at this row, so its walk covers
    // its other three slots and not the way it came.
    for (int k = 0; k < 4; ++k)
      if (same_name(next.Slots[k].NeighbourName, a.Name)) SelectBranch(w, molecule, r, k, s);
  }
}

bool StartSpecialRotation(World& w, int molecule, int row, int slot, TSence& s) {
  if (molecule < 0 || molecule >= molecules_in_use(w) || slot < 0 || slot > 3) return false;
  Molecule& mol = w.Molecules[molecule];
  if (row < 0 || row >= rows_in_use(mol.RowCount)) return false;
  const Atom& a = mol.Rows[row];
  const BondSlot& b = a.Slots[slot];
  if (b.Order != 1 || b.BondName[6] == '*') return false;
  // The picked slot counts as visited, so that a ring in the branch cannot
  // lead the walk back across the axis to the fixed side.
  mol.Rows[row].Slots[slot].Picked = 1;
  s.pivotX = a.X, s.pivotY = a.Y, s.pivotZ = a.Z;
  // With the row at x = 3 and the slot end at x = 1, the axis is +2 along x: it points from the
  // slot end towards the row.
  s.rotAxisX = a.X - b.NeighbourX, s.rotAxisY = a.Y - b.NeighbourY, s.rotAxisZ = a.Z - b.NeighbourZ;
  SelectBranch(w, molecule, row, slot, s);
  return true;
}

void TurnBranch(TSence& s, float radians) {
  for (TOGLObject& o : s.objects) {
    if (!o.inBranch) continue;
    if (o.kind == OBJ_SPHERE) place(o.points[0], turned(s, o.points[0], radians));
    if (o.kind != OBJ_CYLINDER) continue;
    const Point3 p0 = turned(s, o.points[0], radians), p1 = turned(s, o.points[1], radians);
    place(o.points[0], p0);
    place(o.points[1], p1);
    const double dx = double(p1.x) - p0.x, dy = double(p1.y) - p0.y, dz = double(p1.z) - p0.z;
    const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
    // A cylinder of zero length has no direction and would give NaN angles, so it keeps its old
    // ones.
    if (len <= 0) continue;
    const double to_degrees = 180.0 / double(SCENE_PI);
    // Direction cosines become angles to the three axes: a cylinder along +x gets 0, 90 and 90
    // degrees.
    SetDirectionAngles(o, float(std::acos(dx / len) * to_degrees), float(std::acos(dy / len) * to_degrees),
                       float(std::acos(dz / len) * to_degrees));
  }
}

}  // namespace molecule
