/*
 * Builds, empties and widens string grids for the calculators.
 */
#include "geomsim/dialogs/calc/grid_setup.h"

#include <algorithm>

#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/graphics.h"

namespace geomsim::calc {

TStringGrid* make_grid(TWinControl* parent, const char* name, int left, int top, int width, int height,
                       const GridShape& shape) {
  auto* g = new TStringGrid(common::owner_of(parent));
  g->Parent = parent;
  g->Name = name;
  g->SetBounds(left, top, width, height);
  // The total counts go in before the fixed ones, which are part of them.
  g->ColCount = shape.cols;
  g->RowCount = shape.rows;
  g->FixedRows = shape.fixed_rows;
  g->FixedCols = shape.fixed_cols;
  g->DefaultColWidth = shape.col_width;
  g->DefaultRowHeight = shape.row_height;
  // A false flag leaves the grid's own default untouched.
  if (shape.editing) g->Editing = true;
  return g;
}

void clear_grid(TStringGrid* g) {
  for (int r = 0; r < g->RowCount; ++r)
    for (int c = 0; c < g->ColCount; ++c) g->Cells(c, r) = AnsiString();
}

void fit_columns(TStringGrid* g) {
  TCanvas* canvas = g->Canvas;
  // Measuring must use the font the cells are drawn with.
  canvas->Font->Assign(*g->Font);
  // The cell's text has a margin of a few pixels on either side.
  constexpr int kMargin = 8;
  for (int c = 0; c < g->ColCount; ++c) {
    // Starting from the default lets a column shrink again after shorter text. With a default of
    // 66, a text 80 wide gives 88.
    int width = g->DefaultColWidth;
    for (int r = 0; r < g->RowCount; ++r) width = std::max(width, canvas->TextWidth(g->Cells(c, r)) + kMargin);
    g->SetColWidths(c, width);
  }
}

}  // namespace geomsim::calc
