/*
 * Connects the event-program interpreter to the bench: statements a program executes arrive here
 * as sounds and run-control calls, and bound amounts travel between the world and the
 * interpreter's tables. A click program is framed by a publish before it and a write-back after
 * it, and its failure is turned into a dialog and possibly a stop.
 */
#include "reactsim/scripting/program_host.h"

#include "common/interp/keywords.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/misc.h"
#include "platform/win/sound.h"
#include "reactsim/engine/binding.h"
#include "reactsim/run/run_control.h"
#include "reactsim/scripting/script_profile.h"

namespace reactsim {

void ReactsimProgramHost::publish_bl() { rq_data_to_bl(w_); }
void ReactsimProgramHost::write_bl_back() { bl_to_rq_data(w_); }
void ReactsimProgramHost::play_sound(const std::string& file) {
  PlaySound(file.c_str(), nullptr, SND_ASYNC | SND_FILENAME | SND_NODEFAULT);
}
void ReactsimProgramHost::beep() { Beep(); }
void ReactsimProgramHost::run() { run_experiment(w_); }
void ReactsimProgramHost::stop() { stop_experiment(w_); }
void ReactsimProgramHost::pause() { pause_experiment(w_); }

// zx_ is declared before interp_, so it is already constructed when interp_ receives it; keep that
// member order.
ProgramRunner::ProgramRunner(World& w)
    : w_(w), host_(w), interp_(script_profile(), w.bl_tab, w.cx_tab, w.cx_error, zx_) {}

int ProgramRunner::run_cx(int n) { return interp_.run_cx(n, host_); }

void ProgramRunner::run_click_program(int k) {
  rq_data_to_bl(w_);
  if (interp_.run_cx(k + 1, host_) == 0) {
    DialogPort& d = *w_.ports.dialogs;
    if (w_.cx_error.code == PROGRAM_NEEDS_DOCUMENT) {
      w_.run_state = RUN_STOPPED;
      d.show_message(Translate(30, "请先保存,当前的实验。"));
      stop_experiment(w_);
      return;
    }
    const int32_t state = w_.run_state;
    w_.run_state = RUN_STOPPED;
    const AnsiString text = Translate(31, "(程序中第") + AnsiString(w_.cx_error.line + 1) + Translate(32, "行有误)");
    if (d.show_program_editor(w_.cx_error.program, w_.cx_error.line, text)) {
      stop_experiment(w_);
      return;
    }
    // The editor returned false, so the state from before the error comes back and the amounts are
    // still written back below; both stop paths return before that.
    w_.run_state = state;
  }
  bl_to_rq_data(w_);
}

void ProgramRunner::after_document_read() {
  interp_.translate_cx_keywords(common::decimal_separator_kind_of(DecimalSeparator()));
}

}  // namespace reactsim
