#pragma once
// An OpenGL view control: a GL 2.1 compatibility context with a depth buffer
// that draws into an off-screen frame of the control's size and shows the
// finished frame (double buffering). Render runs the caller's GL calls with
// the context current and shows the result before it returns; Grab copies
// the last frame into a bitmap. Without a usable context Render does
// nothing and ContextProblem says why.
#include <functional>
#include <memory>
#include <string>

#include "platform/vcl/controls_image.h"
#include "platform/vcl/graphics.h"

struct TGLViewImpl;

class TGLView : public TPaintBox {
public:
  explicit TGLView(TComponent* owner);
  ~TGLView() override;

  // 0 when the context was made and made current; 1 no context could be
  // made; 2 it could not be made current. The context is made at the first
  // of these calls, MakeCurrent or Render, not with the view.
  int ContextProblem() const;
  bool MakeCurrent();
  // Runs `draw` on a frame of the control's size, then shows the frame. The
  // caller's `overlay` (optional) draws on the finished frame's canvas.
  void Render(const std::function<void()>& draw, const std::function<void(TCanvas*)>& overlay = {});
  // The last rendered frame (an empty bitmap before the first).
  void Grab(TBitmap& out) const;
  const TBitmap& Frame() const { return *frame_; }

private:
  void MakeContext() const;

  std::unique_ptr<TGLViewImpl> impl_;
  std::unique_ptr<TBitmap> frame_;
  mutable bool made_ = false;
  mutable int problem_ = 0;
};
