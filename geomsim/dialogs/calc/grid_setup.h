#pragma once
// The string grids of the calculators and of the matrix fill-in dialog, made
// in one place: the same shape of grid differs only in its counts, fixed
// rows and columns, cell size and whether its cells are typed into.
#include "platform/vcl/controls.h"
#include "platform/vcl/controls_extra.h"

namespace geomsim::calc {

struct GridShape {
  int cols = 3, rows = 3;
  int fixed_cols = 0, fixed_rows = 0;
  int col_width = 66, row_height = 22;
  bool editing = true;
};

TStringGrid* make_grid(TWinControl* parent, const char* name, int left, int top, int width, int height,
                       const GridShape& shape);
// Empties every cell, fixed ones included.
void clear_grid(TStringGrid* g);
// Widens each column to its widest text in the grid's font (never below the
// default width), so that no number is cut.
void fit_columns(TStringGrid* g);

}  // namespace geomsim::calc
