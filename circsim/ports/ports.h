#pragma once
// The services of the rest of the circuit laboratory that the model, the
// solver and the tick call. The program installs its implementations into
// the world's `ports`; until then every slot holds a do-nothing default, so
// the laboratory runs headless in tests and benchmarks.
#include "circsim/ports/neighbours.h"
#include "circsim/ports/part_dialogs.h"
#include "circsim/ports/user_prompts.h"

namespace circsim {

struct Ports {
  RendererPort* renderer;
  CurvesPort* curves;
  MagnifierPort* magnifier;
  WarningPort* warning;
  UserPrompts* prompts;
  BoardPort* board;
  DialViewerPort* dial_viewer;
  PartDialogs* part_dialogs;
};

// Every slot on its do-nothing default (never a null pointer). The defaults
// hold no state, so every world may share them.
Ports default_ports();

}  // namespace circsim
