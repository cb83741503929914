// Replays the fuzz harness's seed corpus, so every seed runs in every test run.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

TEST(FuzzSeeds, TablesHarnessRunsEverySeed) {
  const std::filesystem::path dir = std::filesystem::path(LAB_FUZZ_CORPUS) / "molecule_tables";
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0) << entry.path();
    ++seeds;
  }
  // With an empty directory the loop checks nothing and would pass; this floor makes that fail. A
  // missing directory already throws from the iterator.
  EXPECT_GE(seeds, 3);
}
