#pragma once
// Memory for one large object that is filled as soon as it is made (a
// laboratory's tables of fixed size): asked of the system in huge pages where
// it can give them, so that filling it costs a few page faults instead of one
// for every 4 KiB. Where huge pages are not to be had it is memory as any
// other. Small blocks come from the ordinary heap.
#include <cstddef>

void* AllocateLargeBlock(std::size_t bytes);
void FreeLargeBlock(void* block) noexcept;
// Asks huge pages for the whole 2 MiB pages inside a block not yet touched
// (a vector reserved but not filled); only advice.
void AdviseHugePages(void* block, std::size_t bytes) noexcept;

// For a class whose objects are such blocks: `LARGE_BLOCK_ALLOCATION` in its
// definition makes `new` and `std::make_unique` take them this way.
#define LARGE_BLOCK_ALLOCATION                                                       \
  static void* operator new(std::size_t bytes) { return AllocateLargeBlock(bytes); } \
  static void operator delete(void* block) noexcept { FreeLargeBlock(block); }
