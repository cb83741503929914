#include "molecule/ports/ports.h"

namespace molecule {
namespace {

// Do-nothing objects only: no member, nothing a world could leave behind.
struct Defaults {
  SnapshotPort snapshot;
  ScenePort scene;
  StructurePort structures;
  MainWindowPort window;
};

Defaults& defaults() {
  static Defaults d;
  return d;
}

}  // namespace

Ports default_ports() {
  Defaults& d = defaults();
  return Ports{&d.snapshot, &d.scene, &d.structures, &d.window};
}

}  // namespace molecule
