/*
 * Runs the event programs and carries out what their statements ask for through callbacks. A pass
 * goes through cycle: publish the variables, interpret, write the variables back. The entry points
 * differ in what follows: a frame reports a failure, a quiet run ignores it, and a click may run
 * program 0 and prepare the objects again. Statements can re-enter these methods, so depth_ marks
 * the outermost run and document_replaced_ lasts until the next outermost one starts.
 */
#include "mechsim/scripting/program_host.h"

#include <cstdlib>

#include "common/interp/keywords.h"
#include "common/interp/text_scan.h"
#include "mechsim/model/world.h"
#include "mechsim/scripting/script_profile.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

ProgramHost::ProgramHost(World& w) : ProgramHost(w.bl_tab, w.cx_tab, w.cx_error, w.zx) {}

ProgramHost::ProgramHost(allbl& bl, allcx& cx, cx_error_record& error, zx_record& zx)
    : error_(error), interp_(script_profile(), bl, cx, error, zx) {}

bool ProgramHost::run_should_end() { return document_replaced_; }

int ProgramHost::run_cx(int n) {
  if (depth_ == 0) document_replaced_ = false;
  common::RunOptions options;
  // The opening count blocks open statements in a program that runs because a document is being
  // read.
  options.allow_open = opening_ == 0;
  ++depth_;
  const int r = interp_.run_cx(n, *this, options);
  --depth_;
  return r;
}

AnsiString ProgramHost::failure_caption(int line) { return AnsiString("(程序中第") + IntToStr(line + 1) + "行有误)"; }

int ProgramHost::cycle(int n) {
  // A statement may run program 0 again (Stop does) before it returns.
  if (depth_ == 0) document_replaced_ = false;
  // Raised before run_cx, so that run_cx sees a nested run and leaves document_replaced_ alone.
  ++depth_;
  publish_bl();
  const int r = run_cx(n);
  // A document opened by the program brought its own values.
  if (!document_replaced_) write_bl_back();
  --depth_;
  return r;
}

// Without an editor callback the answer is false, so a failure does not stop the experiment.
bool ProgramHost::show_editor(int program, int line) {
  if (!show_editor_fn) return false;
  // Frames keep coming while the modal editor is shown; they run nothing.
  editor_open_ = true;
  const bool stop_chosen = show_editor_fn(program, line, failure_caption(line));
  editor_open_ = false;
  return stop_chosen;
}

void ProgramHost::run_frame_program() {
  if (editor_open_) return;
  // Nonzero means success. After a document change the error record is not reported either.
  if (cycle(0) != 0 || document_replaced_) return;
  report_error(error_);
}

void ProgramHost::report_error(const cx_error_record& error) {
  const cx_error_record e = error;  // the reaction may run programs again
  if (e.code == cx_err_missing) {
    const AnsiString text = "请先保存,当前的实验。";
    show_message(translate_fn ? translate_fn(15, text) : text);
    // Stop is called even when show_message keeps silent because a message was already given.
    stop();
  } else if (show_editor(e.program, e.line)) {
    stop();
  }
}

void ProgramHost::run_program0_quietly() {
  if (editor_open_) return;
  cycle(0);
}

void ProgramHost::run_click_program(int label, bool mouse_release) {
  if (editor_open_) return;
  // Program 0 is the clock program, so label 0 runs program 1 and label 4 runs program 5.
  const int r = cycle(label + 1);
  if (document_replaced_) return;  // the label belonged to the old document
  if (r == 0) {
    const cx_error_record e = error_;
    if (show_editor(e.program, e.line)) stop();
    return;
  }
  if (mouse_release) {
    // The result is ignored, but this run may itself open a document, hence the second check
    // before preparing.
    cycle(0);
    if (!document_replaced_ && prepared_fn) prepared_fn();
  }
}

// ---- services ---------------------------------------------------------------

void ProgramHost::publish_bl() {
  if (publish_fn) publish_fn();
}
void ProgramHost::write_bl_back() {
  if (write_back_fn) write_back_fn();
}

AnsiString ProgramHost::document_path() { return document_path_fn ? document_path_fn() : AnsiString(); }
void ProgramHost::show_message(const AnsiString& text) {
  if (message_said_) return;
  // Set before the box opens, because frames that arrive while it is up can come back here.
  message_said_ = true;
  if (message_fn) message_fn(text);
}
void ProgramHost::play_sound(const std::string& file) {
  if (play_sound_fn) play_sound_fn(file);
}
void ProgramHost::beep() {
  if (beep_fn) beep_fn();
}
void ProgramHost::shell_open(const std::string& target) {
  if (shell_open_fn) shell_open_fn(target);
}

bool ProgramHost::is_own_document(const std::string& file) { return common::ends_with_nocase(file, ".exp"); }

void ProgramHost::open_own_document(const std::string& file) {
  if (!open_file_by_name_fn) return;
  // The new document's reading runs its program 0: that run opens nothing.
  begin_document_open();
  open_file_by_name_fn(file);
  end_document_open();
  // Makes run_should_end answer true and keeps cycle from writing the old variables over the new
  // document's.
  document_replaced_ = true;
}

void ProgramHost::run() {
  if (run_fn) run_fn();
}
void ProgramHost::stop() {
  if (stop_fn) stop_fn();
}
void ProgramHost::pause() {
  if (pause_fn) pause_fn();
}
void ProgramHost::flash(const AnsiString& name) {
  if (flash_fn) flash_fn(name);
}

void ProgramHost::exit_program() {
  if (exit_fn) exit_fn();
  else std::exit(1);
}

}  // namespace mechsim
