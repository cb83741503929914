// The drawing plug-ins of the main window: 文件 > 定义为作图插件的起始器件
// (N129), 文件 > 保存为作图插件 (N130) and the tool box's 插件
// (SpeedButton23), which builds the plug-in chosen in the plug-in chooser
// on the selected points. Plug-ins lie in "Image Plug-in" beside the
// program.
#include <algorithm>
#include <exception>

#include "common/interp/text_scan.h"
#include "geomsim/commands/plugins.h"
#include "geomsim/dialogs/completed_name.h"
#include "geomsim/documents/plugin_file.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/ports/dialogs_port.h"
#include "geomsim/ports/main_window.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/input_box.h"
#include "platform/vcl/stringlist.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

AnsiString TForm1::plugin_folder() { return ProgramFolder() + kPluginFolder; }

void TForm1::BuildPluginCommands() {
  // Into 文件, before the separator above 退出.
  TMenuItem* file = MainMenu1->Items->Items(0);
  int at = file->Count;
  for (int i = 0; i < file->Count; ++i)
    if (file->Items(i)->Name == "N6") at = i;
  N129 = NewItem(
      file, "定义为作图插件的起始器件", [this](TObject* s) { N129Click(s); }, 0, "N129");
  N130 = NewItem(
      file, "保存为作图插件", [this](TObject* s) { N130Click(s); }, 0, "N130");
  file->Remove(N129);
  file->Remove(N130);
  file->Insert(at, N129);
  file->Insert(at + 1, N130);
}

void TForm1::N129Click(TObject*) {
  const int id = define_plugin_starts(*world, plugin_start_names);
  if (id != 0) ShowMessage(Translate(id, plugin_message_text(id)));
}

void TForm1::N130Click(TObject*) {
  World& w = *world;
  if (plugin_start_names.IsEmpty()) return;
  if (!collect_plugin_objects(w, plugin_start_names)) {
    ShowMessage(Translate(26, plugin_message_text(26)));
    return;
  }
  const BASE_Transfer_LIST objects = w.iteration_sources;
  const int starts = int(objects.size() - w.iteration_extra_parents.size());
  TSaveDialog dialog(this);
  dialog.Filter = "*.slg|*.slg";
  dialog.Options = TOpenOptions() << ofOverwritePrompt << ofHideReadOnly;
  dialog.InitialDir = plugin_folder();
  if (!dialog.Execute()) return;
  AnsiString path = dialog.FileName;
  if (!common::ends_with_nocase(path.str(), ".slg")) path = path + ".slg";
  if (!may_replace_completed_name(dialog, path)) return;
  const AnsiString description = InputBox(Translate(24, "插件说明"), Translate(25, "请输入插件说明"), "");
  TStringList lines;
  write_plugin_lines(description, starts, objects, &lines);
  try {
    lines.SaveToFile(path);
  } catch (const std::exception&) { ShowMessage(Translate(67, "文件无法写入：") + path); }
}

void TForm1::SpeedButton23Click(TObject*) {
  World& w = *world;
  PluginChooserRequest q;
  q.folder = plugin_folder();
  w.ports.dialogs->plugin_chooser(w, q);
  if (!q.accepted) return;
  switch (apply_plugin(w, w.property_list)) {
    case PluginApply::wrong_count: ShowMessage(Translate(39, plugin_message_text(39))); return;
    case PluginApply::unreadable: ShowMessage(Translate(931, "这个作图插件已损坏，不能使用！")); return;
    case PluginApply::applied: break;
  }
  // The construction is one undo step: an undo takes back it alone, and a
  // redo brings it back.
  w.ports.main_window->recalc_all(true);
  redraw_all();
  take_undo_snapshot();
}

}  // namespace geomsim
