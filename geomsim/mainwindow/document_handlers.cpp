// The document commands: New, Open, browse-open, the recent list, Save, Save As, Exit.
#include "geomsim/mainwindow/main_form.h"

#include "common/dialogs/save_over_question.h"
#include "geomsim/commands/placed_objects.h"
#include "geomsim/editing/select_tool.h"
#include "geomsim/mainwindow/board_host.h"
#include "geomsim/mainwindow/canvas_cursors.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include "common/dialogs/canvas_events.h"
#include "common/dialogs/help_page.h"
#include "common/dialogs/netbuilder_set.h"
#include "common/dialogs/unsaved_question.h"
#include "common/editor/cx_form.h"
#include "common/editor/gc_form.h"
#include "common/io/command_line_copy.h"
#include "geomsim/commands/clipboard.h"
#include "geomsim/commands/construction_commands.h"
#include "geomsim/commands/curve_commands.h"
#include "geomsim/commands/edit_commands.h"
#include "geomsim/commands/fill_commands.h"
#include "geomsim/commands/iteration.h"
#include "geomsim/commands/measurements.h"
#include "geomsim/commands/name_labels.h"
#include "geomsim/commands/point_binding.h"
#include "geomsim/commands/properties.h"
#include "geomsim/commands/selection_commands.h"
#include "geomsim/commands/style_commands.h"
#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/documents/document_files.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/documents/page_tabs.h"
#include "geomsim/documents/recent_files.h"
#include "geomsim/mainwindow/input_playback.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/var.h"
#include "geomsim/run/double_click.h"
#include "geomsim/run/recompute_pass.h"
#include "geomsim/run/run_mode.h"
#include "geomsim/scripting/script_profile.h"
#include "geomsim/view/canvas_painting.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/shell.h"

#include "geomsim/mainwindow/window_texts.h"

