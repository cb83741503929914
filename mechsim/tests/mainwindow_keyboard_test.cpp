// The main window's dialogs as a teacher at the projector uses them, with
// the keyboard alone: arrows to choose, Enter to go on, Esc to leave.
#include <vector>

#include "mechsim/dialogs/data/parameter_adjust.h"
#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/tests/object_dialogs_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/win/keys.h"

namespace mechsim {
namespace {

class KeyboardTest : public ObjectDialogsTest {
protected:
  void two_balls() {
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    place_ball(100, 100);
    place_ball(200, 100);
  }
};

// 调整参数: the object chosen with the arrows, Enter opens its dialog as
// 调整 does; Enter with no object chosen opens nothing; Esc closes the box.
TEST_F(KeyboardTest, EnterInAdjustParametersOpensTheChosenObject) {
  two_balls();
  std::vector<AnsiString> opened;
  int adjust_boxes = 0;
  seam::ModalDriver user([&](TForm& form) {
    if (auto* adjust = dynamic_cast<TForm32*>(&form)) {
      ++adjust_boxes;
      seam::PressKeyWhereFocused(adjust, VK_RETURN);  // a kind only: nothing to open
      EXPECT_TRUE(opened.empty());
      EXPECT_EQ(adjust->ModalResult, mrNone) << "the box stays open";
      for (int k = 0; k < 4 && seam::ControlWithKeys(adjust) != adjust->ListBox2; ++k)
        seam::PressKeyWhereFocused(adjust, VK_TAB);  // on to the objects
      EXPECT_EQ(seam::ControlWithKeys(adjust), adjust->ListBox2);
      for (int k = 0; k < 4 && adjust->ListBox2->ItemIndex != 1; ++k) seam::PressKeyWhereFocused(adjust, VK_DOWN);
      ASSERT_EQ(adjust->ListBox2->ItemIndex, 1) << adjust->ListBox2->Items->Count();
      seam::PressKeyWhereFocused(adjust, VK_RETURN);
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_EQ(adjust->ModalResult, mrNone) << "back in the box for the next object";
      seam::PressKeyWhereFocused(adjust, VK_ESCAPE);
      return;
    }
    auto& ball = dynamic_cast<TForm4&>(form);
    opened.push_back(ball.NameEdit->Text);
    seam::PressKeyWhereFocused(&ball, VK_ESCAPE);
  });
  seam::ChooseMenuItem(f->N7);
  seam::ChooseMenuItem(f->N29);
  EXPECT_EQ(adjust_boxes, 1);
  EXPECT_EQ(opened, std::vector<AnsiString>{"运动对象2"});
}

}  // namespace
}  // namespace mechsim
