// 文件 → 保存为图片..., 打印设置 and 打印: the canvas as it shows, to a file
// or across the printer's page.
#include "geomsim/commands/name_labels.h"
#include "geomsim/dialogs/completed_name.h"
#include "geomsim/mainwindow/main_form.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/printer.h"

namespace geomsim {

void TForm1::N5Click(TObject*) {
  TSavePictureDialog d(this);
  d.Filter =
      "All (*.jpg;*.jpeg;*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|"
      "Bitmaps (*.bmp)|*.bmp";
  d.Options << ofOverwritePrompt;
  if (!d.Execute()) return;
  if (!may_replace_completed_name(d, picture_file_name(d.FileName))) return;
  AnsiString written, message;
  if (!export_picture(*Image1->Picture->Bitmap, d.FileName, written, message)) ShowMessage(message);
}

void TForm1::N10Click(TObject*) {
  TPrinterSetupDialog d(this);
  d.Execute();
}

void TForm1::N12Click(TObject*) {
  TPrintDialog d(this);
  if (!d.Execute()) return;
  AnsiString message;
  if (!print_picture(*Printer(), *Image1->Picture->Bitmap, message)) ShowMessage(message);
}

}  // namespace geomsim
