// Wires drawn, selected, restyled and recoloured from the main window.
#include <gtest/gtest.h>

#include "circsim/editing/wire_tool.h"
#include "circsim/model/maintenance.h"
#include "circsim/tests/session_fixture.h"

namespace circsim::testing {
namespace {

TEST_F(Session, TheSelectedWireTakesTheStyleAndTheSwatchColour) {
  place("电源", "1.5 V 干电池", 300, 200);
  place("电阻", "普通电阻", 500, 300);
  Pair a, b;
  ASSERT_TRUE(terminal_point(w(), w().fact_two_obj_tab[0].term_b, a));
  ASSERT_TRUE(terminal_point(w(), w().fact_two_obj_tab[1].term_a, b));
  // From the cell's terminal to a bend below it, then to the resistor's.
  click(a.x, a.y);
  click(a.x, b.y);
  click(b.x, b.y);
  ASSERT_EQ(wire_count(w()), 1);
  const DIANXIAN& wire = w().dianxian_tab[0];
  EXPECT_EQ(wire.kind, WIRE_USER);

  // 导线样式 without a selected wire does nothing.
  f->SpeedButton_style->Click();
  EXPECT_EQ(wire.kind, WIRE_USER);
  click(a.x, (a.y + b.y) / 2);  // on the wire's first leg
  ASSERT_TRUE(w().editor.wire_selected);
  f->SpeedButton_style->Click();
  EXPECT_EQ(wire.kind, WIRE_CURVED);
  f->SpeedButton_style->Click();
  EXPECT_EQ(wire.kind, WIRE_USER);

  dialogs.Color(clRed);
  seam::MouseClick(f->Shape1, 5, 5);
  EXPECT_EQ(f->Shape1->Color, clRed);
  EXPECT_EQ(wire.color, clRed);

  // The pop-up's 实物图/电学符号 switches the pictures as the tool button does.
  const int mode = w().display_mode;
  seam::ChooseMenuItem(item_of(f->PopupMenu1->Items, {"实物图/电学符号"}));
  EXPECT_NE(w().display_mode, mode);
  EXPECT_EQ(f->PopupMenu1->Items->Items(0)->Caption, AnsiString("查看指针表盘"));
  EXPECT_TRUE(f->PopupMenu1->Items->Items(1)->IsLine());
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// A wire to each of a rheostat's four terminals shows on the canvas, the
// ones to B and D (the b ends of their branches) as much as A and C.
TEST_F(Session, AWireToEveryRheostatTerminalIsDrawn) {
  place("电阻", "滑动变阻器", 400, 150);
  ASSERT_EQ(hdbzq_count(w()), 1);
  const FACT_HDBZQ& h = w().hdbzq_tab[0];
  const int ids[4] = {h.ends[0].a, h.ends[1].b, h.ends[2].a, h.ends[3].b};
  for (int e = 0; e < 4; ++e) {
    SCOPED_TRACE(e);
    place("电源", "1.5 V 干电池", 150 + 180 * e, 400);
    const int cell = two_obj_count(w()) - 1;
    Pair from, to;
    ASSERT_TRUE(terminal_point(w(), w().fact_two_obj_tab[cell].term_a, from));
    ASSERT_TRUE(terminal_point(w(), ids[e], to));
    click(from.x, from.y);
    click(to.x, to.y);
    ASSERT_EQ(wire_count(w()) - 3, e + 1);  // beside the rheostat's three internal wires
    f->redraw();
    // A third of the way from the cell, the canvas shows the wire's colour.
    const int x = from.x + (to.x - from.x) / 3, y = from.y + (to.y - from.y) / 3;
    int coloured = 0;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        coloured += f->Image1->Picture->Bitmap->Canvas->Pixel(x + dx, y + dy) == f->Shape1->Color ? 1 : 0;
    EXPECT_GT(coloured, 0);
  }
}

}  // namespace
}  // namespace circsim::testing
