#pragma once
// The curve tool (3000): a new curve object on the canvas.
#include "circsim/model/world.h"

namespace circsim {

// Takes the first free curve slot for a curve centred on canvas pixel
// (X, Y), with its origin 60 pixels left of and below the centre, a new
// 240 x 240 picture and its frame drawn; the curve becomes the selection.
// Returns the slot, or -1 when the eight curves the tool gives are all in
// use: the message has been shown and nothing changed.
int place_curve(World& w, int X, int Y);

}  // namespace circsim
