/*
 * Carries text and pictures between the program and the system clipboard through the toolkit. Each
 * transfer first makes sure the application object exists, because the toolkit's clipboard belongs
 * to it. Text is converted between the program's GBK and the toolkit's strings, and pixels between
 * bitmap words and toolkit images.
 */
#include "platform/vcl/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/metafile.h"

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
  // The cast gives null for a null picture, which then falls through and clears the clipboard.
  if (const auto* mf = dynamic_cast<const TMetafile*>(picture); mf && !mf->Empty()) {
    auto* data = new QMimeData;
    const std::string svg = mf->ToSvg();
    data->setData("image/svg+xml", QByteArray(svg.data(), qsizetype(svg.size())));
    const std::vector<std::uint8_t> png = mf->ToPng();
    data->setData("image/png", QByteArray(reinterpret_cast<const char*>(png.data()), qsizetype(png.size())));
    // The plain image goes along as well, so that HasFormat(CF_BITMAP) and GetBitmap find a
    // recorded picture too.
    data->setImageData(ToQImage(*mf->PixelSource()));
    // The clipboard takes ownership of data here, so it is not deleted.
    QGuiApplication::clipboard()->setMimeData(data);
    return;
  }
  const TBitmap* src = picture ? picture->PixelSource() : nullptr;
  if (!src) {
    Clear();
    return;
  }
  QGuiApplication::clipboard()->setImage(ToQImage(*src));
}

std::vector<std::uint8_t> TClipboard::GetFormatData(const AnsiString& mimeType) const {
  EnsureApplication();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return {};
  const QByteArray bytes = data->data(QString::fromStdString(mimeType.str()));
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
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
    // The bitmap's words keep their top byte 0: 0xFF123456 from the image is stored as 0x00123456.
    for (int x = 0; x < img.width(); ++x) row[x] = src[x] & 0x00FFFFFFu;
  }
  // Assigned only once complete, so each failing return above leaves dst untouched.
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
