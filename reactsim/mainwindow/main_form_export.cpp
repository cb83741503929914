// The export commands of the main window: the experiment packed into a
// standalone player, and network courseware (the courseware document with
// its web page). Both write the bench's text as Save would, without
// touching the document's path, the text in memory or the undo history.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/dialogs/netbuilder_set.h"
#include "platform/vcl/dialogs.h"
#include "reactsim/documents/courseware.h"
#include "reactsim/documents/player_packing.h"
#include "reactsim/mainwindow/main_form.h"

namespace reactsim {

// Both dialogs are owned by the form, which frees them, and must exist before compile_to_player or
// make_courseware runs. The folder in InitialDir is relative.
void TForm1::BuildExportDialogs() {
  SaveDialog2 = new TSaveDialog(this);
  SaveDialog2->Name = "SaveDialog2";
  SaveDialog2->Title = "编译成可执行的文件";
  SaveDialog2->Filter = "(可执行程序 *.exe)|*.exe";
  SaveDialog2->DefaultExt = "*.exe";
  SaveDialog2->InitialDir = ".\\例子";
  SaveDialog2->Options = TOpenOptions() << ofOverwritePrompt << ofHideReadOnly << ofPathMustExist;
  SaveDialog3 = new TSaveDialog(this);
  SaveDialog3->Name = "SaveDialog3";
  SaveDialog3->Title = "保存网络课件";
  SaveDialog3->Filter = "(网络课件 *.nem)|*.nem";
  SaveDialog3->DefaultExt = "*.nem";
  SaveDialog3->InitialDir = ".\\例子";
}

void TForm1::N27Click(TObject*) { compile_to_player(); }

void TForm1::N29Click(TObject*) { make_courseware(); }

void TForm1::compile_to_player() {
  World& w = *world;
  if (!SaveDialog2->Execute()) return;
  const AnsiString target = SaveDialog2->WithDefaultExt(SaveDialog2->FileName);
  AnsiString error;
  std::vector<ArchiveUpdate> updates = player_database_files(w.program_folder);
  // The picture entries are moved behind the database entries, so pack_player gets one list with
  // the database files first.
  for (ArchiveUpdate& u : player_picture_files(w)) updates.push_back(std::move(u));
  bool packed;
  {
    // The guard spans the call in which write_experiment turns the bench into text, and the braces
    // end it before a message box opens.
    const DecimalPointGuard guard(doc_list.decimal_point);
    packed = pack_player(player_stub_path(w.program_folder), player_archive_path(w.program_folder, w.background_mode),
                         write_experiment(w), target, error, updates);
  }
  if (!packed) {
    ShowMessage(tr(57, "不能正常编译,请检查您的文件系统,目标文件可能是只读属性。") + "\n" + error);
    return;
  }
  ShowMessage(tr(58, "编译成功"));
}

void TForm1::make_courseware() {
  World& w = *world;
  // The dialog object outlives ShowModal because courseware_page_of reads the settings from it
  // afterwards; the unique_ptr frees it on each way out.
  auto settings = std::make_unique<common::Tnetbuilder_set>(this, courseware_dialog_options());
  // Cleared before showing, so a dialog closed without setting it counts as cancelled.
  settings->accepted = false;
  settings->ShowModal();
  // The file dialog opens only after the settings were accepted; cancelling either one writes
  // nothing.
  if (!settings->accepted || !SaveDialog3->Execute()) return;
  const AnsiString path = SaveDialog3->WithDefaultExt(SaveDialog3->FileName);
  AnsiString error;
  bool written;
  {
    // As in compile_to_player, the guard must be alive while write_experiment runs, which here is
    // an argument of write_courseware.
    const DecimalPointGuard guard(doc_list.decimal_point);
    written = write_courseware(write_experiment(w), w.background_mode, common::courseware_page_of(*settings), path,
                               courseware_viewer(tr(60, "访问")), error);
  }
  if (!written) {
    ShowMessage(error);
    return;
  }
  ShowMessage(tr(61, "生成网络课件已完成。"));
}

}  // namespace reactsim
