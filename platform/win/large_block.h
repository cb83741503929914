#pragma once
// Memory for one large object that is filled as soon as it is made (a
// laboratory's tables of fixed size), and for buffers written soon after they
// are made. None of it is asked of the system in huge pages: on the machines
// these programs run on, a fresh huge page is sometimes made by compacting
// memory first, which stalled a program's start by 20 ms or more for one
// page, where ordinary pages cost a few microseconds each.
#include <cstddef>
#include <new>
#include <utility>

void* AllocateLargeBlock(std::size_t bytes);
void FreeLargeBlock(void* block) noexcept;

// Memory for a buffer that is written in large parts soon after it is made
// and is often large (a bitmap's pixels, as big as the screen, written row by
// row as the program draws): from 512 KiB up it starts on a 2 MiB boundary
// and takes whole 2 MiB for a last part of 256 KiB or more (a system that
// gives huge pages unasked can then give them; a bitmap grows into what it
// took). Other buffers come from the ordinary heap.
void* AllocateFilledBuffer(std::size_t bytes);
void FreeFilledBuffer(void* buffer) noexcept;
// The bytes a filled buffer asked for `bytes` takes (at least `bytes`): a
// buffer that may grow asks for this much at once and grows into it.
std::size_t FilledBufferSize(std::size_t bytes);

// Takes the memory of a filled buffer of `bytes` ahead, on a thread of its
// own, with every page of it present (the system zeroes each fresh page as
// it is first touched, which took much of a first paint that sized its
// bitmap and drew into it). The next filled buffer asked for of that size is
// it, waited for while it is being made; one asked for ahead again, or of
// another size, replaces it, and one never taken is given back when its
// replacement is asked for or at the program's end. Small sizes take nothing.
void PrepareFilledBuffer(std::size_t bytes);

// The heap grows 16 MiB at a time and keeps that much, and blocks from 4 MiB
// up are mapped apart from it. Once, before the toolkit starts; later calls
// do nothing.
void StartHeap();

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
