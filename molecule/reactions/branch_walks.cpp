// Branch translation and rotation, slot directions and the cumulene reference.
#include "molecule/reactions/branch_walks.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "molecule/reactions/reaction_rows.h"

namespace molecule {

namespace {

// One walk: its bound, its visited rows and its motion.
struct Walk {
  World& w;
  Rows& rows;
  int count;
  bool visited[MAX_ROWS]{};
  Walk(World& world, Rows& r, int molecule)
      : w(world),
        rows(r),
        count(molecule >= 0 && molecule < MAX_MOLECULES ? rows_in_use(world.Molecules[molecule].RowCount) : 0) {}

  bool valid(int row, int slot) const { return row >= 0 && row < count && slot >= 1 && slot <= 4; }

  // Marks the start row and the row its entry slot names (the staying side).
  void begin(int row, int slot) {
    visited[row] = true;
    const char* stay = rows[row].Slots[slot - 1].NeighbourName;
    for (int j = 0; j < count; ++j)
      if (j != row && same_name(rows[j].Name, stay)) visited[j] = true;
  }

  // The visited test of the walks: false when the three other slots are all
  // marked; otherwise marks them.
  bool enter(int row, int slot) {
    Atom& a = rows[row];
    bool all = true;
    for (int k = 0; k < 4; ++k)
      if (k != slot - 1 && a.Slots[k].Picked != 1) all = false;
    if (all) return false;
    for (int k = 0; k < 4; ++k)
      if (k != slot - 1) a.Slots[k].Picked = 1;
    visited[row] = true;
    return true;
  }

