// Fuzz harness: the payload at the end of a packed mechanics program, and
// the document inside it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/mechsim_document_input.h"
#include "mechsim/documents/packing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mechsim::PackedExperiment p;
  if (mechsim::read_packed_payload(std::string(reinterpret_cast<const char*>(data), size), p))
    mechsim::fuzz_document_one_input(reinterpret_cast<const std::uint8_t*>(p.document.data()), p.document.size());
  return 0;
}
