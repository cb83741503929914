// libFuzzer harness: any text pasted over the objects of an experiment.
#include <cstddef>
#include <cstdint>

#include "fuzz/circsim_clipboard_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  circsim::fuzz_clipboard_one_input(data, size);
  return 0;
}
