#include <algorithm>

#include "reactsim/engine/apparatus.h"
#include "reactsim/engine/gas_paths.h"
#include "reactsim/engine/transfer.h"
#include "reactsim/model/lookups.h"

namespace reactsim {

void kipp_step(World& w) {
  for (int i = 0; i < w.rq_count; ++i) {
    RONGQI& part = w.rq[i];
    if ((part.type != 288 && part.type != 289) || part.holder_type != 287) continue;
    const int b = find_rq_index(w, part.holder_name);
    if (b < 0 || b == i) continue;
    RONGQI& body = w.rq[b];
    if (part.type == 288) {
      calc_rq_pressure(w, b);
      part.pressure = 1.2;
      if (1.2 - body.pressure > 1e-10 && part.liquid_height > 1e-10) {
        double d = body.free_volume - body.gas_volume / 1.2;
        d = std::min(d, 0.5);
        d = std::min(d, part.liquid_volume - 5);
        if (d > 0) transfer_liquid(w, i, b, d);
      } else if (body.pressure - 1.2 > 1e-10 && body.liquid_height > 10) {
        double d = body.gas_volume / 1.2 - body.free_volume;
        d = std::min(d, 0.3);
        if (d > 0) transfer_liquid(w, b, i, d);
      }
    } else {
      calc_rq_pressure(w, b);
      calc_rq_pressure(w, i);
      const double a = part.pressure, p = body.pressure;
      const double fb = body.free_volume, fv = part.free_volume;
      if (a - p > 0.02) {
        double m = (part.gas_volume * fb - body.gas_volume * fv - 0.02 * fb * fv) / (fv + fb);
        m = std::min(m, 1 * part.valve);
        m = std::min(m, part.gas_volume);
        if (m > 0) transfer_gas(w, i, b, m);
      } else if (p - a > 0.02) {
        double m = (body.gas_volume * fv - part.gas_volume * fb - 0.02 * fb * fv) / (fv + fb);
        m = std::min(m, 5 * part.valve);
        m = std::min(m, body.gas_volume);
        if (m > 0) transfer_gas(w, b, i, m);
      }
    }
  }
}

}  // namespace reactsim
