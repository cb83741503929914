// Dialogs the window keeps from one opening to the next, used from the
// keyboard: each opening starts with the focus on the dialog's first field,
// wherever the keys had left it the time before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "molecule/dialogs/library_form.h"
#include "molecule/dialogs/settings_form.h"
#include "molecule/tests/window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"

namespace molecule::test {
namespace {

// 环境设置 left with Esc on the light's direction, then opened again: the
// keys move the background's red bar, the first one, and Enter keeps it.
TEST(MainWindowDialogFocus, TheSettingsDialogOpenedAgainStartsOnTheBackgroundRed) {
  auto w = main_window();
  place_methane(*w);
  const float light_x = w->scene.light.position[0];
  std::vector<std::string> first_focus;
  seam::ModalDriver driver([&](TForm& form) {
    auto* d = dynamic_cast<TForm2*>(&form);
    if (!d) return;
    TControl* keys = seam::ControlWithKeys(&form);
    first_focus.push_back(keys == d->ScrollBar[0] ? "back red" : keys == d->TrackBar[0] ? "X" : "?");
    if (first_focus.size() == 1) {
      for (int i = 0; i < 6; ++i) seam::PressKeyWhereFocused(&form, VK_TAB);  // to the light's X
      ASSERT_EQ(seam::ControlWithKeys(&form), d->TrackBar[0]);
      seam::PressKeyWhereFocused(&form, VK_ESCAPE);
      return;
    }
    for (int i = 0; i < 3; ++i) seam::PressKeyWhereFocused(&form, VK_RIGHT);
    seam::PressKeyWhereFocused(&form, VK_RETURN);
  });
  seam::PressKey(w.get(), 'E', ssCtrl);  // 环境设置
  seam::PressKey(w.get(), 'E', ssCtrl);
  ASSERT_EQ(driver.Count(), 2);
  EXPECT_EQ(first_focus, (std::vector<std::string>{"back red", "back red"}));
  EXPECT_GT(w->settings.BackgroundColor.r, 0.0f) << "the keys moved the background's red";
  EXPECT_FLOAT_EQ(w->scene.light.position[0], light_x) << "the light's direction is as it was";
}

// 显示已有结构 left with Esc on 取消, then opened again: the list of the
// library's files has the focus, so the arrows go through the files.
TEST(MainWindowDialogFocus, TheLibraryOpenedAgainStartsOnTheListOfFiles) {
  ProgramCopy folder("lib-focus");
  auto w = main_window();
  std::vector<bool> list_focused;
  seam::ModalDriver driver([&](TForm& form) {
    auto* d = dynamic_cast<TForm8*>(&form);
    if (!d) return;
    list_focused.push_back(seam::ControlWithKeys(&form) == d->FileListBox1);
    if (list_focused.size() == 1) {
      for (int i = 0; i < 4 && seam::ControlWithKeys(&form) != d->Button2; ++i)
        seam::PressKeyWhereFocused(&form, VK_TAB);
      EXPECT_EQ(seam::ControlWithKeys(&form), d->Button2) << "Tab reaches 取消";
    }
    seam::PressKeyWhereFocused(&form, VK_ESCAPE);
  });
  seam::PressKey(w.get(), 'D', ssCtrl);  // 显示已有结构
  seam::PressKey(w.get(), 'D', ssCtrl);
  ASSERT_EQ(driver.Count(), 2);
  EXPECT_EQ(list_focused, (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace molecule::test
