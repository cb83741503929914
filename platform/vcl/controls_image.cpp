#include "platform/vcl/controls_image.h"

#include <QPainter>
#include <QWidget>

#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"

namespace {

class SurfaceWidget : public ControlWidget<QWidget> {
public:
  explicit SurfaceWidget(TControl* c) : ControlWidget<QWidget>(c) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
  }
  TBitmap* shown = nullptr;
  QImage image;

protected:
  void paintEvent(QPaintEvent*) override {
    if (ctl_) ctl_->DispatchPaint();
  }
};

SurfaceWidget* SurfaceOf(const TControl* c) { return static_cast<SurfaceWidget*>(c->Impl()->widget.data()); }

}  // namespace

// ---- TImage -----------------------------------------------------------------

TImage::TImage(TComponent* owner) : TControl(owner), Picture(new TPicture) {
  AttachWidget(this, new SurfaceWidget(this));
  SetClickOnRelease(true);
  Picture->OnChange = [this](TObject*) { PictureChanged(); };
  SetBounds(0, 0, 105, 105);
}

TImage::~TImage() { delete Picture; }

TCanvas* TImage::GetCanvas() const {
  TBitmap* b = Picture->Bitmap;
  if (b->Empty()) b->SetSize(std::max(1, GetWidth()), std::max(1, GetHeight()));
  return b->Canvas;
}

void TImage::PictureChanged() {
  if (auto_size_ && !Picture->Bitmap->Empty() && (GetWidth() != Picture->Width() || GetHeight() != Picture->Height()))
    SetBounds(GetLeft(), GetTop(), Picture->Width(), Picture->Height());
  Invalidate();
}

void TImage::SetAutoSize(bool v) {
  auto_size_ = v;
  PictureChanged();
}

void TImage::SetStretch(bool v) {
  stretch_ = v;
  Invalidate();
}

void TImage::SetCenter(bool v) {
  center_ = v;
  Invalidate();
}

void TImage::SetTransparent(bool v) {
  transparent_ = v;
  Invalidate();
}

void TImage::DispatchPaint() {
  SurfaceWidget* w = SurfaceOf(this);
  const TBitmap& b = *Picture->Bitmap;
  if (!w || b.Empty()) return;
  std::uint32_t key = ColorToPixel(b.TransparentColor());
  const bool see_through = transparent_ || b.Transparent();
  // One picture for every image's paint (paints follow one another on the
  // interface thread, and the painter is done with it when this returns).
  static QImage img;
  ToQImage(b, img, see_through ? &key : nullptr);
  QPainter p(w);
  if (stretch_) {
    p.drawImage(w->rect(), img);
  } else if (center_) {
    p.drawImage((w->width() - img.width()) / 2, (w->height() - img.height()) / 2, img);
  } else {
    p.drawImage(0, 0, img);
  }
}

// ---- TPaintBox --------------------------------------------------------------

TPaintBox::TPaintBox(TComponent* owner) : TControl(owner), surface_(new TBitmap) {
  AttachWidget(this, new SurfaceWidget(this));
  SetClickOnRelease(true);
  // Drawing outside OnPaint shows at the next paint, as on a window's canvas.
  surface_->OnChange = [this](TObject*) {
    if (!painting_) Invalidate();
  };
  SetBounds(0, 0, 105, 105);
}

TPaintBox::~TPaintBox() { delete surface_; }

TCanvas* TPaintBox::GetCanvas() const {
  if (surface_->Width() != GetWidth() || surface_->Height() != GetHeight())
    surface_->SetSize(std::max(1, GetWidth()), std::max(1, GetHeight()));
  return surface_->Canvas;
}

void TPaintBox::DispatchPaint() {
  SurfaceWidget* w = SurfaceOf(this);
  if (!w) return;
  painting_ = true;
  TCanvas* c = GetCanvas();
  if (OnPaint) {
    TBrush saved = *c->Brush;
    c->Brush->Color = GetColor();
    c->Brush->Style = bsSolid;
    c->FillRect(Rect(0, 0, surface_->Width(), surface_->Height()));
    *c->Brush = saved;
    Application->Guard([&] { OnPaint(this); });
  }
  painting_ = false;
  QPainter p(w);
  p.drawImage(0, 0, ToQImage(*surface_));
}
