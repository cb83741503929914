#pragma once
// The control buttons of a selected dropper, burette or separating funnel
// during a run (mouse-up on the bench): drawing up, single drops and
// portions, with the falling drop shown on Image1.
#include "reactsim/model/world.h"

namespace reactsim {

void mouseup_transfer(World& w);
// The vessel a drop from tip (tx, ty) falls into, -1 when none. `portion`
// limits the table to the rows burettes and separating funnels use.
int find_drop_target(const World& w, int tx, int ty, bool portion);

}  // namespace reactsim
