#include "platform/win/large_block.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// Above this a block is worth a huge page of its own: one fault and one
// zeroed page instead of well over a hundred faults.
constexpr std::size_t kLarge = std::size_t(512) << 10;

}  // namespace

void* AllocateLargeBlock(std::size_t bytes) {
  if (bytes < kLarge) {
    if (void* p = std::malloc(bytes ? bytes : 1)) return p;
    throw std::bad_alloc();
  }
  const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* p = std::aligned_alloc(kHugePage, rounded);
  if (!p) throw std::bad_alloc();
  // Only advice: refused, the block is in ordinary pages.
  madvise(p, rounded, MADV_HUGEPAGE);
  return p;
}

void FreeLargeBlock(void* block) noexcept { std::free(block); }

void AdviseHugePages(void* block, std::size_t bytes) noexcept {
  const auto begin = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t first = (begin + kHugePage - 1) / kHugePage * kHugePage;
  const std::uintptr_t last = (begin + bytes) / kHugePage * kHugePage;
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}
