#pragma once
// What the model's commands need of the main window, its scene and its undo
// list, which are built elsewhere (ports.h gathers them). Every member has a
// do-nothing default; the program installs the real main window, tests
// install recorders.
#include <string>
#include <vector>

#include "platform/vcl/ansistring.h"

namespace molecule {

// Undo snapshots of the main window.
class SnapshotPort {
public:
  virtual ~SnapshotPort() = default;
  // Writes the whole document as the next undo snapshot.
  virtual void SaveSnapshot() {}
};

// The 3-D scene objects built from the tables.
class ScenePort {
public:
  virtual ~ScenePort() = default;
  // Names of the scene objects in list order (atoms, ends, bonds).
  virtual std::vector<std::string> ObjectNames() const { return {}; }
  virtual void ClearSelection() {}
  // Frees every scene object and text.
  virtual void FreeObjects() {}
  virtual void BuildScene() {}
  virtual void BuildStructureScene() {}
  // Projection style of the main scene: 0 planar, 1 perspective, 2 orthographic
  // with near and far planes.
  virtual int ProjectionStyle() const { return 0; }
};

// The loaded model-library structures (at most four).
class StructurePort {
public:
  virtual ~StructurePort() = default;
  virtual int StructureCount() const { return 0; }
  // The name text of each sphere of structure i, in order.
  virtual std::vector<std::string> SphereNames(int) const { return {}; }
};

// Flags, counters and controls of the main window.
class MainWindowPort {
public:
  virtual ~MainWindowPort() = default;
  virtual bool AttachArmed() const { return false; }
  virtual void SetAttachArmed(bool) {}
  virtual bool AtomRowPicked() const { return false; }
  virtual bool SelectMode() const { return false; }
  virtual void SetPlaceMethaneArmed(bool) {}
  virtual void SetPlaceBenzeneArmed(bool) {}
  virtual void AddChangeCount(int) {}
  virtual void StopRotationTimer() {}
  virtual void SetRedrawPending() {}
  // Panel 1 of the status bar.
  virtual void SetStatusPanel1(const AnsiString&) {}
  // A message box owned by the main window, OK button, default caption.
  virtual void ShowMessageBox(const AnsiString&) {}
  // Releases the group tool buttons (all up).
  virtual void ReleaseGroupButtons() {}
};

}  // namespace molecule

namespace molecule {

// One scene object as the reactions and the formula read it.
struct SceneObjectView {
  std::string name;
  int kind = 0;  // 0 point, 1 line, 2 polygon, 3 sphere, 4 cylinder, 5 cone, 6 disk
  bool selected = false;
  float points[2][3] = {};  // point 0 (centre or start) and point 1 (end)
};

// The scene objects by index, and the two rebuilds the reaction commands end
// with. Every member does nothing by default.
class SceneObjectsPort {
public:
  virtual ~SceneObjectsPort() = default;
  virtual int ObjectCount() const { return 0; }
  // Object i (0 .. ObjectCount() - 1); a default record outside.
  virtual SceneObjectView Object(int) const { return {}; }
  // Copies the sphere centres into the tables, recomputes the slot directions
  // and rebuilds the scene (no snapshot).
  virtual void StoreScenePositions() {}
  // Frees the scene, clears the marks and builds it again from the tables.
  virtual void RebuildScene() {}
};

// The main window's edit counter as the reaction commands raise it.
class EditCountPort {
public:
  virtual ~EditCountPort() = default;
  virtual int ChangeCount() const { return 0; }
};

}  // namespace molecule
