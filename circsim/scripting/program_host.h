#pragma once
// The circuit laboratory's side of the event-program interpreter: its
// statement set (playsnd, open, beep, exit; no keyword pass), its services
// and its reaction to a failed run of the clock program. Values are
// published by the tick (update_v); nothing is written back into the parts.
#include <functional>
#include <memory>
#include <string>

#include "circsim/model/world.h"
#include "common/editor/gc_form.h"
#include "common/interp/executor.h"
#include "common/interp/host.h"

namespace circsim {

// The shared editor as this laboratory names it.
using common::TGcForm;

class ProgramHost : public common::cx_host {
public:
  explicit ProgramHost(World& w);
  ~ProgramHost() override;

  // Program 0 once, unless the editor is open after a failure (its busy
  // flag). A failure shows message 15 for code 100, otherwise the editor at
  // the failing line; the circuit goes on either way.
  void run_clock_program();

  // The event-program editor, made on first use with the main form as owner.
  common::TGcForm& editor();
  bool editor_busy() const { return editor_ && editor_->busy_flag; }
  const cx_error_record& last_error() const { return error_; }
  common::Interpreter& interpreter() { return interp_; }

  // "(程序中第" N "行有误)" for a failing line index.
  static AnsiString failure_caption(int line);
  // Message 15.
  static AnsiString save_first_text(const World& w);

  // ---- services the program may replace ------------------------------------
  std::function<void()> exit_fn;  // ends the program; default: the application's Terminate

  // ---- cx_host ---------------------------------------------------------------
  void report_error(const cx_error_record& error) override;
  AnsiString document_path() override;
  void show_message(const AnsiString& text) override;
  void play_sound(const std::string& file) override;
  void beep() override;
  void shell_open(const std::string& target) override;
  void exit_program() override;

private:
  World& w_;
  cx_error_record error_;
  common::zx_record zx_;
  common::Interpreter interp_;
  std::unique_ptr<common::TGcForm> editor_;
};

// The laboratory's program host for a world (one per world, kept in
// World::program_host_slot and made on first use; a copy of the world makes
// its own).
ProgramHost& program_host(World& w);
// Forgets the world's host (its interpreter state and editor).
void release_program_host(World& w);

// The menu "程序编辑器" (TForm1::N38Click): the editor on the clock program,
// its button opening `variable_editor` (may be null). No program runs
// after a solve while it is shown; once it has closed the next solve runs
// program 0 again.
void open_clock_program_editor(World& w, common::TBlForm* variable_editor);

}  // namespace circsim
