// libFuzzer harness: the apparatus pictures of the circuit laboratory's
// "obj" folder, read and drawn with.
#include <cstddef>
#include <cstdint>

#include "fuzz/circsim_pictures_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  circsim::fuzz_pictures_one_input(data, size);
  return 0;
}
