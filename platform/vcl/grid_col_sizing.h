#pragma once
// Column sizing of a string grid (goColSizing): the user drags the right
// edge of a column within a fixed (heading) row; the column takes the new
// width, at least 8 pixels. Near such an edge the pointer shows the sizing
// cursor.
#include "platform/vcl/controls_extra.h"

// Turns column sizing on or off.
void SetGridColSizing(TStringGrid& grid, bool on);
bool GridColSizing(const TStringGrid& grid);
