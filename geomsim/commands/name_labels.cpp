#include "geomsim/commands/name_labels.h"

#include <exception>
#include <string>

#include "geomsim/model/base_transfer.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/jpeg.h"
#include "platform/vcl/printer.h"

namespace geomsim {
namespace {

bool has_name_label(const Base_Transfer* o) { return o->type_code >= TYPE_DOT && o->type_code <= TYPE_ARC; }

AnsiString lower_extension(const AnsiString& name) { return ExtractFileExt(name).LowerCase(); }

}  // namespace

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

AnsiString picture_file_name(const AnsiString& chosen) {
  const AnsiString ext = lower_extension(chosen);
  if (ext == ".jpg" || ext == ".jpeg" || ext == ".bmp") return chosen;
  return chosen + AnsiString(".jpg");
}

PictureFormat picture_format_of(const AnsiString& file_name) {
  return lower_extension(file_name) == ".bmp" ? PictureFormat::bmp : PictureFormat::jpeg;
}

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
  } catch (const std::exception& e) {
    message = AnsiString(e.what());
    return false;
  }
  written = path;
  return true;
}

TRect print_rectangle(int page_width, int canvas_width, int canvas_height) {
  if (canvas_width <= 0) return TRect(0, 0, page_width, 0);
  const long long h = static_cast<long long>(page_width) * canvas_height / canvas_width;
  return TRect(0, 0, page_width, static_cast<int>(h));
}

bool print_picture(TPrinter& printer, const TBitmap& canvas, AnsiString& message) {
  try {
    printer.Title = AnsiString("Tovalin");
    printer.BeginDoc();
    printer.Canvas()->StretchDraw(print_rectangle(printer.PageWidth(), canvas.Width(), canvas.Height()), &canvas);
    printer.EndDoc();
  } catch (const std::exception& e) {
    if (printer.Printing()) printer.Abort();
    message = AnsiString(e.what());
    return false;
  }
  return true;
}

}  // namespace geomsim
