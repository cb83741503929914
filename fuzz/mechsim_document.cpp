// Fuzz harness: the mechanics laboratory's experiment documents of every
// version (fuzz/mechsim_document_input.h).
#include <cstddef>
#include <cstdint>

#include "fuzz/mechsim_document_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mechsim::fuzz_document_one_input(data, size);
  return 0;
}
