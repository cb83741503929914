#pragma once
// The payload a packed player carries after its own program (the stub):
//   stub (S bytes) | int32 A | archive (A bytes) | int32 E | experiment (E bytes) | int32 S
// all integers 32-bit little-endian, signed. The last four bytes give the
// offset at which the payload begins. The laboratory's export writes it
// (player_payload_bytes); the player reads it (read_player_payload).
#include <cstdint>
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
// The same over the end of a file only: `tail` holds the file's bytes from
// offset `tail_at` (the stub's size the last four bytes give) to its end, so
// a reader need not load the stub.
bool read_player_payload_tail(std::string_view tail, std::uint64_t tail_at, PlayerPayload& out);
// The payload's offset as the last four bytes of a file give it; -1 when
// they cannot be one.
std::int64_t player_payload_offset(std::string_view last_four, std::uint64_t file_size);

// The packed file: the stub with the archive and the experiment appended.
// Empty when a length does not fit the 32-bit fields.
std::string player_payload_bytes(std::string_view stub, std::string_view archive, std::string_view experiment);

}  // namespace reactsim
