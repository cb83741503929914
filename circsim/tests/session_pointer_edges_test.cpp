// The mouse at the edges of what it does on the canvas: another button
// pressed while the left one drags something out, and a handle dragged far
// beyond what it belongs to.
#include <gtest/gtest.h>

#include "circsim/mainwindow/box_forms.h"
#include "circsim/mainwindow/parts_box.h"
#include "circsim/tests/session_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"

namespace circsim::testing {
namespace {

int boxes_in(const World& w) {
  int n = 0;
  for (const HEIHEZI& b : w.heihezi_tab) n += b.in_use != 0;
  return n;
}

// A black box dragged out from (200, 200); at (300, 280) the other button is
// clicked, then the left one is let go at (350, 320). A right click gives the
// box up as it gives up any tool: no box, no settings, the band gone and the
// select tool back. A middle click changes nothing: the box is the one the
// left button dragged out.
TEST_F(Session, AnotherButtonClickedWhileABlackBoxIsDraggedOut) {
  const struct {
    const char* what;
    TMouseButton other;
    int boxes, width;  // what the table then holds
  } cases[] = {{"right", mbRight, 0, 0}, {"middle", mbMiddle, 1, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    seam::ModalDriver settings([](TForm& form) { dynamic_cast<TForm30&>(form).BitBtn1->Click(); });
    const TColor blank = pixel(250, 200);
    f->SpeedButton_box->Click();
    seam::MousePress(f->Image1, 200, 200);
    seam::MouseMove(f->Image1, 300, 280, ssLeft);
    ASSERT_NE(pixel(250, 200), blank);  // the band's top edge
    seam::MousePress(f->Image1, 300, 280, c.other, ssLeft);
    seam::MouseRelease(f->Image1, 300, 280, c.other, ssLeft);
    seam::MouseMove(f->Image1, 350, 320, ssLeft);
    seam::MouseRelease(f->Image1, 350, 320);
    EXPECT_EQ(boxes_in(w()), c.boxes);
    EXPECT_EQ(settings.Count(), c.boxes);
    EXPECT_EQ(w().heihezi_tab[0].w, c.width);
    EXPECT_EQ(w().tool, 0);
    EXPECT_TRUE(f->Form8->all_up_key->Down);
    if (c.boxes == 0) {
      EXPECT_EQ(pixel(250, 200), blank);
      EXPECT_EQ(pixel(325, 300), blank);
      // The next press on the empty canvas drags out nothing.
      drag(400, 400, 500, 480);
      EXPECT_EQ(boxes_in(w()), 0);
    }
  }
}

// A curve's origin dragged far out of the curve's picture and let go beyond
// the canvas stays on the picture's corner, where the teacher grabs it again
// and puts it back.
TEST_F(Session, ACurvesOriginDraggedOutOfItsPictureStaysWhereItCanBeGrabbed) {
  f->SpeedButton_curve->Click();
  click(600, 500);
  const FUN_GRAPH& g = w().fun_graph_tab[0];
  ASSERT_EQ(g.in_use, 1);
  drag(540, 560, -300, 1500);  // from the origin, 60 px left of and below the centre
  EXPECT_EQ(g.origin_dx, -120);
  EXPECT_EQ(g.origin_dy, 120);
  drag(480, 620, 540, 560);  // the picture's lower left corner
  EXPECT_EQ(g.origin_dx, -60);
  EXPECT_EQ(g.origin_dy, 60);
}

}  // namespace
}  // namespace circsim::testing
