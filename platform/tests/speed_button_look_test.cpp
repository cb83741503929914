// A flat speed button looks greyed while it is disabled, also when it is
// latched down, and in its colours again once enabled; it never takes the
// keyboard's focus.
#include <gtest/gtest.h>

#include "platform/testing/control_picture.h"
#include "platform/testing/input.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/forms.h"
#include "platform/win/keys.h"

namespace {

// Strongly red pixels of what the button shows.
int red_pixels(TSpeedButton* b) {
  TBitmap pic;
  seam::ControlPicture(b, pic);
  int n = 0;
  for (int y = 0; y < pic.Height(); ++y)
    for (int x = 0; x < pic.Width(); ++x) {
      const std::uint32_t p = pic.Row(y)[x];
      const int r = (p >> 16) & 255, g = (p >> 8) & 255, bl = p & 255;
      if (r > 150 && g < 90 && bl < 90) ++n;
    }
  return n;
}

TEST(SpeedButtonLook, ADisabledFlatButtonShowsItsGlyphGreyed) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 100);
  auto* b = new TSpeedButton(&form);
  b->Parent = &form;
  b->Flat = true;
  b->Layout = blGlyphTop;
  b->Caption = "停止";
  b->SetBounds(10, 10, 38, 38);
  b->Glyph->SetSize(16, 16);
  b->Glyph->Canvas->Brush->Color = clWhite;
  b->Glyph->Canvas->FillRect(TRect(0, 0, 16, 16));
  b->Glyph->Canvas->Brush->Color = clRed;
  b->Glyph->Canvas->FillRect(TRect(3, 3, 13, 13));
  b->GlyphChanged();
  form.Show();
  seam::ProcessEvents();
  const int enabled = red_pixels(b);
  EXPECT_GT(enabled, 60);
  b->Enabled = false;
  EXPECT_LT(red_pixels(b), enabled / 10) << "disabled";
  // Latched down and disabled (a pause button while paused) greys as well.
  b->Enabled = true;
  b->GroupIndex = 1;
  b->AllowAllUp = true;
  b->Down = true;
  b->Enabled = false;
  EXPECT_LT(red_pixels(b), enabled / 10) << "down and disabled";
  b->Enabled = true;
  EXPECT_GT(red_pixels(b), enabled / 2) << "enabled again";
}

TEST(SpeedButtonKeys, ArrowsAndSpaceStayWithTheForm) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 100);
  form.KeyPreview = true;
  int keys = 0, clicks = 0;
  form.OnKeyDown = [&](TObject*, unsigned short&, TShiftState) { ++keys; };
  for (int i = 0; i < 3; ++i) {
    auto* b = new TSpeedButton(&form);
    b->Parent = &form;
    b->Caption = "B";
    b->SetBounds(10 + 30 * i, 10, 25, 25);
    b->OnClick = [&](TObject*) { ++clicks; };
  }
  form.Show();
  seam::ActivateWindow(&form);
  for (unsigned short k : {VK_RIGHT, VK_RIGHT, VK_SPACE, VK_RETURN}) seam::PressKeyWhereFocused(&form, k);
  EXPECT_EQ(keys, 4);
  EXPECT_EQ(clicks, 0) << "no button had the focus to be pressed by a key";
}

}  // namespace
