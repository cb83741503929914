#pragma once
// The undo ring: 23 whole-document snapshots held in memory (one per
// instance of the program, so two windows never share one). The snapshot
// at the current slot matches what is shown; up to 21 stay available, so
// 20 steps can be undone, and a new snapshot after an undo drops the steps
// that could have been redone.
#include <array>
#include <memory>
#include <string>
#include "geomsim/model/world.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {

class UndoRing {
public:
  static constexpr int kSlots = 23;

  // All three positions back to 0 and every snapshot dropped.
  void reset();
  // Records the whole document of w in the next slot and marks it modified.
  // Nothing while w is running (run_mode not 0). `as_read`: w's page blocks
  // are the text it was just read from, so the shown page is not written
  // again.
  void push(World& w, bool as_read = false);
  // The same, unless the document is the snapshot shown already: then
  // nothing is recorded and false is returned.
  bool push_if_changed(World& w);
  bool can_undo() const {
    return current_ != (oldest_ + 1) % kSlots && slots_[std::size_t((current_ + kSlots - 1) % kSlots)];
  }
  bool can_redo() const {
    return current_ != (redo_end_ + kSlots - 1) % kSlots && slots_[std::size_t((current_ + 1) % kSlots)];
  }
  // Steps back or forward and gives a fresh world read from that snapshot
  // (carrying the ports of `like`), or null when there is no step or the
  // snapshot does not read (the positions then stay).
  std::unique_ptr<World> undo(const World& like);
  std::unique_ptr<World> redo(const World& like);

  int current() const { return current_; }

private:
  std::unique_ptr<World> restore(const World& like, int slot);
  // Each snapshot is the document's lines in one buffer, every line after
  // its length, the live page written straight into it: no list of lines
  // and no second copy of them.
  std::array<std::unique_ptr<std::string>, kSlots> slots_;
  int current_ = 0, redo_end_ = 0, oldest_ = 0;
};

}  // namespace geomsim
