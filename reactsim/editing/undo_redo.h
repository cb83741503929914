#pragma once
// The undo history: at most 16 snapshots of the bench, newest first, with a
// cursor on the one the bench shows. A push after undos drops the redo
// branch; a push with 16 held drops the oldest.
#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace reactsim {

// A snapshot: the whole experiment written as document text (the records,
// variables and programs, not the databases); the document reads it back as
// it reads a file, so pictures and sets come back as after Open.
struct BenchSnapshot {
  std::string text;
};

class undo_redo {
public:
  static constexpr int kLimit = 16;
  void push(std::shared_ptr<const BenchSnapshot> s);
  // The snapshot to show after moving the cursor; null when empty.
  std::shared_ptr<const BenchSnapshot> undo();
  std::shared_ptr<const BenchSnapshot> redo();
  bool can_undo() const;
  bool can_redo() const;
  void clear();
  void set_pending(bool on) { pending_ = on; }
  bool is_pending() const { return pending_; }
  int count() const { return static_cast<int>(nodes_.size()); }

private:
  // Newest first; cursor_ indexes the snapshot the bench shows.
  std::list<std::shared_ptr<const BenchSnapshot>> nodes_;
  int cursor_ = -1;
  bool pending_ = false;
};

}  // namespace reactsim
