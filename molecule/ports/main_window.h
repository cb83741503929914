#pragma once
// What the model's commands need of the main window, its scene and its undo
// list, which are built elsewhere (ports.h gathers them). Every member has a
// do-nothing default; the program installs the real main window, tests
// install recorders.
#include <cstring>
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

// A point of a scene object.
struct ScenePoint {
  float x, y, z;
};

// The 3-D scene objects built from the tables.
class ScenePort {
public:
  virtual ~ScenePort() = default;
  // Names of the scene objects in list order (atoms, ends, bonds); in the
  // models that draw no atoms, those of the ball-and-stick model.
  virtual std::vector<std::string> ObjectNames() const { return {}; }
  virtual void ClearSelection() {}
  // Frees every scene object and text.
  virtual void FreeObjects() {}
  virtual void BuildScene() {}
  virtual void BuildStructureScene() {}
  // Projection style of the main scene: 0 planar, 1 perspective, 2 orthographic
  // with near and far planes.
  virtual int ProjectionStyle() const { return 0; }

  // The scene objects by index in list order, for the reaction commands: the
  // object's name (a bond cylinder carries its bond name, a library
  // structure's objects a one-character name), kind (3 sphere, 4 cylinder),
  // selected flag and its first two points (a sphere's centre; a cylinder's
  // start and end).
  virtual int ObjectCount() const { return 0; }
  virtual const char* ObjectName(int) const { return ""; }
  virtual int ObjectKind(int) const { return 0; }
  virtual bool ObjectSelected(int) const { return false; }
  virtual void SetObjectSelected(int, bool) {}
  virtual ScenePoint ObjectPoint(int, int) const { return {0, 0, 0}; }
  virtual void SetObjectPoint(int, int, ScenePoint) {}
  // Whether any object carries the name (a scan of the names unless the
  // scene keeps an index).
  virtual bool HasObjectNamed(const char* name) const {
    for (int i = 0, n = ObjectCount(); i < n; ++i)
      if (std::strncmp(ObjectName(i), name, 12) == 0) return true;
    return false;
  }
  // Copies every sphere's centre into the rows and slot ends of its name,
  // recomputes every slot direction, clears the marks and builds the scene
  // again. Writes no snapshot.
  virtual void StoreScenePositions() {}
  // Frees every object and label and builds the molecule and library
  // structure scenes from the tables (the caller clears the marks first).
  virtual void RebuildScene() {}
  // RebuildScene, then StoreScenePositions; a scene may skip the second
  // build when storing changed no number.
  virtual void RebuildAndStoreScenePositions() {
    RebuildScene();
    StoreScenePositions();
  }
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
