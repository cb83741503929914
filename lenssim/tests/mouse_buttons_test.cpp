// What else happens while the left button drags on the drawing image. The
// other mouse button pressed: the drag ends where it was, as letting go
// would, and the history keeps it (on the screen the right button's pop-up
// menu takes the left button's release, so that release is not relied on).
// Delete pressed: the dragged part goes, and one Undo brings it back. Paste
// pressed: the copy lands and stays where it landed, the drag so far is a
// step of its own. Undo
// pressed while a new part is drawn out: the drawing is given up, and the
// arrow, shown down, is the tool again.
#include <string>

#include <gtest/gtest.h>

#include "lenssim/dialogs/properties_window.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/win/keys.h"

namespace lenssim {
namespace {

using MouseButtons = LensWindowTest;

// Left press at (350, 350), dragged to (420, 380), where the other button
// goes down and up; the left release comes last, on the same point.
void DragWithOtherButton(TImage* image, TMouseButton other) {
  seam::MousePress(image, 350, 350);
  seam::MouseMove(image, 380, 360, ssLeft);
  seam::MouseMove(image, 420, 380, ssLeft);
  seam::MousePress(image, 420, 380, other, ssLeft);
  seam::MouseRelease(image, 420, 380, other, ssLeft);
  seam::MouseRelease(image, 420, 380);
}

TEST_F(MouseButtons, AMoveEndedByAnotherButtonIsOneStepOfTheHistory) {
  for (TMouseButton other : {mbRight, mbMiddle}) {
    SCOPED_TRACE(other == mbRight ? "right" : "middle");
    new_page();
    place_mirror(300, 300, 400, 400);
    const std::string placed = DocumentContent(*f->world);
    DragWithOtherButton(image(), other);
    const std::string moved = DocumentContent(*f->world);
    ASSERT_NE(moved, placed);
    seam::PressKeyWhereFocused(f, 'Z', ssCtrl);
    EXPECT_EQ(DocumentContent(*f->world), placed);
    seam::PressKeyWhereFocused(f, 'Z', ssCtrl | ssAlt);
    EXPECT_EQ(DocumentContent(*f->world), moved);
  }
}

TEST_F(MouseButtons, ACreationEndedByAnotherButtonMakesThePart) {
  tool("平面镜")->Click();
  const int before = scene_count();
  DragWithOtherButton(image(), mbRight);
  EXPECT_EQ(scene_count(), before + 1);
  EXPECT_FALSE(f->editor->ToolArmed());
  EXPECT_TRUE(f->ArrowBtn->Down);
  seam::PressKeyWhereFocused(f, 'Z', ssCtrl);
  EXPECT_EQ(scene_count(), before);
}

// A double click on empty canvas opens the page's properties, whose window
// takes the button's last release; a right click after it is only a right
// click and selects nothing.
TEST_F(MouseButtons, ARightClickAfterADoubleClickSelectsNothing) {
  place_mirror(300, 300, 400, 400);
  {
    seam::ModalDriver driver([&](TForm&) { f->properties().CancelButton()->Click(); });
    seam::MouseDoubleClickPress(image(), 700, 500);
    ASSERT_EQ(driver.Count(), 1);
  }
  seam::MouseMove(image(), 650, 450);
  seam::MouseClick(image(), 100, 100, mbRight);
  EXPECT_TRUE(f->editor->selection.empty());
}

TEST_F(MouseButtons, DeletingThePartBeingDraggedIsUndoneAtOnce) {
  place_mirror(300, 300, 400, 400);
  seam::MousePress(image(), 350, 350);
  seam::MouseMove(image(), 380, 360, ssLeft);
  const std::string moved = DocumentContent(*f->world);
  seam::PressKeyWhereFocused(f, VK_DELETE);
  ASSERT_EQ(scene_count(), 1);
  seam::MouseMove(image(), 390, 370, ssLeft);
  seam::MouseRelease(image(), 390, 370);
  seam::PressKeyWhereFocused(f, 'Z', ssCtrl);
  EXPECT_EQ(scene_count(), 2);
  EXPECT_EQ(DocumentContent(*f->world), moved);
}

// A copy pasted with Ctrl+V while a mirror is dragged in run mode: the drag
// ends there, so the copy stays where it was pasted (it had jumped after the
// pointer from where the copy was taken) and the letting go records nothing;
// Undo takes the copy away, then the drag.
TEST_F(MouseButtons, PastingWhileDraggingEndsTheDrag) {
  place_mirror(300, 300, 400, 400);
  seam::ChooseMenuItem(f->RunItem);
  const std::string placed = DocumentContent(*f->world);
  seam::MouseClick(image(), 320, 320);
  seam::PressKeyWhereFocused(f, 'C', ssCtrl);
  seam::MousePress(image(), 350, 350);
  seam::MouseMove(image(), 380, 360, ssLeft);
  const std::string moved = DocumentContent(*f->world);
  seam::PressKeyWhereFocused(f, 'V', ssCtrl);
  ASSERT_EQ(scene_count(), 3);
  const std::string pasted = DocumentContent(*f->world);
  seam::MouseMove(image(), 420, 400, ssLeft);
  seam::MouseRelease(image(), 420, 400);
  EXPECT_EQ(DocumentContent(*f->world), pasted);
  seam::PressKeyWhereFocused(f, 'Z', ssCtrl);
  EXPECT_EQ(DocumentContent(*f->world), moved);
  seam::PressKeyWhereFocused(f, 'Z', ssCtrl);
  EXPECT_EQ(DocumentContent(*f->world), placed);
  EXPECT_FALSE(f->RunItem->Enabled);
}

TEST_F(MouseButtons, UndoWhileDrawingAPartOutGivesTheDrawingUp) {
  place_mirror(100, 100, 200, 200);
  tool("平面镜")->Click();
  seam::MousePress(image(), 300, 300);
  seam::MouseMove(image(), 350, 350, ssLeft);
  seam::PressKeyWhereFocused(f, 'Z', ssCtrl);
  seam::MouseMove(image(), 400, 400, ssLeft);
  seam::MouseRelease(image(), 400, 400);
  EXPECT_EQ(scene_count(), 1);
  EXPECT_FALSE(f->editor->ToolArmed());
  EXPECT_TRUE(f->ArrowBtn->Down);
  // The next drag on empty canvas makes nothing.
  drag(500, 300, 600, 400);
  EXPECT_EQ(scene_count(), 1);
}

}  // namespace
}  // namespace lenssim
