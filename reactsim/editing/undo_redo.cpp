/*
 * Keeps undo steps as shared read-only snapshots; undo and redo move only the cursor, while push
 * and clear change the list.
 */
#include "reactsim/editing/undo_redo.h"

#include <iterator>

namespace reactsim {

void undo_redo::push(std::shared_ptr<const BenchSnapshot> s) {
  if (!s) return;
  // With C, B, A held and the cursor on A, pushing D leaves D, A.
  if (cursor_ > 0) {
    // A redo branch: dropped, newest first; nothing old goes.
    nodes_.erase(nodes_.begin(), std::next(nodes_.begin(), cursor_));
  } else if (count() == kLimit) {
    nodes_.pop_back();
  }
  nodes_.push_front(std::move(s));
  cursor_ = 0;
}

// At the oldest snapshot the cursor stays and that one is returned again.
std::shared_ptr<const BenchSnapshot> undo_redo::undo() {
  if (cursor_ < 0) return nullptr;
  if (cursor_ + 1 < count()) ++cursor_;
  return *std::next(nodes_.begin(), cursor_);
}

std::shared_ptr<const BenchSnapshot> undo_redo::redo() {
  if (cursor_ < 0) return nullptr;
  if (cursor_ > 0) --cursor_;
  return *std::next(nodes_.begin(), cursor_);
}

bool undo_redo::can_undo() const { return cursor_ >= 0 && cursor_ + 1 < count(); }
bool undo_redo::can_redo() const { return cursor_ > 0; }

void undo_redo::clear() {
  nodes_.clear();
  cursor_ = -1;
  pending_ = false;
}

}  // namespace reactsim
