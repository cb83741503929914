// What the main window does when the user breaks off what is under way: a
// drag that another mouse button interrupts, a spin that a command stops or
// a new document takes over.
#include <array>

#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

std::array<float, 3> turn_of(const TForm1& w) { return {w.scene.rotX, w.scene.rotY, w.scene.rotZ}; }

// The right button pressed in the middle of a drag opens the pop-up menu,
// which takes the left button's release: the drag ends at the press, so
// the pointer moved afterwards, no button held, neither turns the view nor
// carries the molecule along.
TEST(MainWindowInterruptions, AnotherButtonPressedInADragEndsIt) {
  for (bool molecule_drag : {false, true}) {
    SCOPED_TRACE(molecule_drag ? "分子拖动" : "a turn of the view");
    auto w = main_window();
    place_methane(*w);
    if (molecule_drag) {
      seam::MouseClick(w->SpeedButton1, 5, 5);   // 选取
      idle(*w);                                  // 分子拖动 opens with the frame
      seam::MouseClick(w->SpeedButton14, 5, 5);  // 分子拖动
      ASSERT_TRUE(w->SpeedButton14->Down);
    }
    seam::MousePress(w->View, 200, 150);
    ASSERT_TRUE(molecule_drag ? w->BranchDragActive : w->RotateDragActive);
    seam::MouseMove(w->View, 220, 160, ssLeft);
    seam::MousePress(w->View, 220, 160, mbRight, ssLeft);
    const std::array<float, 3> turn = turn_of(*w);
    const Atom carbon = w->world->Molecules[0].Rows[0];
    for (int x = 230; x <= 330; x += 20) seam::MouseMove(w->View, x, 200);
    EXPECT_EQ(turn_of(*w), turn);
    EXPECT_EQ(w->world->Molecules[0].Rows[0].X, carbon.X);
    EXPECT_EQ(w->world->Molecules[0].Rows[0].Y, carbon.Y);
    EXPECT_FALSE(w->RotateDragActive);
    EXPECT_FALSE(w->BranchDragActive);
    seam::ProcessEvents();
  }
}

}  // namespace
}  // namespace molecule::test
