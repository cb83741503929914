#pragma once
// What the laboratory makes while its main window is made, beforehand on a
// thread of its own during the toolkit's start (StartBesideToolkit): the
// world, whose tables are filled as it is made (several MiB, each page taken
// fresh from the system), then the bench's ground picture. Each is taken
// once by the window that needs it; where nothing was made ahead (the tests,
// a window made again) the window makes its own as it always did.
#include <memory>

#include "mechsim/model/world.h"
#include "platform/vcl/ansistring.h"

namespace mechsim {

// Called before Application->Initialize, with the program's folder.
void start_making_ahead(const AnsiString& folder);

// The world made ahead, else a new one; never null. Taken once.
std::unique_ptr<World> world_made_ahead();
// Whether a world made ahead waits to be taken.
bool world_ahead_waiting();

}  // namespace mechsim
