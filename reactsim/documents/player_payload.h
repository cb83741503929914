#pragma once
// The payload a packed player carries after its own program (the stub):
//   stub (S bytes) | int32 A | archive (A bytes) | int32 E | experiment (E bytes) | int32 S
// all integers 32-bit little-endian, signed. The last four bytes give the
// offset at which the payload begins. The laboratory's export writes it
// (player_payload_bytes); the player reads it (read_player_payload).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace reactsim {

struct PlayerPayload {
  std::int32_t stub_size = 0;
  std::string_view archive;  // views into the file's bytes
  std::string_view experiment;
};

// Decodes the trailer field by field. False, with `out` untouched, unless
// the file holds at least the 12 bytes of the three lengths, S >= 0, A >= 0,
// E >= 0 and S + 12 + A + E equals the file's size exactly.
bool read_player_payload(std::string_view file, PlayerPayload& out);
// Where the parts of a packed file of `file_size` bytes lie, found from the
// file's last four bytes and the two lengths alone: `read4(at, out)` reads
// the four bytes at offset `at` (false when it cannot), so a reader need not
// load the stub, nor anything of a file that holds no payload.
struct PayloadPlace {
  std::uint64_t stub_size = 0;
  std::uint64_t archive_at = 0, archive_size = 0;
  std::uint64_t experiment_at = 0, experiment_size = 0;
};
enum class PayloadFound { found, none, unreadable };
PayloadFound locate_player_payload(std::uint64_t file_size,
                                   const std::function<bool(std::uint64_t at, char* out)>& read4, PayloadPlace& out);

// The packed file: the stub with the archive and the experiment appended.
// Empty when a length does not fit the 32-bit fields.
std::string player_payload_bytes(std::string_view stub, std::string_view archive, std::string_view experiment);

}  // namespace reactsim
