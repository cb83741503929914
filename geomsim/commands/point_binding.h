#pragma once
// Binding a free point to a line, circle or curve made before it, releasing
// it again, and tying a picture to a point.
#include "geomsim/model/world.h"

namespace geomsim {

// Two objects selected: a free point and a segment, line, ray, circle, arc
// or curve / one point on an object selected.
bool fits_bind(const World& w);
bool fits_release(const World& w);

// Binds the point to its carrier, recomputes, repaints and takes one undo
// snapshot. False (message 60 set) when the point was made before the carrier.
bool bind_point(World& w, AnsiString& message);
// Makes the point free again where it stands, with one undo snapshot. False
// (messages 58 and 59 with the locus's name) while a locus uses the point.
bool release_point(World& w, AnsiString& message);
// A point and a picture selected: the picture follows the point (moved
// after it on the page when it came first). No undo snapshot.
bool bind_picture_to_point(World& w);
// A point and a picture selected, in either order.
bool fits_picture_to_point(const World& w);

}  // namespace geomsim

namespace geomsim {

// One segment, line or ray selected / two points, the second on a segment,
// circle, arc or curve.
bool fits_trace_line(const World& w);
bool fits_locus(const World& w);
// The trace of the selected line (500 positions, recorded while the
// document runs) or the locus of the first point as the second runs over
// its object, each with its text label; selected alone, recomputed,
// repainted, one undo snapshot. Null when the selection does not fit.
Base_Transfer* make_trace_line(World& w, int canvas_height);
Base_Transfer* make_locus(World& w, int canvas_height);

}  // namespace geomsim

namespace geomsim {

// One point selected: the trace-point dialog can follow it.
bool fits_trace_point(const World& w);

}  // namespace geomsim
