/*
 * Converts between bitmaps and cursors: one function builds a cursor from a picture, the others
 * read back its pixels and hot spot. Bitmaps mark see-through pixels by a key colour, cursors by
 * alpha.
 */
#include "platform/vcl/cursor_picture.h"

#include <QBitmap>
#include <QCursor>
#include <QImage>
#include <QPixmap>

#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"

HCURSOR CreateCursorFromBitmap(const TBitmap& picture, int hot_x, int hot_y) {
  if (picture.Empty()) return nullptr;
  // QPixmap needs the application object to exist, so this precedes the conversion.
  EnsureApplication();
  const TColor key_colour = ColorToRGB(picture.TransparentColor());
  // Pixel words are 0x00RRGGBB; a TColor is 0x00BBGGRR.
  const std::uint32_t key =
      static_cast<std::uint32_t>((GetRValue(key_colour) << 16) | (GetGValue(key_colour) << 8) | GetBValue(key_colour));
  // For example, red, TColor 0x000000FF, gives key 0x00FF0000.
  const QImage img = ToQImage(picture, picture.Transparent() ? &key : nullptr);
  return KeepCursor(QCursor(QPixmap::fromImage(img), hot_x, hot_y));
}

bool CursorPixels(HCURSOR cursor, TBitmap& out, TColor see_through) {
  if (!cursor) return false;
  const QPixmap pm = cursor->cursor.pixmap();
  // A cursor made from a standard shape has no pixmap; `out` stays untouched.
  if (pm.isNull()) return false;
  const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
  const TColor c = ColorToRGB(see_through);
  const std::uint32_t key = static_cast<std::uint32_t>((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
  out.SetSize(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
    std::uint32_t* dst = out.Row(y);
    // Alpha 127 becomes the key, 128 keeps its colour with the alpha byte cleared.
    for (int x = 0; x < img.width(); ++x) dst[x] = (src[x] >> 24) < 128 ? key : (src[x] & 0x00FFFFFFu);
  }
  out.Changed();
  return true;
}

TPoint CursorHotSpot(HCURSOR cursor) {
  if (!cursor) return TPoint{};
  const QPoint p = cursor->cursor.hotSpot();
  return TPoint{p.x(), p.y()};
}
