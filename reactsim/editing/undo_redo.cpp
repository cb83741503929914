#include "reactsim/editing/undo_redo.h"

#include <iterator>

namespace reactsim {

std::shared_ptr<const BenchSnapshot> take_snapshot(const World& w) {
  auto s = std::make_shared<BenchSnapshot>();
  s->rq = w.rq;
  s->rq_count = w.rq_count;
  s->rq_next_number = w.rq_next_number;
  s->dg = w.dg;
  s->dg_count = w.dg_count;
  s->dg_next_number = w.dg_next_number;
  s->notes = w.zhu_shi_s_tab;
  s->buttons = w.button_tab;
  s->graphs = w.fun_graph_tab;
  s->bitmap = w.bitmap;
  s->bl_tab = w.bl_tab;
  s->cx_tab = w.cx_tab;
  s->zoom = w.zoom;
  return s;
}

void restore_snapshot(World& w, const BenchSnapshot& s) {
  w.rq = s.rq;
  w.rq_count = s.rq_count;
  w.rq_next_number = s.rq_next_number;
  w.dg = s.dg;
  w.dg_count = s.dg_count;
  w.dg_next_number = s.dg_next_number;
  w.zhu_shi_s_tab = s.notes;
  w.button_tab = s.buttons;
  w.fun_graph_tab = s.graphs;
  w.bitmap = s.bitmap;
  w.bl_tab = s.bl_tab;
  w.cx_tab = s.cx_tab;
  w.zoom = s.zoom;
}

void undo_redo::push(std::shared_ptr<const BenchSnapshot> s) {
  if (!s) return;
  if (cursor_ > 0) {
    // A redo branch: dropped, newest first; nothing old goes.
    nodes_.erase(nodes_.begin(), std::next(nodes_.begin(), cursor_));
  } else if (count() == kLimit) {
    nodes_.pop_back();
  }
  nodes_.push_front(std::move(s));
  cursor_ = 0;
}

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
