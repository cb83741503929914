#include "platform/vcl/controls_image.h"

#include <algorithm>

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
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
  // The part of the control the paint under way puts on the screen.
  QRect exposed;

protected:
  void paintEvent(QPaintEvent* e) override {
    exposed = e->rect();
    if (ctl_) ctl_->DispatchPaint();
    exposed = QRect();
  }
};

// Puts `part` of b, opaque, at its place, a band of rows at a time through
// one small picture kept for every paint: a picture of the whole bitmap would
// be several megabytes of fresh memory at a window's first paint. Rows not
// yet written are filled with their colour, and stay unwritten.
void DrawOpaquePart(QPainter& p, const TBitmap& b, const QRect& part) {
  static QImage band;
  const int w = part.width();
  if (w <= 0 || part.height() <= 0) return;
  const int rows = std::max(1, std::min(part.height(), (64 * 1024) / w));
  if (band.width() < w || band.height() < rows || band.format() != QImage::Format_RGB32)
    band = QImage(std::max(w, band.width()), std::max(rows, band.height()), QImage::Format_RGB32);
  const int l = part.left();
  for (int top = part.top(); top <= part.bottom();) {
    if (std::uint32_t pixel = 0; b.RowUnwritten(top, &pixel)) {
      int end = top + 1;
      while (end <= part.bottom() && b.RowUnwritten(end)) ++end;
      p.fillRect(QRect(l, top, w, end - top), QColor::fromRgb(pixel | 0xFF000000u));
      top = end;
      continue;
    }
    int n = 0;
    for (; n < rows && top + n <= part.bottom() && !b.RowUnwritten(top + n); ++n)
      OpaqueRow(b.Row(top + n) + l, reinterpret_cast<std::uint32_t*>(band.scanLine(n)), w);
    p.drawImage(QPoint(l, top), band, QRect(0, 0, w, n));
    top += n;
  }
}

SurfaceWidget* SurfaceOf(const TControl* c) { return static_cast<SurfaceWidget*>(c->Impl()->widget.data()); }

// A surface whose paint covers it is opaque to the toolkit, which then paints
// nothing of its parents beneath it: a window-sized canvas had its panel's and
// its window's background filled under it at every paint.
void SetOpaque(SurfaceWidget* w, bool opaque) {
  if (w && w->testAttribute(Qt::WA_OpaquePaintEvent) != opaque) w->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

// What the parents would have shown where an opaque surface's picture leaves
// some of it: the background of the surface's colours.
void FillBeside(QPainter& p, const QWidget& w, const QRect& exposed, const QRect& picture) {
  if (!w.testAttribute(Qt::WA_OpaquePaintEvent)) return;
  for (const QRect& r : QRegion(exposed).subtracted(QRegion(picture)))
    p.fillRect(r, w.palette().brush(QPalette::Window));
}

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
  UpdateOpaque();
  if (!hold_changes_) Invalidate();
}

bool TImage::PaintCoversControl() const {
  const TBitmap& b = *Picture->Bitmap;
  if (transparent_ || b.Empty() || b.Transparent()) return false;
  return stretch_ || (b.Width() >= GetWidth() && b.Height() >= GetHeight());
}

void TImage::UpdateOpaque() { SetOpaque(SurfaceOf(this), PaintCoversControl()); }

void TImage::DispatchResize() {
  UpdateOpaque();
  TControl::DispatchResize();
}

void TImage::RepaintRect(const TRect& r) {
  SurfaceWidget* w = SurfaceOf(this);
  if (!w) return;
  const QRect part = QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)) & w->rect();
  if (!part.isEmpty()) w->repaint(part);
}

void TImage::SetAutoSize(bool v) {
  auto_size_ = v;
  PictureChanged();
}

void TImage::SetStretch(bool v) {
  stretch_ = v;
  UpdateOpaque();
  Invalidate();
}

void TImage::SetCenter(bool v) {
  center_ = v;
  UpdateOpaque();
  Invalidate();
}

void TImage::SetTransparent(bool v) {
  transparent_ = v;
  UpdateOpaque();
  Invalidate();
}

void TImage::DispatchPaint() {
  SurfaceWidget* w = SurfaceOf(this);
  const TBitmap& b = *Picture->Bitmap;
  if (!w) return;
  const QRect exposed = w->exposed.isEmpty() ? w->rect() : w->exposed;
  if (b.Empty()) {
    QPainter p(w);
    FillBeside(p, *w, exposed, QRect());
    return;
  }
  std::uint32_t key = ColorToPixel(b.TransparentColor());
  const bool see_through = transparent_ || b.Transparent();
  // A picture made see-through since it was last changed: the parents are
  // painted beneath it again from the next paint on.
  if (see_through && w->testAttribute(Qt::WA_OpaquePaintEvent)) {
    UpdateOpaque();
    // Only a control that now lets its parents show asks for that paint: one
    // that still covers itself would ask again at every paint.
    if (!w->testAttribute(Qt::WA_OpaquePaintEvent)) w->update();
  }
  // One picture for every image's paint (paints follow one another on the
  // interface thread, and the painter is done with it when this returns).
  static QImage img;
  QPainter p(w);
  const QRect whole(0, 0, b.Width(), b.Height());
  const QRect part = w->exposed & whole;
  if (!stretch_ && !center_ && !see_through) {
    // The picture at its place: only the pixels of the part painted are converted.
    DrawOpaquePart(p, b, part.isEmpty() ? whole : part);
    FillBeside(p, *w, exposed, whole);
    return;
  }
  ToQImage(b, img, see_through ? &key : nullptr);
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
  const QRect whole(0, 0, surface_->Width(), surface_->Height());
  const QRect part = w->exposed & whole;
  DrawOpaquePart(p, *surface_, part.isEmpty() ? whole : part);
}
