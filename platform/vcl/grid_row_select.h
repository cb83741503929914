#pragma once
// Whole-row selection of a string grid (goRowSelect): the current row is
// highlighted across every column instead of one cell.
#include "platform/vcl/controls_extra.h"

void SetGridRowSelect(TStringGrid& grid, bool on);
bool GridRowSelect(const TStringGrid& grid);
