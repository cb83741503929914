/*
 * Connects the program interpreter to the bench by forwarding its host calls to the engine and the
 * run controls.
 */
#include "reactsim/run/program_host.h"

#include "platform/win/sound.h"
#include "reactsim/engine/binding.h"
#include "reactsim/run/run_control.h"

namespace reactsim {

void ReactsimProgramHost::publish_bl() { rq_data_to_bl(w_); }
void ReactsimProgramHost::write_bl_back() { bl_to_rq_data(w_); }
void ReactsimProgramHost::play_sound(const std::string& file) {
  // SND_ASYNC returns while the sound still plays; SND_NODEFAULT keeps a missing file silent
  // instead of playing the system's default sound.
  PlaySound(file.c_str(), nullptr, SND_ASYNC | SND_FILENAME | SND_NODEFAULT);
}
void ReactsimProgramHost::run() { run_experiment(w_); }
void ReactsimProgramHost::stop() { stop_experiment(w_); }
void ReactsimProgramHost::pause() { pause_experiment(w_); }

ProgramRunner::ProgramRunner(World& w)
    : w_(w), host_(w), interp_(reactsim_profile(), w.bl_tab, w.cx_tab, w.cx_error, zx_) {}

int ProgramRunner::run_cx(int n) { return interp_.run_cx(n, host_); }

}  // namespace reactsim
