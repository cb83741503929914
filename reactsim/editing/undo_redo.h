#pragma once
// The undo history: at most 16 snapshots of the bench, newest first, with a
// cursor on the one the bench shows. A push after undos drops the redo
// branch; a push with 16 held drops the oldest.
#include <cstdint>
#include <list>
#include <memory>

#include "reactsim/model/world.h"

namespace reactsim {

// What a snapshot holds: the experiment's records, not the databases.
struct BenchSnapshot {
  std::array<RONGQI, MAX_RQ> rq;
  int32_t rq_count = 0, rq_next_number = 0;
  std::array<DAOGUAN, MAX_DG> dg;
  int32_t dg_count = 0, dg_next_number = 0;
  std::array<ZHU_SHI_S, MAX_NOTES> notes;
  std::array<BUTTON, MAX_BUTTONS> buttons;
  std::array<FUN_GRAPH, MAX_FUN_GRAPHS> graphs;
  std::array<std::shared_ptr<TBitmap>, BITMAP_SLOTS> bitmap;
  VariableTable bl_tab{VARIABLE_CAPACITY};
  ProgramTable cx_tab{PROGRAM_CAPACITY};
  double zoom = 1.0;
};

std::shared_ptr<const BenchSnapshot> take_snapshot(const World& w);
// Puts the snapshot's records on the bench; the databases, the run state and
// the installed services stay.
void restore_snapshot(World& w, const BenchSnapshot& s);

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
