// The main window's file commands: Open and Save, the question before a
// changed experiment goes, the courseware, the picture export and printing.
#include <memory>

#include "circsim/dialogs/platform_prompts.h"
#include "circsim/documents/courseware.h"
#include "circsim/documents/ele_document.h"
#include "circsim/documents/opening.h"
#include "circsim/editing/wire_tool.h"
#include "circsim/mainwindow/main_form.h"
#include "circsim/mainwindow/parts_box.h"
#include "circsim/run/solve_step.h"
#include "common/dialogs/courseware_page.h"
#include "common/dialogs/drawing_board.h"
#include "common/dialogs/netbuilder_set.h"
#include "common/dialogs/save_over_question.h"
#include "common/dialogs/unsaved_question.h"
#include "common/io/canvas_picture.h"
#include "common/io/canvas_print.h"
#include "platform/lang/translate.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/printer.h"

namespace circsim {

// ---- unsaved changes -----------------------------------------------------------

// The document as it would be written, less what the run itself changes
// every tick (the variables' values).
std::uint64_t TForm1::document_key() { return edit_digest(*world); }

void TForm1::mark_saved() { saved_key_ = document_key(); }

bool TForm1::modified() { return document_key() != saved_key_; }

// Before the experiment goes (New, Open, 退出, the close box): 是 saves
// (asking for a name when it has none), 否 lets it go, 取消 keeps it.
bool TForm1::may_discard() {
  if (closing || !first_activation_done) return true;
  return common::may_discard(modified(), prompts_->translate(260, "当前的实验已经修改,是否保存?"),
                             prompts_->translate(261, "提示"), [this] { return save_now(); });
}

bool TForm1::save_now() {
  if (world->ele_file_name.IsEmpty()) return save_as();
  return save_over_own_file();
}

// The teacher's demonstration and a pupil's copy may hold the same
// experiment: what the other saved is not written over without a word.
bool TForm1::save_over_own_file() {
  switch (common::ask_save_over(file_stamp_, world->ele_file_name, prompts_->translate(261, "提示"))) {
    case common::SaveOver::write: return save_data(0);
    case common::SaveOver::save_as: return save_as();
    case common::SaveOver::keep: break;
  }
  return false;
}

void TForm1::save_net(common::Tnetbuilder_set& settings) {
  if (!SaveDialog3->Execute()) return;
  const AnsiString chosen = SaveDialog3->FileName;
  const AnsiString path = SaveDialog3->WithDefaultExt(chosen);
  // The dialog asked about the name as typed; the package completed with its
  // extension is asked about here.
  if (path != chosen && !SaveDialog3->MayReplace(path)) return;
  // The page goes with its package unasked when the package it was made
  // with is replaced; a page of that name with no package beside it is
  // someone's own, and is replaced only when the user agrees.
  if (!FileExists(path) && !SaveDialog3->MayReplace(common::courseware_page_path(path))) return;
  AnsiString error;
  if (!save_courseware(*world, world->editor.exe_dir, path, common::courseware_page_of(settings), &error))
    world->ports.prompts->message_box(error);
}

bool TForm1::open_file(const AnsiString& path, bool command_line) {
  const bool was_running = Timer1->Enabled;
  Timer1->Enabled = false;
  // The viewer follows its meter by id; the next document's ids start over.
  close_dial_viewer();
  load_pictures();  // the document's parts are drawn with them
  std::unique_ptr<World> fresh = read_document(*world, path, command_line);
  const bool opened = fresh != nullptr;
  if (opened) {
    take_document(*world, std::move(*fresh));
    // The slot clicked before now holds one of the document's objects, of
    // whatever kind: nothing of it stays selected.
    world->editor.select_nothing();
    world->editor.wire_selected = false;
    reflect_selection();
    // Nor is a wire begun on the old experiment's terminals still drawn.
    cancel_wire(*world);
    // The document starts with the select tool, and the box shows it.
    Form8->all_up_keyClick(nullptr);
    // The part pictures first, so that the one solve's repaint shows them.
    rebuild_part_pictures();
    fit_picture_to_image();
    doing(*world);
    Image1->Invalidate();
    mark_saved();
    file_stamp_.Took(world->ele_file_name);
  }
  set_caption();
  // The drawing board holds the run while it is up; it starts again when the
  // board is closed.
  const bool board_up = Form43 && Form43->Visible;
  Timer1->Enabled = (was_running || opened) && !board_up;
  return opened;
}

void TForm1::SpeedButton9Click(TObject*) {
  if (!may_discard()) return;
  if (!lang::IsActive()) OpenDialog1->InitialDir = world->editor.exe_dir + "\\电学例子";
  if (!OpenDialog1->Execute()) return;
  enable_experiment_commands();
  show_parts_box();
  // The board is wiped for the document that opens; one that is refused
  // leaves the experiment and the board's ink as they were. A board never
  // opened is clear.
  if (open_file(OpenDialog1->FileName) && Form43) Form43->clear_board();
}

bool TForm1::save_data(int) {
  const bool was_running = Timer1->Enabled;
  Timer1->Enabled = false;
  // The saved state's digest comes from the lines just written.
  std::uint64_t written = 0;
  const bool saved = save_document(*world, world->ele_file_name, &written);
  Timer1->Enabled = was_running;
  if (saved) {
    saved_key_ = written;
    file_stamp_.Took(world->ele_file_name);
  }
  return saved;
}

void TForm1::SaveClick(TObject* sender) {
  if (world->ele_file_name.IsEmpty()) {
    SaveAsClick(sender);
    return;
  }
  save_over_own_file();
}

void TForm1::SaveAsClick(TObject*) { save_as(); }

bool TForm1::save_as() {
  // A named experiment is offered under its own name in its own folder
  // (also after an open from the command line); else the current folder.
  const AnsiString& name = world->ele_file_name;
  SaveDialog1->InitialDir = name.IsEmpty() ? AnsiString() : ExtractFileDir(name);
  SaveDialog1->FileName = name.IsEmpty() ? AnsiString() : ExtractFileName(name);
  if (!SaveDialog1->Execute()) return false;
  const AnsiString previous = world->ele_file_name;
  world->ele_file_name = SaveDialog1->WithDefaultExt(SaveDialog1->FileName);
  const bool saved = save_data(0);
  if (!saved) world->ele_file_name = previous;
  set_caption();
  return saved;
}

// The canvas as last drawn, saved in the format its extension names (BMP,
// JPEG, PNG); a name in any other format is reported, nothing is written.
void TForm1::N65Click(TObject*) {
  TSavePictureDialog dialog(this);
  dialog.Title = "保存为图片";
  dialog.Options << ofOverwritePrompt;
  dialog.Filter = "图片文件 (*.bmp)|*.bmp|图片文件(*.jpg)|*.jpg|图片文件(*.png)|*.png";
  // A name typed without an extension takes the chosen type's before the
  // dialog asks about replacing a file, so the question is about the file
  // that will be written.
  dialog.DefaultExt = "*.bmp|*.jpg|*.png";
  // A picture of a saved experiment is offered beside it, under its name;
  // the type chosen in the dialog gives the extension.
  const AnsiString name = world->ele_file_name;
  if (!name.IsEmpty()) {
    dialog.InitialDir = ExtractFileDir(name);
    dialog.FileName = ChangeFileExt(ExtractFileName(name), "");
  }
  if (!dialog.Execute()) return;
  AnsiString error;
  if (!common::save_canvas_picture(*Image1->Picture->Bitmap, dialog.FileName, &error))
    world->ports.prompts->message_box(error);
}

void TForm1::N66Click(TObject*) {
  TPrinterSetupDialog dialog(this);
  dialog.Execute();
}

void TForm1::N67Click(TObject*) {
  TPrintDialog dialog(this);
  if (!dialog.Execute()) return;
  AnsiString error;
  if (!common::print_canvas(*Image1->Picture->Bitmap, Image1->Width, Image1->Height, "Kestavon", &error))
    world->ports.prompts->message_box(prompts_->translate(258, "打印失败: ") + error);
}

}  // namespace circsim
