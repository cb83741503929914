/*
 * Fills the first free part slot with a new machine's starting values, or returns -1 without
 * touching the table when the type is not a machine's or the slots run out.
 */
#include "circsim/model/placement.h"

namespace circsim {

AnsiString parts_used_up_text(const World& w) { return w.ports.prompts->translate(54, "实验室中的器件已经用完了。"); }

int place_machine(World& w, int type, int x, int y) {
  if (type != T_AC_GENERATOR && type != T_DC_MOTOR && type != T_DC_GENERATOR) return -1;
  const int slot = two_obj_count(w);
  // Slot 197 is the last one accepted; 198 is refused.
  if (slot > TWO_OBJ_CAP - 3) {
    w.ports.prompts->message_box(parts_used_up_text(w));
    return -1;
  }
  FACT_TWO_OBJ& p = w.fact_two_obj_tab[slot];
  p = FACT_TWO_OBJ{};
  p.type = type;
  p.x = x;
  p.y = y;
  for (auto& e : p.extent) e = {83, 57};
  const Pair a = type == T_AC_GENERATOR ? Pair{6, 67} : Pair{3, 72};
  // With state 1 the pair in force is 0 or 1, by display_mode, so only those two are laid.
  for (int m = 0; m < 2; ++m) {
    p.pin_a[m] = a;
    p.pin_b[m] = {-13, 94};
  }
  switch (type) {
    case T_AC_GENERATOR: p.name = w.ports.prompts->translate(209, "交流发电机"); break;
    case T_DC_MOTOR: p.name = w.ports.prompts->translate(211, "直流电动机"); break;
    default: p.name = w.ports.prompts->translate(210, "直流发电机"); break;
  }
  p.term_a = w.next_id();
  p.term_b = w.next_id();
  p.id = w.next_id();
  // A nonzero state makes two_obj_count include this slot.
  p.state = 1;
  p.broken = 0;
  p.show_label = 0;
  p.r = 1.0;
  p.emf = 0;
  p.p2 = 0;
  p.p3 = 5.0;
  p.p4 = type == T_DC_MOTOR ? 0.0 : 5.0;
  return slot;
}

}  // namespace circsim
