#include "mechsim/documents/document_commands.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <string_view>

#include "common/dialogs/save_over_question.h"
#include "common/dialogs/unsaved_question.h"
#include "common/io/save_failure.h"
#include "mechsim/documents/document_layout.h"
#include "mechsim/documents/document_opening.h"
#include "mechsim/documents/document_writer.h"
#include "mechsim/drawing/ball_bitmap.h"
#include "mechsim/model/world.h"
#include "mechsim/run/preparation.h"
#include "mechsim/run/run_control.h"
#include "mechsim/run/world_snapshot.h"
#include "mechsim/variables/user_messages.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

namespace {

constexpr std::size_t MAX_KEPT_WORLDS = 4;

// The library's hash takes the bytes eight at a time: a byte at a time, the
// 2.6 MB of a full document took some 3 ms at every opening and question.
std::uint64_t bytes_key(const std::string& bytes) { return std::hash<std::string_view>{}(bytes); }

// Anything at all in the experiment.
bool has_content(const World& w) {
  if (used_s_obj(w) || used_du_liang(w) || used_zhu_shi_s(w) || used_gu_ding_dian(w) || used_zhu_shi(w) ||
      used_fun_graph(w) || used_ding_zi(w) || used_hua_lun(w) || w.sub_struct_count > 0 || w.bl_tab.count > 1 ||
      w.cx_tab.count > 1)
    return true;
  bool small = false;
  for_each_small_kind(w, [&](int, const auto&, const auto& names, int) { small = small || used_small(names) > 0; });
  if (small) return true;
  for (const AnsiString& line : w.cx_tab.items[0].lines)
    if (!line.IsEmpty()) return true;
  return false;
}

// The folder part of a path: up to and including its last separator; a
// path without one stays whole.
AnsiString folder_of(const AnsiString& path) {
  const std::string& s = path.str();
  const std::size_t cut = s.find_last_of("\\/");
  return cut == std::string::npos ? path : AnsiString(s.substr(0, cut + 1));
}

bool ends_with_exp(const AnsiString& name) {
  const std::string& s = name.str();
  if (s.size() < 4 || s[s.size() - 4] != '.') return false;
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
  return lower(s[s.size() - 3]) == 'e' && lower(s[s.size() - 2]) == 'x' && lower(s[s.size() - 1]) == 'p';
}

}  // namespace

void prepare_object_bitmaps(World& w) {
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != 0; ++i) {
    S_OBJ& o = w.s_obj_tab[i];
    TBitmap* b = w.obj_bitmaps[i];
    if (o.pic_mode == 0) {
      try {
        make_ball_bitmap(w, i);
      } catch (const std::exception&) {
        if (b) b->Clear();  // a radius no picture can be made for
      }
      o.back_color = 0;
      o.transparent = 1;
      if (b) {
        b->SetTransparent(true);
        b->SetTransparentColor(0);
      }
    }
    if (!b) continue;
    if (o.sub_kind == SK_BODY && o.pic_mode == 1) {
      // A body's own picture is see-through only where its dialog said so:
      // keying out the background colour of an opaque picture would take
      // away all of a picture in that one colour.
      b->SetTransparent(o.transparent != 0);
      b->SetTransparentColor(o.back_color);
    } else if (o.pic_mode == 1 || o.sub_kind == SK_BODY) {
      b->SetTransparent(true);
      b->SetTransparentColor(o.back_color);
    }
    if (o.sub_kind == SK_SLIDER || o.sub_kind == SK_SLOPE) {
      b->SetTransparent(true);
      b->SetTransparentColor(0xFFFFFF);
    }
  }
}

DocumentCommands::DocumentCommands(World& w) : w_(w) {}
DocumentCommands::~DocumentCommands() = default;

AnsiString DocumentCommands::examples_folder() const {
  const bool english = w_.ports.prompts->language_file_active();
  const char* name = english ? "Examples" : "主模块例子";
  // The current folder's examples when it has them; otherwise those that
  // come with the program, wherever it was started from.
  const AnsiString here = GetCurrentDir() + "\\" + name;
  return DirectoryExists(here) ? here : ProgramFolder() + name;
}

