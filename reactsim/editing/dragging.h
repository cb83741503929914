#pragma once
// What one step of a held left button does to the selection (Part of the
// mouse editing): moving an object with what it carries, a tube or one of its
// ends, a stand's clamp or ring, a weight, the rider, a caption, resizing by
// a corner, moving the rubber-band group, panning the whole bench.
#include "reactsim/editing/editing_state.h"
#include "reactsim/model/world.h"

namespace reactsim {

// Moves everything object i holds (by holder_name, through every level, as
// sel_part says: relations/attachment.h) by (dx, dy).
void move_attached_rq(World& w, int i, int dx, int dy);
// Moves the tube ends that enter object i by (dx, dy), reshaping tubes held
// at both ends; members of the rubber-band group are left to the group move.
void move_dg_ends(World& w, int i, int dx, int dy);
// Moves the weights (and a balance's part positions) of the balance or
// weight box in slot i by (dx, dy).
void move_weights(World& w, int i, int dx, int dy);

// One drag step to the pointer (X, Y): the group move when the current item
// is a member of the rubber-band group, else the single selection's.
void drag_step(World& w, EditingState& e, int X, int Y);

// Every object, tube, annotation, curve and button moves by (dx, dy).
void pan_workbench(World& w, int dx, int dy);

// True when the segments AB and CD cross properly: C and D strictly on
// opposite sides of line AB, and A and B of line CD.
bool segments_cross(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy);
// The rubber-band group: mode 0 drops it, mode 1 takes every object, tube,
// annotation and curve that meets `band` (a tube by an end strictly inside
// or a leg of its path crossing an edge).
void set_can_move(World& w, const std::array<int32_t, 4>& band, int mode);

}  // namespace reactsim
