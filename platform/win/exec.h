#pragma once
// Starting another program. The command line is split into the program and
// its arguments by the platform's quoting rules and the program is started
// directly with that list: never through a command shell, so no character of
// the line (";", "|", "&", "$", quotes) means anything but itself.
#include <vector>

#include "platform/vcl/ansistring.h"

// Results above 31 mean the program was started, as on the original platform.
enum : unsigned {
  WINEXEC_STARTED = 33,
  WINEXEC_FILE_NOT_FOUND = 2,
  WINEXEC_PATH_NOT_FOUND = 3,
  WINEXEC_BAD_FORMAT = 11
};

// Starts the program the command line names: a path (with a separator: mapped
// like every program path, a trailing ".exe" optional) or a bare name looked
// up on the search path. Returns WINEXEC_STARTED, or the file, path or format
// error (an empty line, a missing file, a file that is not executable). The
// show state is not used.
unsigned WinExec(const char* command_line, unsigned show);

// The command line split as WinExec splits it: blanks separate, double quotes
// group, backslashes are literal except before a quote (2n of them and a
// quote: n backslashes and the quote groups; 2n + 1: n and a literal quote).
std::vector<AnsiString> SplitCommandLine(const AnsiString& line);

namespace seam {
struct Started {
  AnsiString program;  // the resolved native path
  std::vector<AnsiString> arguments;
};
// What WinExec would have started while the display was headless (nothing is
// started then).
std::vector<Started>& ProgramsStarted();
}  // namespace seam
