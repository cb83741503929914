/*
 * Turns the molecule tables into a list of spheres and cylinders and carries moved sphere centres
 * back. BuildScene adds objects by name through a name index, so list and index have to be emptied
 * together before a rebuild. Callers move or select objects by list position; StoreScenePositions
 * then writes the centres to rows and slot ends, renews the slot directions and rebuilds, which
 * drops selections and foreign cylinders.
 */
#include "molecule/testing/reaction_scene.h"

#include <cmath>
#include <cstring>

namespace molecule::testing {

// NAME_BYTES must not exceed the 16 bytes held here. They start as zero, so what follows a name's
// first NUL cannot make two equal names differ.
ReactionScene::Key ReactionScene::key(const char* name) {
  unsigned char b[16]{};
  for (int i = 0; i < NAME_BYTES && name[i] != 0; ++i) b[i] = static_cast<unsigned char>(name[i]);
  Key k;
  std::memcpy(&k.a, b, 8);
  std::memcpy(&k.b, b + 8, 8);
  return k;
}

bool ReactionScene::HasObjectNamed(const char* name) const { return index_.count(key(name)) != 0; }

void ReactionScene::add(const char* name, int kind, ScenePoint a, ScenePoint b) {
  if (name[0] == 0) return;
  const auto [it, fresh] = index_.try_emplace(key(name), static_cast<int>(objects_.size()));
  // The first object of a name stays: a row's atom keeps its own place over a neighbour slot's
  // copy, and a bond listed at both ends gives one cylinder, from the row met first.
  if (!fresh) return;
  SceneObject o{};
  std::memcpy(o.name, name, strnlen(name, NAME_BYTES));
  o.kind = kind;
  o.p[0] = a;
  o.p[1] = b;
  objects_.push_back(o);
}

void ReactionScene::FreeObjects() {
  objects_.clear();
  index_.clear();
}

void ReactionScene::BuildScene() {
  // The atoms of rows at their rows' places first, then the ends and bonds.
  for (int i = 0; i < molecules_in_use(w_); ++i) {
    const Molecule& m = w_.Molecules[i];
    for (int r = 0; r < rows_in_use(m.RowCount); ++r) {
      const Atom& a = m.Rows[r];
      const ScenePoint p{a.X, a.Y, a.Z};
      if (a.Name[0] != 0) add(a.Name, 3, p, p);
    }
  }
  for (int i = 0; i < molecules_in_use(w_); ++i) {
    const Molecule& m = w_.Molecules[i];
    for (int r = 0; r < rows_in_use(m.RowCount); ++r) {
      const Atom& a = m.Rows[r];
      if (a.Name[0] == 0) continue;
      const ScenePoint p{a.X, a.Y, a.Z};
      for (const auto& s : a.Slots) {
        // An emptied slot can keep its names, so Kind is tested too.
        if (s.Kind == 0 || s.NeighbourName[0] == 0) continue;
        const ScenePoint q{s.NeighbourX, s.NeighbourY, s.NeighbourZ};
        add(s.NeighbourName, 3, q, q);
        add(s.BondName, 4, p, q);
      }
    }
  }
}

void ReactionScene::RebuildScene() {
  ++rebuilds;
  FreeObjects();
  BuildScene();
}

void ReactionScene::ClearSelection() {
  for (auto& o : objects_) o.selected = false;
}

std::vector<std::string> ReactionScene::ObjectNames() const {
  std::vector<std::string> names;
  for (const auto& o : objects_) names.push_back(o.name);
  return names;
}

bool ReactionScene::SelectBond(const std::string& bond) {
  const auto it = index_.find(key(bond.c_str()));
  if (it == index_.end() || objects_[it->second].kind != 4) return false;
  objects_[it->second].selected = true;
  return true;
}

// Bypasses index_, so HasObjectNamed and SelectBond do not find this object, and repeated names
// are kept.
void ReactionScene::AddForeignCylinder(const std::string& name) {
  SceneObject o{};
  std::memcpy(o.name, name.data(), name.size() < NAME_BYTES ? name.size() : NAME_BYTES);
  o.kind = 4;
  o.selected = true;
  o.p[1] = {1, 0, 0};
  objects_.push_back(o);
}

void ReactionScene::StoreScenePositions() {
  ++stores;
  std::unordered_map<Key, ScenePoint, KeyHash> centres;
  centres.reserve(objects_.size());
  // Only spheres count: a cylinder's moved points are dropped and made anew from the tables.
  for (const auto& o : objects_)
    if (o.kind == 3) centres[key(o.name)] = o.p[0];
  for (int i = 0; i < molecules_in_use(w_); ++i) {
    Molecule& m = w_.Molecules[i];
    for (int r = 0; r < rows_in_use(m.RowCount); ++r) {
      Atom& a = m.Rows[r];
      if (a.Name[0] != 0) {
        const auto it = centres.find(key(a.Name));
        if (it != centres.end()) {
          a.X = it->second.x;
          a.Y = it->second.y;
          a.Z = it->second.z;
        }
      }
      for (auto& s : a.Slots) {
        if (s.NeighbourName[0] == 0) continue;
        const auto it = centres.find(key(s.NeighbourName));
        if (it == centres.end()) continue;
        s.NeighbourX = it->second.x;
        s.NeighbourY = it->second.y;
        s.NeighbourZ = it->second.z;
      }
    }
  }
  for (int i = 0; i < molecules_in_use(w_); ++i) {
    Molecule& m = w_.Molecules[i];
    for (int r = 0; r < rows_in_use(m.RowCount); ++r) {
      Atom& a = m.Rows[r];
      a.Drawn = a.Moved = 0;
      for (auto& s : a.Slots) {
        const float dx = s.NeighbourX - a.X, dy = s.NeighbourY - a.Y, dz = s.NeighbourZ - a.Z;
        const float l = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy + dz * dz)));
        // An end 3, 0, 4 away has length 5 and direction (0.6, 0, 0.8); one lying on its atom gets
        // a zero direction instead of a division by zero.
        if (l > 0.0f) {
          s.DirX = dx / l;
          s.DirY = dy / l;
          s.DirZ = dz / l;
        } else {
          s.DirX = dx;
          s.DirY = dy;
          s.DirZ = dz;
        }
        s.Drawn = s.Moved = 0;
      }
    }
  }
  RebuildScene();
}

}  // namespace molecule::testing
