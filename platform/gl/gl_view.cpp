#include "platform/gl/gl_view.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>
#include <cstring>
#include <vector>

struct TGLViewImpl {
  QOffscreenSurface surface;
  QOpenGLContext context;
  std::unique_ptr<QOpenGLFramebufferObject> fbo;
  // The frame as GL reads it (rows bottom-up, RGBA), kept between frames so
  // that a frame allocates nothing.
  std::vector<std::uint8_t> readback;
};

TGLView::TGLView(TComponent* owner) : TPaintBox(owner), impl_(new TGLViewImpl), frame_(new TBitmap) {
  OnPaint = [this](TObject*) {
    if (!frame_->Empty()) GetCanvas()->Draw(0, 0, frame_.get());
  };
}

// The context is made when it is first asked for (for the first frame, as a
// rule): loading the GL driver is the dearest part of a program's start, and
// nothing needs it before the view draws.
void TGLView::MakeContext() const {
  if (made_) return;
  made_ = true;
  QSurfaceFormat f;
  f.setRenderableType(QSurfaceFormat::OpenGL);
  f.setProfile(QSurfaceFormat::CompatibilityProfile);
  f.setVersion(2, 1);
  f.setDepthBufferSize(24);
  f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  impl_->surface.setFormat(f);
  impl_->surface.create();
  impl_->context.setFormat(f);
  if (!impl_->context.create()) {
    problem_ = 1;
  } else if (!impl_->context.makeCurrent(&impl_->surface)) {
    problem_ = 2;
  }
}

int TGLView::ContextProblem() const {
  MakeContext();
  return problem_;
}

TGLView::~TGLView() {
  if (made_ && problem_ == 0 && impl_->context.makeCurrent(&impl_->surface)) {
    impl_->fbo.reset();
    impl_->context.doneCurrent();
  }
}

bool TGLView::MakeCurrent() { return ContextProblem() == 0 && impl_->context.makeCurrent(&impl_->surface); }

void TGLView::Render(const std::function<void()>& draw, const std::function<void(TCanvas*)>& overlay) {
  if (!MakeCurrent()) return;
  const int w = GetWidth() > 0 ? GetWidth() : 1, h = GetHeight() > 0 ? GetHeight() : 1;
  if (!impl_->fbo || impl_->fbo->width() != w || impl_->fbo->height() != h) {
    impl_->fbo.reset();
    impl_->fbo = std::make_unique<QOpenGLFramebufferObject>(w, h, QOpenGLFramebufferObject::CombinedDepthStencil);
  }
  impl_->fbo->bind();
  if (draw) draw();
  // Read straight into the kept buffer and turn it into the frame's
  // top-down B, G, R rows in one pass (the toolkit's image of the frame
  // took two more copies and two allocations of the whole frame).
  std::vector<std::uint8_t>& rgba = impl_->readback;
  rgba.resize(std::size_t(w) * std::size_t(h) * 4);
  QOpenGLFunctions* gl = impl_->context.functions();
  gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
  gl->glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  impl_->fbo->release();
  frame_->SetSize(w, h);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* src = rgba.data() + std::size_t(h - 1 - y) * std::size_t(w) * 4;
    std::uint8_t* dst = frame_->ScanLine(y);
    for (int x = 0; x < w; ++x, src += 4, dst += 4) {
      dst[0] = src[2];
      dst[1] = src[1];
      dst[2] = src[0];
      dst[3] = 255;
    }
  }
  if (overlay) overlay(frame_->Canvas);
  Repaint();
}

void TGLView::Grab(TBitmap& out) const {
  out.SetSize(frame_->Width(), frame_->Height());
  for (int y = 0; y < frame_->Height(); ++y)
    std::memcpy(out.ScanLine(y), frame_->ScanLine(y), std::size_t(frame_->Width()) * 4);
}
