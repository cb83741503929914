// Column sizing: a drag of a column's right edge in the heading row sizes
// that column (never below 8 pixels); elsewhere, or switched off, a drag
// sizes nothing.
#include <gtest/gtest.h>

#include "platform/testing/input.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grid_col_sizing.h"

namespace {

struct Grid {
  TForm form{nullptr};
  TStringGrid* g = new TStringGrid(&form);
  Grid() {
    form.SetBounds(0, 0, 400, 200);
    g->Parent = &form;
    g->SetBounds(0, 0, 380, 180);
    g->ColCount = 3;
    g->RowCount = 4;
    g->FixedRows = 1;
    g->FixedCols = 1;
    g->DefaultRowHeight = 20;
    for (int c = 0; c < 3; ++c) g->SetColWidths(c, 60);
    form.Show();
    seam::ProcessEvents();
  }
  // A drag from (x0, y) to (x1, y) on the grid.
  void drag(int x0, int x1, int y) {
    seam::MousePress(g, x0, y);
    seam::MouseMove(g, (x0 + x1) / 2, y, ssLeft);
    seam::MouseMove(g, x1, y, ssLeft);
    seam::MouseRelease(g, x1, y);
  }
};

TEST(GridColSizing, TheHeadingRowsColumnEdgesSizeTheirColumns) {
  Grid t;
  EXPECT_FALSE(GridColSizing(*t.g));
  t.drag(120, 160, 10);  // off: nothing
  EXPECT_EQ(t.g->ColWidths(1), 60);
  SetGridColSizing(*t.g, true);
  EXPECT_TRUE(GridColSizing(*t.g));
  struct Case {
    const char* what;
    int x0, x1, y;
    int col, width;
  } cases[] = {
      {"the second column's edge, wider", 120, 160, 10, 1, 100},
      {"the same edge, narrower", 160, 130, 10, 1, 70},
      {"never below 8 pixels", 130, 20, 10, 1, 8},
      {"a body row sizes nothing", 68, 120, 50, 1, 8},
      {"the first column's edge", 60, 90, 10, 0, 90},
  };
  for (const Case& c : cases) {
    t.drag(c.x0, c.x1, c.y);
    EXPECT_EQ(t.g->ColWidths(c.col), c.width) << c.what;
  }
  SetGridColSizing(*t.g, false);
  EXPECT_FALSE(GridColSizing(*t.g));
  t.drag(90, 150, 10);
  EXPECT_EQ(t.g->ColWidths(0), 90) << "switched off";
}

}  // namespace
