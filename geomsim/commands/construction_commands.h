#pragma once
// The construction commands of the 作图 menu that build from the selection
// in pick order: midpoint, perpendicular, parallel and intersection. Each
// does nothing (returns 0) when the selection does not fit; otherwise it
// appends the new objects to the page, recomputes them, selects them and
// returns how many it made.
#include "geomsim/model/world.h"

namespace geomsim {

// One segment, or two points (through a hidden segment between them).
int construct_midpoint(World& w);
// A point and a segment, line or ray, in either order.
int construct_perpendicular(World& w);
int construct_parallel(World& w);
// Two of segment, line, ray, circle and arc: one point for two lines, two
// for any pair with a circle or arc.
int construct_intersection(World& w);

// Two points: a segment, line or ray (type code) through them, or a circle
// about the first through the second; a point and a segment: the circle
// about the point with the segment's length as radius.
int construct_through_two_points(World& w, int type_code);
int construct_circle(World& w);
// Three points A, B, C: the ray from B that halves the angle ABC.
int construct_bisector(World& w);
// A circle and two points on it, in any order: the arc of the circle from
// the first point to the second, counterclockwise.
int construct_arc_on_circle(World& w);
// Three points: the arc from the first through the second to the third.
// Collinear points give kCollinear and change nothing.
inline constexpr int kCollinear = -1;
int construct_arc_three_points(World& w);

// Whether the selection fits each command (the menus offer it then).
bool fits_midpoint(const World& w);
bool fits_line_through_point(const World& w);
bool fits_intersection(const World& w);
bool fits_two_points(const World& w);
bool fits_three_points(const World& w);
bool fits_circle(const World& w);
bool fits_arc_on_circle(const World& w);

}  // namespace geomsim
