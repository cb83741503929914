#pragma once
// Values of the numeric library: points, lines, circles, matrices and
// sampled curves all travel as vectors of doubles; an empty vector is "no result".
#include <vector>

namespace geomsim {

using Values = std::vector<double>;

// The library's π: results must match the stored constructions, which were
// made with this rounded value, not with the full double.
inline constexpr double GEO_PI = 3.1415926;
inline constexpr double GEO_HALF_PI = GEO_PI * 0.5;
inline constexpr double GEO_THREE_HALF_PI = GEO_PI * 3 * 0.5;
inline constexpr double GEO_TWO_PI = 2 * GEO_PI;

// Marks an undefined coordinate of a sampled curve.
inline constexpr double UNDEFINED_SAMPLE = -9999.0;
inline bool is_undefined_sample(double v) { return v > UNDEFINED_SAMPLE - 0.00001 && v < UNDEFINED_SAMPLE + 0.00001; }

}  // namespace geomsim
