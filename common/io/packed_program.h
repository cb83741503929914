#pragma once
// Writing a packed program: a player or viewer stub with an experiment
// appended, which the user then starts on its own.
#include <string_view>

#include "platform/vcl/ansistring.h"

namespace common {

// Writes `bytes` to a temporary file beside `target`, renames it over the
// target, makes it executable and reads it back. True only when the file on
// disk holds exactly `bytes`. On failure `error` names the file: a failed
// write leaves an earlier file there as it was, and a file that was renamed
// into place but cannot be made executable or read back whole is removed.
bool write_packed_program(const AnsiString& target, std::string_view bytes, AnsiString* error);

}  // namespace common
