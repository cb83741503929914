#pragma once
// The engine's program service over the laboratory's interpreter host.
#include "mechsim/ports/event_programs.h"

namespace mechsim {

class mechsim_program_host;

class HostedPrograms : public EventPrograms {
public:
  explicit HostedPrograms(mechsim_program_host& host) : host_(host) {}
  bool run_cx(int n) override;
  // The host's editor service; without one the run goes on.
  bool show_error_editor(int program, int line, const AnsiString& text) override;

private:
  mechsim_program_host& host_;
};

}  // namespace mechsim
