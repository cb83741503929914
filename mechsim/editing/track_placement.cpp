#include "mechsim/editing/track_placement.h"

#include <cmath>
#include <numbers>

#include "mechsim/engine/contact_queries.h"
#include "mechsim/engine/track_geometry_p.h"
#include "mechsim/model/world.h"

namespace mechsim {

using track_detail::line_foot;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTouch = kPlacedClearance;  // just clear of the line

// Puts (x0, y0) against the line of `seg` at r from it, on its own side.
void put_against(S_OBJ& o, const TrackSegment& seg) {
  double fx = 0, fy = 0;
  line_foot(seg.line, o.x0, o.y0, fx, fy);
  const double dx = o.x0 - fx, dy = o.y0 - fy;
  const double d = std::hypot(dx, dy);
  if (d > 1e-12) {
    o.x0 = fx + o.r * kTouch * dx / d;
    o.y0 = fy + o.r * kTouch * dy / d;
  } else {
    o.x0 = fx + o.r * kTouch * std::cos(seg.line.angle + kPi / 2);
    o.y0 = fy + o.r * kTouch * std::sin(seg.line.angle + kPi / 2);
  }
}

bool near_line(const S_OBJ& o, const TrackSegment& seg) {
  return std::fabs(line_distance(seg.line, o.x0, o.y0)) < 1.5 * o.r;
}

}  // namespace

void s_obj_TB_CT_position(World& w, const EditingState& ed, int i) {
  if (i < 0 || i >= S_OBJ_CAP) return;
  S_OBJ& o = w.s_obj_tab[i];
  if (o.sub_kind != SK_BODY) return;
  // Where the body was dropped: the drag moves the initial position at once
  // and leaves the current one to the next idle preparation, which a quick
  // release can come before.
  const double drop_x = o.x0, drop_y = o.y0;

  // Plates and slopes: snapped without a question, each near one in turn.
  for (int p = 0; p < S_OBJ_CAP && w.s_obj_tab[p].sub_kind != 0; ++p) {
    TrackSegment seg;
    if (!edge_segment(w, p, seg)) continue;
    if (!touches_segment_box(drop_x, drop_y, o.r, seg) || !near_line(o, seg)) continue;
    if (line_is_horizontal(seg.line.angle)) o.y0 = seg.y1 <= o.y0 ? seg.y1 + o.r : seg.y1 - o.r;
    else if (line_is_vertical(seg.line.angle)) o.x0 = seg.x1 <= o.x0 ? seg.x1 + o.r : seg.x1 - o.r;
    else put_against(o, seg);
  }

  // Straight tracks: the first near one asks, then the routine ends.
  for (int k = 0; k < KIND_CAP && tb_in_use(w, k); ++k) {
    const TrackSegment seg = tb_segment(w, k);
    if (!touches_segment_box(drop_x, drop_y, o.r, seg) || !near_line(o, seg)) continue;
    const int choice = w.ports.prompts->ask_track_position(ed.last_mouse_x, ed.last_mouse_y + 10);
    const double a = seg.line.angle;
    if (choice == 2) {
      if (line_is_horizontal(a)) o.y0 = o.y0 >= seg.y1 ? seg.y1 + o.r : seg.y1 - o.r;
      else if (line_is_vertical(a)) o.x0 = o.x0 >= seg.x1 ? seg.x1 + o.r : seg.x1 - o.r;
      else put_against(o, seg);
    } else if (choice == 3) {
      if (line_is_horizontal(a)) {
        o.y0 = seg.y1;
      } else if (line_is_vertical(a)) {
        o.x0 = seg.x1;
      } else {
        double fx = 0, fy = 0;
        line_foot(seg.line, o.x0, o.y0, fx, fy);
        o.x0 = fx;
        o.y0 = fy;
      }
    }
    return;
  }

  // Arc tracks: every near one asks; the distance and angle are those the
  // body had when the arcs were reached.
  const double bx = o.x0, by = o.y0;
  for (int k = 0; k < KIND_CAP && ct_in_use(w, k); ++k) {
    const CT_OBJ& c = w.ct_tab[k];
    const double ox = bx - c.cx, oy = by - c.cy;
    const double dist = std::hypot(ox, oy);
    const double t = angle_of_xy(ox, oy);
    // The angle runs from 0 to 360 degrees; an arc given from below 0 (a
    // right half from -90 to 90) holds the body a turn further on too, as
    // the contact with the arc and the pick on it take it.
    const bool on_arc =
        (c.start_angle <= t && t <= c.end_angle) || (c.start_angle + 2 * kPi <= t && t <= c.end_angle + 2 * kPi);
    if (!(std::fabs(dist - c.radius) < 1.5 * o.r && on_arc)) continue;
    const int choice = w.ports.prompts->ask_track_position(-1, -1);
    double rr = 0;
    if (choice == 2) {
      if (std::fabs(dist - c.radius) < 1e-12) rr = c.radius - o.r;
      else if (dist < c.radius) rr = (c.radius - o.r) * kPlacedInsideArc;
      else rr = c.radius + o.r;
    } else if (choice == 3) {
      rr = c.radius;
    } else {
      continue;
    }
    o.x0 = c.cx + rr * std::cos(t);
    o.y0 = c.cy + rr * std::sin(t);
  }
}

}  // namespace mechsim