std::uint64_t DocumentCommands::current_key() const {
  // Mid-run the experiment is what Run saved: the run's motion is no change.
  const ExperimentAsBeforeRun experiment(w_);
  // A body's acceleration and force, and its state at the start of the last
  // sub-step, are worked out again whenever the scene is prepared (a run and
  // its Stop leave them at the last frame's values; a velocity typed as -0
  // comes back from the preparation as 0): they tell nothing the user
  // changed, so they are left out of the key.
  const auto objects = std::to_array(w_.s_obj_tab);
  for (S_OBJ& o : w_.s_obj_tab) {
    o.ax = o.ay = o.fx = o.fy = 0;
    o.x_prev = o.y_prev = o.vx_prev = o.vy_prev = o.ax_step = o.ay_step = 0;
  }
  // The lengths of strings, ropes and rods are derived from where their
  // ends are, at the release of every press on the canvas and at every Run:
  // the key takes them as so derived, so that a press that moved nothing,
  // on a lesson whose lengths were written otherwise, is no change.
  const auto sh = std::to_array(w_.sh_tab);
  const auto e_sh = std::to_array(w_.e_sh_tab);
  const auto gan = std::to_array(w_.gan_tab);
  const auto e_gan = std::to_array(w_.e_gan_tab);
  set_link_length(w_);
  const std::uint64_t key = bytes_key(document_bytes(w_));
  std::ranges::copy(sh, w_.sh_tab);
  std::ranges::copy(e_sh, w_.e_sh_tab);
  std::ranges::copy(gan, w_.gan_tab);
  std::ranges::copy(e_gan, w_.e_gan_tab);
  std::ranges::copy(objects, w_.s_obj_tab);
  return key;
}

void DocumentCommands::mark_saved() {
  baseline_ = true;
  saved_key_ = current_key();
}

bool DocumentCommands::modified() const { return baseline_ ? current_key() != saved_key_ : has_content(w_); }

bool DocumentCommands::may_discard() {
  return common::may_discard(modified(), tr(w_, 0, "当前的实验已经修改,是否保存?"), tr(w_, 2, "提示"),
                             [this] { return save(); });
}

bool DocumentCommands::open_into_world(const AnsiString& path, bool tell_missing) {
  std::unique_ptr<World> replaced;
  const OpenResult r = read_by_signature(w_, path, tell_missing, &replaced);
  if (r.outcome != OpenOutcome::opened) return false;
  stamp_.TookStamp(path, r.file_stamp);
  if (replaced) {
    if (replaced_.size() >= MAX_KEPT_WORLDS) replaced_.erase(replaced_.begin());
    replaced_.push_back(std::move(replaced));
  }
  return true;
}

void DocumentCommands::after_opening(bool with_box, bool with_window, bool press_tool) {
  DocumentWindow& win = *w_.ports.document_window;
  // What the status bar said of the last experiment (a run stopped out of
  // range, a tool's hint) does not belong to this one.
  w_.ports.main_window->set_status_text(0, "");
  win.enable_document_commands();          // A
  if (with_box) win.show_component_box();  // B
  win.set_component_box_checked(true);
  win.clear_origin_drag();  // E (the keyword pass ran with the reading)
  win.set_document_open(true);
  w_.cur_tool = 0;
  if (press_tool) win.press_current_tool_button();
  win.fit_wood_pictures_to_scale();
  prepare_object_bitmaps(w_);             // F
  w_.ports.variables->jisuan_du_liang();  // G
  {
    // A program that opens another lesson at once leaves one just read:
    // nothing in it is the user's to ask about.
    const bool was_opening = opening_;
    opening_ = true;
    w_.ports.programs->run_cx(0);
    opening_ = was_opening;
  }
  w_.ports.variables->write_bl_back();
  prepar_obj(w_);
  if (with_window) {  // H
    win.form_resize();
    win.close_and_clear_drawing_board();
  }
  win.show_document_name(w_.file_name);
  mark_saved();
}

void DocumentCommands::N3Click() {
  w_.ports.document_window->set_canvas_stretched(false);
  if (!may_discard()) return;
  TOpenDialog dialog(nullptr);
  dialog.Title = "打开实验";
  dialog.Filter = DOCUMENT_FILTER;
  dialog.DefaultExt = "*.exp";
  dialog.Options = TOpenOptions() << ofHideReadOnly << ofPathMustExist << ofFileMustExist;
  dialog.InitialDir = examples_folder();
  if (!dialog.Execute()) return;
  // A document that cannot be read leaves the experiment and its path as they were.
  if (!open_into_world(dialog.FileName, true)) return;
  replaced_.erase(replaced_.begin(), replaced_.end() - 1);
  after_opening(true, true, true);
}

bool DocumentCommands::open_at_start(const AnsiString& path) {
  if (!open_into_world(path, true)) return false;
  after_opening(true, true, false);
  return true;
}

void DocumentCommands::AutoOpen() { auto_open(w_.file_name); }

bool DocumentCommands::auto_open(const AnsiString& path) {
  if (!open_into_world(path, false)) return false;
  previewed_ = true;
  after_opening(false, false, false);
  return true;
}

void DocumentCommands::OpenDialog2SelectionChange(const AnsiString& file_name) {
  const AnsiString name = file_name.Length() > 1000 ? file_name.SubString(1, 1000) : file_name;
  if (!ends_with_exp(name) || !FileExists(name)) return;
  auto_open(name);
}

bool DocumentCommands::start_browse() {
  if (!may_discard()) return false;
  browse_remembered_ = w_.file_name;
  w_.ports.document_window->close_component_box();
  previewed_ = false;
  return true;
}

