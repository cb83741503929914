// The mouse at the canvas's edges: a drag let go beyond the window, and a
// second button pressed while the left one drags.
#include <cmath>

#include "mechsim/tests/mainwindow_fixture.h"

namespace mechsim {
namespace {

class PointerEdgesTest : public MainWindowTest {
protected:
  void move(int x, int y) { seam::MouseMove(f->Image1, x, y); }
  int width() const { return f->Image1->Width; }
  int height() const { return f->Image1->Height; }
};

// A ball, a point charge and a single-line note dragged out of the window
// and let go there stay at the canvas's edge under the last point the
// pointer held on it: a press there takes them again and brings them back.
TEST_F(PointerEdgesTest, WhatIsLetGoBeyondTheCanvasCanBeTakenAgainAtItsEdge) {
  struct Kind {
    const char* what;
    int tool, sel_kind;
  };
  const Kind kinds[] = {{"ball", 1, 1}, {"point charge", 2, 2}, {"note", 62, 62}};
  for (const Kind& k : kinds)
    for (const bool above : {true, false}) {
      SCOPED_TRACE(::testing::Message() << k.what << (above ? ", above and left" : ", below and left"));
      TearDown();
      SetUp();
      tool(k.tool);
      click(300, 200);
      // The note is held by its text, which starts at the press.
      const int gx = k.tool == 62 ? 303 : 300, gy = k.tool == 62 ? 203 : 200;
      const int out_x = -250, out_y = above ? -400 : height() + 300;
      press(gx, gy);
      ASSERT_EQ(w->sel_kind, k.sel_kind);
      move(100, above ? 50 : height() - 50);
      move(out_x, out_y);
      release(out_x, out_y);
      const int edge_y = above ? 0 : height() - 1;
      click(0, edge_y);
      ASSERT_EQ(w->sel_kind, k.sel_kind) << "taken again where it was let go";
      drag(0, edge_y, 400, 300);
      if (k.tool == 1) EXPECT_EQ(w->s_obj_tab[0].sx, 400);
      if (k.tool == 2) EXPECT_NEAR(w->e_tab[0].cx, (400 - w->origin_x) * w->metres_per_pixel, 1e-9);
      if (k.tool == 62) {
        EXPECT_EQ(w->zhu_shi_tab[0].left, 397);
        EXPECT_EQ(w->zhu_shi_tab[0].top, 297);
      }
    }
}

// The right or the middle button pressed and let go while the left one drags
// a ball on a string or a plate's corner opens no menu and leaves nothing
// half-done: the drag goes on to the left release, the string is measured
// again for the ball's new place, and the plate grows at the corner held.
TEST_F(PointerEdgesTest, ASecondButtonDuringADragNeitherEndsItNorOpensTheMenu) {
  for (const TMouseButton other : {mbRight, mbMiddle}) {
    SCOPED_TRACE(other == mbRight ? "right" : "middle");
    TearDown();
    SetUp();
    const int menus = f->PopupMenu1->PopupCount();
    place_ball(300, 200);
    tool(16);  // 悬挂细绳
    click(300, 200);
    click(300, 100);
    ASSERT_FALSE(w->sh_names[0].IsEmpty());
    const SH_OBJ& s = w->sh_tab[0];
    const S_OBJ& ball = w->s_obj_tab[0];
    press(300, 200);
    move(350, 250);
    press(350, 250, other);
    release(350, 250, other);
    move(400, 300);
    release(400, 300);
    EXPECT_EQ(f->PopupMenu1->PopupCount(), menus);
    EXPECT_EQ(ball.sx, 400);
    EXPECT_EQ(ball.sy, 300);
    // Taut: as long as the way from the hanging point to the ball (within a
    // hair, which keeps it from pulling at the start).
    EXPECT_NEAR(s.length, std::hypot(ball.x0 - s.hang_x, ball.y0 - s.hang_y), 1e-6);

    tool(1, 3);  // 平板
    click(300, 420);
    const S_OBJ& plate = w->s_obj_tab[1];
    ASSERT_EQ(plate.sub_kind, SK_PLATE);
    const double length = plate.length, left = plate.x0 - plate.length / 2;
    const int cx = plate.sx + plate.pic_right, cy = plate.sy + plate.pic_top;
    press(cx, cy);
    move(cx + 10, cy);
    press(cx + 10, cy, other);
    release(cx + 10, cy, other);
    move(cx + 30, cy);
    release(cx + 30, cy);
    EXPECT_EQ(f->PopupMenu1->PopupCount(), menus);
    EXPECT_NEAR(plate.length, length + 30 * w->metres_per_pixel, 1e-9);
    EXPECT_NEAR(plate.x0 - plate.length / 2, left, 1e-9) << "the far corner stays";
  }
}

// A ball or a note copied, the view then pulled out of the window and let
// go there: Ctrl+V puts the copy on the canvas, near the edge the pointer
// left by, where a press takes it.
TEST_F(PointerEdgesTest, APasteAfterADragLetGoOutsideLandsOnTheCanvas) {
  struct Case {
    const char* what;
    int tool, sel_kind, dx, dy;  // the press on the copy, from its point
  };
  const Case cases[] = {{"ball", 1, 1, 0, 0}, {"note", 62, 62, 2, 2}};
  for (const Case& c : cases)
    for (const bool above : {true, false}) {
      SCOPED_TRACE(::testing::Message() << c.what << (above ? ", above and left" : ", below and left"));
      TearDown();
      SetUp();
      tool(c.tool);
      click(300, 200);
      click(300 + c.dx, 200 + c.dy);
      ASSERT_EQ(w->sel_kind, c.sel_kind);
      seam::PressKey(f->Image1, 'C', ssCtrl);
      const int out_y = above ? -400 : height() + 300;
      press(600, 300);  // the empty canvas: the view
      move(300, above ? 100 : height() - 100);
      move(-300, out_y);
      release(-300, out_y);
      seam::PressKey(f->Image1, 'V', ssCtrl);
      const int x = 0, y = above ? 0 : height() - 8;
      if (c.tool == 1) {
        ASSERT_EQ(used_s_obj_count(*w), 2);
        EXPECT_EQ(w->s_obj_tab[1].sx, x);
        EXPECT_EQ(w->s_obj_tab[1].sy, y);
      } else {
        EXPECT_EQ(w->zhu_shi_tab[1].left, x);
        EXPECT_EQ(w->zhu_shi_tab[1].top, y);
      }
      click(x + c.dx, y + c.dy);
      EXPECT_EQ(w->sel_kind, c.sel_kind) << "the copy is taken with a press";
      EXPECT_EQ(w->cur_index, 1);
    }
}

}  // namespace
}  // namespace mechsim
