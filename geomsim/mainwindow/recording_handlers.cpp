// The File menu's courseware export and input recordings, placed before
// 退出 and offered from the start; and 显示 > 字体.
#include <exception>
#include <utility>

#include "geomsim/commands/style_commands.h"
#include "geomsim/dialogs/buttons/button_dialogs.h"
#include "geomsim/dialogs/completed_name.h"
#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/mainwindow/input_playback.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/model/base_transfer.h"
#include "platform/lang/translate.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/menus.h"

namespace geomsim {

namespace {

TMenuItem* find_item(TMenuItem* parent, const char* name) {
  for (int i = 0; i < parent->GetCount(); ++i)
    if (parent->Items(i)->Name == AnsiString(name)) return parent->Items(i);
  return nullptr;
}

int index_of(TMenuItem* parent, TMenuItem* item) {
  for (int i = 0; i < parent->GetCount(); ++i)
    if (parent->Items(i) == item) return i;
  return parent->GetCount();
}

}  // namespace

void TForm1::BuildFileMenuExtras() {
  input_playback = std::make_unique<InputPlayback>(*this);
  TMenuItem* file = find_item(MainMenu1->Items, "F2");
  TMenuItem* exit = file ? find_item(file, "X1") : nullptr;
  if (!file || !exit) return;
  int at = index_of(file, exit);
  auto add = [&](const char* name, const char* caption, TNotifyEvent click) {
    auto* item = new TMenuItem(MainMenu1);
    item->Name = name;
    item->Caption = caption;
    item->OnClick = std::move(click);
    file->Insert(at++, item);
    return item;
  };
  auto separator = [&](const char* name) { file_extra_separators.push_back(add(name, "-", {})); };
  separator("N261a");
  SaveNet1 = add("SaveNet1", "输出为网络课件...", [this](TObject* s) { SaveNet1Click(s); });
  separator("N262a");
  N263 = add("N263", "开始录制", [this](TObject* s) { N263Click(s); });
  N264 = add("N264", "结束录制", [this](TObject* s) { N264Click(s); });
  N265 = add("N265", "打开录制文件...", [this](TObject* s) { N265Click(s); });
  separator("N266a");
  N264->Enabled = false;

  // 显示 > 字体 follows 线型.
  if (TMenuItem* show = find_item(MainMenu1->Items, "N102")) {
    TMenuItem* styles = find_item(show, "N110");
    N112 = new TMenuItem(MainMenu1);
    N112->Name = "N112";
    N112->Caption = "字体";
    N112->OnClick = [this](TObject* s) { N112Click(s); };
    show->Insert(styles ? index_of(show, styles) + 1 : show->GetCount(), N112);
  }
}

// ---- input recordings ------------------------------------------------------------

namespace {

// The speed bars of the move and animation buttons' dialogs start at 50 for
// a recording and a playback alike, so that buttons made then run alike.
void reset_button_speeds(DialogForms* forms) {
  if (!forms) return;
  forms->move_button().speed.set(50);
  forms->animation_button().speed.set(50);
}

}  // namespace

void TForm1::N263Click(TObject* sender) {
  input_playback->stop_playback();
  SpeedButton9Click(sender);
  // The user kept the unsaved document: nothing is recorded over it.
  if (world->document_modified) return;
  recording_state = 0;
  WindowState = wsMaximized;
  recording_lines.Clear();
  recording_lines.Add(kRecordingHeader);
  recording_lines.Add("0");
  input_playback->start_recording();
  N264->Enabled = true;
  N263->Enabled = false;
  // A recording played now would be recorded into the one being made.
  N265->Enabled = false;
  reset_button_speeds(dialog_forms.get());
}

void TForm1::N264Click(TObject*) {
  if (recording_state == 2) {
    recording_state = 0;
    return;
  }
  input_playback->stop_recording();
  write_recording(input_playback->recording, recording_lines);
  // A recording that could not be written (a read-only folder, a full disk)
  // is offered the dialog again, so that another place keeps it; only
  // cancelling gives it up.
  for (;;) {
    TSaveDialog dialog(this);
    dialog.Filter = "*.mdem|*.mdem";
    dialog.Options << ofOverwritePrompt << ofHideReadOnly;
    if (!dialog.Execute()) break;
    const AnsiString path = recording_file_name(dialog.FileName);
    // Not to be replaced: the dialog is offered again.
    if (!may_replace_completed_name(dialog, path)) continue;
    AnsiString message;
    if (save_recording_file(input_playback->recording, path, message)) {
      recording_state = 0;
      break;
    }
    ShowMessage(message);
  }
  N264->Enabled = false;
  N263->Enabled = true;
  N265->Enabled = true;
}

void TForm1::N265Click(TObject* sender) {
  input_playback->stop_playback();
  SpeedButton9Click(sender);
  if (world->document_modified) return;
  WindowState = wsMaximized;
  reset_button_speeds(dialog_forms.get());
  recording_state = 2;
  TOpenDialog dialog(this);
  dialog.Filter = "*.mdem|*mdem";
  dialog.DefaultExt = "mdem";
  if (!dialog.Execute()) return;
  play_recording_file(dialog.FileName);
}

bool TForm1::play_recording_file(const AnsiString& path) {
  InputRecording r;
  AnsiString message;
  recording_lines.Clear();
  try {
    recording_lines.LoadFromFile(path);
  } catch (const std::exception&) {
    recording_lines.Clear();
    ShowMessage(Translate(29, "打开失败！") + "\n" + path);
    return false;
  }
  if (!read_recording(recording_lines, r)) {
    const AnsiString refused = recording_refused_message(recording_lines);
    recording_lines.Clear();
    ShowMessage(refused + "\n" + path);
    return false;
  }
  input_playback->start_playback(std::move(r.events));
  return true;
}

// ---- 显示 > 字体 ---------------------------------------------------------------------

void TForm1::N112Click(TObject*) {
  TFontDialog dialog(this);
  *dialog.Font = world->text_font;
  const bool objects_took_it = dialog.Execute() && set_text_font(*world, *dialog.Font) > 0;
  redraw_all();
  // The labels and buttons that took it changed: one undo step.
  if (objects_took_it) take_undo_snapshot();
}

// ---- 显示 > 标签字体设置 -----------------------------------------------------------

void TForm1::N163Click(TObject*) {
  TFontDialog dialog(this);
  dialog.Font->Assign(world->label_font);
  if (dialog.Execute()) {
    World& w = *world;
    w.label_font.Assign(*dialog.Font);
    int took = 0;
    for (Base_Transfer* o : w.selected_list)
      if (o->type_code >= TYPE_DOT && o->type_code <= TYPE_ARC && o->font) {
        o->font->Assign(*dialog.Font);
        ++took;
      }
    redraw_all();
    // Name labels that took it changed: one undo step. The page's font for
    // new labels alone is no step, but closing asks to save it.
    if (took > 0) {
      take_undo_snapshot();
    } else {
      w.document_modified = true;
      update_caption();
    }
    return;
  }
  redraw_all();
}

}  // namespace geomsim
