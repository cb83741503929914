/*
 * Moves moles between the dissolved and undissolved forms of a reagent within one object, limited
 * by the water present. Each transfer takes from one slot exactly what it adds to another.
 */
#include "reactsim/engine/dissolve.h"

#include <algorithm>

#include "reactsim/engine/amounts.h"
#include "reactsim/model/lookups.h"

namespace reactsim {

namespace {

// The slot of form f in v, added when the database has it and v has room.
int form_slot(World& w, int v, int f) {
  if (f == NO_YP) return -1;
  const int k = find_yp_slot(w, v, f);
  if (k >= 0) return k;
  return add_yp_slot(w, v, f);
}

}  // namespace

void phase_step(World& w, int v) {
  RONGQI& r = w.rq[v];
  double water = 0;
  if (w.water_yp >= 0) {
    const int k = find_yp_slot(w, v, w.water_yp);
    if (k >= 0) water = r.mol[k] * w.yp[w.water_yp].mol_weight;
  }
  for (int i = 0; i < r.yp_count; ++i) {
    const int y = r.yp[i];
    if (y < 0) continue;
    const YAOPIN& rec = w.yp[y];
    // Solubility counts grams per 100 g of water, so 50 g of water at a solubility of 36 holds 18
    // g.
    const double u = water * rec.solubility * 0.01;
    if (rec.state == ST_DISSOLVED) {
      const double g = r.mol[i] * rec.mol_weight;
      if (g > u) {
        const double excess = (g - u) / rec.mol_weight;
        const int f = w.solid_form[y] != NO_YP ? w.solid_form[y] : w.gas_form[y];
        const int t = form_slot(w, v, f);
        if (t >= 0) {
          r.mol[i] -= excess;
          r.mol[t] += excess;
        }
      }
    }
    const int t = form_slot(w, v, w.dissolved_form[y]);
    if (t < 0 || t == i) continue;
    const double mt = w.yp[r.yp[t]].mol_weight;
    const double held = r.mol[t] * mt;
    if (u <= held) continue;
    // The remaining room in grams becomes moles of the dissolved form. The limits below keep the
    // source slot from going negative and bound the speed.
    double c = (u - held) / mt;
    c = std::min(c, r.mol[i]);
    c = std::min(c, w.sim_dt * 0.1);
    if (c > 0) {
      r.mol[i] -= c;
      r.mol[t] += c;
    }
  }
}

}  // namespace reactsim
