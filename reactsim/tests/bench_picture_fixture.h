#pragma once
// The main window's bench as a picture: apparatus placed by choosing its part
// and clicking the bench, the pixels the repaint puts there, and the run's
// clock ticked by hand.
#include <cstdint>

#include "platform/testing/clock.h"
#include "reactsim/editing/palette.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {

class BenchPictureTest : public MainWindowTest {
protected:
  void make(int type, int variant, int x, int y) {
    choose_part(*w, type, variant);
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
