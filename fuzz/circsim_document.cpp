// libFuzzer harness: the circuit laboratory's experiment documents (".ele"),
// through both reader paths, with the written document read back.
#include <cstddef>
#include <cstdint>

#include "fuzz/circsim_document_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  circsim::fuzz_document_one_input(data, size);
  return 0;
}
