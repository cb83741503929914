#pragma once
// The commands on the selected object: Delete (a part with the wires on its
// terminals and its variables; an annotation, curve or picture), Rotate and
// Repair. Each answers whether it
// changed the experiment; the caller solves (need_solve) and repaints.
#include <vector>

#include "circsim/model/world.h"

namespace circsim {

// Frees every wire with an end on one of `terminals`.
void remove_attached_wires(World& w, const std::vector<int>& terminals);
// Removes the variables bound to the part `name` (their key is exactly the
// name, a blank and a binding word); curves plotting one of them stop
// recording.
void remove_variables_of(World& w, const AnsiString& name);

bool delete_selected(World& w);
// Quarter turn (1 -> 3 -> 5 -> 7 -> 1) of the turning parts; the storage
// batteries toggle 1 <-> 3; other parts keep their orientation.
bool rotate_selected(World& w);
// A burnt lamp or blown fuse made whole.
bool repair_selected(World& w);
// The double-click: the time variable reads "0" again; a selected
// single-throw switch flips, a selected double-throw switch throws to the
// part of it the press found (spdt_pick); need_solve is set.
bool toggle_selected_switch(World& w);

}  // namespace circsim
