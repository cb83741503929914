#include "mechsim/documents/canvas_export.h"

#include "common/io/canvas_picture.h"
#include "common/io/canvas_print.h"
#include "mechsim/model/world.h"
#include "mechsim/ports/scene_renderer.h"
#include "mechsim/run/preparation.h"
#include "mechsim/variables/user_messages.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/picture.h"

namespace mechsim {

namespace {

const char* const PICTURE_FILTER = "图片文件 (*.bmp)|*.bmp|图片文件(*.jpg)|*.jpg|图片文件(*.png)|*.png";

// While a picture of the canvas is taken, the canvas shows the experiment
// without the editor's selection frame and handles; the selection comes back
// afterwards. (During a run nothing is drawn selected.) Field lines and
// equipotential bands drawn on the canvas would not come back with the
// scene drawn again: then the canvas is taken as it is shown, selection and
// all.
class WithoutSelection {
public:
  explicit WithoutSelection(World& w)
      : w_(w),
        sel_(w.sel_kind),
        active_(sel_ != 0 && w.run_state == 0 && !w.ports.renderer->canvas_holds_field_drawings()) {
    if (!active_) return;
    w_.sel_kind = 0;
    prepar_obj(w_);
  }
  ~WithoutSelection() {
    if (!active_) return;
    w_.sel_kind = sel_;
    prepar_obj(w_);
  }
  WithoutSelection(const WithoutSelection&) = delete;
  WithoutSelection& operator=(const WithoutSelection&) = delete;

private:
  World& w_;
  int sel_;
  bool active_;
};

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
  // A name typed without an extension takes the chosen file type's, so that
  // the question before replacing a picture asks about the file written.
  dialog.DefaultExt = "*.bmp|*.jpg|*.png";
  dialog.Options = TOpenOptions() << ofOverwritePrompt << ofHideReadOnly;
  // The picture of an experiment that has a file is offered beside it under
  // the experiment's name; the chosen file type gives the extension.
  if (!w.file_name.IsEmpty()) {
    dialog.InitialDir = ExtractFileDir(w.file_name);
    dialog.FileName = ChangeFileExt(ExtractFileName(w.file_name), "");
  }
  if (!dialog.Execute()) return;
  const AnsiString name = dialog.FileName;
  TBitmap empty;
  AnsiString error;
  bool saved = false;
  {
    WithoutSelection plain(w);
    saved = save_canvas_picture(canvas ? *canvas : empty, name, &error);
  }
  if (!saved) show_plain_message(w, error);
}

void N88Click(World&) {
  TPrinterSetupDialog dialog(nullptr);
  dialog.Execute();
}

void N89Click(World& w) {
  TPrintDialog dialog(nullptr);
  if (!dialog.Execute()) return;
  DocumentWindow& win = *w.ports.document_window;
  const TBitmap* picture = win.canvas_picture();
  const TBitmap empty;
  AnsiString error;
  bool printed = false;
  {
    WithoutSelection plain(w);
    printed = common::print_canvas(picture ? *picture : empty, win.canvas_control_width(), win.canvas_control_height(),
                                   tr(w, 87, "Kestavon"), &error);
  }
  if (!printed) show_plain_message(w, tr(w, 7006, "打印失败: ") + error);
}

}  // namespace mechsim
