#pragma once
// The chemistry bench's side of the event-program interpreter: publishing the
// bound amounts before a program runs and reading them back after it, and
// the statements pause, stop and rerun on the run controls.
#include <functional>
#include <memory>

#include "common/interp/executor.h"
#include "common/interp/host.h"
#include "reactsim/model/world.h"
#include "reactsim/ports/ports.h"

namespace reactsim {

class ReactsimProgramHost : public common::cx_host {
public:
  explicit ReactsimProgramHost(World& w) : w_(w) {}

  std::function<AnsiString()> document_path_fn;  // current experiment path

  void publish_bl() override;
  void write_bl_back() override;
  AnsiString document_path() override { return document_path_fn ? document_path_fn() : AnsiString(); }
  void show_message(const AnsiString& text) override { w_.ports.dialogs->show_message(text); }
  void play_sound(const std::string& file) override;
  void beep() override;
  void run() override;
  void stop() override;
  void pause() override;

private:
  World& w_;
};

// Runs the world's programs with the laboratory's statement set.
class ProgramRunner {
public:
  explicit ProgramRunner(World& w);
  // One pass of program n; 1 on success, 0 with w.cx_error filled in.
  int run_cx(int n);
  // The click program of dynamic label k (program k + 1), as a mouse release
  // or double click runs it: publish, run, write back; a failure is handled
  // as in the tick (message 30 and Stop, or the editor).
  void run_click_program(int k);
  // After an experiment document has been read: the keyword pass.
  void after_document_read();
  ReactsimProgramHost& host() { return host_; }

private:
  World& w_;
  ReactsimProgramHost host_;
  common::zx_record zx_;
  common::Interpreter interp_;
};

// A dialog port whose run_cx runs the world's programs; the other dialog
// services are those of `base` (or do nothing).
class InterpreterDialogPort : public DialogPort {
public:
  explicit InterpreterDialogPort(World& w, DialogPort* base = nullptr) : runner_(w), base_(base) {}
  int run_cx(World&, int program) override { return runner_.run_cx(program); }
  void show_message(const AnsiString& t) override {
    if (base_) base_->show_message(t);
  }
  bool show_program_editor(int p, int l, const AnsiString& t) override {
    return base_ ? base_->show_program_editor(p, l, t) : false;
  }
  // The names, conditions and the open vessel dialog are the base's.
  AnsiString yp_name_to_lang(const AnsiString& n) override { return base_ ? base_->yp_name_to_lang(n) : n; }
  AnsiString yp_name_from_lang(const AnsiString& n) override { return base_ ? base_->yp_name_from_lang(n) : n; }
  AnsiString condition_to_lang(const AnsiString& t) override { return base_ ? base_->condition_to_lang(t) : t; }
  AnsiString condition_from_lang(const AnsiString& t) override { return base_ ? base_->condition_from_lang(t) : t; }
  void refresh_vessel_dialog(const VesselDialogView& v) override {
    if (base_) base_->refresh_vessel_dialog(v);
  }
  int vessel_dialog_equation_row() override { return base_ ? base_->vessel_dialog_equation_row() : 1; }
  ProgramRunner& runner() { return runner_; }

private:
  ProgramRunner runner_;
  DialogPort* base_;
};

}  // namespace reactsim
