// The control the bench picture is shown in; the laboratory's window and the
// player share it.
#pragma once

#include <functional>

#include "platform/vcl/controls_image.h"

namespace reactsim {

// Before it puts its picture on the screen it runs before_paint, so that a
// window can draw there the picture it held back until its first paint; what
// that draws goes to the screen in this same paint and asks for no other.
class BenchImage : public TImage {
public:
  using TImage::TImage;
  std::function<void()> before_paint;
  void DispatchPaint() override {
    if (before_paint) {
      const HeldImageChanges held(*this);
      before_paint();
    }
    TImage::DispatchPaint();
  }

protected:
  // What before_paint draws is the bench at the control's size.
  bool PaintCoversControl() const override { return before_paint || TImage::PaintCoversControl(); }
};

}  // namespace reactsim
