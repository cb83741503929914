#pragma once
// Placing the rotating machines (editor tools 93, 94 and 95): what a new AC
// generator, DC motor or DC generator holds before any dialog opens.
#include "circsim/model/world.h"

namespace circsim {

// Message 54: the part table is full.
AnsiString parts_used_up_text(const World& w);

// Takes the first free part slot for a machine of `type` (93, 94 or 95) at
// model (x, y) and returns it; when that slot lies above 197 (or there is
// none) it shows message 54, places nothing and returns -1.
int place_machine(World& w, int type, int x, int y);

}  // namespace circsim
