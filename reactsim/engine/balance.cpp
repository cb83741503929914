/*
 * Sums the loads on a balance's two pans and moves its pointer by one step per call, in a swing
 * that dies down. The loads pass through free_volume and pressure, and the swing's state stays in
 * angle, capacity and liquid_height.
 */
#include <algorithm>
#include <cmath>

#include "reactsim/engine/apparatus.h"

namespace reactsim {

double balance_tare(int variant) {
  switch (variant) {
    case 0: return 0.1;
    case 100: return 10;
    case 200: return 15;
    case 250: return 18;
    case 500: return 20;
    default: return 0;
  }
}

void calc_balance_loads(World& w, int b) {
  RONGQI& bal = w.rq[b];
  double L = 0, R = 0;
  for (int i = 0; i < w.rq_count; ++i) {
    const RONGQI& o = w.rq[i];
    if (i == b || o.holder_name != bal.name) continue;
    if (o.holder_type != 3051 && o.holder_type != 3052) continue;
    double load = balance_tare(o.variant);
    for (int k = 0; k < o.yp_count; ++k)
      if (o.yp[k] >= 0 && w.yp[o.yp[k]].state != ST_GAS) load += o.mass[k];
    (o.holder_type == 3051 ? L : R) += load;
  }
  static const double weights[6] = {5, 10, 20, 20, 50, 100};
  // The weight box is recognised only in the slot directly before the balance, so that order must
  // be kept.
  if (b > 0 && w.rq[b - 1].type == 306) {
    const RONGQI& box = w.rq[b - 1];
    for (int k = 0; k < 6; ++k) {
      if (box.state[k] == 3051) L += weights[k];
      if (box.state[k] == 3052) R += weights[k];
    }
  }
  R += bal.outlet_closed * 5.0 / 112;
  bal.free_volume = L;
  bal.pressure = R;
}

void balance_step(World& w) {
  for (int b = 0; b < w.rq_count; ++b) {
    RONGQI& bal = w.rq[b];
    if (bal.type != 305) continue;
    calc_balance_loads(w, b);
    const double L = bal.free_volume, R = bal.pressure;
    // A heavier left side gives a negative angle: L - R of 0.4 gives -2, and 1 or more gives -5.
    const double t = L - R >= 1 ? -5 : (L - R <= -1 ? 5 : 5 * (R - L));
    bal.valve = t;
    double a = bal.angle, e = bal.capacity, s = bal.liquid_height;
    if (a - e > 1) {
      a -= s;
    } else if (a - e < -1) {
      a += s;
    } else if (std::fabs(a - t) < 0.1) {
      a = e = t;
    } else {
      // Starts the next swing past the rest angle: with t 0 and a 3, the goal is -2.9 and the step
      // 3/27.
      s = std::fabs(t - a) / 27;
      e = std::clamp(2 * t - a + 0.1, -5.0, 5.0);
      if (a > e) a -= s;
      else if (a < e) a += s;
    }
    bal.angle = std::clamp(a, -5.0, 5.0);
    bal.capacity = e;
    bal.liquid_height = s;
  }
}

}  // namespace reactsim
