// Replays the stored corpus of every harness through its entry point in the
// normal build, so that an input that once found a fault keeps being tried.
// A harness aborts on a broken promise; an exception that escapes it is a
// refusal the reader does not document.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#define FUZZ_HARNESS(name) extern "C" int fuzz_##name(const std::uint8_t* data, std::size_t size);
#include "fuzz_harnesses.inc"
#undef FUZZ_HARNESS

namespace {

struct Harness {
  const char* name;
  int (*entry)(const std::uint8_t*, std::size_t);
};

const Harness kHarnesses[] = {
#define FUZZ_HARNESS(name) {#name, fuzz_##name},
#include "fuzz_harnesses.inc"
#undef FUZZ_HARNESS
};

void PrintTo(const Harness& h, std::ostream* os) { *os << h.name; }

class Replay : public ::testing::TestWithParam<Harness> {};

TEST_P(Replay, EveryStoredInputIsReadOrRefused) {
  const Harness& h = GetParam();
  const std::filesystem::path dir = std::filesystem::path(FUZZ_CORPUS_DIR) / h.name;
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir << ": every harness keeps seeds";
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  EXPECT_FALSE(files.empty()) << dir;
  for (const std::filesystem::path& f : files) {
    std::ifstream in(f, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
      h.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    } catch (const std::exception& e) { ADD_FAILURE() << f << ": " << e.what(); } catch (...) {
      ADD_FAILURE() << f << ": an exception of unknown type";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, Replay, ::testing::ValuesIn(kHarnesses),
                         [](const ::testing::TestParamInfo<Harness>& info) { return std::string(info.param.name); });

}  // namespace
