#include "platform/win/large_block.h"

#include <malloc.h>
#include <sys/mman.h>

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <list>
#include <mutex>
#include <new>
#include <thread>

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kPage = std::size_t(4) << 10;
// From this size up a block starts on a 2 MiB boundary, where a system that
// gives huge pages unasked can give them.
constexpr std::size_t kLarge = std::size_t(512) << 10;
// How much the heap grows by at a time.
constexpr std::size_t kHeapStart = std::size_t(16) << 20;
// Blocks from this size up are mapped apart from the heap.
constexpr std::size_t kMapApart = std::size_t(4) << 20;

}  // namespace

void* AllocateLargeBlock(std::size_t bytes) {
  if (bytes < kLarge) {
    if (void* p = std::malloc(bytes ? bytes : 1)) return p;
    throw std::bad_alloc();
  }
  const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* p = std::aligned_alloc(kHugePage, rounded);
  if (!p) throw std::bad_alloc();
  return p;
}

void FreeLargeBlock(void* block) noexcept { std::free(block); }

std::size_t FilledBufferSize(std::size_t bytes) {
  if (bytes < kLarge) return bytes;
  const std::size_t whole = bytes / kHugePage * kHugePage;
  const std::size_t last = bytes - whole;
  if (last == 0) return whole;
  // A last part of 256 KiB or more takes the whole 2 MiB, room to grow into.
  if (last >= kHugePage / 8) return whole + kHugePage;
  return whole + (last + kPage - 1) / kPage * kPage;
}

namespace {

// Memory of a filled buffer, 2 MiB aligned; null where there is none.
void* take_filled_memory(std::size_t size) noexcept {
  // (posix_memalign: aligned_alloc would want the size a multiple of 2 MiB.)
  void* p = nullptr;
  if (posix_memalign(&p, kHugePage, size) != 0) return nullptr;
  return p;
}

// The one buffer taken ahead: its size, and its memory once made. Each
// request is made on a thread of its own; those that have ended are joined at
// the next request, the rest at the program's end.
struct Prepared {
  struct Maker {
    std::thread thread;
    bool done = false;
  };
  std::mutex lock;
  std::condition_variable made;
  std::size_t size = 0;      // 0: none asked for
  std::uint64_t number = 0;  // which request it is
  bool ready = false;
  void* memory = nullptr;
  std::list<Maker> makers;

  ~Prepared() {
    for (Maker& m : TakeMakers(false)) m.thread.join();
    std::free(memory);
  }

  // The makers (those that have ended, or all), out of the list.
  std::list<Maker> TakeMakers(bool ended_only) {
    std::lock_guard<std::mutex> hold(lock);
    std::list<Maker> out;
    for (auto it = makers.begin(); it != makers.end();) {
      auto next = std::next(it);
      if (!ended_only || it->done) out.splice(out.end(), makers, it);
      it = next;
    }
    return out;
  }

  // On a maker's thread: the memory made and its pages brought in. A request
  // replaced meanwhile gives its memory back.
  void Make(std::size_t bytes, std::uint64_t request, Maker* self) {
    void* p = take_filled_memory(bytes);
    // Only advice: where the system has no such request, the pages come in
    // as they are first written, as they always did.
    if (p) madvise(p, bytes, MADV_POPULATE_WRITE);
    std::lock_guard<std::mutex> hold(lock);
    self->done = true;
    if (request != number) {
      std::free(p);
      return;
    }
    memory = p;
    ready = true;
    made.notify_all();
  }
};

Prepared& prepared() {
  static Prepared one;
  return one;
}

}  // namespace

void PrepareFilledBuffer(std::size_t bytes) {
  if (bytes < kLarge) return;
  const std::size_t size = FilledBufferSize(bytes);
  Prepared& p = prepared();
  for (Prepared::Maker& m : p.TakeMakers(true)) m.thread.join();
  std::lock_guard<std::mutex> hold(p.lock);
  if (p.size == size) return;  // on its way, or there
  std::free(p.memory);
  p.memory = nullptr;
  p.ready = false;
  p.size = size;
  const std::uint64_t request = ++p.number;
  bool listed = false;
  try {
    Prepared::Maker& maker = p.makers.emplace_back();
    listed = true;
    maker.thread = std::thread([&p, size, request, self = &maker] { p.Make(size, request, self); });
  } catch (...) {
    if (listed) p.makers.pop_back();
    p.size = 0;  // no thread: the buffer is made when asked for, as any other
  }
}

void* AllocateFilledBuffer(std::size_t bytes) {
  if (bytes < kLarge) {
    if (void* p = std::malloc(bytes ? bytes : 1)) return p;
    throw std::bad_alloc();
  }
  const std::size_t size = FilledBufferSize(bytes);
  {
    Prepared& p = prepared();
    std::unique_lock<std::mutex> hold(p.lock);
    if (p.size == size) {
      p.made.wait(hold, [&] { return p.ready; });
      void* memory = p.memory;
      p.memory = nullptr;
      p.ready = false;
      p.size = 0;
      if (memory) return memory;
    }
  }
  if (void* p = take_filled_memory(size)) return p;
  throw std::bad_alloc();
}

void FreeFilledBuffer(void* buffer) noexcept { std::free(buffer); }

void StartHeap() {
  static bool started = false;
  if (started) return;
  started = true;
  // Every growth of the heap takes this much more than it needs, and a heap
  // that shrinks keeps this much.
  mallopt(M_TOP_PAD, int(kHeapStart));
  // Setting it stops the C library from raising on its own the size from
  // which it maps a block apart (after the first such block is freed, to a
  // few MiB in these programs): it is set to about what it reached.
  mallopt(M_MMAP_THRESHOLD, int(kMapApart));
}
