/*
 * Keeps document snapshots in a circular buffer and turns a neighbouring one back into a world.
 * Both push methods pack the document into the slot after the current one and end the redo range
 * there, moving the oldest position on when the ring is full. Undo and redo read into a fresh
 * world and step only if that succeeds.
 */
#include "geomsim/documents/undo_ring.h"

#include "geomsim/documents/page_format.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace geomsim {

namespace {

// The whole document, every line after its length, the live page written
// straight into the buffer.
void pack_document(World& w, std::string& out, bool as_read) {
  out.clear();
  PackedSink lines(out);
  write_document(w, lines, as_read);
}

void unpack_document(const std::string& in, TStringList& lines) {
  std::size_t at = 0;
  std::uint32_t n = 0;
  while (at + sizeof n <= in.size()) {
    std::memcpy(&n, in.data() + at, sizeof n);
    at += sizeof n;
    // substr shortens n to what is left in the buffer.
    lines.Add(AnsiString(in.substr(at, n)));
    at += n;
  }
}

}  // namespace

void UndoRing::reset() {
  // Slot 0 stays empty at first: the first push fills slot 1, and can_undo turns true only with
  // the second.
  current_ = redo_end_ = oldest_ = 0;
  for (auto& s : slots_) s.reset();
}

void UndoRing::push(World& w, bool as_read) {
  if (w.run_mode != 0) return;
  current_ = (current_ + 1) % kSlots;
  auto& slot = slots_[std::size_t(current_)];
  if (!slot) slot = std::make_unique<std::string>();
  // The last snapshot's size: the buffer grows once at most.
  const auto& last = slots_[std::size_t((current_ + kSlots - 1) % kSlots)];
  if (last) slot->reserve(last->size());
  pack_document(w, *slot, as_read);
  redo_end_ = (current_ + 1) % kSlots;
  // On the 22nd push after a reset current_ is 22, redo_end_ wraps to 0 and meets oldest_, which
  // moves to 1; undo then stops at slot 2.
  if (redo_end_ == oldest_) oldest_ = (oldest_ + 1) % kSlots;
  w.document_modified = true;
}

bool UndoRing::push_if_changed(World& w) {
  if (w.run_mode != 0) return false;
  std::string now;
  if (const auto& shown = slots_[std::size_t(current_)]) now.reserve(shown->size());
  // Packed outside the ring, so an unchanged document leaves the slots and the redo steps alone.
  pack_document(w, now, false);
  const auto& shown = slots_[std::size_t(current_)];
  if (shown && now == *shown) return false;
  current_ = (current_ + 1) % kSlots;
  slots_[std::size_t(current_)] = std::make_unique<std::string>(std::move(now));
  redo_end_ = (current_ + 1) % kSlots;
  if (redo_end_ == oldest_) oldest_ = (oldest_ + 1) % kSlots;
  w.document_modified = true;
  return true;
}

std::unique_ptr<World> UndoRing::restore(const World& like, int slot) {
  const auto& packed = slots_[std::size_t(slot)];
  if (!packed) return nullptr;
  TStringList lines;
  unpack_document(*packed, lines);
  auto fresh = std::make_unique<World>();
  fresh->ports = like.ports;
  if (read_document(*fresh, lines) != ReadFailure::none) return nullptr;
  fresh->page_list.current_file_name = like.page_list.current_file_name;
  fresh->document_modified = true;
  return fresh;
}

std::unique_ptr<World> UndoRing::undo(const World& like) {
  if (!can_undo() || like.run_mode != 0) return nullptr;
  // Adding kSlots - 1 steps back without going negative, from 0 to 22. redo_end_ is left alone so
  // that the step can be redone.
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
