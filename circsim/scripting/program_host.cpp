#include "circsim/scripting/program_host.h"

#include "circsim/scripting/script_profile.h"
#include "common/editor/gc_variant.h"
#include "platform/vcl/application.h"
#include "platform/win/misc.h"
#include "platform/win/shell.h"
#include "platform/win/sound.h"

namespace circsim {

ProgramHost::ProgramHost(World& w) : w_(w), interp_(script_profile(), w.bl_tab, w.cx_tab, error_, zx_) {}

ProgramHost::~ProgramHost() = default;

AnsiString ProgramHost::failure_caption(int line) {
  return AnsiString("(程序中第") + AnsiString(line + 1) + AnsiString("行有误)");
}

AnsiString ProgramHost::save_first_text(const World& w) {
  return w.ports.prompts->translate(15, "请先保存,当前的实验。");
}

common::TGcForm& ProgramHost::editor() {
  if (!editor_)
    editor_ = std::make_unique<common::TGcForm>(w_.editor.main_form, editor_variant(), w_.cx_tab, w_.bl_tab);
  return *editor_;
}

void ProgramHost::run_clock_program() {
  if (editor_busy()) return;  // the editor is open for an earlier failure
  if (interp_.run_cx(0, *this) == 0) report_error(error_);
}

void ProgramHost::report_error(const cx_error_record& error) {
  EditorState& ed = w_.editor;
  if (error.code == CX_ERR_NEEDS_DOCUMENT) {
    // One box at a time: steps that run inside its message loop show none.
    if (ed.solver_message_open) return;
    ed.solver_message_open = true;
    w_.ports.prompts->message_box(save_first_text(w_));
    ed.solver_message_open = false;
    return;
  }
  // The first failing run after the variable editor closes opens it.
  if (ed.variable_editor_open) return;
  common::TGcForm& form = editor();
  if (form.busy_flag) return;
  form.busy_flag = true;  // no program runs until the editor closes
  form.show_failure(error.program, error.line, failure_caption(error.line));
  form.busy_flag = false;
}

AnsiString ProgramHost::document_path() {
  // Sounds and documents are found beside the program, never beside the
  // experiment; the folder is never empty.
  const AnsiString dir = w_.editor.exe_dir;
  return dir + "/";
}

void ProgramHost::show_message(const AnsiString& text) { w_.ports.prompts->message_box(text); }

void ProgramHost::play_sound(const std::string& file) {
  // Plays to its end; does nothing while another sound plays.
  sndPlaySound(file.c_str(), SND_SYNC | SND_NOSTOP);
}

void ProgramHost::beep() { Beep(); }

void ProgramHost::shell_open(const std::string& target) {
  ShellExecute(nullptr, "open", target.c_str(), nullptr, nullptr, 1);
}

void ProgramHost::exit_program() {
  if (exit_fn) exit_fn();
  else Application->Terminate();
}

void release_program_host(World& w) { w.program_host_slot.reset(); }

ProgramHost& program_host(World& w) {
  if (!w.program_host_slot.get()) w.program_host_slot.reset(std::make_shared<ProgramHost>(w));
  return *w.program_host_slot.get();
}

void open_clock_program_editor(World& w, common::TBlForm* variable_editor) {
  w.cx_tab.count = 1;
  common::TGcForm& form = program_host(w).editor();
  form.program_index = 0;
  if (variable_editor) form.variable_editor = variable_editor;
  form.busy_flag = true;
  form.ShowModal();
  form.busy_flag = false;
}

}  // namespace circsim
