#pragma once
// The engine's program service over the laboratory's interpreter host.
#include "mechsim/ports/event_programs.h"

namespace mechsim {

class ProgramHost;

class HostedPrograms : public EventPrograms {
public:
  explicit HostedPrograms(ProgramHost& host) : host_(host) {}
  bool run_cx(int n) override;
  // The host's editor service; without one the run goes on.
  bool show_error_editor(int program, int line, const AnsiString& text) override;

private:
  ProgramHost& host_;
};

}  // namespace mechsim
