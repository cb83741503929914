#pragma once
// What the frame loop asks of the event-program interpreter and its editor.
// The variable and program tables themselves are the world's (bl_tab, cx_tab,
// cx_error); this is the part that runs and edits programs.
#include "platform/vcl/ansistring.h"

namespace mechsim {

class EventPrograms {
public:
  virtual ~EventPrograms() = default;

  // One pass of program n (0 = clock program, k+1 = click program of
  // single-line note k). True on success; on failure the world's cx_error holds the
  // error code (100: document path needed or a name not found), the program
  // index and the 0-based line index.
  virtual bool run_cx(int /*n*/) { return true; }

  // The program editor shown modally on a failed program, with the program
  // index, the failing line index and the error text. Returns its stop
  // choice: true when the user asked to stop the experiment.
  virtual bool show_error_editor(int /*program*/, int /*line*/, const AnsiString& /*text*/) { return false; }
};

}  // namespace mechsim
