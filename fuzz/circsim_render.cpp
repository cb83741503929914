// libFuzzer harness: the circuit renderer over a world filled from the input.
#include <cstddef>
#include <cstdint>

#include "fuzz/circsim_render_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  circsim::fuzz_render_one_input(data, size);
  return 0;
}
