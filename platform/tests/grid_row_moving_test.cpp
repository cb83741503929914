// Row moving: a moved row's texts land on the target row and the rows
// between close up, in both directions; fixed rows and rows outside stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/grid_row_moving.h"

namespace {

std::vector<std::string> column(const TStringGrid& g, int c) {
  std::vector<std::string> out;
  for (int r = 0; r < g.RowCount(); ++r) out.push_back(g.Cells(c, r).str());
  return out;
}

void fill(TStringGrid& g) {
  g.ColCount = 2;
  g.RowCount = 5;
  const char* names[] = {"#", "A", "B", "C", "D"};
  for (int r = 0; r < 5; ++r) {
    g.Cells(0, r) = std::to_string(r).c_str();
    g.Cells(1, r) = names[r];
  }
}

}  // namespace

TEST(GridRowMoving, TheMovedRowLandsOnItsTargetAndTheOthersCloseUp) {
  struct Case {
    int from, to;
    bool moved;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {1, 3, true, {"#", "B", "C", "A", "D"}},  {4, 2, true, {"#", "A", "D", "B", "C"}},
      {0, 2, false, {"#", "A", "B", "C", "D"}},  // the fixed row
      {2, 5, false, {"#", "A", "B", "C", "D"}},  // past the last row
      {3, 3, false, {"#", "A", "B", "C", "D"}},
  };
  for (const Case& c : cases) {
    TStringGrid g(nullptr);
    fill(g);
    EXPECT_EQ(MoveGridRow(g, c.from, c.to), c.moved) << c.from << "->" << c.to;
    EXPECT_EQ(column(g, 1), c.names) << c.from << "->" << c.to;
    if (c.moved) { EXPECT_EQ(g.Cells(0, c.to).get().str(), std::to_string(c.from)) << "the fixed cell moves along"; }
  }
}

TEST(GridRowMoving, DraggingIsSwitchedOnAndOff) {
  TStringGrid g(nullptr);
  fill(g);
  EXPECT_FALSE(GridRowMoving(g));
  SetGridRowMoving(g, true, [](TObject*, int, int) {});
  EXPECT_TRUE(GridRowMoving(g));
  SetGridRowMoving(g, true);  // replacing it keeps one
  EXPECT_TRUE(GridRowMoving(g));
  SetGridRowMoving(g, false);
  EXPECT_FALSE(GridRowMoving(g));
}
