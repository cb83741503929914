#pragma once
// Geometry questions that the connector, track and slider routines ask of
// one another: directions, track lines, edges of plates and slopes, touching
// tests, and whether a body hangs on or is pulled by a link. The small
// tests the engine asks most often are inline.
#include <cmath>
#include <numbers>

#include "mechsim/model/world.h"

namespace mechsim {

namespace detail {
inline bool between(double v, double a, double b) { return (a <= v && v <= b) || (b <= v && v <= a); }
}  // namespace detail

struct EngineScratch;

// Direction of (x, y) in [0, 2 pi); 0 for the zero vector.
double angle_of_xy(double x, double y);

// A line a x + b y + c = 0 (a is always 1) with its norm and inclination.
struct TrackLine {
  double a = 1, b = 0, c = 0;
  double norm = 1;
  double angle = 0;
};
// The line through (x1, y1) and (x2, y2), formed as set_TB_line forms it.
TrackLine line_through(double x1, double y1, double x2, double y2);
// Recomputes line_a .. angle of straight track i from its end points.
void set_TB_line(World& w, int i);

// A segment with its line: a straight track or the edge of a plate or slope.
// cos_a and sin_a hold the cosine and sine of line.angle once fill_trig has
// run: the contact routines of the engine ask for them several times a step.
struct TrackSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  TrackLine line;
  double cos_a = 1, sin_a = 0;
};
// Sets seg.cos_a and seg.sin_a from seg.line.angle.
inline void fill_trig(TrackSegment& seg) {
  seg.cos_a = std::cos(seg.line.angle);
  seg.sin_a = std::sin(seg.line.angle);
}
// Segment of straight track k.
TrackSegment tb_segment(World& w, int k);
// Top edge of a plate or slanted side of a slope in slot p (false for other kinds).
bool edge_segment(World& w, int p, TrackSegment& seg);
// The same end points without the line, for a quick box test first.
inline bool edge_points(World& w, int p, TrackSegment& seg) {
  if (p < 0 || p >= S_OBJ_CAP) return false;
  const S_OBJ& o = w.s_obj_tab[p];
  const double L = o.length, H = o.height;
  if (o.sub_kind == SK_PLATE) {
    seg.x1 = o.x - L / 2;
    seg.y1 = o.y + H / 2;
    seg.x2 = o.x + L / 2;
    seg.y2 = o.y + H / 2;
  } else if (o.sub_kind == SK_SLOPE && o.slope_side == 0) {
    seg.x1 = o.x - 2 * L / 3;
    seg.y1 = o.y - H / 3;
    seg.x2 = o.x + L / 3;
    seg.y2 = o.y + 2 * H / 3;
  } else if (o.sub_kind == SK_SLOPE) {
    seg.x1 = o.x - L / 3;
    seg.y1 = o.y + 2 * H / 3;
    seg.x2 = o.x + 2 * L / 3;
    seg.y2 = o.y - H / 3;
  } else {
    return false;
  }
  return true;
}
// Forms seg.line from its end points.
void form_line(TrackSegment& seg);

