/*
 * Hands out one set of do-nothing ports, built on first use and shared by later calls.
 */
#include "molecule/ports/main_window.h"

namespace molecule {

Ports Ports::defaults() {
  static SnapshotPort snapshot;
  static ScenePort scene;
  static StructurePort structures;
  static MainWindowPort window;
  return {&snapshot, &scene, &structures, &window};
}

}  // namespace molecule
