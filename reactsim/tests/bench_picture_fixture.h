#pragma once
// The main window's bench as a picture: apparatus placed by choosing its part
// and clicking the bench, the pixels the repaint puts there, and the run's
// clock ticked by hand.
#include <cstddef>
#include <cstdint>

#include "platform/testing/clock.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/dialogs/size_palette.h"
#include "reactsim/editing/palette.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {

class BenchPictureTest : public MainWindowTest {
protected:
  static constexpr std::size_t kNoSizes = static_cast<std::size_t>(-1);
  // Chooses a part in the parts box as a user does (size `size` of its size
  // palette, when it has one) and sets it on the bench at (x, y).
  void from_parts_box(const char* hint, std::size_t size, int x, int y) {
    TSpeedButton* b = part_button(hint);
    ASSERT_NE(b, nullptr);
    seam::MouseClick(b, 5, 5);
    if (size == kNoSizes) {
      click(x, y);
      return;
    }
    auto* forms = dynamic_cast<DialogForms*>(w->ports.forms);
    ASSERT_TRUE(forms && forms->size_strip());
    const auto& families = size_families();
    std::size_t family = 0;
    while (family < families.size() && AnsiString(families[family]->hint) != AnsiString(hint)) ++family;
    ASSERT_LT(family, forms->size_strip()->buttons.size());
    ASSERT_LT(size, forms->size_strip()->buttons[family].size());
    seam::MouseClick(forms->size_strip()->buttons[family][size], 5, 5);
    click(x, y);
  }
  void make(int type, int variant, int x, int y) {
    pick_part(type, variant);
    click(x, y);
  }
  const TBitmap& bench() const { return *f->Image1->Picture->Bitmap; }
  // The TColor (0x00BBGGRR) of a bench pixel.
  std::uint32_t at(int x, int y) const { return static_cast<std::uint32_t>(bench().Canvas->Pixel(x, y)) & 0xffffff; }
  // Pixels other than white in the rectangle [l, r) x [t, b).
  int inked(int l, int t, int r, int b) const {
    int n = 0;
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) n += at(x, y) != 0xffffff;
    return n;
  }
  void tick(seam::ManualClock& clock, int ms) {
    clock.Advance(ms);
    f->Timer1->OnTimer(f->Timer1);
  }
};

}  // namespace reactsim::test
