#pragma once
// The document named on a laboratory's command line, kept in the fixed
// buffer the main window reads when it first shows.
#include <cstddef>

namespace common {

// Copies `text` with its terminator into `buffer` (`size` bytes). The buffer
// is emptied first; a null text leaves it empty and is accepted, a text that
// does not fit is refused (false) and leaves it empty.
bool copy_command_line(char* buffer, std::size_t size, const char* text);

}  // namespace common
