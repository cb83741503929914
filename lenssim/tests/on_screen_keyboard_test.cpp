// 使用软键盘 as a pupil meets it: the keyboard comes up beside the property
// form as the form finally stands, whatever width the form took for its rows.
#include <gtest/gtest.h>

#include "lenssim/tests/window_fixture.h"
#include "platform/testing/commands.h"
#include "platform/testing/modal.h"
#include "platform/win/shell.h"

namespace lenssim {
namespace {

using OnScreenKeyboard = LensWindowTest;

// The keyboard's frame touches the form's at the 8-pixel gap on one side, and
// lines up with it along that side: right or left of it level with its top,
// or under or over it level with its left edge.
bool Beside(const TRect& k, const TRect& form) {
  const int gap = 8;
  if (k.Top == form.Top && (k.Left == form.Right + gap || k.Right == form.Left - gap)) return true;
  return k.Left == form.Left && (k.Top == form.Bottom + gap || k.Bottom == form.Top - gap);
}

TEST_F(OnScreenKeyboard, StandsBesideThePropertyFormOfThePageAndOfAMirror) {
  seam::ChooseMenuItem(f->EditKeyboard);
  ASSERT_TRUE(f->EditKeyboard->Checked);
  // The page's rows have long keys and keep the form wide; a mirror's are
  // short, and the form narrows to them as it is shown.
  const struct {
    const char* what;
    bool mirror;
  } cases[] = {{"the page", false}, {"a mirror", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.mirror) place_mirror(100, 300, 300, 300);
    TRect form_frame;
    TRect keyboard;
    seam::ModalDriver driver([&](TForm& form) {
      form_frame = form.BoundsRect;
      keyboard = seam::OnScreenKeyboardFrame();
      f->properties().CancelButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    ASSERT_GT(form_frame.Width(), 0);
    const bool overlaps = keyboard.Left < form_frame.Right && keyboard.Right > form_frame.Left &&
                          keyboard.Top < form_frame.Bottom && keyboard.Bottom > form_frame.Top;
    EXPECT_FALSE(overlaps) << "keyboard " << keyboard.Left << "," << keyboard.Top << "-" << keyboard.Right << ","
                           << keyboard.Bottom << " form " << form_frame.Left << "," << form_frame.Top << "-"
                           << form_frame.Right << "," << form_frame.Bottom;
    EXPECT_TRUE(Beside(keyboard, form_frame));
  }
}

}  // namespace
}  // namespace lenssim
