#pragma once
// Memory for one large object that is filled as soon as it is made (a
// laboratory's tables of fixed size): asked of the system in huge pages where
// it can give them, so that filling it costs a few page faults instead of one
// for every 4 KiB. Where huge pages are not to be had it is memory as any
// other. Small blocks come from the ordinary heap.
#include <cstddef>
#include <new>

void* AllocateLargeBlock(std::size_t bytes);
void FreeLargeBlock(void* block) noexcept;

// Memory for a buffer that is filled as soon as it is made and is often
// large (a bitmap's pixels, as big as the screen): from 2 MiB up it starts on
// a huge-page boundary and is advised huge pages, so that each of its whole
// 2 MiB pages costs one page fault instead of 512. Its size is rounded up to
// whole huge pages where that adds at most a quarter (a buffer of 1.6 to 2 MiB
// takes one huge page); otherwise what lies past its last whole huge page is
// in ordinary pages. Other buffers come from the ordinary heap.
void* AllocateFilledBuffer(std::size_t bytes);
void FreeFilledBuffer(void* buffer) noexcept;

// The allocator of such buffers, for std::vector.
template <class T>
struct FilledBufferAllocator {
  using value_type = T;
  FilledBufferAllocator() = default;
  template <class U>
  FilledBufferAllocator(const FilledBufferAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(AllocateFilledBuffer(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t) noexcept { FreeFilledBuffer(p); }
  template <class U>
  bool operator==(const FilledBufferAllocator<U>&) const noexcept {
    return true;
  }
};

// For a class whose objects are such blocks: `LARGE_BLOCK_ALLOCATION` in its
// definition makes `new` and `std::make_unique` take them this way.
#define LARGE_BLOCK_ALLOCATION                                                       \
  static void* operator new(std::size_t bytes) { return AllocateLargeBlock(bytes); } \
  static void operator delete(void* block) noexcept { FreeLargeBlock(block); }
