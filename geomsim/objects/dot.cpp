/*
 * Sets up points and ties their fields to two tables, one by property name and one by position in
 * the saved record. Each table serves reading and writing alike, so an entry added to it is
 * handled both ways.
 */
#include "geomsim/objects/dot.h"

#include <cmath>

namespace geomsim {

Dot::Dot(World& w) : Base_Transfer(w) { type_code = TYPE_DOT; }

Dot::Dot(World& w, const Values& coordinates) : Base_Transfer(w) {
  values = coordinates;
  type_code = TYPE_DOT;
  label_pos = 0;
  label_dist = 10 / mean_scale_norm(w);
  label_visible = false;
}

Dot::Dot(World& w, const Base_Transfer& src) : Base_Transfer(w) {
  copy_base_from(src, false);
  parallel_move_x = parallel_move_y = 0;
  // Not among the names copied below, so a copy starts at 0 whatever the source held.
  zuobiao_type = 0;
  copy_properties_from(src, {"brush_style", "type", "scale", "bhs1", "bhs2", "parallel_move_x", "parallel_move_y"});
}

PropertyTable Dot::properties() {
  return {
      {"brush_style", LineFormat::INT, &brush_style},
      {"type", LineFormat::INT, &type},
      {"zuobiao_type", LineFormat::INT, &zuobiao_type, false},
      {"scale", LineFormat::REAL, &scale},
      {"parallel_move_x", LineFormat::REAL, &parallel_move_x},
      {"parallel_move_y", LineFormat::REAL, &parallel_move_y},
      {"bhs1", LineFormat::TEXT, &bhs1},
      {"bhs2", LineFormat::TEXT, &bhs2},
  };
}

TStringList* Dot::get_properties(TStringList* keys) { return get_by_table(keys, properties()); }
void Dot::set_properties(TStringList* pairs) { set_by_table(pairs, properties()); }

RecordTable Dot::own_lines() {
  RecordTable t{
      int_line(brush_style),      int_line(type),  int_line(zuobiao_type), real_line(scale), real_line(parallel_move_x),
      real_line(parallel_move_y), text_line(bhs1), text_line(bhs2)};
  add_reserved_lines(t);
  return t;
}

void Dot::save_own(LineSink& list) { write_lines(list, own_lines()); }
bool Dot::load_own(LineCursor& list) { return read_lines(list, own_lines()); }

// Only the kinds from DOT_ROTATED on mark their parents. The mark is set before going deeper, so
// with a nonzero m a parent reached twice is followed once; deeper calls get 2, whatever m was.
void Dot::mark_needed(int m) {
  if (type < DOT_ROTATED || m == -1) return;
  for (Base_Transfer* p : parents) {
    if (p->mark == 0) {
      p->mark = m;
      p->mark_needed(2);
    }
  }
}

}  // namespace geomsim
