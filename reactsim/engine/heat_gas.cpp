#include "reactsim/engine/heat_gas.h"

#include "reactsim/engine/amounts.h"
#include "reactsim/model/lookups.h"

namespace reactsim {

void temperature_step(World& w) {
  for (int i = 0; i < w.rq_count; ++i) {
    RONGQI& r = w.rq[i];
    const int t = r.type;
    if (!((t >= 101 && t <= 106) || t == 108 || t == 121)) continue;
    const double f = speed_factor(speed(r)) * w.sim_dt;
    const bool wet = r.liquid_volume > 0.001;
    if (r.heat_level == 1 || r.heat_level == 2) {
      const double rate = wet ? (r.heat_level == 1 ? 5 : 10) : 50;
      const double bound = wet ? 100 : (r.heat_level == 1 ? 600 : 1000);
      r.temperature += rate * f;
      if (r.temperature > bound) r.temperature = bound;
    } else if (r.heat_level == 0) {
      r.temperature -= 5 * f;
      if (r.temperature < 20) r.temperature = 20;
    }
  }
}

int find_rq_dipped_in(const World& w, int n) {
  const RONGQI& a = w.rq[n];
  const int wn = work_width(w, n) / 2, hn = work_height(w, n) / 2;
  for (int i = 0; i < w.rq_count; ++i) {
    if (i == n || work_width(w, i) == 0) continue;
    const RONGQI& b = w.rq[i];
    const int wi = work_width(w, i) / 2, hi = work_height(w, i) / 2;
    const int left = b.x - wi + 3, right = b.x + wi - 3;
    if (a.type == 107) {
      if (!(left < a.x - 8 && a.x + 8 < right)) continue;
    } else if (!(left < a.x - wn && a.x + wn < right)) {
      continue;
    }
    const int bottom = a.y + hn;
    if (!(bottom < b.y + hi)) continue;
    if (bottom > b.y + hi - b.liquid_height) return i;
  }
  return -1;
}

void gas_escape_step(World& w) {
  for (int v = 0; v < w.rq_count; ++v) {
    RONGQI& r = w.rq[v];
    if (!is_vessel(r.type)) continue;
    if ((r.stopper != 0 && r.type != 287) || (r.type == 287 && r.stopper != 0 && r.stopper2 != 0)) continue;
    double c = r.capacity - r.liquid_volume;
    if (c < 0) c = 0;
    double n = 0, m = 0;
    for (int k = 0; k < r.yp_count; ++k) {
      const YAOPIN& y = w.yp[r.yp[k]];
      if (y.state != ST_GAS) continue;
      n += r.mol[k];
      m += r.mol[k] * y.mol_weight;
    }
    if (n < 1e-20) continue;
    const double mean = m / n;
    bool in_trough = false;
    if ((r.type == 107 || r.type == 101 || r.type == 102) && r.pose == 1 && find_rq_dipped_in(w, v) >= 0) {
      in_trough = true;
      if (r.liquid_volume > 1e-10) {
        const double gas = n * 22.4 * 1000;
        if (gas > c) {
          const double lv = r.liquid_volume;
          for (int k = 0; k < r.yp_count; ++k) {
            const int st = w.yp[r.yp[k]].state;
            if (st != ST_LIQUID && st != ST_DISSOLVED) continue;
            r.mol[k] -= r.mol[k] * (gas - c) / lv;
            if (r.mol[k] < 0) r.mol[k] = r.mass[k] = 0;
          }
        }
      }
    }
    if (!in_trough) {
      for (int k = 0; k < r.yp_count; ++k) {
        const YAOPIN& y = w.yp[r.yp[k]];
        if (y.state != ST_GAS) continue;
        if (r.pose == 0 && y.mol_weight < mean - 0.01) r.mol[k] = 0;
        if (r.pose == 1 && r.liquid_volume < 1e-20 && y.mol_weight > mean + 0.01) r.mol[k] = 0;
      }
    }
    calc_rq_amounts(w, v);
    double c2 = r.capacity - r.liquid_volume;
    if (c2 < 0) c2 = 0;
    double gas = 0;
    for (int k = 0; k < r.yp_count; ++k)
      if (w.yp[r.yp[k]].state == ST_GAS) gas += r.mol[k] * 22400;
    if (gas > c2 && gas > 1e-20) {
      for (int k = 0; k < r.yp_count; ++k)
        if (w.yp[r.yp[k]].state == ST_GAS) r.mol[k] -= r.mol[k] * (gas - c2) / gas;
    }
    calc_rq_amounts(w, v);
  }
}

void inert_gas_step(World& w) {
  for (int v = 0; v < w.rq_count; ++v) {
    RONGQI& r = w.rq[v];
    if (w.run_state == RUN_RUNNING) {
      if (r.stopper != 0 && r.type != 287) continue;
      if (r.pose == 1 && r.liquid_volume > 0) continue;
      if (r.type == 287 && r.stopper == 1 && r.stopper2 == 1) continue;
    }
    if (r.type < 100 || r.type > 300) continue;
    if (w.inert_yp == NO_YP) continue;
    int k = find_yp_slot(w, v, w.inert_yp);
    if (k < 0) k = add_yp_slot(w, v, w.inert_yp);
    if (k < 0) continue;
    r.mol[k] = r.mass[k] = r.volume[k] = 0;
    const double free = r.capacity - r.liquid_volume;
    if (free < 0) return;
    double gas = 0;
    for (int j = 0; j < r.yp_count; ++j)
      if (w.yp[r.yp[j]].state == ST_GAS) gas += r.mol[j] * 22400;
    if (free > gas) {
      r.mol[k] = (free - gas) * 0.001 / 22.4;
      r.mass[k] = r.mol[k] * w.yp[w.inert_yp].mol_weight;
    }
    calc_rq_amounts(w, v);
  }
}

}  // namespace reactsim
