// A press whose release never reaches the canvas: a window that opens while
// the button is held (the short-circuit warning of a live handle's drag)
// takes the release, and the pointer must not go on dragging afterwards.
#include <gtest/gtest.h>

#include "circsim/dialogs/warning_form.h"
#include "circsim/tests/session_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"

namespace circsim::testing {
namespace {

// A cell across the rheostat's bar and its coil's left end: with the slider
// at the left end the cell is shorted.
TEST_F(Session, AfterTheShortWarningOfASliderDragThePointerNoLongerMovesTheSlider) {
  int warnings = 0;
  seam::ModalDriver driver([&](TForm& form) { warnings += dynamic_cast<TForm4*>(&form) != nullptr; });
  place("电源", "1.5 V 干电池", 200, 500);
  place("电阻", "滑动变阻器", 500, 300);
  const FACT_HDBZQ& h = w().hdbzq_tab[0];
  wire(w().fact_two_obj_tab[0].term_b, h.ends[0].a);  // the bar
  wire(h.ends[2].a, w().fact_two_obj_tab[0].term_a);  // the coil's left end
  tick(2);
  ASSERT_EQ(warnings, 0);
  const int knob_x = h.x + static_cast<int>(93 * h.slider) - 46, knob_y = h.y - 20;
  // Down on the knob and along to the left end; the warning opens over the
  // canvas and takes the button's release.
  seam::MousePress(f->Image1, knob_x, knob_y);
  seam::MouseMove(f->Image1, h.x - 80, knob_y, ssLeft);
  ASSERT_EQ(h.slider, 0);
  tick(3);
  ASSERT_EQ(warnings, 1);
  // The pointer crosses the rheostat with no button held: the slider stays.
  seam::MouseMove(f->Image1, h.x, knob_y);
  seam::MouseMove(f->Image1, h.x + 80, knob_y);
  EXPECT_EQ(h.slider, 0);
  // The circuit runs on and a new press on the knob drags it again.
  EXPECT_FALSE(w().editor.mouse_down);
  drag(h.x - 46, knob_y, h.x, knob_y);
  EXPECT_NEAR(h.slider, 0.49, 0.011);
}

}  // namespace
}  // namespace circsim::testing
