// Fuzz harness for the mathematics laboratory's expression texts, which come
// from documents: checks, conversion, flattening of systems, parsing,
// evaluation and typesetting (geomsim/tests/expression_pipeline.h).
// Build with -fsanitize=fuzzer against geomsim_lib and platform; seeds in
// fuzz/corpus/geomsim_expression/.
#include <cstddef>
#include <cstdint>
#include <string>

#include "geomsim/tests/expression_pipeline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  geomsim::testing::run_expression_pipeline(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
