/*
 * Forwards the engine's two program requests to the interpreter host, turning the integer run
 * result into a bool.
 */
#include "mechsim/scripting/hosted_programs.h"

#include "mechsim/scripting/program_host.h"

namespace mechsim {

bool HostedPrograms::run_cx(int n) { return host_.run_cx(n) != 0; }

bool HostedPrograms::show_error_editor(int program, int line, const AnsiString& text) {
  return host_.show_editor_fn ? host_.show_editor_fn(program, line, text) : false;
}

}  // namespace mechsim
