#include "mechsim/documents/canvas_export.h"

#include <exception>

#include "common/io/canvas_picture.h"
#include "mechsim/model/world.h"
#include "mechsim/variables/user_messages.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/picture.h"
#include "platform/vcl/printer.h"

namespace mechsim {

namespace {

const char* const PICTURE_FILTER = "图片文件 (*.bmp)|*.bmp|图片文件(*.jpg)|*.jpg|图片文件(*.png)|*.png";

}  // namespace

PictureFormat picture_format_of(const AnsiString& file_name) {
  return static_cast<PictureFormat>(common::picture_format_of(file_name));
}

bool save_canvas_picture(const TBitmap& canvas, const AnsiString& file_name, AnsiString* error) {
  return common::save_canvas_picture(canvas, file_name, error);
}

void N86Click(World& w) {
  const TBitmap* canvas = w.ports.document_window->canvas_picture();
  TSavePictureDialog dialog(nullptr);
  dialog.Title = "保存为图片";
  dialog.Filter = PICTURE_FILTER;
  if (!dialog.Execute()) return;
  AnsiString name = dialog.FileName;
  if (ExtractFileExt(name).IsEmpty()) {
    static const char* const EXT[] = {".bmp", ".jpg", ".png"};
    const int i = dialog.FilterIndex >= 1 && dialog.FilterIndex <= 3 ? dialog.FilterIndex - 1 : 0;
    name += EXT[i];
  }
  TBitmap empty;
  AnsiString error;
  if (!save_canvas_picture(canvas ? *canvas : empty, name, &error)) show_plain_message(w, error);
}

void N88Click(World&) {
  TPrinterSetupDialog dialog(nullptr);
  dialog.Execute();
}

TRect print_rect(int page_width, int control_width, int control_height) {
  if (control_width <= 0) return TRect{0, 0, page_width, 0};
  const long long h = static_cast<long long>(page_width) * control_height / control_width;
  return TRect{0, 0, page_width, static_cast<int>(h)};
}

void StretchBltBitmap(TCanvas* canvas, int x, int y, int width, int height, const TBitmap* bitmap) {
  if (!canvas || !bitmap || bitmap->Empty()) return;
  const TCopyMode mode = canvas->CopyMode;
  canvas->CopyMode = cmSrcCopy;
  canvas->StretchDraw(TRect{x, y, x + width, y + height}, bitmap);
  canvas->CopyMode = mode;
}

void N89Click(World& w) {
  TPrintDialog dialog(nullptr);
  if (!dialog.Execute()) return;
  DocumentWindow& win = *w.ports.document_window;
  TPrinter* printer = Printer();
  try {
    printer->Title = tr(w, 87, "Kestavon");
    printer->BeginDoc();
    const TRect r = print_rect(printer->PageWidth(), win.canvas_control_width(), win.canvas_control_height());
    StretchBltBitmap(printer->Canvas(), r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, win.canvas_picture());
    printer->EndDoc();
  } catch (const std::exception& e) {
    if (printer->Printing()) printer->Abort();
    show_plain_message(w, "打印失败: " + AnsiString(e.what()));
  }
}

}  // namespace mechsim
