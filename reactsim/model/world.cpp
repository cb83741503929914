/*
 * Brings a world's tables and object slots to their starting state and reads the size of an
 * object's work picture. The constructor resets the interpreter's tables, while init_rq prepares
 * one apparatus slot and leaves rq_count to its caller.
 */
#include "reactsim/model/world.h"

namespace reactsim {

World::World() {
  reset_variables(bl_tab);
  reset_programs(cx_tab);
}

void init_rq(World& w, int n) {
  RONGQI& r = w.rq[n];
  r.in_use = 0;
  r.name = AnsiString();
  r.type = r.variant = r.x = r.y = r.pose = 0;
  r.angle = r.capacity = r.liquid_height = 0.0;
  r.stopper = 0;
  r.mouth_x1 = r.mouth_y1 = r.mouth_x2 = r.mouth_y2 = 0;
  r.stopper_colour = 0x646464;
  r.stopper2 = 0;
  r.mouth2_x1 = r.mouth2_y1 = r.mouth2_x2 = r.mouth2_y2 = 0;
  r.stopper2_colour = 0x646464;
  r.outlet_closed = r.ring_mode = 0;
  r.aux1 = r.aux2 = r.aux3 = r.aux4 = 0;
  r.holder_name = AnsiString();
  r.holder_type = 0;
  r.temperature = 20.0;
  r.picture_file = r.text2 = r.text3 = AnsiString();
  r.aux5 = 0;
  r.heat_level = 0;
  r.auto_select = 1;
  r.free_volume = r.pressure = r.valve = 0.0;
  r.caption.x = 0;
  r.caption.y = 90;
  // Must precede the next two lines: dissolve_mode and speed are names for state[1] and state[2],
  // which the fill would wipe.
  r.state.fill(0);
  dissolve_mode(r) = 1;
  speed(r) = 10;
  r.liquid_volume = r.gas_mol = r.gas_volume = 0.0;
  // The zero counts alone retire the old reagents and equations; their array entries keep their
  // values.
  r.yp_count = 0;
  r.fcs_count = 0;
  for (auto& s : r.mass_bl) s = AnsiString();
  for (auto& s : r.mol_bl) s = AnsiString();
  r.flow_phase = 0;
  // Each kind of picture has its own range, so n = 5 empties slots 25, 125, 225 and 325.
  for (int base : {BMP_RQ, BMP_RQ_MASK, BMP_RQ_WORK, BMP_RQ_EXTRA})
    w.bitmap[static_cast<std::size_t>(base + n)].reset();
  if (n >= 0 && n < MAX_RQ) {
    w.buble_tab[static_cast<std::size_t>(n)].reset();
    w.deposit_tab[static_cast<std::size_t>(n)].reset();
  }
}

int work_width(const World& w, int i) {
  const auto& b = w.bitmap[static_cast<std::size_t>(BMP_RQ_WORK + i)];
  return b ? b->Width() : 0;
}

int work_height(const World& w, int i) {
  const auto& b = w.bitmap[static_cast<std::size_t>(BMP_RQ_WORK + i)];
  return b ? b->Height() : 0;
}

}  // namespace reactsim
