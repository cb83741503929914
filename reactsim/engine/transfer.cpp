/*
 * Moves a volume of one phase between two objects by moving moles. Each function limits the
 * request to what the source holds, takes the same fraction of every reagent in the phase, and has
 * calc_rq_amounts refresh both objects. Liquids and solids also mix their temperatures; gas does
 * not.
 */
#include "reactsim/engine/transfer.h"

#include <algorithm>

#include "reactsim/engine/amounts.h"

namespace reactsim {

namespace {

// Dissolved reagents, ions and indicators travel with the liquid.
bool liquid_phase(int state) {
  return state == ST_LIQUID || state == ST_DISSOLVED || state == ST_ION || state == ST_INDICATOR;
}

// Mean weighted by volume, d being the target's volume before the move: 100 ml at 20 with 50 ml at
// 80 gives 40.
void mix_temperature(World& w, int src, int dst, double moved, double d) {
  if (d + moved > 1e-10)
    w.rq[dst].temperature = (d * w.rq[dst].temperature + moved * w.rq[src].temperature) / (d + moved);
}

}  // namespace

void transfer_liquid(World& w, int src, int dst, double ml) {
  RONGQI& s = w.rq[src];
  const double a = s.liquid_volume;
  if (a < 1e-20) return;
  const double c = std::min(ml, a);
  // Read before any moles move, since the mixing needs the old volume; gas is left out.
  const double d = dst >= 0 ? w.rq[dst].liquid_volume + w.rq[dst].solid_volume : 0;
  for (int k = 0; k < s.yp_count; ++k) {
    if (!liquid_phase(w.yp[s.yp[k]].state) || !(s.mol[k] > 1e-20)) continue;
    const double f = s.mol[k] * c / a;
    if (dst >= 0) {
      const int t = slot_for_transfer(w, dst, s.yp[k]);
      // Skipping before the subtraction keeps the reagent in the source.
      if (t < 0) continue;
      w.rq[dst].mol[t] += f;
    }
    s.mol[k] -= f;
  }
  if (dst >= 0) {
    mix_temperature(w, src, dst, c, d);
    calc_rq_amounts(w, dst);
  }
  calc_rq_amounts(w, src);
}

void transfer_gas(World& w, int src, int dst, double ml) {
  RONGQI& s = w.rq[src];
  const double vg = s.gas_volume;
  if (vg < 1e-20) return;
  // A request of 30 out of 120 gives 0.25; a larger request than the source holds gives 1.
  const double share = std::min(ml, vg) / vg;
  for (int k = 0; k < s.yp_count; ++k) {
    if (w.yp[s.yp[k]].state != ST_GAS || !(s.mol[k] > 1e-20)) continue;
    const double d = s.mol[k] * share;
    if (dst >= 0) {
      const int t = slot_for_transfer(w, dst, s.yp[k]);
      if (t < 0) continue;
      w.rq[dst].mol[t] += d;
    }
    s.mol[k] -= d;
  }
  if (dst >= 0) calc_rq_amounts(w, dst);
  calc_rq_amounts(w, src);
}

void transfer_solid(World& w, int src, int dst, double ml) {
  if (dst < 0) return;
  RONGQI& s = w.rq[src];
  double total = 0;
  for (int k = 0; k < s.yp_count; ++k)
    if (w.yp[s.yp[k]].state == ST_SOLID) total += s.volume[k];
  if (total < 1e-20) return;
  const double c = std::min(ml, total);
  const double d = w.rq[dst].liquid_volume + w.rq[dst].solid_volume;
  for (int k = 0; k < s.yp_count; ++k) {
    if (w.yp[s.yp[k]].state != ST_SOLID || !(s.mol[k] > 1e-20)) continue;
    const double e = s.mol[k] * c / total;
    const int t = slot_for_transfer(w, dst, s.yp[k]);
    if (t < 0) continue;
    w.rq[dst].mol[t] += e;
    s.mol[k] -= e;
  }
  mix_temperature(w, src, dst, c, d);
  calc_rq_amounts(w, src);
  calc_rq_amounts(w, dst);
}

}  // namespace reactsim
