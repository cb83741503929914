#pragma once
// The neighbours the molecule commands talk to: the main window, its scene,
// the loaded library structures and the undo list, which are built elsewhere.
// The program installs its implementations into the world's `ports`; until
// then every slot holds a do-nothing default, so the laboratory runs headless
// in tests, benchmarks and fuzz harnesses.
#include "molecule/ports/main_window.h"

namespace molecule {

struct Ports {
  SnapshotPort* snapshot;
  ScenePort* scene;
  StructurePort* structures;
  MainWindowPort* window;
};

// Every slot on its do-nothing default (never a null pointer). The defaults
// hold no state, so every world may share them.
Ports default_ports();

}  // namespace molecule
