// What a teacher new to the window does first: a template button chosen by
// mistake, given up with Esc before it places anything.
#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

TEST(MainWindowFirstSteps, EscGivesUpATemplateChosenByMistake) {
  struct Case {
    const char* what;
    TSpeedButton* TForm1::*button;
  };
  for (const Case& c : {Case{"CH4", &TForm1::SpeedButton2}, Case{"苯环", &TForm1::SpeedButton6}}) {
    SCOPED_TRACE(c.what);
    auto w = main_window();
    TSpeedButton* button = (*w).*c.button;
    seam::MouseClick(button, 5, 5);
    idle(*w);
    ASSERT_TRUE(button->Down);  // the button shows what the next click does
    seam::PressKeyWhereFocused(w.get(), VK_ESCAPE);
    idle(*w);
    EXPECT_FALSE(button->Down);
    seam::MouseClick(w->View, 200, 150);
    EXPECT_EQ(molecules(*w), 0) << "the click after Esc placed a molecule";
    // Chosen again, the button places as before.
    seam::MouseClick(button, 5, 5);
    seam::MouseClick(w->View, 200, 150);
    EXPECT_EQ(molecules(*w), 1);
  }
}

TEST(MainWindowFirstSteps, EscWithNothingChosenLeavesTheWindowAsItIs) {
  auto w = main_window();
  place_methane(*w);
  ASSERT_TRUE(pick_hydrogen(*w, 0, 0));
  const int changes = w->ChangeCount;
  seam::PressKeyWhereFocused(w.get(), VK_ESCAPE);
  EXPECT_TRUE(w->SelectMode);
  EXPECT_TRUE(w->AttachArmed);
  EXPECT_EQ(w->ChangeCount, changes);
  // The pick is kept: -CH3 still attaches where the user picked.
  seam::MouseClick(w->SpeedButton3, 5, 5);
  EXPECT_EQ(w->world->Molecules[0].RowCount, 2);
}

}  // namespace
}  // namespace molecule::test
