/*
 * Prints a bitmap as a one-page job. print_canvas only wraps print_rect as the placement rule for
 * print_picture, which opens the job, asks the rule for a rectangle in page pixels and stretches
 * the bitmap into it.
 */
#include "common/io/canvas_print.h"

#include <exception>

#include "platform/lang/translate.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/printer.h"

namespace common {

TRect print_rect(int page_width, int page_height, int canvas_width, int canvas_height) {
  if (canvas_width <= 0) return TRect{0, 0, page_width, 0};
  // The product is taken in 64 bits because two pixel counts multiplied can pass the int range. A
  // 2000 x 3000 page with an 800 x 600 canvas gives h = 1500, which fits.
  const long long h = static_cast<long long>(page_width) * canvas_height / canvas_width;
  if (h <= page_height || canvas_height <= 0) return TRect{0, 0, page_width, static_cast<int>(h)};
  // A 3000 x 2000 page with a 600 x 800 canvas gives h = 4000, too tall, so the width becomes 2000
  // * 600 / 800 = 1500.
  const long long w = static_cast<long long>(page_height) * canvas_width / canvas_height;
  return TRect{0, 0, static_cast<int>(w), page_height};
}

void StretchBltBitmap(TCanvas* canvas, int x, int y, int width, int height, const TBitmap* bitmap) {
  if (!canvas || !bitmap || bitmap->Empty()) return;
  const TCopyMode mode = canvas->CopyMode;
  canvas->CopyMode = cmSrcCopy;
  canvas->StretchDraw(TRect{x, y, x + width, y + height}, bitmap);
  canvas->CopyMode = mode;
}

bool print_canvas(const TBitmap& picture, int canvas_width, int canvas_height, const AnsiString& title,
                  AnsiString* error) {
  return print_picture(
      picture,
      [&](int page_width, int page_height) { return print_rect(page_width, page_height, canvas_width, canvas_height); },
      title, error);
}

bool print_picture(const TBitmap& picture, const PagePlacement& place, const AnsiString& title, AnsiString* error) {
  TPrinter* printer = Printer();
  try {
    printer->Title = title;
    printer->BeginDoc();
    const TRect r = place(printer->PageWidth(), printer->PageHeight());
    StretchBltBitmap(printer->Canvas(), r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, &picture);
    printer->EndDoc();
  } catch (const std::exception&) {
    // BeginDoc itself may have thrown, so the job is aborted only if one is open.
    if (printer->Printing()) printer->Abort();
    if (error) *error = Translate(0, "打印机或打印文件无法写入。");
    return false;
  }
  return true;
}

}  // namespace common
