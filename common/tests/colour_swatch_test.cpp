// A pupil with no mouse reaches a dialog's colour swatches with Tab, sees
// which one has the keys, and opens its colour dialog with Space.
#include <gtest/gtest.h>

#include "common/dialogs/dialog_controls.h"
#include "platform/testing/control_picture.h"
#include "platform/testing/input.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/graphics.h"
#include "platform/win/keys.h"

namespace {

// How many pixels inside the swatch's sunken frame are not its colour.
int PixelsNotItsColour(common::ColourSwatch* s) {
  TBitmap pic;
  seam::ControlPicture(s, pic);
  int n = 0;
  for (int y = 2; y < pic.Height() - 2; ++y)
    for (int x = 2; x < pic.Width() - 2; ++x) n += pic.Canvas->Pixel(x, y) != s->Colour();
  return n;
}

TEST(ColourSwatch, TabReachesItItShowsTheKeysAndSpaceClicksItAsTheMouseDoes) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 120);
  auto* before = common::make_edit(&form, "Before", 10, 10, 80, 22);
  common::ColourSwatch* swatch = common::make_swatch(&form, "Swatch", 110, 10, 60, 40);
  swatch->SetColour(clRed);
  common::make_edit(&form, "After", 190, 10, 80, 22);
  std::vector<AnsiString> log;
  swatch->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("down"); };
  swatch->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
  swatch->OnClick = [&](TObject*) { log.push_back("click"); };
  form.Show();
  seam::ActivateWindow(&form);
  before->SetFocus();
  seam::ProcessEvents();
  const int unfocused = PixelsNotItsColour(swatch);

  seam::PressKeyWhereFocused(&form, VK_TAB);
  seam::ProcessEvents();
  ASSERT_TRUE(swatch->Focused());
  EXPECT_GT(PixelsNotItsColour(swatch), unfocused) << "the swatch with the keys looks it";

  seam::PressKeyWhereFocused(&form, VK_SPACE);
  seam::ProcessEvents();
  EXPECT_EQ(log, (std::vector<AnsiString>{"down", "up", "click"}));
  EXPECT_TRUE(swatch->Focused());
}

}  // namespace
