#include "platform/vcl/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"

AnsiString TClipboard::GetAsText() const {
  EnsureApplication();
  return FromQ(QGuiApplication::clipboard()->text());
}

void TClipboard::SetAsText(AnsiString text) {
  EnsureApplication();
  QGuiApplication::clipboard()->setText(ToQ(text));
}

void TClipboard::Assign(const TGraphic* picture) {
  EnsureApplication();
  const TBitmap* src = picture ? picture->PixelSource() : nullptr;
  if (!src) {
    Clear();
    return;
  }
  QGuiApplication::clipboard()->setImage(ToQImage(*src));
}

bool TClipboard::GetBitmap(TBitmap* dst) const {
  EnsureApplication();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasImage()) return false;
  QImage img = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32);
  if (img.isNull()) return false;
  TBitmap next(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
    std::uint32_t* row = next.Row(y);
    for (int x = 0; x < img.width(); ++x) row[x] = src[x] & 0x00FFFFFFu;
  }
  dst->Assign(&next);
  return true;
}

bool TClipboard::HasFormat(unsigned format) const {
  EnsureApplication();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return false;
  if (format == CF_TEXT) return data->hasText();
  if (format == CF_BITMAP) return data->hasImage();
  return false;
}

void TClipboard::Clear() {
  EnsureApplication();
  QGuiApplication::clipboard()->clear();
}

TClipboard* Clipboard() {
  static TClipboard c;
  return &c;
}
