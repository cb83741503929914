#include "platform/win/large_block.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kPage = std::size_t(4) << 10;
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

void* AllocateFilledBuffer(std::size_t bytes) {
  const std::size_t whole = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  std::size_t size = 0;
  if (bytes >= kLarge && whole - bytes <= bytes / 4) size = whole;
  else if (bytes >= kHugePage) size = (bytes + kPage - 1) / kPage * kPage;
  if (size == 0) {
    if (void* p = std::malloc(bytes ? bytes : 1)) return p;
    throw std::bad_alloc();
  }
  // (posix_memalign: aligned_alloc would want the size a multiple of 2 MiB.)
  void* p = nullptr;
  if (posix_memalign(&p, kHugePage, size) != 0) throw std::bad_alloc();
  madvise(p, size, MADV_HUGEPAGE);
  return p;
}

void FreeFilledBuffer(void* buffer) noexcept { std::free(buffer); }
