#pragma once
// Selecting and moving objects on the canvas with the select tool. Every
// hit test takes the model geometry through the view and compares it with
// the pointer as real numbers; a pointer exactly on an edge is outside.
#include <vector>

#include "circsim/model/world.h"

namespace circsim {

// The half extent (model units) of an object's hit box.
Pair hit_half_extent(const World& w, int sel_type, int slot);

// Selects the object under canvas pixel (X, Y) and grabs it: sets sel_type,
// sel_index, obj_moving and the grab offset. False (and sel_type 0,
// sel_index -1) when nothing lies there.
bool find_obj_to_move(World& w, int X, int Y);

// Moves the grabbed object so that it keeps its offset from the pointer at
// (X, Y); the wires on its terminals end at them wherever they are.
void drag_to(World& w, int X, int Y);

// The slider knob of a rheostat under (X, Y): starts a slider drag.
bool grab_rheostat_slider(World& w, int X, int Y);
// The slider follows the pointer's model x along the 93-unit track from
// x - 46, in steps of 0.01; then the circuit is solved and repainted.
void slider_drag_to(World& w, int X);
// The magnet of a coil apparatus under (X, Y): starts a magnet drag.
bool grab_magnet(World& w, int X, int Y);
// One step of the magnet drag to pointer y (solves and repaints).
void magnet_drag_to(World& w, int Y);
// The pan: the view moves with the pointer.
void start_pan(World& w, int X, int Y);
void pan_to(World& w, int X, int Y);

// The terminal ids of the selected object (none for no selection).
std::vector<int> selected_terminals(const World& w);

}  // namespace circsim
