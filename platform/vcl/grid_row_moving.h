#pragma once
// Row moving of a string grid (goRowMoving): the user drags a row by its
// fixed first cell onto another row; the grid moves the row's texts there
// (the rows between close up) and reports (from, to).
#include <functional>

#include "platform/vcl/controls_extra.h"

using TMovedEvent = std::function<void(TObject* sender, int from, int to)>;

// Turns dragging on or off; `moved` runs after each move the user makes.
void SetGridRowMoving(TStringGrid& grid, bool on, TMovedEvent moved = {});
bool GridRowMoving(const TStringGrid& grid);
// Moves row `from` to `to` as a drag does: the texts of every column of row
// `from` end up in row `to`, the rows between shift by one towards `from`.
// Fixed rows and rows outside the grid are left alone (false).
bool MoveGridRow(TStringGrid& grid, int from, int to);
