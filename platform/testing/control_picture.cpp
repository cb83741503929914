#include "platform/testing/control_picture.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "platform/vcl/controls.h"
#include "platform/vcl/controls_p.h"

namespace seam {

void ControlPicture(TControl* c, TBitmap& out) {
  QWidget* w = c && c->Impl() ? c->Impl()->widget.data() : nullptr;
  if (!w) {
    out.SetSize(0, 0);
    return;
  }
  SettleSizes(w);
  const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  out.SetSize(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
    std::uint32_t* dst = out.Row(y);
    for (int x = 0; x < img.width(); ++x) dst[x] = src[x] & 0x00FFFFFFu;
  }
  out.Changed();
}

}  // namespace seam
