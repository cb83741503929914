#pragma once
// What the main window answers to the lower layers' ports: the flags and
// messages of the window, the scene's objects and rebuilds, the loaded
// library structures and the undo snapshots.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "molecule/model/world.h"

namespace molecule {

class TForm1;

class MainServices : public SnapshotPort, public ScenePort, public StructurePort, public MainWindowPort {
public:
  explicit MainServices(TForm1& f) : f_(f) {}
  // Installs every port this window answers into the world.
  void install(World& w);

  void SaveSnapshot() override;

  std::vector<std::string> ObjectNames() const override;
  void ClearSelection() override;
  void FreeObjects() override;
  void BuildScene() override;
  void BuildStructureScene() override;
  int ProjectionStyle() const override { return 2; }

  int StructureCount() const override;
  std::vector<std::string> SphereNames(int i) const override;

  bool AttachArmed() const override;
  void SetAttachArmed(bool v) override;
  bool AtomRowPicked() const override;
  bool SelectMode() const override;
  void SetPlaceMethaneArmed(bool v) override;
  void SetPlaceBenzeneArmed(bool v) override;
  void AddChangeCount(int n) override;
  void StopRotationTimer() override;
  void SetRedrawPending() override;
  void SetStatusPanel1(const AnsiString& t) override;
  void ShowMessageBox(const AnsiString& t) override;
  void ReleaseGroupButtons() override {}

  int ObjectCount() const override;
  const char* ObjectName(int i) const override;
  int ObjectKind(int i) const override;
  bool ObjectSelected(int i) const override;
  void SetObjectSelected(int i, bool v) override;
  ScenePoint ObjectPoint(int i, int p) const override;
  void SetObjectPoint(int i, int p, ScenePoint v) override;
  void StoreScenePositions() override;
  void RebuildScene() override;
  void RebuildAndStoreScenePositions() override;
  bool HasObjectNamed(const char* name) const override;

private:
  TForm1& f_;
  // The scene's object names (first 12 characters), made again when the
  // object list has changed since.
  mutable std::unordered_set<std::string> names_;
  mutable uint64_t names_version_ = ~uint64_t(0);
  mutable std::size_t names_count_ = 0;
};

}  // namespace molecule