  // Calls f(j, k) for every row j named by one of the row's other slots and
  // every slot k (1..4) of j naming the row, depth first.
  template <class F>
  void outward(int row, int slot, bool skip_self, F&& f) {
    const Atom& a = rows[row];
    for (int j = 0; j < count; ++j) {
      if (skip_self && j == row) continue;
      bool named = false;
      for (int k = 0; k < 4; ++k)
        if (k != slot - 1 && same_name(rows[j].Name, a.Slots[k].NeighbourName)) named = true;
      if (!named) continue;
      for (int k = 1; k <= 4; ++k) {
        if (visited[j]) break;
        if (same_name(rows[j].Slots[k - 1].NeighbourName, a.Name)) f(j, k);
      }
    }
  }
};

void translate(Walk& walk, int row, int slot, Point3 d, bool whole_row) {
  if (!walk.enter(row, slot)) return;
  Atom& a = walk.rows[row];
  if (walk.w.ports.scene->HasObjectNamed(a.Name)) {
    set_pos(a, add(pos(a), d));
    for (int k = 0; k < 4; ++k)
      if (whole_row || k != slot - 1) set_end(a.Slots[k], add(end_pos(a.Slots[k]), d));
  }
  walk.outward(row, slot, true, [&](int j, int k) { translate(walk, j, k, d, true); });
}

bool object_named_by(const char* object, const Atom& a, int slot) {
  if (same_name(object, a.Name)) return true;
  for (int k = 0; k < 4; ++k) {
    if (k == slot - 1) continue;
    if (same_name(object, a.Slots[k].BondName) || same_name(object, a.Slots[k].NeighbourName)) return true;
  }
  return false;
}

void translate_objects(Walk& walk, int row, int slot, Point3 d) {
  if (!walk.enter(row, slot)) return;
  const Atom& a = walk.rows[row];
  ScenePort& scene = *walk.w.ports.scene;
  const int n = scene.ObjectCount();
  for (int i = 0; i < n; ++i) {
    if (!object_named_by(scene.ObjectName(i), a, slot)) continue;
    if (!scene.ObjectSelected(i)) {
      const int kind = scene.ObjectKind(i);
      const int points = kind == 3 ? 1 : (kind == 4 ? 2 : 0);
      for (int p = 0; p < points; ++p) {
        const ScenePoint q = scene.ObjectPoint(i, p);
        scene.SetObjectPoint(i, p, {q.x + d.x, q.y + d.y, q.z + d.z});
      }
    }
    scene.SetObjectSelected(i, true);
  }
  walk.outward(row, slot, false, [&](int j, int k) { translate_objects(walk, j, k, d); });
}

// The new places of the atoms a turn moved, in the order the walk turned
// them; every slot of every molecule naming one of them gets its place at
// the end of the walk. No slot the walk reads is named by an atom turned
// before it is read (a branch is a tree once the visited rows are left out),
// so giving the places at the end is the same as giving each at once.
struct Relinks {
  std::vector<std::pair<std::string, Point3>> moved;
  void add(const char* name, Point3 q) {
    if (name[0] != 0) moved.emplace_back(std::string(name, strnlen(name, NAME_COPY)), q);
  }
  void apply(World& w) const {
    if (moved.empty()) return;
    std::unordered_map<std::string, Point3> last;
    for (const auto& [name, q] : moved) last[name] = q;
    for (int i = 0; i < molecules_in_use(w); ++i) {
      Molecule& m = w.Molecules[i];
      const int n = rows_in_use(m.RowCount);
      for (int r = 0; r < n; ++r)
        for (auto& s : m.Rows[r].Slots) {
          if (s.NeighbourName[0] == 0) continue;
          const auto it = last.find(std::string(s.NeighbourName, strnlen(s.NeighbourName, NAME_COPY)));
          if (it != last.end()) set_end(s, it->second);
        }
    }
  }
};

struct Turn {
  TurnAxis axis;
  TurnAngle angle;
  Point3 p;
  Point3 operator()(Point3 q) const { return turn_about_line(axis, angle, p, q); }
};

void rotate(Walk& walk, int row, int slot, const Turn& turn, Relinks& relinks) {
  if (!walk.enter(row, slot)) return;
  Atom& a = walk.rows[row];
  if (walk.w.ports.scene->HasObjectNamed(a.Name)) {
    set_pos(a, turn(pos(a)));
    relinks.add(a.Name, pos(a));
    for (int k = 0; k < 4; ++k) {
      if (k == slot - 1) continue;
      BondSlot& s = a.Slots[k];
      set_end(s, turn(end_pos(s)));
      relinks.add(s.NeighbourName, end_pos(s));
    }
  }
  walk.outward(row, slot, true, [&](int j, int k) { rotate(walk, j, k, turn, relinks); });
}

}  // namespace

void TranslateBranch(World& w, Rows& rows, int row, int slot, int molecule, float dx, float dy, float dz) {
  Walk walk(w, rows, molecule);
  if (!walk.valid(row, slot)) return;
  walk.begin(row, slot);
  translate(walk, row, slot, {dx, dy, dz}, false);
}

void TranslateBranchStep(World& w, Rows& rows, int row, int slot, int molecule, float dx, float dy, float dz) {
  Walk walk(w, rows, molecule);
  if (!walk.valid(row, slot)) return;
  walk.begin(row, slot);
  translate(walk, row, slot, {dx, dy, dz}, true);
}

void TranslateBranchObjects(World& w, Rows& rows, int row, int slot, int molecule, float dx, float dy, float dz) {
  Walk walk(w, rows, molecule);
  if (!walk.valid(row, slot)) return;
  walk.begin(row, slot);
  translate_objects(walk, row, slot, {dx, dy, dz});
}

void RotateBranch(World& w, Rows& rows, int row, int slot, int molecule, Point3 d, float angle, Point3 p) {
  Walk walk(w, rows, molecule);
  if (!walk.valid(row, slot)) return;
  walk.begin(row, slot);
  Relinks relinks;
  rotate(walk, row, slot, Turn{turn_axis(d), turn_angle(angle), p}, relinks);
  relinks.apply(w);
}

void UpdateBondDirections(World& w) {
  for (int i = 0; i < molecules_in_use(w); ++i) {
    Molecule& m = w.Molecules[i];
    const int n = rows_in_use(m.RowCount);
    for (int r = 0; r < n; ++r) {
      Atom& a = m.Rows[r];
      for (auto& s : a.Slots) {
        const float dx = s.NeighbourX - a.X, dy = s.NeighbourY - a.Y, dz = s.NeighbourZ - a.Z;
        const float len = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy + dz * dz)));
        if (std::fabs(len) > 0.0001) set_dir(s, {dx / len, dy / len, dz / len});
      }
    }
  }
}

void CumuleneReference(const Rows& rows, int row, int slot, Point3& result, int row_count) {
  const int n = rows_in_use(row_count);
  // The chain cannot be longer than the molecule; a longer walk is a loop.
  for (int steps = 0; steps <= n; ++steps) {
    if (row < 0 || row >= n || slot < 1 || slot > 4) return;
    const BondSlot& s = rows[row].Slots[slot - 1];
    int m = -1;
    for (int r = 0; r < n; ++r) {
      if (same_name(rows[r].Name, s.NeighbourName)) {
        m = r;
        break;
      }
    }
    if (m < 0) return;
    int f = 0, o = 0;
    for (int k = 1; k <= 4; ++k) {
      const BondSlot& t = rows[m].Slots[k - 1];
      if (t.Order != 2) continue;
      ++f;
      if (!same_name(t.BondName, s.BondName)) o = k;
    }
    if (f == 2) {
      if (o == 0) return;
      row = m;
      slot = o;
      continue;
    }
    if (f == 0) result = {0.5f, 0.0f, 0.5f};
    if (f == 1) {
      for (const BondSlot& t : rows[m].Slots) {
        if (t.Order == 1) {
          result = end_pos(t);
          break;
        }
      }
    }
    return;
  }
}

}  // namespace molecule
