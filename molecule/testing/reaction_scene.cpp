#include "molecule/testing/reaction_scene.h"

#include <cmath>
#include <cstring>

namespace molecule::testing {

namespace {
std::string text(const char* field) { return std::string(field, strnlen(field, NAME_BYTES)); }
}  // namespace

bool ReactionScene::HasObjectNamed(const char* name) const {
  return index_.count(text(name)) != 0;
}

void ReactionScene::add(const char* name, int kind, ScenePoint a, ScenePoint b) {
  const std::string n = text(name);
  if (n.empty() || index_.count(n)) return;
  index_[n] = static_cast<int>(objects_.size());
  objects_.push_back({n, kind, false, {a, b}});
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
  const auto it = index_.find(bond);
  if (it == index_.end() || objects_[it->second].kind != 4) return false;
  objects_[it->second].selected = true;
  return true;
}

void ReactionScene::AddForeignCylinder(const std::string& name) {
  objects_.push_back({name, 4, true, {{0, 0, 0}, {1, 0, 0}}});
}

void ReactionScene::StoreScenePositions() {
  ++stores;
  std::unordered_map<std::string, ScenePoint> centres;
  for (const auto& o : objects_)
    if (o.kind == 3) centres[o.name] = o.p[0];
  for (int i = 0; i < molecules_in_use(w_); ++i) {
    Molecule& m = w_.Molecules[i];
    for (int r = 0; r < rows_in_use(m.RowCount); ++r) {
      Atom& a = m.Rows[r];
      if (a.Name[0] != 0) {
        const auto it = centres.find(text(a.Name));
        if (it != centres.end()) {
          a.X = it->second.x;
          a.Y = it->second.y;
          a.Z = it->second.z;
        }
      }
      for (auto& s : a.Slots) {
        if (s.NeighbourName[0] == 0) continue;
        const auto it = centres.find(text(s.NeighbourName));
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
