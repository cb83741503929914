#pragma once
// A drag by a handle that docks or floats what the handle belongs to: a
// press, moves held and the let-go, on the handle; a press that moves less
// than a few pixels is a click, no drag.
#include <cstdlib>
#include <functional>

#include "platform/vcl/controls.h"

namespace reactsim {

class DockDrag {
public:
  // `dropped` gets the let-go point on the screen and the press point in the
  // handle.
  using Dropped = std::function<void(TPoint screen, TPoint grab)>;
  void attach(TControl* handle, Dropped dropped) {
    handle_ = handle;
    dropped_ = std::move(dropped);
    handle->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, int x, int y) {
      if (b != mbLeft) return;
      held_ = true;
      moved_ = false;
      grab_ = TPoint(x, y);
      start_ = handle_->ClientToScreen(grab_);
    };
    handle->OnMouseMove = [this](TObject*, TShiftState, int x, int y) {
      if (held_) note(handle_->ClientToScreen(TPoint(x, y)));
    };
    handle->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, int x, int y) {
      if (b != mbLeft || !held_) return;
      held_ = false;
      const TPoint at = handle_->ClientToScreen(TPoint(x, y));
      note(at);
      if (moved_) dropped_(at, grab_);
    };
  }

private:
  static constexpr int kStart = 4;
  void note(TPoint at) {
    if (std::abs(at.x - start_.x) >= kStart || std::abs(at.y - start_.y) >= kStart) moved_ = true;
  }
  TControl* handle_ = nullptr;
  Dropped dropped_;
  bool held_ = false, moved_ = false;
  TPoint grab_, start_;
};

}  // namespace reactsim
