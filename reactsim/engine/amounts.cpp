/*
 * Derives masses, volumes and phase totals from the mol amounts in each object's reagent slots,
 * and appends slots when a reagent arrives. Amounts are the source; the totals must be recomputed
 * after they change.
 */
#include "reactsim/engine/amounts.h"

#include <cmath>

#include "reactsim/model/lookups.h"
#include "reactsim/ports/ports.h"

namespace reactsim {

void stop_with_message(World& w, int id, const char* def) {
  w.run_state = RUN_STOPPED;
  show_text(*w.ports.dialogs, id, def);
}

void calc_rq_amounts(World& w, int v) {
  RONGQI& r = w.rq[v];
  r.liquid_volume = r.gas_mol = r.gas_volume = r.solid_volume = 0;
  for (int i = 0; i < r.yp_count; ++i) {
    if (r.yp[i] < 0) continue;
    const YAOPIN& y = w.yp[r.yp[i]];
    r.mass[i] = r.mol[i] * y.mol_weight;
    // Tiny negative rounding remainders pass. A larger one stops the run and returns early,
    // leaving the totals partial.
    if (r.mol[i] < -1e-10) {
      stop_with_message(w, 226, "容器中的药品mol量<0");
      return;
    }
    switch (y.state) {
      case ST_SOLID:
        r.volume[i] = r.mass[i] / y.density;
        r.solid_volume += r.volume[i];
        break;
      case ST_LIQUID:
        r.volume[i] = r.mass[i] / y.density;
        r.liquid_volume += r.volume[i];
        break;
      case ST_GAS:
        // 22.4 litres per mol, in millilitres: 0.5 mol gives 11200.
        r.volume[i] = r.mol[i] * 22.4 * 1000;
        r.gas_mol += r.mol[i];
        break;
      default: break;
    }
  }
  r.gas_volume = r.gas_mol * 22.4 * 1000;
  r.free_volume = r.capacity - r.liquid_volume;
  if (r.free_volume < 1e-20) r.free_volume = 0;
}

void calc_all_rq_amounts(World& w) {
  for (int v = 0; v < w.rq_count; ++v)
    if (is_vessel(w.rq[v].type)) calc_rq_amounts(w, v);
}

int add_yp_slot(World& w, int v, int y) {
  RONGQI& r = w.rq[v];
  if (r.yp_count >= MAX_YP_SLOTS) return -1;
  const int n = r.yp_count++;
  r.yp[n] = y;
  r.mol[n] = r.mass[n] = r.volume[n] = 0;
  r.mass_bl[n] = AnsiString();
  r.mol_bl[n] = AnsiString();
  r.deposit_amount[n] = r.deposit_amount2[n] = 0;
  return n;
}

// An append that takes the last slot stops the run but still returns that slot, so the caller can
// store the amount.
int slot_for_transfer(World& w, int v, int y, int message_id) {
  const int found = find_yp_slot(w, v, y);
  if (found >= 0) return found;
  const int n = add_yp_slot(w, v, y);
  if (n < 0 || w.rq[v].yp_count >= MAX_YP_SLOTS) stop_with_message(w, message_id, "容器中的药品已有100钟！");
  return n;
}

// Setting 5 gives 0.5, 10 gives 1 and 15 gives 6; values outside 1 to 19 are clamped first.
double speed_factor(int speed_setting) {
  double s = speed_setting;
  if (s < 1) s = 1;
  if (s > 19) s = 19;
  if (std::fabs(s - 10) < 0.1) return 1;
  if (s > 10) return s - 9;
  return s * 0.1;
}

}  // namespace reactsim
