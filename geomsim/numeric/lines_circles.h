#pragma once
// Lines and circles built from points, their intersections, and the
// radians-to-degrees conversion of the measurements. Stateless.
#include "geomsim/numeric/vec.h"

namespace geomsim {

double rad_to_deg(double x, unsigned char raw);
Values geo_perpendicular_line(const Values& p, const Values& a, const Values& line);
Values geo_bisector_line(const Values& a, const Values& b, const Values& c);
Values geo_parallel_line(const Values& p, const Values& line);
// (r, cx, cy), empty for three points of one line.
Values geo_circle_through(const Values& a, const Values& b, const Values& c);
Values geo_line_intersection(const Values& p1, const Values& l1, const Values& p2, const Values& l2);
// Number of points; out holds x1, y1, x2, y2.
int geo_line_circle_intersection(const Values& p, const Values& line, const Values& centre, double r, double out[4]);
int geo_circle_circle_intersection(const Values& c1, double r1, const Values& c2, double r2, double out[4]);

}  // namespace geomsim
