/*
 * Converts zoom and scale into pixels per unit, and a pixel radius into a number of cuts bounded
 * by the precision.
 */
#include "molecule/render/tessellation.h"

#include <algorithm>
#include <cmath>

namespace molecule {

float PixelsPerUnit(const TSence& s) {
  // glOrtho spans 2 * viewWidth / zoom units over viewWidth pixels.
  const float scale = std::max({std::fabs(s.scaleX), std::fabs(s.scaleY), std::fabs(s.scaleZ)});
  return std::fabs(s.zoom) * 0.5f * scale;
}

int RoundSlices(float radius_px, float precision) {
  const int most = precision > 3 ? int(std::min(precision, float(MAX_ROUND_SLICES))) : 3;
  const int least = std::min(MIN_ROUND_SLICES, most);
  if (!(radius_px > OUTLINE_TOLERANCE_PX)) return least;
  if (!(radius_px < 1e6f)) return most;
  const double pi = 3.14159265358979323846, r = radius_px;
  const double outline = pi / std::acos(1.0 - double(OUTLINE_TOLERANCE_PX) / r);
  const double shading = 2 * pi * r / double(CORNER_SPACING_PX);
  // At precision 25, 10 pixels ask 9.9 cuts for the outline and 7.9 for the shading, giving 10; 32
  // pixels ask 26 and get 25.
  const double n = std::ceil(std::max(outline, shading) - 1e-9);
  if (n >= double(most)) return most;
  return std::max(least, int(n));
}

}  // namespace molecule
