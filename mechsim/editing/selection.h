#pragma once
// The arrow tool's press: which object lies under the pointer, which part of
// it was grabbed and where, in a fixed order of hit tests; and the drag that
// follows while the button stays down.
#include "mechsim/editing/editing_state.h"

namespace mechsim {

struct World;

// The arrow again: no tool, nothing selected, and the presses a field,
// track, connector or measurement has had so far forgotten. What a right
// press and Esc give up before anything else.
void give_up_tool(World& w, EditingState& ed);

// Hit tests of an arrow press at canvas pixel (X, Y): sets sel_kind,
// cur_index, drag_handle, anchor and grab. Nothing hit: sel_kind -1 and the
// anchor relative to the origin (a drag pans). Resets the multi-press state.
void select_at(World& w, EditingState& ed, int X, int Y);

// One drag move to (X, Y) of the selection; raises prepar_pending.
void drag_to(World& w, EditingState& ed, int X, int Y);

}  // namespace mechsim
