#pragma once
// Memory for one large object that is filled as soon as it is made (a
// laboratory's tables of fixed size): asked of the system in huge pages where
// it can give them, so that filling it costs a few page faults instead of one
// for every 4 KiB. Where huge pages are not to be had it is memory as any
// other. Small blocks come from the ordinary heap.
#include <cstddef>
#include <new>
#include <utility>

void* AllocateLargeBlock(std::size_t bytes);
void FreeLargeBlock(void* block) noexcept;

// Memory for a buffer that is written in large parts soon after it is made
// and is often large (a bitmap's pixels, as big as the screen, written row by
// row as the program draws): from 512 KiB up it starts on a huge-page
// boundary and is advised huge pages, so that each of its 2 MiB pages costs
// one page fault instead of 512. A last part of 256 KiB or more
// takes a huge page of its own; a smaller one is in ordinary pages. Other
// buffers come from the ordinary heap.
void* AllocateFilledBuffer(std::size_t bytes);
void FreeFilledBuffer(void* buffer) noexcept;
// The bytes a filled buffer asked for `bytes` takes (at least `bytes`): a
// buffer that may grow asks for this much at once and grows into it.
std::size_t FilledBufferSize(std::size_t bytes);

// Takes the memory of a filled buffer of `bytes` ahead, on a thread of its
// own, with every page of it present (the system zeroes a fresh huge page as
// it is first touched, which took most of a first paint that sized its
// bitmap and drew into it). The next filled buffer asked for of that size is
// it, waited for while it is being made; one asked for ahead again, or of
// another size, replaces it, and one never taken is given back when its
// replacement is asked for or at the program's end. Small sizes take nothing.
void PrepareFilledBuffer(std::size_t bytes);

// The heap's first 16 MiB in huge pages: the toolkit and the windows made at
// start fill many small blocks, which otherwise cost a page fault for every
// 4 KiB they first touch. Once, before the toolkit starts; later calls do
// nothing. Where the heap cannot grow in one piece it is left as it is.
void StartHeapInHugePages();

// The allocator of such buffers, for std::vector.
template <class T>
struct FilledBufferAllocator {
  using value_type = T;
  FilledBufferAllocator() = default;
  template <class U>
  FilledBufferAllocator(const FilledBufferAllocator<U>&) noexcept {}
  // Elements made without a value are left unwritten (a bitmap writes each
  // row when it is first asked for, a codec every pixel it decodes), so
  // that memory nobody writes takes no page.
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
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
