// The mouse at the view's edges and across a turned view: a molecule carried
// with 分子拖动 beyond the view or with the view turned stays where the user
// sees the pointer and can take it again.
#include <cmath>
#include <vector>

#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

struct Pixel {
  float x, y, depth;
};

Pixel shown_at(const TForm1& w, float x, float y, float z) {
  const float p[3] = {x, y, z};
  float eye[3];
  Pixel out{};
  ViewTransform(w.scene, p, eye);
  EyeToPixel(w.scene, eye, out.x, out.y);
  out.depth = eye[2];
  return out;
}

Pixel shown_at(const TForm1& w, const Atom& a) { return shown_at(w, a.X, a.Y, a.Z); }

// Where every atom of the molecule shows: its rows and their slot ends.
std::vector<Pixel> shown_atoms(const TForm1& w, const Molecule& m) {
  std::vector<Pixel> out;
  for (int r = 0; r < rows_in_use(m.RowCount); ++r) {
    out.push_back(shown_at(w, m.Rows[r]));
    for (const BondSlot& s : m.Rows[r].Slots)
      if (s.Kind) out.push_back(shown_at(w, s.NeighbourX, s.NeighbourY, s.NeighbourZ));
  }
  return out;
}

// A methane in the middle of the view, picking mode and 分子拖动 on.
std::unique_ptr<TForm1> window_with_drag_on() {
  auto w = main_window();
  place_methane(*w);
  seam::MouseClick(w->SpeedButton1, 5, 5);  // 选取
  idle(*w);                                 // 分子拖动 opens with the frame
  seam::MouseClick(w->SpeedButton14, 5, 5);
  EXPECT_TRUE(w->SpeedButton14->Down);
  return w;
}

// Presses on the carbon, moves in ten steps to (x, y) and lets go there.
void carry_carbon_to(TForm1& w, int x, int y) {
  const Pixel c = shown_at(w, w.world->Molecules[0].Rows[0]);
  const int x0 = int(std::lround(c.x)), y0 = int(std::lround(c.y));
  seam::MousePress(w.View, x0, y0);
  ASSERT_TRUE(w.BranchDragActive);
  for (int i = 1; i <= 10; ++i) seam::MouseMove(w.View, x0 + (x - x0) * i / 10, y0 + (y - y0) * i / 10, ssLeft);
  seam::MouseRelease(w.View, x, y);
  ASSERT_FALSE(w.BranchDragActive);
}

// Let go beyond an edge of the view, even outside the window, the molecule
// stops at that edge, and a press there takes it again and carries it back.
TEST(MainWindowEdges, AMoleculeLetGoBeyondTheViewStaysAtItsEdge) {
  const struct {
    const char* where;
    int x, y;          // the release, in the view's pixels (400 x 300)
    float at_x, at_y;  // where the carbon then shows
  } cases[] = {{"right of the window", 1500, 150, 399, 150},
               {"left of it", -700, 150, 0, 150},
               {"above it", 200, -400, 200, 0},
               {"below, to the right", 900, 1200, 399, 299}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    auto w = window_with_drag_on();
    const Pixel start = shown_at(*w, w->world->Molecules[0].Rows[0]);
    ASSERT_NEAR(start.x, 200, 1);
    ASSERT_NEAR(start.y, 150, 1);
    carry_carbon_to(*w, c.x, c.y);
    const Pixel end = shown_at(*w, w->world->Molecules[0].Rows[0]);
    EXPECT_NEAR(end.x, c.at_x, 1);
    EXPECT_NEAR(end.y, c.at_y, 1);
    carry_carbon_to(*w, 200, 150);
    const Pixel back = shown_at(*w, w->world->Molecules[0].Rows[0]);
    EXPECT_NEAR(back.x, 200, 1);
    EXPECT_NEAR(back.y, 150, 1);
    seam::ProcessEvents();
  }
}

// With the view turned by the arrow keys, or zoomed, the molecule goes with the pointer
// across the view, every atom by the same pixels and none in depth.
TEST(MainWindowEdges, AMoleculeCarriedInATurnedViewFollowsThePointer) {
  const struct {
    const char* turn;
    unsigned short key;
    int presses;  // of 2 degrees each, or of 0.05 of the scale
  } cases[] = {{"a quarter turn about the upright", VK_LEFT, 45},
               {"upside down", VK_DOWN, 90},
               {"tilted", VK_UP, 20},
               {"zoomed in", 'A', 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.turn);
    auto w = window_with_drag_on();
    for (int i = 0; i < c.presses; ++i) seam::PressKey(w.get(), c.key);
    const Molecule& m = w->world->Molecules[0];
    const std::vector<Pixel> before = shown_atoms(*w, m);
    ASSERT_EQ(before.size(), 5u);
    carry_carbon_to(*w, int(std::lround(before[0].x)) + 100, int(std::lround(before[0].y)) - 60);
    const std::vector<Pixel> after = shown_atoms(*w, m);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_NEAR(after[i].x - before[i].x, 100, 1) << i;
      EXPECT_NEAR(after[i].y - before[i].y, -60, 1) << i;
      EXPECT_NEAR(after[i].depth, before[i].depth, 1e-3) << i;
    }
    seam::ProcessEvents();
  }
}

}  // namespace
}  // namespace molecule::test