void DocumentCommands::finish_browse(bool confirmed, const AnsiString& chosen) {
  DocumentWindow& win = *w_.ports.document_window;
  if (confirmed) {
    auto_open(chosen);
    win.show_component_box();
    win.close_and_clear_drawing_board();
    return;
  }
  // Cancelled: the experiment that was open before the previews comes back.
  const AnsiString remembered = browse_remembered_;
  if (!previewed_) return;
  win.close_and_clear_drawing_board();  // drawn over an experiment the previews replaced
  if (!remembered.IsEmpty()) {
    auto_open(remembered);
    return;
  }
  win.set_canvas_stretched(true);
  w_.ports.main_window->set_status_text(0, "");
  clear_all_obj(w_);
  w_.file_name = AnsiString();
  win.set_document_open(false);
  win.clear_origin_drag();
  if (win.component_box_checked()) win.hide_component_box();
  // Nothing is open: neither the caption nor the canvas keeps the last
  // preview, and the bench's picture is drawn on the bare canvas.
  w_.ports.main_window->set_caption(10, "Kestavon");
  w_.ports.renderer->clear_canvas(w_.canvas_colour);
  win.form_resize();
  mark_saved();
}

void DocumentCommands::N10Click() {
  if (!start_browse()) return;
  TOpenDialog dialog(nullptr);
  dialog.Title = "浏览打开";
  dialog.Filter = DOCUMENT_FILTER;
  dialog.DefaultExt = "*.exp";
  dialog.Options = TOpenOptions() << ofHideReadOnly << ofPathMustExist << ofFileMustExist;
  dialog.InitialDir = examples_folder();
  dialog.OnSelectionChange = [this, &dialog](TObject*) { OpenDialog2SelectionChange(dialog.FileName); };
  const bool confirmed = dialog.Execute();
  finish_browse(confirmed, dialog.FileName);
}

void DocumentCommands::OpenFile_By_Name(const AnsiString& name, bool ask_unsaved) {
  if (w_.file_name.IsEmpty()) {
    show_plain_message(w_, tr(w_, 3, "请先保存当前的实验。"));
    return;
  }
  // The interpreter hands over the path it resolved in the document's
  // folder; a bare name is taken in that folder.
  const bool resolved = name.Length() > 0 && (name[1] == '/' || name[1] == '\\');
  const AnsiString path = resolved ? name : folder_of(w_.file_name) + name;
  // Stopping gives back the experiment as it was before the run, with the
  // changes the user made to it: those are asked about before it goes.
  if (w_.run_state != 0 || w_.snapshot_taken != 0) SpeedButton2Click(w_);
  if (ask_unsaved && !opening_ && !may_discard()) return;
  if (!open_into_world(path, true)) return;
  after_opening(true, false, false);
}

// Saved mid-run, the document holds the experiment as it was before Run
// (which is what Stop gives back), never where the run has got to.
bool DocumentCommands::write_experiment(const AnsiString& path, AnsiString* error) {
  const ExperimentAsBeforeRun experiment(w_);
  return Save_Write(w_, path, error);
}

bool DocumentCommands::save() {
  if (w_.file_name.IsEmpty()) return save_as();
  // The teacher's demonstration and a pupil's copy may have the same lesson
  // open: what the other saved is not written over without a word.
  switch (common::ask_save_over(stamp_, w_.file_name, tr(w_, 2, "提示"))) {
    case common::SaveOver::write: break;
    case common::SaveOver::save_as: return save_as();
    case common::SaveOver::keep: return false;
  }
  AnsiString error;
  if (!write_experiment(w_.file_name, &error)) {
    show_plain_message(w_,
                       common::save_failure_message(w_.file_name, tr(w_, 108, "保存失败。请检查文件是否为只读属性。")));
    return false;
  }
  stamp_.Took(w_.file_name);
  mark_saved();
  return true;
}

bool DocumentCommands::save_as() {
  TSaveDialog dialog(nullptr);
  dialog.Title = "保存实验";
  dialog.Filter = DOCUMENT_FILTER;
  dialog.DefaultExt = "*.exp";
  dialog.Options = TOpenOptions() << ofOverwritePrompt << ofHideReadOnly << ofPathMustExist;
  if (!w_.file_name.IsEmpty()) {
    dialog.InitialDir = ExtractFileDir(w_.file_name);
    dialog.FileName = ExtractFileName(w_.file_name);
  } else {
    dialog.InitialDir = examples_folder();
  }
  if (!dialog.Execute()) return false;
  const AnsiString path = dialog.WithDefaultExt(dialog.FileName);
  AnsiString error;
  if (!write_experiment(path, &error)) {
    show_plain_message(w_, common::save_failure_message(path, tr(w_, 108, "保存失败。请检查文件是否为只读属性。")));
    return false;
  }
  w_.file_name = path;
  stamp_.Took(path);
  w_.ports.document_window->show_document_name(path);
  mark_saved();
  return true;
}

}  // namespace mechsim
