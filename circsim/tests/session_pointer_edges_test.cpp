// The mouse at the edges of what it does on the canvas: another button
// pressed while the left one drags something out, and a handle dragged far
// beyond what it belongs to.
#include <gtest/gtest.h>

#include "circsim/mainwindow/box_forms.h"
#include "circsim/mainwindow/parts_box.h"
#include "circsim/model/maintenance.h"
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

// A wire's bend point dragged past the canvas's edge and let go out there
// stays inside the canvas, where it is grabbed again and put back.
TEST_F(Session, AWiresBendPointDraggedOffTheCanvasStaysOnIt) {
  place("电源", "1.5 V 干电池", 300, 600);
  place("电源", "1.5 V 干电池", 700, 600);
  Pair a, b;
  ASSERT_TRUE(terminal_point(w(), w().fact_two_obj_tab[0].term_b, a));
  ASSERT_TRUE(terminal_point(w(), w().fact_two_obj_tab[1].term_a, b));
  click(a.x, a.y);
  click(500, 450);  // the bend
  click(b.x, b.y);
  const DIANXIAN& d = w().dianxian_tab[0];
  ASSERT_EQ(d.kind, 1);
  ASSERT_EQ(d.count, 1);
  const int width = f->Image1->Width, height = f->Image1->Height;
  const struct {
    const char* where;
    int x, y;            // the release
    int kept_x, kept_y;  // where the point stays
  } cases[] = {{"above and left", -200, -300, 10, 10},
               {"below and right", width + 150, height + 80, width - 10, height - 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    drag(500, 450, c.x, c.y);
    EXPECT_EQ(d.pts[0].x, c.kept_x);
    EXPECT_EQ(d.pts[0].y, c.kept_y);
    drag(c.kept_x, c.kept_y, 500, 450);
    EXPECT_EQ(d.pts[0].x, 500);
    EXPECT_EQ(d.pts[0].y, 450);
  }
}

}  // namespace
}  // namespace circsim::testing
