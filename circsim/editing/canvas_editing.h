#pragma once
// Selecting and moving objects on the canvas with the select tool. Every
// hit test takes the model geometry through the view and compares it with
// the pointer as real numbers; a pointer exactly on an edge is outside.
#include <vector>

#include "circsim/editing/object_hit.h"
#include "circsim/model/world.h"

namespace circsim {

// The outline of the grabbed object with its reference point at `ref`
// (pixels), drawn in XOR on the canvas: drawing it again removes it.
void draw_drag_outline(World& w, TPoint ref);
// One move of an ordinary drag: the outline leaves the last pointer
// position for (X, Y); nothing in the tables changes.
void drag_outline_to(World& w, int X, int Y);
// A pointer outside an image of width x height is taken 10 px inside it.
void keep_inside(int& X, int& Y, int width, int height);
// The release of an ordinary drag: the pointer, kept inside the image,
// stores the grabbed object's new position. False when nothing was being
// dragged.
bool commit_drag(World& w, int X, int Y, int width, int height);
// The grabbed bend point follows the pointer, kept inside the image.
void bend_point_drag_to(World& w, int X, int Y, int width, int height);
// A left release on the selected multimeter's knob turns its range down
// one step (0 wraps to 7).
bool step_knob_down(World& w, int X, int Y);

// The level handle of a water-level gauge or a thermometer under (X, Y):
// its slot, or -1. grab_gauge starts a level drag on it.
int gauge_handle_at(const World& w, int X, int Y);
bool grab_gauge(World& w, int X, int Y);
// The level follows the pointer within the part's scale and closes or opens
// its contact at the set point.
bool gauge_drag_to(World& w, int Y);

// The slider knob of a rheostat under (X, Y): starts a slider drag.
bool grab_rheostat_slider(World& w, int X, int Y);
// The slider follows the pointer's model x along the 93-unit track from
// x - 46, in steps of 0.01; then the circuit is solved and repainted.
void slider_drag_to(World& w, int X);
// The magnet of a coil apparatus under (X, Y): starts a magnet drag.
bool grab_magnet(World& w, int X, int Y);
// One step of the magnet drag to pointer y (solves and repaints).
void magnet_drag_to(World& w, int Y);
// The pointer over the canvas: a cross on a terminal (a wire starts
// there), the up-down arrow on a gauge's level handle, else the hand.
enum class PointerShape { hand, cross, level };
PointerShape pointer_shape(const World& w, int X, int Y);

// The pan: the view moves with the pointer.
void start_pan(World& w, int X, int Y);
void pan_to(World& w, int X, int Y);

// The terminal ids of the selected object (none for no selection).
std::vector<int> selected_terminals(const World& w);

}  // namespace circsim
