// The heap's first megabytes are in huge pages from the start, so that the
// many small blocks the toolkit and the windows fill at start cost a few page
// faults instead of one for every 4 KiB.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/tests/memory_mappings.h"
#include "platform/win/large_block.h"

namespace {

constexpr std::uintptr_t MIB = std::uintptr_t(1) << 20;

// The bytes of the heap advised huge pages.
[[maybe_unused]] std::uintptr_t huge_heap_bytes() {
  std::uintptr_t bytes = 0;
  memory_mappings::each(
      [&](std::uintptr_t begin, std::uintptr_t end, const std::string& name, const std::string& flags) {
        if (name == "[heap]" && flags.find(" hg") != std::string::npos) bytes += end - begin;
      });
  return bytes;
}

TEST(HeapStart, TheHeapsFirstMegabytesAreAdvisedHugePagesOnce) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator has no heap of its own to advise";
#else
  StartHeapInHugePages();
  const std::uintptr_t advised = huge_heap_bytes();
  // 16 MiB from where the heap stood, less the parts of huge pages at its
  // ends (and more where a large bitmap's pixels were taken from the heap).
  EXPECT_GE(advised, 12 * MIB);
  StartHeapInHugePages();
  EXPECT_EQ(huge_heap_bytes(), advised);
  // Small blocks filled after it come from there: of 4 MiB in blocks of
  // 32 KiB, most (the rest may fill gaps the heap had before).
  std::vector<void*> blocks(128);
  int advised_blocks = 0;
  for (void*& b : blocks) {
    b = std::malloc(32 << 10);
    ASSERT_NE(b, nullptr);
    if (memory_mappings::flags_at(b).find(" hg") != std::string::npos) ++advised_blocks;
  }
  for (void* b : blocks) std::free(b);
  EXPECT_GE(advised_blocks, 64);
#endif
}

}  // namespace
