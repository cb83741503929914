#pragma once
// Points, distances and angles in the plane and, for some routines, in space.
// Plane lines are (direction angle in [0, 2π), y-intercept), a vertical line
// (angle, x); space lines are a point plus a direction. Stateless.
#include "geomsim/numeric/vec.h"

namespace geomsim {

// Over the coordinates of P; 0 when P has more coordinates than Q.
double geo_distance(const Values& p, const Values& q);
Values geo_rotate_point(const Values& p, const Values& centre, double angle);
// P + (Q - P)·k in the plane.
Values geo_ratio_point(const Values& p, const Values& q, double k);
Values geo_mirror_point(const Values& p, const Values& a, const Values& line);
// Plane: (angle, intercept) or (angle, x); space: unit direction; else empty.
Values geo_line_through(const Values& p1, const Values& p2);
// Direction of P1→P2 in [0, 2π) from the first two coordinates.
double geo_direction_angle(const Values& p1, const Values& p2);
// Angle ABC at B in [0, π]; -1 for mixed or other dimensions.
double geo_angle_at(const Values& a, const Values& b, const Values& c);
Values geo_point_on_circle(const Values& circle, double angle);
// -1 for other dimensions.
double geo_point_line_distance(const Values& p, const Values& a, const Values& line);
// 1 when P lies on the line within 0.0001.
int geo_point_on_line(const Values& p, const Values& a, const Values& line);
double geo_line_line_distance(const Values& p1, const Values& d1, const Values& p2, const Values& d2);
Values geo_midpoint(const Values& p, const Values& q);
Values geo_foot_of_perpendicular(const Values& p, const Values& a, const Values& line);

}  // namespace geomsim
