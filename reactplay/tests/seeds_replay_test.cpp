// The seeds of the player's three fuzz harnesses run through the harnesses
// themselves (an abort there is a broken promise).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The harnesses define the same entry function, so each is renamed while it is included; otherwise
// the three could not stand in one translation unit.
#define LLVMFuzzerTestOneInput fuzz_platform_zip
#include "fuzz/platform_zip.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput fuzz_reactsim_payload
#include "fuzz/reactsim_payload.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput fuzz_reactplay_executor
#include "fuzz/reactplay_executor.cpp"
#undef LLVMFuzzerTestOneInput

namespace {

// Feeds each file of the harness's corpus folder to its entry and returns how many there were. A
// folder that does not exist makes the iterator throw, which fails the test.
int replay(const char* harness, int (*entry)(const std::uint8_t*, std::size_t)) {
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(LAB_FUZZ_CORPUS) / harness)) {
    std::ifstream in(e.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++n;
  }
  return n;
}

// The minimum counts keep an emptied corpus folder from passing unnoticed.
TEST(PlayerSeeds, EveryHarnessTakesItsSeeds) {
  EXPECT_GE(replay("platform_zip", fuzz_platform_zip), 8);
  EXPECT_GE(replay("reactsim_payload", fuzz_reactsim_payload), 5);
  EXPECT_GE(replay("reactplay_executor", fuzz_reactplay_executor), 8);
}

}  // namespace
