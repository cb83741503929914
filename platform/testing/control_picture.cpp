/*
 * Copies what the toolkit shows for a control or menu item into a TBitmap. Each function finds the
 * widget or action behind its argument, gets an image of it and passes that to Fill, the one place
 * that writes the pixels; when there is nothing to show, the bitmap is set to 0 x 0 instead.
 */
#include "platform/testing/control_picture.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "platform/vcl/controls.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/menus_p.h"

namespace seam {
namespace {

void Fill(const QImage& shown, TBitmap& out) {
  const QImage img = shown.convertToFormat(QImage::Format_RGB32);
  out.SetSize(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
    std::uint32_t* dst = out.Row(y);
    // The 32-bit format keeps 0xFF in the top byte; it is cleared so that only the colour is left.
    for (int x = 0; x < img.width(); ++x) dst[x] = src[x] & 0x00FFFFFFu;
  }
  out.Changed();
}

}  // namespace

void ControlPicture(TControl* c, TBitmap& out) {
  QWidget* w = c && c->Impl() ? c->Impl()->widget.data() : nullptr;
  if (!w) {
    out.SetSize(0, 0);
    return;
  }
  SettleSizes(w);
  Fill(w->grab().toImage(), out);
}

void ScreenPicture(TControl* c, TBitmap& out) {
  QWidget* w = c && c->Impl() ? c->Impl()->widget.data() : nullptr;
  QScreen* screen = w ? w->screen() : nullptr;
  // Asking for winId() would create a native window where none exists yet, so the handle is
  // checked first.
  if (!w || !screen || !w->window()->windowHandle()) {
    out.SetSize(0, 0);
    return;
  }
  // The grab counts from the top-level window's corner, so the control's own origin is mapped
  // there.
  const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
  Fill(screen->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height()).toImage(), out);
}

void MenuItemPicture(TMenuItem* item, TBitmap& out) {
  QAction* a = item ? item->Impl()->action.data() : nullptr;
  const QList<QSize> sizes = a ? a->icon().availableSizes() : QList<QSize>();
  if (sizes.isEmpty()) {
    out.SetSize(0, 0);
    return;
  }
  QImage shown(sizes.front(), QImage::Format_RGB32);
  // The picture has no alpha, so the ground must be white before the icon is drawn for its
  // transparent parts to show white.
  shown.fill(Qt::white);
  QPainter p(&shown);
  p.drawPixmap(0, 0, a->icon().pixmap(sizes.front()));
  p.end();
  Fill(shown, out);
}

}  // namespace seam
