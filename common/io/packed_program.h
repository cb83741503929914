#pragma once
// Writing a packed program: a player or viewer stub with an experiment
// appended, which the user then starts on its own.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/vcl/ansistring.h"

namespace common {

// Writes `bytes` to a temporary file beside `target`, renames it over the
// target, makes it executable and reads it back. True only when the file on
// disk holds exactly `bytes`. On failure `error` names the file: a failed
// write leaves an earlier file there as it was, and a file that was renamed
// into place but cannot be made executable or read back whole is removed.
bool write_packed_program(const AnsiString& target, std::string_view bytes, AnsiString* error);

// Where an appended payload lies in a program file.
struct PayloadPlace {
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
};
// Reads `length` bytes at `offset` of the program (a payload's header, say);
// false past its end.
using PayloadPeek = std::function<bool(std::uint64_t offset, std::size_t length, std::string& out)>;
// Tells from a program's last bytes (its trailer), its size and whatever
// few bytes it peeks at, whether a payload is appended and where; false when
// there is none.
using PayloadLocator = std::function<bool(std::string_view trailer, std::uint64_t file_size, const PayloadPeek& peek,
                                          PayloadPlace& place)>;

// Reads the payload appended to a program without reading the program: the
// last `trailer_size` bytes first, and the payload's bytes only when
// `locate` names a place inside the file. False when the file is shorter
// than the trailer, cannot be read, or carries no payload.
bool read_appended_payload(const AnsiString& path, std::size_t trailer_size, const PayloadLocator& locate,
                           std::string& payload);

}  // namespace common
