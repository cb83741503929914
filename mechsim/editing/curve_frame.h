#pragma once
// The handles of a curve object's frame: a corner resizes the picture while
// the opposite corner stays put, the plot origin's handle moves the point
// (0, 0) of the plot. The frame, grid, axes and labels are drawn anew after
// every step.
#include "mechsim/editing/editing_state.h"

namespace mechsim {

struct World;

// Largest side of a curve object's picture a corner drag makes: eight such
// pictures still fit what a document may hold.
inline constexpr int CURVE_FRAME_MAX_SIDE = 1400;

// Handle 5 when (X, Y) lies inside curve object `slot`'s picture and near
// its plot origin, otherwise 0.
int curve_origin_handle_at(const World& w, int slot, int X, int Y);
// Corner 1 (top-left) to 4 (bottom-right) of curve object `slot` near
// (X, Y), the first in that order; 0 for none.
int curve_corner_handle_at(const World& w, int slot, int X, int Y);

// One drag step of the selected curve object's handle (drag_handle 1-5) to
// the pointer (X, Y); the anchor holds the previous pointer position.
void curve_frame_step(World& w, EditingState& ed, int X, int Y);

}  // namespace mechsim
