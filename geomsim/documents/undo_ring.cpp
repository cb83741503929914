#include "geomsim/documents/undo_ring.h"

#include "geomsim/documents/page_format.h"

namespace geomsim {

void UndoRing::reset() {
  current_ = redo_end_ = oldest_ = 0;
  for (auto& s : slots_) s.reset();
}

void UndoRing::push(World& w) {
  if (w.run_mode != 0) return;
  current_ = (current_ + 1) % kSlots;
  auto& slot = slots_[std::size_t(current_)];
  if (!slot) slot = std::make_unique<TStringList>();
  assemble_document(w, slot.get());
  redo_end_ = (current_ + 1) % kSlots;
  if (redo_end_ == oldest_) oldest_ = (oldest_ + 1) % kSlots;
  w.document_modified = true;
}

std::unique_ptr<World> UndoRing::restore(const World& like, int slot) {
  const auto& lines = slots_[std::size_t(slot)];
  if (!lines) return nullptr;
  auto fresh = std::make_unique<World>();
  fresh->ports = like.ports;
  if (read_document(*fresh, *lines) != ReadFailure::none) return nullptr;
  fresh->page_list.current_file_name = like.page_list.current_file_name;
  fresh->document_modified = true;
  return fresh;
}

std::unique_ptr<World> UndoRing::undo(const World& like) {
  if (!can_undo() || like.run_mode != 0) return nullptr;
  const int slot = (current_ + kSlots - 1) % kSlots;
  auto w = restore(like, slot);
  if (w) current_ = slot;
  return w;
}

std::unique_ptr<World> UndoRing::redo(const World& like) {
  if (!can_redo() || like.run_mode != 0) return nullptr;
  const int slot = (current_ + 1) % kSlots;
  auto w = restore(like, slot);
  if (w) current_ = slot;
  return w;
}

}  // namespace geomsim
