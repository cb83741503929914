/*
 * Turns a sampled curve into its slope or its running area, keeping the x values and the number of
 * samples. Undefined samples are marked in the output instead of entering the arithmetic.
 */
#include "geomsim/numeric/curves.h"

#include <cmath>

namespace geomsim {

Values curve_derivative(const Values& s) {
  const std::size_t n = s.size() / 2;
  if (n < 2) return s;
  Values out;
  out.reserve(n * 2);
  double last = UNDEFINED_SAMPLE;
  for (std::size_t k = 0; k + 1 < n; ++k) {
    const double x0 = s[2 * k], y0 = s[2 * k + 1], x1 = s[2 * k + 2], y1 = s[2 * k + 3];
    const bool defined = !is_undefined_sample(y0) && !is_undefined_sample(y1);
    if (defined && std::fabs(x1 - x0) >= 1e-6) last = (y1 - y0) / (x1 - x0);
    else if (defined) last = 100 * y0;
    else last = UNDEFINED_SAMPLE;
    out.push_back(x0);
    out.push_back(last);
  }
  // The last sample has no right neighbour: (0,0), (1,2), (3,2) gives slopes 2, 0 and again 0.
  out.push_back(s[2 * (n - 1)]);
  out.push_back(last);
  return out;
}

Values curve_integral(const Values& s) {
  const std::size_t n = s.size() / 2;
  Values out;
  if (n == 0) return out;
  out.reserve(n * 2);
  double total = 0.0;
  out.push_back(s[0]);
  out.push_back(0.0);
  for (std::size_t k = 0; k + 1 < n; ++k) {
    const double x0 = s[2 * k], y0 = s[2 * k + 1], x1 = s[2 * k + 2], y1 = s[2 * k + 3];
    out.push_back(x1);
    if (is_undefined_sample(y0) || is_undefined_sample(y1)) {
      out.push_back(UNDEFINED_SAMPLE);
      continue;
    }
    // For the same samples the sum runs 0, 1, 5. An undefined piece leaves total alone, so the
    // next defined one continues from it.
    total += (x1 - x0) * (y0 + y1) * 0.5;
    out.push_back(total);
  }
  return out;
}

}  // namespace geomsim
