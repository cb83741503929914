// The property form as the pupil sees and works it from the main window.
#include <gtest/gtest.h>

#include "lenssim/dialogs/properties_window.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"

namespace lenssim {
namespace {

using PropertyFormUse = LensWindowTest;

// 确定 and 取消 stand apart inside the form, on the narrowest form (the
// short keys of a mirror or the page) as on a wide one.
TEST_F(PropertyFormUse, TheButtonsNeverOverlap) {
  const struct {
    const char* what;
    bool mirror;
  } cases[] = {{"mirror", true}, {"page", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    f->NewPageClick(nullptr);
    if (c.mirror) place_mirror(300, 300, 500, 320);
    seam::ModalDriver driver([&](TForm& form) {
      const TButton* ok = f->properties().OkButton();
      const TButton* cancel = f->properties().CancelButton();
      EXPECT_LE(ok->Left + ok->Width + 4, cancel->Left);
      EXPECT_GE(ok->Left, 0);
      EXPECT_LE(cancel->Left + cancel->Width, form.ClientWidth);
      f->properties().CancelButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    EXPECT_EQ(driver.Count(), 1);
  }
}

}  // namespace
}  // namespace lenssim
