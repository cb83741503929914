/*
 * Carries out the interpreter's requests on the world: variables pass through the exchange
 * functions, run and clock statements go to the run mode code, messages to the main window.
 * run_page_program puts publishing, running and writing back in their order.
 */
#include "geomsim/run/program_host.h"

#include "common/interp/executor.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/run/run_mode.h"
#include "geomsim/run/variable_exchange.h"
#include "geomsim/scripting/script_profile.h"

namespace geomsim {

void ProgramHost::publish_bl() { export_script_variables(w_); }
void ProgramHost::write_bl_back() { import_script_variables(w_); }
void ProgramHost::show_message(const AnsiString& text) {
  if (w_.run_mode != 0) {
    // Only the first message of a run is shown, since a clock program could otherwise raise one at
    // every tick; run_start resets the flag.
    if (w_.program_message_said) return;
    w_.program_message_said = true;
  }
  w_.ports.main_window->show_message(text);
}

void ProgramHost::run() {
  AnsiString message;
  if (w_.run_mode == 0 && !run_start(w_, message)) w_.ports.main_window->show_message(message);
}

void ProgramHost::stop() { stop_requested = true; }
void ProgramHost::start_clock() {
  // Ignored while editing, because geomsim::start_clock sets run mode 2 without taking a snapshot
  // for Stop.
  if (w_.run_mode != 0) geomsim::start_clock(w_);
}
void ProgramHost::pause_clock() { geomsim::pause_clock(w_); }
void ProgramHost::stop_clock() { geomsim::stop_clock(w_); }

bool ProgramHost::set_visible(const AnsiString& object_name, bool visible) {
  Base_Transfer* o = find_by_name(w_.object_list, object_name);
  if (!o) return false;
  o->visible = visible;
  return true;
}

int run_page_program(World& w, ProgramHost& host, int program) {
  common::Interpreter interp(script_profile(), w.bl_tab, w.cx_tab, w.cx_error, w.zx);
  host.publish_bl();
  const int ok = interp.run_cx(program, host);
  if (ok) host.write_bl_back();
  return ok;
}

}  // namespace geomsim
