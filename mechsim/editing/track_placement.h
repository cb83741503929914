#pragma once
// Snapping a dropped moving body onto a nearby plate or slope edge, and
// asking how it is to sit on a nearby straight or arc track
// (the prompts' ask_track_position, placed by the mouse). Changes the body's
// x0, y0 only.
#include "mechsim/editing/editing_state.h"

namespace mechsim {

struct World;

void s_obj_TB_CT_position(World& w, const EditingState& ed, int i);

}  // namespace mechsim
