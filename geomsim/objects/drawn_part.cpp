/*
 * Tests by tolerance whether a point already on a carrier falls within the drawn segment, ray or
 * arc.
 */
#include "geomsim/objects/drawn_part.h"

#include <cmath>
#include "geomsim/numeric/points.h"

namespace geomsim {

bool on_line_object(const Values& x, int type_code, const Values& p1, const Values& p2, const Values& line) {
  if (type_code == 2) { return std::fabs(geo_distance(p1, p2) - geo_distance(x, p1) - geo_distance(x, p2)) <= 0.001; }
  if (type_code == 4) {
    if (line.empty()) return false;
    const double d = std::fabs(geo_direction_angle(p1, x) - line[0]);
    // Directions 0.05 and 6.25 differ by 6.2, which is within 0.1 of a full turn, so they count as
    // the same.
    return !(d > 0.1 && std::fabs(d - GEO_TWO_PI) > 0.1);
  }
  return true;
}

bool angle_in_arc(const Values& x, const Values& c, double begin, double end) {
  const double phi = geo_direction_angle(c, x);
  if (begin <= end) return begin <= phi && phi <= end;
  return (begin <= phi && phi <= GEO_TWO_PI) || (0 <= phi && phi <= end);
}

}  // namespace geomsim
