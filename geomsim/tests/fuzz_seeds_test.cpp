// Replays the seeds of the expression fuzz harness, and a few inputs a
// fuzzer finds quickly, through the harness's pipeline.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "geomsim/tests/expression_pipeline.h"

namespace {

// The harness in fuzz/geomsim_expression.cpp runs the same pipeline.
int replay(const std::string& bytes) {
  geomsim::testing::run_expression_pipeline(bytes);
  return 0;
}

TEST(FuzzSeedsTest, CorpusReplaysCleanly) {
  const std::filesystem::path dir = std::filesystem::path(LAB_FUZZ_CORPUS) / "geomsim_expression";
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(replay(bytes), 0) << entry.path();
    ++seeds;
  }
  EXPECT_GE(seeds, 10);
}

TEST(FuzzSeedsTest, HostileShapes) {
  EXPECT_EQ(replay(std::string(3000, '(')), 0);
  EXPECT_EQ(replay(std::string(3000, ')')), 0);
  std::string nested;
  for (int i = 0; i < 1000; ++i) nested += "lak(1;";
  EXPECT_EQ(replay(nested), 0);
  EXPECT_EQ(replay("con(2147483647;x;a:b)"), 0);
  EXPECT_EQ(replay(std::string("\xa1", 1)), 0);
  EXPECT_EQ(replay(std::string("x\0y", 3)), 0);
  std::string minus(500, '-');
  EXPECT_EQ(replay(minus + "x"), 0);
}

}  // namespace