// Horizontal / vertical tests of a line's angle (1e-20).
inline bool line_is_horizontal(double angle) { return std::fabs(angle) < 1e-20; }
inline bool line_is_vertical(double angle) { return std::fabs(std::fabs(angle) - std::numbers::pi / 2) < 1e-20; }
// Steps 1 and 2 of the touching test (the box part): x or y lies between the
// ends' coordinates (step 1), and the body's box reaches the segment's span
// on each axis where the ends differ (step 2). Step 2 is tested first: it
// turns away most bodies far from the segment with fewer comparisons, and
// the tests have no side effects, so their order does not change the result.
inline bool touches_segment_box(double x, double y, double r, const TrackSegment& s) {
  if (s.x1 < s.x2 && !(x - r <= s.x2 && x + r >= s.x1)) return false;
  if (s.x1 > s.x2 && !(x - r <= s.x1 && x + r >= s.x2)) return false;
  if (s.y1 > s.y2 && !(y - r <= s.y1 && y + r >= s.y2)) return false;
  if (s.y1 < s.y2 && !(y - r <= s.y2 && y + r >= s.y1)) return false;
  return detail::between(x, s.x1, s.x2) || detail::between(y, s.y1, s.y2);
}
// Signed distance of (x, y) from the line.
inline double line_distance(const TrackLine& l, double x, double y) { return (l.a * x + l.b * y + l.c) / l.norm; }
// A body put against a slanting track sits this many radii from its line
// (editing/track_placement.cpp).
constexpr double kPlacedClearance = 1.0000001;
// A body reaches a track's line when its centre is at most its radius from
// it, or within the clearance a body put against the track is given (with a
// hair for rounding): such a body rests on the track from the first step,
// with its reaction and friction, instead of falling onto it afresh in every
// step and bouncing along it.
inline bool reaches_line(double distance, double r) { return std::fabs(distance) <= r * kPlacedClearance * (1 + 1e-9); }
// A body put against an arc from inside sits (R - r) x 0.999999999 from its
// centre, a hair more than its radius from the circle; one put outside sits
// at R + r, which the distance formed again can miss by a rounding
// (editing/track_placement.cpp).
constexpr double kPlacedInsideArc = 0.999999999;
// A body reaches an arc's circle when its centre is at most its radius from
// it, or within the hair a body put against the arc is left from it: such a
// body rests and rolls on the arc from the first step, with its reaction and
// friction, instead of falling onto it afresh in every step.
inline bool reaches_circle(double radius, double dist, double r) {
  return std::fabs(radius - dist) <= r + (std::fabs(radius) + std::fabs(r)) * (1 - kPlacedInsideArc) * 1.001;
}
// The full touching test of a body (x, y, r) with a segment (inclusive).
inline bool touches_segment(double x, double y, double r, const TrackSegment& s) {
  return touches_segment_box(x, y, r, s) && reaches_line(line_distance(s.line, x, y), r);
}
// The body is leaving a horizontal line at height y1 (or a vertical one at x1).
bool leaving_horizontal(double y, double r, double vy, double y1);
bool leaving_vertical(double x, double r, double vx, double x1);

// Position angle of (x, y) relative to (cx, cy) in [0, 2 pi), and the
// distance; the angle is 0 when the point is on the centre.
double arc_position_angle(double x, double y, double cx, double cy, double& dist);
// Arc k is enabled, |R - dist| <= r and the angle lies on the arc.
bool touches_arc(World& w, EngineScratch& sc, int k, double x, double y, double r);
// The rest of the test below, once the point lies within reach on both axes.
bool touches_arc_within_reach(World& w, EngineScratch& sc, int k, double x, double y, double r, double& phi,
                              double& dist);
// The same; when the distance test passes, phi and dist are set as
// arc_position_angle sets them. Most bodies are nowhere near the arc: farther
// than |R| + r along an axis (with room for rounding), the centre distance
// exceeds |R| + r and the distance test fails. Very small reaches are left to
// the full test.
inline bool touches_arc(World& w, EngineScratch& sc, int k, double x, double y, double r, double& phi, double& dist) {
  const CT_OBJ& c = w.ct_tab[k];
  const double dx = x - c.cx, dy = y - c.cy;
  const double reach = (std::fabs(c.radius) + r) * 1.000001;
  if (reach >= 1e-100 && reach < 1e100 && (std::fabs(dx) > reach || std::fabs(dy) > reach)) return false;
  return touches_arc_within_reach(w, sc, k, x, y, r, phi, dist);
}
// Tangent direction at position angle phi, in [0, 2 pi).
double arc_tangent_angle(double phi);
bool tangent_is_horizontal(double theta_t);
bool tangent_is_vertical(double theta_t);

// Straight track and arc records in use.
inline bool tb_in_use(World& w, int k) {
  return k >= 0 && k < KIND_CAP && (w.tb_tab[k].line_a != 0 || w.tb_tab[k].line_b != 0);
}
inline bool ct_in_use(World& w, int k) { return k >= 0 && k < KIND_CAP && w.ct_tab[k].radius != 0; }
// The track named in slot k of its names array is enabled in the display
// list (as the frame copy of the scratch holds it).
bool tb_enabled(const EngineScratch& sc, int k);
bool ct_enabled(const EngineScratch& sc, int k);

// 1 when object i touches an enabled straight track / arc, else 0.
int on_TB(World& w, EngineScratch& sc, int i);
int on_CT(World& w, EngineScratch& sc, int i);
// 1 when object i hangs on a used hanging string or hanging rod.
int is_hung(World& w, EngineScratch& sc, int i);
// 1 when a connecting rod ends at i, or a connecting rope ends at i and is
// longer than 0.98 of its length.
int is_pulled_by_link(World& w, EngineScratch& sc, int i);
// Length of connecting rope k through its pulleys, from the current positions.
double rope_span(World& w, int k);

}  // namespace mechsim
