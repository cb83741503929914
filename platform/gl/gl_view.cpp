#include "platform/gl/gl_view.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>
#include <cstring>

struct TGLViewImpl {
  QOffscreenSurface surface;
  QOpenGLContext context;
  std::unique_ptr<QOpenGLFramebufferObject> fbo;
};

TGLView::TGLView(TComponent* owner) : TPaintBox(owner), impl_(new TGLViewImpl), frame_(new TBitmap) {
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
  OnPaint = [this](TObject*) {
    if (!frame_->Empty()) GetCanvas()->Draw(0, 0, frame_.get());
  };
}

TGLView::~TGLView() {
  if (problem_ == 0 && impl_->context.makeCurrent(&impl_->surface)) {
    impl_->fbo.reset();
    impl_->context.doneCurrent();
  }
}

bool TGLView::MakeCurrent() { return problem_ == 0 && impl_->context.makeCurrent(&impl_->surface); }

void TGLView::Render(const std::function<void()>& draw, const std::function<void(TCanvas*)>& overlay) {
  if (!MakeCurrent()) return;
  const int w = GetWidth() > 0 ? GetWidth() : 1, h = GetHeight() > 0 ? GetHeight() : 1;
  if (!impl_->fbo || impl_->fbo->width() != w || impl_->fbo->height() != h) {
    impl_->fbo.reset();
    impl_->fbo = std::make_unique<QOpenGLFramebufferObject>(w, h, QOpenGLFramebufferObject::CombinedDepthStencil);
  }
  impl_->fbo->bind();
  if (draw) draw();
  const QImage img = impl_->fbo->toImage(true).convertToFormat(QImage::Format_ARGB32);
  impl_->fbo->release();
  frame_->SetSize(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y) {
    const uchar* src = img.constScanLine(y);
    std::uint8_t* dst = frame_->ScanLine(y);
    std::memcpy(dst, src, std::size_t(img.width()) * 4);
    for (int x = 0; x < img.width(); ++x) dst[4 * x + 3] = 255;
  }
  if (overlay) overlay(frame_->Canvas);
  Repaint();
}

void TGLView::Grab(TBitmap& out) const {
  out.SetSize(frame_->Width(), frame_->Height());
  for (int y = 0; y < frame_->Height(); ++y)
    std::memcpy(out.ScanLine(y), frame_->ScanLine(y), std::size_t(frame_->Width()) * 4);
}
