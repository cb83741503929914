// The solve as the user meets it: parts placed and wired on the canvas, the
// values their variables and pictures show, and the circuit the solver
// cannot hold.
#include <gtest/gtest.h>

#include "circsim/model/maintenance.h"
#include "circsim/tests/session_fixture.h"

namespace circsim::testing {
namespace {

TEST_F(Session, ACircuitOfTooManyUnknownsIsRefusedOnceUntilItIsSmallerAgain) {
  // 125 resistors from the component menu, four of them on their own row;
  // a wire joins the first two. 375 branch unknowns, the wire and a ground
  // wire for each of the 123 lone resistors: 499, still solved.
  for (int k = 0; k < 4; ++k) place("电阻", "普通电阻", 200 + 150 * k, 150);
  for (int k = 4; k < 125; ++k) place("电阻", "普通电阻", 40 + (k % 18) * 40, 420 + (k / 18) * 25);
  ASSERT_EQ(two_obj_count(w()), 125);
  auto part = [&](int k) { return w().fact_two_obj_tab[static_cast<std::size_t>(k)]; };
  wire(part(0).term_b, part(1).term_a);
  tick(3);
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  EXPECT_EQ(wire_count(w()), 1);  // the ground wires leave with the solve
  // A 126th resistor and a second wire: 378 + 2 + 123 = 503, refused with
  // its message once, whatever the ticks that follow.
  place("电阻", "普通电阻", 900, 300);
  wire(part(2).term_b, part(3).term_a);
  tick(5);
  EXPECT_EQ(shown_texts(), "对不起！您的电路太复杂了，您的电脑没有足够的资源来处理这样的电路.\n");
  EXPECT_EQ(wire_count(w()), 2);
  // Deleting the last resistor brings it back to 499: solved, no message.
  boxes.Clear();
  click(900, 300);
  ASSERT_EQ(w().editor.sel_type, T_RESISTOR);
  f->SpeedButton_delete->Click();
  tick(3);
  EXPECT_EQ(two_obj_count(w()), 125);
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  EXPECT_EQ(wire_count(w()), 2);
}

}  // namespace
}  // namespace circsim::testing
