#pragma once
// The world the laboratory's main window takes, made beforehand on a thread
// of its own during the toolkit's start (StartBesideToolkit): its tables are
// filled as it is made (several MiB, each page taken fresh from the system).
// Taken once; where nothing was made ahead (the tests, a window made again)
// the window makes its own as it always did.
#include <memory>

#include "circsim/model/world.h"

namespace circsim {

// Called before Application->Initialize.
void start_making_ahead();

// The world made ahead, else a new one; never null. Taken once.
std::unique_ptr<World> world_made_ahead();
// Whether a world made ahead waits to be taken.
bool world_ahead_waiting();

}  // namespace circsim
