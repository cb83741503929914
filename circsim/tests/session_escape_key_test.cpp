// Esc gives up what a wrong click on the parts box or a tool button chose,
// and a wire begun on the wrong terminal, as a right press on the canvas does.
#include <functional>

#include "circsim/editing/wire_tool.h"
#include "circsim/mainwindow/parts_box.h"
#include "circsim/tests/session_fixture.h"
#include "platform/win/keys.h"

namespace circsim::testing {
namespace {

int parts_in(const World& w) {
  int n = 0;
  for (const FACT_TWO_OBJ& p : w.fact_two_obj_tab) n += p.state != 0;
  return n;
}

int curves_in(const World& w) {
  int n = 0;
  for (const FUN_GRAPH& g : w.fun_graph_tab) n += g.in_use != 0;
  return n;
}

// A part or a curve chosen by mistake: after Esc, wherever the keys were, the
// parts box shows 选择 again and the next click on the canvas places nothing.
TEST_F(Session, EscGivesUpAToolChosenByMistake) {
  struct Case {
    const char* what;
    std::function<void()> choose;
    bool keys_in_the_box;
  };
  const Case cases[] = {
      {"a part button of the box, Esc in the box", [this] { f->Form8->part_buttons[0]->Click(); }, true},
      {"a part button of the box, Esc in the window", [this] { f->Form8->part_buttons[0]->Click(); }, false},
      {"the component menu",
       [this] {
         choose({"元件(&O)", "电阻", "普通电阻"});
       },
       false},
      {"the 曲线 tool button", [this] { f->SpeedButton_curve->Click(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int parts = parts_in(w()), curves = curves_in(w());
    c.choose();
    seam::PressKeyWhereFocused(c.keys_in_the_box ? static_cast<TControl*>(f->Form8) : f.get(), VK_ESCAPE);
    EXPECT_TRUE(f->Form8->all_up_key->Down);
    for (TSpeedButton* b : f->Form8->part_buttons) EXPECT_FALSE(b->Down);
    click(500, 400);
    EXPECT_EQ(parts_in(w()), parts);
    EXPECT_EQ(curves_in(w()), curves);
  }
  EXPECT_EQ(boxes.Count(), 0);
}

// A wire begun on the wrong terminal, bent once: Esc drops it with its bend,
// and the next wire starts where the teacher clicks next.
TEST_F(Session, EscGivesUpAWireBeingDrawn) {
  place("电阻", "普通电阻", 300, 300);
  place("电阻", "普通电阻", 600, 300);
  const FACT_TWO_OBJ& first = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& second = w().fact_two_obj_tab[1];
  Pair a, b;
  ASSERT_TRUE(terminal_point(w(), first.term_b, a));
  ASSERT_TRUE(terminal_point(w(), second.term_a, b));
  click(a.x, a.y);
  click(450, 450);  // a bend
  seam::PressKeyWhereFocused(f.get(), VK_ESCAPE);
  click(b.x, b.y);  // starts a wire here rather than ending the old one
  click(a.x, a.y);
  int wires = 0;
  for (const DIANXIAN& d : w().dianxian_tab)
    if (d.kind == 1) {
      ++wires;
      EXPECT_EQ(d.end1, second.term_a);
      EXPECT_EQ(d.end2, first.term_b);
      EXPECT_EQ(d.count, 0);  // no bend left from the wire given up
    }
  EXPECT_EQ(wires, 1);
}

}  // namespace
}  // namespace circsim::testing
