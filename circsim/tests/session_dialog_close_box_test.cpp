// Leaving a part dialog that changes its part while it is open: the close
// box, Esc and 取消 all leave the part as it was when the dialog opened.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "circsim/dialogs/adjustable_part_dialogs.h"
#include "circsim/tests/session_fixture.h"
#include "platform/win/keys.h"

namespace circsim::testing {
namespace {

// Places two adjustable parts, then runs each one's dialog three times, once per way of leaving
// without OK. A callback working inside the open dialog alters the part, notes whether the part
// itself moved, and leaves. The values read before the dialog opened must then be back. The parts
// are placed only once, so each pass starts from what the last one left.
enum class Leave { close_box, esc, cancel_button };

void leave(TPartForm& d, Leave how) {
  switch (how) {
    case Leave::close_box: d.Close(); break;
    case Leave::esc: seam::PressKeyWhereFocused(&d, VK_ESCAPE); break;
    case Leave::cancel_button: d.BitBtn3->Click(); break;
  }
}

TEST_F(Session, EveryWayOutOfALiveDialogButOkPutsThePartBack) {
  place("电阻", "变阻箱", 500, 350);
  place("电阻", "滑动变阻器", 500, 150);
  const FACT_TWO_OBJ& box = w().fact_two_obj_tab[0];
  const FACT_HDBZQ& h = w().hdbzq_tab[0];
  const struct {
    const char* name;
    TPoint at;  // where the part is clicked to select it
    std::function<void(TPartForm&)> change;
  } live[] = {
      {"变阻箱",
       {500, 350},
       [](TPartForm& form) {
         auto& d = dynamic_cast<TForm12&>(form);
         const int x = DialGeometry::origin[5].x + DialGeometry::centre.x;
         const int y = DialGeometry::origin[5].y + DialGeometry::centre.y;
         seam::MouseClick(d.dial_image, x, y);  // thousands 9 -> 8
       }},
      {"滑动变阻器",
       {h.x, h.y + 10},
       [](TPartForm& form) {
         auto& d = dynamic_cast<TForm7&>(form);
         // At position 100 End might move nothing, so Home is sent there instead.
         seam::PressKey(d.TrackBar1, d.TrackBar1->Position == 100 ? VK_HOME : VK_END);
       }},
  };
  for (const auto& c : live) {
    for (const Leave how : {Leave::close_box, Leave::esc, Leave::cancel_button}) {
      // The trace ends in the enum's number: 0 close box, 1 Esc, 2 cancel button.
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(how)));
      const double box_r = box.r, slider = h.slider;
      bool changed = false;
      // Set up before the click that opens the dialog, since the callback acts while it is open.
      seam::ModalDriver dialog([&](TForm& form) {
        auto& d = dynamic_cast<TPartForm&>(form);
        c.change(d);
        // Read before leaving; otherwise a change that never reached the part would pass as a
        // restored one.
        changed = box.r != box_r || h.slider != slider;
        leave(d, how);
      });
      click(c.at.x, c.at.y);
      f->SpeedButton_props->Click();
      ASSERT_EQ(dialog.Count(), 1);
      EXPECT_TRUE(changed);
      EXPECT_EQ(box.r, box_r);
      EXPECT_EQ(h.slider, slider);
    }
  }
}

}  // namespace
}  // namespace circsim::testing