namespace geomsim {

// ---- documents -------------------------------------------------------------------

bool TForm1::confirm_discard(bool opening) {
  // Before an open the question is the warning about the experiment; New
  // and closing ask in words of their own.
  const AnsiString question =
      opening ? Translate(31, "打开文件前要保存当前的实验吗？") : Translate(908, "当前文档已经修改，是否保存？");
  const AnsiString caption = opening ? Translate(9, "警告") : Translate(0, kProductName);
  return common::may_discard(
      world->document_modified, question, caption,
      [this] {
        S1Click(nullptr);
        return !world->document_modified;
      },
      opening ? MB_ICONEXCLAMATION : MB_ICONQUESTION);
}

bool TForm1::open_document(const AnsiString& path, bool chosen) {
  OpenResult r = open_document_file(*world, path);
  if (!r.world) {
    // A path the user chose in the open dialog is told by what failed; one
    // from a list, a link or the command line may be gone or not a document.
    ShowMessage(chosen ? r.message : Translate(65, "该文件不存在，或者该文件不是Tovalin文件。") + "\n" + path);
    return false;
  }
  // The whole document has read: it takes the place of the open one.
  // The fresh world is in editing: the run controls and timers follow it.
  replace_world(std::move(r.world));
  if (chosen && Form29) Form29->clear_board();
  // A document in the current layout is its own first undo step; an older
  // one is written in the current layout first.
  restart_undo(world->document_version == 2);
  add_recent_file(recent_file, path);
  document_stamp.Took(path);
  return true;
}

bool TForm1::save_document(const AnsiString& path) {
  AnsiString message;
  if (!save_document_file(*world, path, message)) {
    ShowMessage(message);
    return false;
  }
  update_caption();
  add_recent_file(recent_file, path);
  document_stamp.Took(path);
  return true;
}

void TForm1::SpeedButton9Click(TObject*) {
  if (!confirm_discard()) return;
  // A playback stops and its state is cleared (so 开始录制 and 结束录制 start
  // afresh), the board is wiped and a run or animation ends here: nothing
  // of the old document comes back at 停止. A 新建 the lesson itself plays
  // leaves its playback running; a recording being made goes on.
  if (!input_playback || !input_playback->dispatching()) {
    if (input_playback) input_playback->stop_playback();
    recording_state = 0;
  }
  if (Form29) Form29->clear_board();
  // The iteration table names the points of the page that goes.
  world->ports.dialogs->close_iteration();
  leave_run(*world);
  plugin_start_names = "";
  editing = EditingState{};
  skip_next_press = false;
  press_took_animation = false;
  for (TSpeedButton* b : ToolButtons)
    if (b) b->Down = false;
  ToolButtons[TOOL_SELECT]->Down = true;
  reset_to_blank_page(*world, Image1->Width, Image1->Height);
  if (run_panel) run_panel->sync();  // 时钟单步模式 as the blank page has it
  world->ports.dialogs->release_formula_shift();
  world->ports.dialogs->close_selection_manager();
  restart_undo();
  sync_view_marks();
  update_caption();
  rebuild_page_tabs();
  run_panel->sync();
  redraw_all();
}

void TForm1::R1Click(TObject*) {
  // 文件1 is the newest; an item shows only when the list is that long.
  const std::vector<AnsiString> paths = read_recent_files(recent_file);
  for (int k = 0; k < kRecentFiles; ++k) {
    const bool there = k < int(paths.size());
    RecentItems[k]->Visible = there;
    if (there) RecentItems[k]->Caption = paths[paths.size() - 1 - std::size_t(k)];
  }
}

void TForm1::open_recent(int k) {
  const std::vector<AnsiString> paths = read_recent_files(recent_file);
  if (k >= int(paths.size()) || !confirm_discard(true)) return;
  open_document(paths[paths.size() - 1 - std::size_t(k)]);
}

AnsiString TForm1::examples_folder() { return ProgramFolder() + (lang::IsActive() ? "Examples" : "例子"); }

void TForm1::O1Click(TObject*) {
  browse_preview = false;
  if (!confirm_discard(true)) return;
  TOpenDialog dialog(this);
  dialog.Filter = "*.jvq|*.jvq";
  // A name typed without ".jvq" is the document of that name, as 另存为
  // saved it.
  dialog.DefaultExt = "jvq";
  dialog.InitialDir = examples_folder();
  if (!dialog.Execute()) return;
  open_document(dialog.FileName, true);
}

void TForm1::N3Click(TObject*) {
  if (!confirm_discard(true)) return;
  TOpenDialog dialog(this);
  dialog.Filter = "*.jvq|*.jvq";
  dialog.DefaultExt = "jvq";
  dialog.InitialDir = examples_folder();
  dialog.OnSelectionChange = [this, &dialog](TObject*) { OpenDialog1SelectionChange(dialog); };
  browse_preview = true;
  // Whatever the dialog returns, the document shown last stays open.
  dialog.Execute();
  browse_preview = false;
}

void TForm1::OpenDialog1SelectionChange(TOpenDialog& dialog) {
  if (!browse_preview) return;
  // The question about unsaved work was asked once, before the dialog.
  world->document_modified = false;
  const AnsiString path = dialog.FileName;
  if (ExtractFileExt(path).LowerCase() != ".jvq" || !FileExists(path)) return;
  open_document(path);
}

void TForm1::S1Click(TObject* sender) {
  const AnsiString file = world->page_list.current_file_name;
  if (file.IsEmpty()) return A1Click(sender);
  // The teacher's demonstration and a pupil's copy may hold the same
  // document: what the other saved is not written over without a word.
  switch (common::ask_save_over(document_stamp, file, Translate(0, kProductName))) {
    case common::SaveOver::write: save_document(file); break;
    case common::SaveOver::save_as: A1Click(sender); break;
    case common::SaveOver::keep: break;
  }
}

void TForm1::A1Click(TObject*) {
  TSaveDialog dialog(this);
  dialog.Filter = "*.jvq|*.jvq";
  // A name typed without ".jvq" gets it before the dialog asks about an
  // existing file, so "circum" is asked about as "circum.jvq".
  dialog.DefaultExt = "jvq";
  dialog.Options << ofOverwritePrompt << ofHideReadOnly;
  const AnsiString& current = world->page_list.current_file_name;
  if (!current.IsEmpty()) dialog.InitialDir = ExtractFilePath(current);
  if (!dialog.Execute()) return;
  save_document(dialog.FileName);
}

void TForm1::X1Click(TObject*) { Close(); }

}  // namespace geomsim
