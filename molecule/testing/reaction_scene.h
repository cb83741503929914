#pragma once
// A ball-and-stick scene without drawing, for the reaction tests, benchmark
// and fuzz harness: a sphere per named row and per slot end, a cylinder per
// bond name, each name once, in table order. It answers the scene port the
// reaction commands use: objects by index, storing sphere positions back into
// the tables, rebuilding from them.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "molecule/model/world.h"

namespace molecule::testing {

struct SceneObject {
  char name[NAME_BYTES + 1];
  int kind;  // 3 sphere, 4 cylinder
  bool selected;
  ScenePoint p[2];
};

class ReactionScene : public ScenePort {
public:
  explicit ReactionScene(World& w) : w_(w) {}

  int ObjectCount() const override { return static_cast<int>(objects_.size()); }
  const char* ObjectName(int i) const override { return objects_[i].name; }
  int ObjectKind(int i) const override { return objects_[i].kind; }
  bool ObjectSelected(int i) const override { return objects_[i].selected; }
  void SetObjectSelected(int i, bool v) override { objects_[i].selected = v; }
  ScenePoint ObjectPoint(int i, int k) const override { return objects_[i].p[k]; }
  void SetObjectPoint(int i, int k, ScenePoint p) override { objects_[i].p[k] = p; }
  bool HasObjectNamed(const char* name) const override;
  void StoreScenePositions() override;
  void RebuildScene() override;
  void BuildScene() override;
  void FreeObjects() override;
  void ClearSelection() override;
  std::vector<std::string> ObjectNames() const override;

  // Selects the cylinder of the bond; false when the scene has none.
  bool SelectBond(const std::string& bond);
  // A library structure's object (a one-character name), selected.
  void AddForeignCylinder(const std::string& name);
  int rebuilds = 0, stores = 0;

  // A name as a key: its bytes up to the first NUL, zero after it.
  struct Key {
    uint64_t a, b;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return static_cast<size_t>(k.a * 0x9E3779B97F4A7C15ull ^ (k.b + (k.a >> 29)));
    }
  };
  static Key key(const char* name);

private:
  void add(const char* name, int kind, ScenePoint a, ScenePoint b);
  World& w_;
  std::vector<SceneObject> objects_;
  std::unordered_map<Key, int, KeyHash> index_;
};

// The usual world of a reaction test: the scene installed as the world's
// scene port, and a recorder of snapshots and edit counts.
class Recording : public SnapshotPort, public MainWindowPort {
public:
  int snapshots = 0, change_count = 0;
  void SaveSnapshot() override { ++snapshots; }
  void AddChangeCount(int n) override { change_count += n; }
};

}  // namespace molecule::testing
