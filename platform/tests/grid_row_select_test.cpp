// Whole-row selection is a display choice: it is remembered and leaves the
// grid's current cell and its select-cell event as they are.
#include <gtest/gtest.h>

#include "platform/vcl/grid_row_select.h"

TEST(GridRowSelect, RememberedAndCellSelectionStillReported) {
  TStringGrid grid(nullptr);
  grid.ColCount = 3;
  grid.RowCount = 4;
  EXPECT_FALSE(GridRowSelect(grid));
  SetGridRowSelect(grid, true);
  EXPECT_TRUE(GridRowSelect(grid));
  int asked_row = -1;
  grid.OnSelectCell = [&](TObject*, int, int row, bool&) { asked_row = row; };
  grid.Row = 2;
  EXPECT_EQ(asked_row, 2);
  EXPECT_EQ(grid.Row(), 2);
  SetGridRowSelect(grid, false);
  EXPECT_FALSE(GridRowSelect(grid));
  EXPECT_EQ(grid.Row(), 2);
}
