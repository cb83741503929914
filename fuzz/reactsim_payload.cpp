// A packed player's own file: the trailer is decoded field by field, and
// what it accepts is exactly what the writer makes of its parts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "reactsim/documents/player_payload.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file = fuzz_support::bytes_of(data, size);
  reactsim::PlayerPayload p;
  if (!reactsim::read_player_payload(file, p)) return 0;
  if (p.stub_size < 0) fuzz_support::broken("negative stub size");
  const std::string again =
      reactsim::player_payload_bytes(file.substr(0, static_cast<std::size_t>(p.stub_size)), p.archive, p.experiment);
  if (again != file) fuzz_support::broken("accepted a file the writer does not make");
  return 0;
}
