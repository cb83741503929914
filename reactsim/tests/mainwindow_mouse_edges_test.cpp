// The mouse at the edges of a gesture: a drag let go beyond the bench, and
// the other buttons pressed while the left one holds a drag or a band.
#include <string>
#include <vector>

#include "platform/win/keys.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

class MainWindowMouseEdges : public MainWindowTest {
protected:
  // Two flasks and a straight tube below them, all taken by one band.
  void lay_out_and_band() {
    place_flask(300, 300);
    place_flask(600, 300);
    pick_part(1001, 5);
    click(350, 500);
    click(550, 520);
    ASSERT_EQ(w->rq_count, 2);
    ASSERT_EQ(w->dg_count, 1);
    press(200, 200);
    move(400, 400);
    move(700, 600);
    release(700, 600);
    ASSERT_EQ(w->rq[0].multi_selected + w->rq[1].multi_selected + w->dg[0].multi_selected, 3);
  }
  bool on_bench(int x, int y) const { return x >= 0 && y >= 0 && x < f->Image1->Width && y < f->Image1->Height; }
  std::vector<int> places() const {
    return {w->rq[0].x, w->rq[0].y, w->rq[1].x, w->rq[1].y, w->dg[0].x1, w->dg[0].y1, w->dg[0].x2, w->dg[0].y2};
  }
  int menus_shown() const { return f->PopupMenu1->PopupCount() + f->PopupMenu2->PopupCount(); }
};

// However far beyond the bench the pointer takes what it holds, what it let
// go stays on the bench where a press picks it again; 撤销 brings it all back.
TEST_F(MainWindowMouseEdges, WhatIsLetGoBeyondTheBenchStaysOnItWhereAPressTakesItAgain) {
  lay_out_and_band();
  const int W = f->Image1->Width, H = f->Image1->Height;
  struct Case {
    const char* what;
    int from_x, from_y;  // the press: a member of the band, or a lone flask
    bool band;
    int to_x, to_y;
  } cases[] = {
      {"the band up and left", 600, 300, true, -900, -700},
      {"the band down and right", 300, 300, true, W + 900, H + 700},
      {"one flask up and left", 600, 300, false, -900, -700},
      {"one flask down and right", 300, 300, false, W + 900, H + 700},
  };
  for (const Case& c : cases) {
    const std::vector<int> before = places();
    if (!c.band) click(c.from_x, 100);  // a press off the band drops it
    press(c.from_x, c.from_y);
    ASSERT_GT(w->sel_type, 100) << c.what;
    const int slot = w->sel_index;
    move((c.from_x + c.to_x) / 2, (c.from_y + c.to_y) / 2);
    move(c.to_x, c.to_y);
    release(c.to_x, c.to_y);
    const std::vector<int> p = places();
    for (std::size_t k = 0; k < p.size(); k += 2) EXPECT_TRUE(on_bench(p[k], p[k + 1])) << c.what << " " << k;
    EXPECT_NE(p, before) << c.what << ": it went as far as the bench goes";
    // The flask held is picked again by a press on its centre.
    press(w->rq[slot].x, w->rq[slot].y);
    EXPECT_EQ(w->sel_type, w->rq[slot].type) << c.what;
    EXPECT_EQ(w->sel_index, slot) << c.what;
    release(w->rq[slot].x, w->rq[slot].y);
    seam::PressKey(f, 'Z', ssCtrl);
    EXPECT_EQ(places(), before) << c.what << ": 撤销 takes the whole drag back";
    if (c.band) {
      // 撤销 leaves no band: take the three again for the next case.
      press(200, 200);
      move(700, 600);
      release(700, 600);
    }
  }
}

// The right or middle button pressed and let go while the left one holds a
// drag or a band changes nothing of that gesture and opens no menu, whose
// item under the pointer the left release would otherwise choose.
TEST_F(MainWindowMouseEdges, AnotherButtonDuringADragOrABandLeavesItToTheLeftRelease) {
  place_flask(300, 300);
  place_flask(600, 300);
  click(800, 700);
  struct Case {
    const char* what;
    TMouseButton other;
    bool band;
  } cases[] = {
      {"right during a drag", mbRight, false},
      {"middle during a drag", mbMiddle, false},
      {"right during a band", mbRight, true},
  };
  for (const Case& c : cases) {
    const int x0 = w->rq[0].x, y0 = w->rq[0].y, shown = menus_shown();
    const int steps = f->undo_list.count();
    if (c.band) press(200, 200);
    else press(x0, y0);
    move(x0 + 40, y0 + 60);
    press(x0 + 40, y0 + 60, c.other);
    release(x0 + 40, y0 + 60, c.other);
    move(x0 + 80, y0 + 120);
    EXPECT_EQ(menus_shown(), shown) << c.what;
    if (c.band) {
      EXPECT_EQ(w->rq[0].multi_selected, 1) << c.what << ": the band still grows";
    } else {
      EXPECT_EQ(w->rq[0].x, x0 + 80) << c.what << ": the flask still follows";
      EXPECT_EQ(w->rq[0].y, y0 + 120) << c.what;
    }
    release(x0 + 80, y0 + 120);
    EXPECT_EQ(menus_shown(), shown) << c.what;
    EXPECT_EQ(w->mouse_down, 0) << c.what;
    EXPECT_EQ(f->undo_list.count(), steps + (c.band ? 0 : 1)) << c.what << ": one step for the drag";
    move(x0 + 200, y0 + 200);
    EXPECT_EQ(w->rq[0].x, c.band ? x0 : x0 + 80) << c.what << ": nothing follows the pointer afterwards";
    click(800, 700);
  }
}

}  // namespace
}  // namespace reactsim::test
