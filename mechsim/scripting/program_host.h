#pragma once
// The mechanics laboratory's side of the event-program interpreter: its
// statement set (with "闪照"), its services and its reactions to a failed run.
// The services are set by the main window; until they are, each does nothing.
#include <functional>
#include <string>

#include "common/interp/executor.h"
#include "common/interp/host.h"
#include "mechsim/model/program_tables.h"

namespace mechsim {

struct World;

class ProgramHost : public common::cx_host {
public:
  // The laboratory's tables by default; tests give their own.
  explicit ProgramHost(World& w);
  ProgramHost(allbl& bl, allcx& cx, cx_error_record& error, zx_record& zx);

  // ---- services, set by the main window ----------------------------------
  std::function<AnsiString()> document_path_fn;                    // current experiment path
  std::function<void(const AnsiString&)> message_fn;               // message box
  std::function<AnsiString(int, const AnsiString&)> translate_fn;  // language file text by id
  std::function<void(const std::string&)> play_sound_fn;           // asynchronous
  std::function<void()> beep_fn;
  std::function<void(const std::string&)> shell_open_fn;         // web address or document file
  std::function<void(const std::string&)> open_file_by_name_fn;  // TForm1::OpenFile_By_Name
  std::function<void()> run_fn;                                  // the Run button
  std::function<void()> stop_fn;                                 // the Stop button
  std::function<void()> pause_fn;                                // the Pause button
  std::function<void(const AnsiString&)> flash_fn;               // TForm1::program_flash
  std::function<void()> exit_fn;                                 // ends the program; default exit(1)
  std::function<void()> publish_fn;                              // TForm1::jisuan_du_liang
  std::function<void()> write_back_fn;                           // TForm1::write_bl_back
  // The program editor shown modally after a failure: program, failing line,
  // caption text; returns true when the user chose to stop the experiment.
  std::function<bool(int, int, const AnsiString&)> show_editor_fn;

  // ---- runs ---------------------------------------------------------------
  // One pass of program n; 1 on success, 0 with the error record filled in.
  int run_cx(int n);
  // While a document is being opened, its programs open nothing.
  void begin_document_open() { ++opening_; }
  void end_document_open() {
    if (opening_ > 0) --opening_;
  }

  // The frame's clock program: publish, run, write back, react to a failure
  // (code 100: the unsaved-experiment message and Stop; otherwise the editor,
  // and Stop when the user asks for it). Skipped while the editor is open.
  void run_frame_program();
  // Program 0 outside a run's frames (after reading, preparing, at Stop):
  // publish, run, write back; a failure is ignored.
  void run_program0_quietly();
  // The click program of dynamic label k (program k+1). After a successful
  // run from a mouse release, program 0 runs once more and `prepared_fn`
  // prepares the objects again.
  void run_click_program(int label, bool mouse_release);
  std::function<void()> prepared_fn;

  bool editor_open() const { return editor_open_; }
  // A program runs at every repaint and every frame, so a message it gives
  // (an open with no saved experiment) is said once, not again while its box
  // is up nor each time the box closes, until the user presses Run or
  // starts a new experiment, which call this.
  void say_messages_again() { message_said_ = false; }
  // "(程序中第" N "行有误)" for a failing line index.
  static AnsiString failure_caption(int line);

  common::Interpreter& interpreter() { return interp_; }
  const cx_error_record& last_error() const { return error_; }

  // ---- cx_host -------------------------------------------------------------
  void publish_bl() override;
  void write_bl_back() override;
  // Code 100: the unsaved-experiment message and Stop; otherwise the editor,
  // and Stop when the user asks for it.
  void report_error(const cx_error_record& error) override;
  AnsiString document_path() override;
  void show_message(const AnsiString& text) override;
  void play_sound(const std::string& file) override;
  void beep() override;
  void shell_open(const std::string& target) override;
  bool is_own_document(const std::string& file) override;
  void open_own_document(const std::string& file) override;
  void run() override;
  void stop() override;
  void pause() override;
  void flash(const AnsiString& object_name) override;
  void exit_program() override;
  bool run_should_end() override;

private:
  // Publish, run, write back (unless the run replaced the document).
  int cycle(int n);
  bool show_editor(int program, int line);

  cx_error_record& error_;
  common::Interpreter interp_;
  int opening_ = 0;
  bool editor_open_ = false;
  bool message_said_ = false;
  bool document_replaced_ = false;  // during the outermost run
  int depth_ = 0;
};

}  // namespace mechsim
