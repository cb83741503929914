#include "geomsim/documents/undo_ring.h"

#include "geomsim/documents/page_format.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace geomsim {

namespace {

void append_line(std::string& out, const std::string& line) {
  const std::uint32_t n = std::uint32_t(line.size());
  out.append(reinterpret_cast<const char*>(&n), sizeof n);
  out += line;
}

void pack_document(World& w, std::string& out, bool as_read) {
  if (!as_read) store_current_page(w);
  out.clear();
  std::size_t bytes = 64;
  for (const auto& block : w.page_list.pages)
    for (int i = 0; i < block->Count(); ++i) bytes += block->Strings(i).str().size() + sizeof(std::uint32_t);
  out.reserve(bytes);
  append_line(out, kDocumentHeader);
  append_line(out, std::to_string(w.page_list.count()));
  append_line(out, std::to_string(w.page_list.current_page));
  for (const auto& block : w.page_list.pages)
    for (int i = 0; i < block->Count(); ++i) append_line(out, block->Strings(i).str());
}

void unpack_document(const std::string& in, TStringList& lines) {
  std::size_t at = 0;
  std::uint32_t n = 0;
  while (at + sizeof n <= in.size()) {
    std::memcpy(&n, in.data() + at, sizeof n);
    at += sizeof n;
    lines.Add(AnsiString(in.substr(at, n)));
    at += n;
  }
}

}  // namespace

void UndoRing::reset() {
  current_ = redo_end_ = oldest_ = 0;
  for (auto& s : slots_) s.reset();
}

void UndoRing::push(World& w, bool as_read) {
  if (w.run_mode != 0) return;
  current_ = (current_ + 1) % kSlots;
  auto& slot = slots_[std::size_t(current_)];
  if (!slot) slot = std::make_unique<std::string>();
  pack_document(w, *slot, as_read);
  redo_end_ = (current_ + 1) % kSlots;
  if (redo_end_ == oldest_) oldest_ = (oldest_ + 1) % kSlots;
  w.document_modified = true;
}

bool UndoRing::push_if_changed(World& w) {
  if (w.run_mode != 0) return false;
  std::string now;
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
