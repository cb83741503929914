#pragma once
// The curve tool (3000): a new curve object on the canvas; and the handles
// of a placed curve: its three buttons along the top of its picture and its
// origin.
#include "circsim/model/world.h"

namespace circsim {

// Takes the first free curve slot for a curve centred on canvas pixel
// (X, Y), with its origin 60 pixels left of and below the centre, a new
// 240 x 240 picture and its frame drawn; the curve becomes the selection.
// Returns the slot, or -1 when the eight curves the tool gives are all in
// use: the message has been shown and nothing changed.
int place_curve(World& w, int X, int Y);

// A select press on the curves: a press on a curve's origin grabs it (true:
// the press ends there); a press on 记录, 停止 or 清除 records, stops or
// clears that curve and lets the press go on (false).
bool press_curves(World& w, int X, int Y);
// The grabbed origin follows the pointer, kept on the curve's picture; the
// curve's frame is redrawn.
void curve_origin_drag_to(World& w, int X, int Y);

}  // namespace circsim
