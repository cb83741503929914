// The file commands of the main window: Save, Save As, Open, browse-open with
// its preview, open by name and the bench saved as a picture. Reading goes
// through the document port (doc_list), which changes the bench only when a
// file was read whole.
#include <string>

#include "common/dialogs/drawing_board.h"
#include "common/dialogs/save_over_question.h"
#include "common/io/canvas_picture.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "reactsim/editing/bench_reset.h"
#include "reactsim/mainwindow/main_form.h"

namespace reactsim {

namespace {

bool has_cem_extension(const AnsiString& name) {
  const std::string s = name.c_str();
  if (s.size() < 4) return false;
  const std::string e = s.substr(s.size() - 4);
  return e[0] == '.' && (e[1] | 0x20) == 'c' && (e[2] | 0x20) == 'e' && (e[3] | 0x20) == 'm';
}

}  // namespace

bool TForm1::save_experiment_as(const AnsiString& path) {
  World& w = *world;
  if (!doc_list.save_file(w, path, 1)) return false;
  w.file_name = path;
  w.document_modified = 0;
  return true;
}

bool TForm1::save_experiment() {
  if (!world->file_name.IsEmpty()) return save_over_own_file();
  return save_experiment_under_new_name();
}

bool TForm1::save_experiment_under_new_name() {
  if (!SaveDialog1->Execute()) return false;
  return save_experiment_as(SaveDialog1->WithDefaultExt(SaveDialog1->FileName));
}

bool TForm1::save_over_own_file() {
  // Two windows of the program with one document open: the one that saves
  // last would write over what the other saved, unasked.
  switch (common::ask_save_over(doc_list.stamp, world->file_name, tr(23, "提示"))) {
    case common::SaveOver::write: return save_experiment_as(world->file_name);
    case common::SaveOver::save_as: return save_experiment_under_new_name();
    case common::SaveOver::keep: break;
  }
  return false;
}

void TForm1::SpeedButton_saveClick(TObject*) { save_experiment(); }

void TForm1::Menu_save_asClick(TObject*) {
  if (!SaveDialog1->Execute()) return;
  save_experiment_as(SaveDialog1->WithDefaultExt(SaveDialog1->FileName));
}

bool TForm1::ask_to_save(bool cancelled_save_goes_on) {
  World& w = *world;
  if (w.document_modified != 1) return true;
  const int r = ShowMessageBox(tr(25, "您是否保存当前的实验？"), tr(23, "提示"), MB_YESNOCANCEL);
  if (r == IDCANCEL) return false;
  if (r != IDYES) return true;
  if (!w.file_name.IsEmpty()) return save_over_own_file();
  if (!SaveDialog1->Execute()) return cancelled_save_goes_on;
  return save_experiment_as(SaveDialog1->WithDefaultExt(SaveDialog1->FileName));
}

bool TForm1::open_experiment(const AnsiString& path) {
  World& w = *world;
  if (!doc_list.open_file(w, path, 1)) return false;
  w.file_name = path;
  Image1->Enabled = true;
  w.ports.bench->prepar(w);
  if (Form43) {  // a board never opened is hidden and clear
    Form43->Hide();
    Form43->clear_board();
  }
  w.document_modified = 0;
  undo_list.clear();
  save_to_list();
  return true;
}

void TForm1::SpeedButton_openClick(TObject*) {
  if (world->run_state != RUN_STOPPED) return;
  if (!ask_to_save(false)) return;
  if (!OpenDialog1->Execute()) return;
  open_experiment(OpenDialog1->FileName);
}

void TForm1::OpenDialog2SelectionChange(TObject*) {
  const AnsiString name = OpenDialog2->FileName;
  if (!has_cem_extension(name) || !FileExists(name)) return;
  // The preview shows the file on the bench; the experiment text, the
  // document name and the undo history stay those of the browse.
  const std::string kept = doc_list.doc_list;
  const common::DocumentStamp kept_stamp = doc_list.stamp;
  if (doc_list.open_file(*world, name, 1)) {
    Image1->Enabled = true;
    world->ports.bench->prepar(*world);
  }
  doc_list.doc_list = kept;
  doc_list.stamp = kept_stamp;
}

void TForm1::N33Click(TObject*) {
  World& w = *world;
  if (!ask_to_save(false)) return;
  if (w.run_state != RUN_STOPPED) SpeedButton20Click(nullptr);
  doc_list.save_file(w, "", 0);
  const std::string backup = doc_list.doc_list;
  if (OpenDialog2->Execute() && open_experiment(OpenDialog2->FileName)) return;
  // Cancelled (or the chosen file refused): the experiment of before, with
  // its undo history and document name.
  doc_list.doc_list = backup;
  doc_list.open_file(w, "", 0);
  w.ports.bench->prepar(w);
}

void TForm1::OpenFile_By_Name(const AnsiString& name) {
  World& w = *world;
  if (w.file_name.IsEmpty()) {
    ShowMessage(tr(1, "请先保存当前的实验。"));
    return;
  }
  const std::string path = w.file_name.c_str();
  const std::size_t cut = path.find_last_of("\\/");
  const AnsiString folder = cut == std::string::npos ? w.file_name : AnsiString(path.substr(0, cut + 1));
  if (w.run_state != RUN_STOPPED) SpeedButton20Click(nullptr);
  open_experiment(folder + name);
}

void TForm1::Menu_save_to_pictureClick(TObject*) {
  if (!SavePictureDialog1->Execute()) return;
  AnsiString error;
  if (!common::save_canvas_picture(*bench_picture(), SavePictureDialog1->FileName, &error)) ShowMessage(error);
}

}  // namespace reactsim
