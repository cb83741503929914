#include "platform/vcl/first_picture_p.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <thread>

namespace {

std::thread g_fault_in;

void join_fault_in() {
  if (g_fault_in.joinable()) g_fault_in.join();
}

}  // namespace

PictureMemory MakePictureMemory(QWidget* window) {
  if (!window || !window->isWindow()) return {};
  window->winId();
  QBackingStore* store = window->backingStore();
  if (!store) return {};
  QSize size = window->size();
  // The toolkit keeps its memory through a resize to anything between half
  // of it and all of it, so the maximised size the window manager gives
  // later, smaller than the free area by the frame, reuses it.
  if (window->windowState() & Qt::WindowMaximized)
    if (QScreen* screen = window->screen()) size = size.expandedTo(screen->availableGeometry().size());
  store->resize(size);
  QPaintDevice* device = store->paintDevice();
  if (!device || device->devType() != QInternal::Image) return {};
  const auto* image = static_cast<const QImage*>(device);
  const auto first = reinterpret_cast<std::uintptr_t>(image->constBits());
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  return {first / page * page, first + static_cast<std::uintptr_t>(image->sizeInBytes())};
}

void FaultInBeside(PictureMemory memory) {
  if (!memory) return;
  join_fault_in();
  // Only advice: where the system has no such request, or the memory is gone
  // again, the first paint faults its pages in as it always did.
  g_fault_in = std::thread(
      [memory] { madvise(reinterpret_cast<void*>(memory.from), memory.to - memory.from, MADV_POPULATE_WRITE); });
  static const bool joined_at_exit = [] { return std::atexit(join_fault_in) == 0; }();
  (void)joined_at_exit;
}
