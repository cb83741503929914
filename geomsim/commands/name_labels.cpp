/*
 * Switches name labels on or off, and sends the canvas bitmap to a file or to the printer. For a
 * file, the extension settles the format, the picture is encoded in memory and the bytes are then
 * written in one go. For printing, the bitmap is first resampled to the rectangle it will fill on
 * the page. Both outputs catch exceptions and report failure through a false result and a message.
 */
#include "geomsim/commands/name_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

#include "common/io/canvas_print.h"
#include "geomsim/model/base_transfer.h"
#include "platform/lang/translate.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/jpeg.h"
#include "platform/vcl/printer.h"

namespace geomsim {
namespace {

// Depends on the type codes from TYPE_DOT to TYPE_ARC being exactly the objects that carry a name
// label.
bool has_name_label(const Base_Transfer* o) { return o->type_code >= TYPE_DOT && o->type_code <= TYPE_ARC; }

AnsiString lower_extension(const AnsiString& name) { return ExtractFileExt(name).LowerCase(); }

}  // namespace

// The flags are set before the undo snapshot, so the snapshot holds the new state. The repaint and
// the snapshot happen even when nothing matched and the result is 0.
int set_name_labels(World& w, bool shown, bool whole_page) {
  int n = 0;
  for (Base_Transfer* o : whole_page ? w.object_list : w.selected_list) {
    if (!has_name_label(o)) continue;
    o->label_visible = shown;
    ++n;
  }
  MainWindowPort& mw = *w.ports.main_window;
  mw.redraw_all();
  if (shown && !whole_page) mw.refresh_selection_manager();
  mw.push_undo_snapshot();
  return n;
}

// An unknown extension is kept and added to, not replaced: plot.png becomes plot.png.jpg, while
// plot.BMP stays as it is.
AnsiString picture_file_name(const AnsiString& chosen) {
  const AnsiString ext = lower_extension(chosen);
  if (ext == ".jpg" || ext == ".jpeg" || ext == ".bmp") return chosen;
  return chosen + AnsiString(".jpg");
}

PictureFormat picture_format_of(const AnsiString& file_name) {
  return lower_extension(file_name) == ".bmp" ? PictureFormat::bmp : PictureFormat::jpeg;
}

// Sets written only on success and message only on failure. Encoding finishes before the write
// starts, so an encoding error leaves the target file untouched.
bool export_picture(const TBitmap& canvas, const AnsiString& chosen, AnsiString& written, AnsiString& message) {
  const AnsiString path = picture_file_name(chosen);
  try {
    std::string bytes;
    if (picture_format_of(path) == PictureFormat::bmp) {
      const std::vector<std::uint8_t> b = canvas.SaveToBytes();
      bytes.assign(b.begin(), b.end());
    } else {
      TJPEGImage jpeg;
      jpeg.Assign(&canvas);
      const std::vector<std::uint8_t> b = jpeg.SaveToBytes();
      bytes.assign(b.begin(), b.end());
    }
    WriteFileAtomically(path, bytes);
  } catch (const std::exception&) {
    // Said as a document that cannot be written is said, in the user's
    // words rather than the file system's.
    message = Translate(67, "文件无法写入：") + path;
    return false;
  }
  written = path;
  return true;
}

// The target is resized before the size checks, so an empty source still leaves it at the
// requested size, with no pixels computed.
void smooth_scale(const TBitmap& from, TBitmap& to, int width, int height) {
  to.SetSize(std::max(width, 0), std::max(height, 0));
  const int sw = from.Width(), sh = from.Height();
  if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0) return;
  const double fx = double(sw) / width, fy = double(sh) / height;
  auto channel = [](std::uint32_t p, int shift) { return double((p >> shift) & 0xFFu); };
  for (int y = 0; y < height; ++y) {
    // Maps pixel centres, not corners. Halving 4 rows to 2 gives fy = 2, so row 0 reads at 0.5 and
    // blends rows 0 and 1 equally. Doubling 2 rows to 4 puts row 0 at -0.25, which the clamp
    // brings back to 0.
    const double sy = std::clamp((y + 0.5) * fy - 0.5, 0.0, double(sh - 1));
    const int y0 = int(sy), y1 = std::min(y0 + 1, sh - 1);
    const double ty = sy - y0;
    const std::uint32_t *top = from.Row(y0), *bottom = from.Row(y1);
    std::uint32_t* out = to.Row(y);
    for (int x = 0; x < width; ++x) {
      const double sx = std::clamp((x + 0.5) * fx - 0.5, 0.0, double(sw - 1));
      const int x0 = int(sx), x1 = std::min(x0 + 1, sw - 1);
      const double tx = sx - x0;
      // The result starts opaque, and the source's top byte is ignored.
      std::uint32_t p = 0xFF000000u;
      for (int shift : {0, 8, 16}) {
        const double a = channel(top[x0], shift) * (1 - tx) + channel(top[x1], shift) * tx;
        const double b = channel(bottom[x0], shift) * (1 - tx) + channel(bottom[x1], shift) * tx;
        // The weights add up to 1, so the rounded value stays within 0 to 255 and cannot spill
        // into the next channel.
        p |= std::uint32_t(std::lround(a * (1 - ty) + b * ty)) << shift;
      }
      out[x] = p;
    }
  }
}

bool print_picture(TPrinter& printer, const TBitmap& canvas, AnsiString& message) {
  try {
    printer.Title = AnsiString("Tovalin");
    printer.BeginDoc();
    // The page's rule: the canvas across the page's width at its aspect (as
    // tall as a page on its side), resampled smoothly rather than by whole
    // pixels.
    const TRect r = common::print_rect(printer.PageWidth(), printer.PageHeight(), canvas.Width(), canvas.Height());
    TBitmap page_picture;
    smooth_scale(canvas, page_picture, r.Width(), r.Height());
    printer.Canvas()->Draw(r.Left, r.Top, &page_picture);
    printer.EndDoc();
  } catch (const std::exception& e) {
    // BeginDoc itself may have thrown, so the job is aborted only if one is open.
    if (printer.Printing()) printer.Abort();
    message = AnsiString(e.what());
    return false;
  }
  return true;
}

}  // namespace geomsim
