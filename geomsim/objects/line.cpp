/*
 * Turns parent objects into a straight carrier and lets the user pick, drag and relabel it.
 * recompute() fills values with a direction angle and an intercept, as in y = tan(angle) * x +
 * intercept, while the first parent supplies an anchor point on the line. Hit testing, region
 * selection and label moves read the carrier and anchor together, so they depend on recompute()
 * having run since a parent last changed. type selects how the carrier is built; type_code selects
 * how much of it counts as drawn.
 */
#include "geomsim/objects/line.h"

#include <algorithm>
#include <cmath>
#include "geomsim/numeric/lines_circles.h"
#include "geomsim/numeric/points.h"
#include "geomsim/objects/drawn_part.h"

namespace geomsim {

Line::Line(World& w) : Base_Transfer(w) { type_code = TYPE_LINE; }

// The carrier is taken as given and no parents are set here. label_dist is in world units, so 10
// pixels are divided by the scale.
Line::Line(World& w, const Values& carrier, int code) : Base_Transfer(w) {
  values = carrier;
  type_code = code;
  label_visible = false;
  label_pos = 0.5;
  label_dist = 10 / mean_scale_norm(w);
}

Line::Line(World& w, const Base_Transfer& src) : Base_Transfer(w) {
  copy_base_from(src, false);
  copy_properties_from(src, {"draw_style", "type", "begin_head", "end_head"});
}

PropertyTable Line::properties() {
  return {
      {"draw_style", LineFormat::INT, &draw_style},
      {"type", LineFormat::INT, &type},
      {"len", LineFormat::REAL, &len},
      {"begin_head", LineFormat::FLAG, &begin_head},
      {"end_head", LineFormat::FLAG, &end_head},
  };
}

TStringList* Line::get_properties(TStringList* keys) { return get_by_table(keys, properties()); }
void Line::set_properties(TStringList* pairs) { set_by_table(pairs, properties()); }

// One table serves both saving and loading, which keeps the two in step. Its order is the record
// layout, so moving an entry changes how saved records are read.
RecordTable Line::own_lines() {
  RecordTable t{int_line(draw_style), int_line(type), real_line(len), flag_line(begin_head), flag_line(end_head)};
  add_reserved_lines(t);
  return t;
}

void Line::save_own(LineSink& list) { write_lines(list, own_lines()); }
bool Line::load_own(LineCursor& list) { return read_lines(list, own_lines()); }

// A missing parent yields an empty list rather than a bad index, so callers check size() before
// reading coordinates.
const Values& Line::p1() const {
  static const Values none;
  return parents.empty() ? none : parents[0]->values;
}
const Values& Line::p2() const {
  static const Values none;
  return parents.size() < 2 ? none : parents[1]->values;
}

bool Line::on_drawn_part(const Values& x) const { return on_line_object(x, type_code, p1(), p2(), values); }

void Line::recompute() {
  if (!begin_recompute()) return;
  defined = true;
  if (any_parent_undefined()) {
    defined = false;
    return;
  }
  Values r;
  switch (type) {
    case LINE_THROUGH_POINTS:
      if (parents.size() >= 2) r = geo_line_through(p1(), p2());
      break;
    // The second parent is itself a line: its own first parent gives a point on it and its values
    // give the direction.
    case LINE_PERPENDICULAR:
      if (parents.size() >= 2 && !parents[1]->parents.empty())
        r = geo_perpendicular_line(p1(), parents[1]->parents[0]->values, parents[1]->values);
      break;
    // The first parent is passed in the middle, as the corner of the angle, and is also the anchor
    // that p1() returns.
    case LINE_BISECTOR:
      if (parents.size() >= 3) r = geo_bisector_line(parents[1]->values, parents[0]->values, parents[2]->values);
      break;
    case LINE_PARALLEL:
      if (parents.size() >= 2) r = geo_parallel_line(p1(), parents[1]->values);
      break;
    default: break;
  }
  // A failed result never overwrites values. Two coinciding points leave the object defined with
  // its previous carrier; other failures make it undefined.
  if (type >= LINE_THROUGH_POINTS && type <= LINE_PARALLEL) {
    // Two coinciding points or a degenerate angle give no carrier.
    if (r.size() >= 2 && std::isfinite(r[0]) && std::isfinite(r[1])) values = r;
    else if (!(type == LINE_THROUGH_POINTS && parents.size() >= 2 && geo_distance(p1(), p2()) == 0)) defined = false;
  }
  if (type_code == TYPE_SEGMENT) len = geo_distance(p1(), p2());
}

int Line::drag_by(Values offset, bool flag) {
  // Only parent dots are moved; the carrier follows at the next recompute().
  for (Base_Transfer* p : parents)
    if (p->type_code == TYPE_DOT) p->drag_by(offset, flag);
  return 0;
}

void Line::mark_needed(int m) { mark_parents_and_bound(m, true); }

int Line::hit_label(TCanvas*, Values point) { return label_box_hit(point); }

int Line::hit_test(TCanvas*, Values point) {
  if (!visible || values.size() < 2 || point.size() < 2) return 0;
  const World& w = world();
  const double d = geo_point_line_distance(point, p1(), values);
  // Six pixels in world units: with both scales at 30 the limit is 0.2. A negative distance counts
  // as a miss.
  if (d < 0 || d > 6 / std::sqrt((w.scale_x * w.scale_x + w.scale_y * w.scale_y) / 2)) return 0;
  // The foot must lie on the drawn part, or a click on a segment's extension would hit.
  return on_drawn_part(geo_foot_of_perpendicular(point, p1(), values)) ? 1 : 0;
}

bool Line::select_in_region(TCanvas*, TRect band) {
  if (!visible || !defined || values.size() < 2 || p1().size() < 2) return false;
  const World& w = world();
  const double xmin = screen_to_world_x(w, band.Left), xmax = screen_to_world_x(w, band.Right);
  double ymin = screen_to_world_y(w, band.Bottom), ymax = screen_to_world_y(w, band.Top);
  if (ymin > ymax) std::swap(ymin, ymax);
  auto inside = [&](const Values& p) {
    return p.size() >= 2 && xmin < p[0] && p[0] < xmax && ymin < p[1] && p[1] < ymax;
  };
  bool hit = inside(p1()) || (type_code == TYPE_SEGMENT && inside(p2()));
  const double a = values[0], b = values[1];
  const bool vertical = std::fabs(a - GEO_HALF_PI) < 0.00001 || std::fabs(a - GEO_THREE_HALF_PI) < 0.00001;
  if (!hit && !vertical) {
    const double t = std::tan(a);
    // With no end inside, look for a crossing of the band's border. For angle 45°, intercept 0 and
    // a band of x 1 to 3, y 2 to 5, the left edge gives y = 1, a miss, and the right edge y = 3, a
    // hit if that point is drawn.
    for (double x : {xmin, xmax}) {
      const Values X{x, t * x + b};
      if (!hit && ymin <= X[1] && X[1] <= ymax && on_drawn_part(X)) hit = true;
    }
    // Near angle 0 the tangent is almost zero and the division below would blow up.
    if (!hit && a >= 0.00001) {
      for (double y : {ymin, ymax}) {
        const Values X{(y - b) / t, y};
        if (!hit && xmin <= X[0] && X[0] <= xmax && on_drawn_part(X)) hit = true;
      }
    }
  }
  // A vertical line has no usable tangent, so its x comes from the anchor.
  if (!hit && vertical) {
    const double x = p1()[0];
    if (xmin < x && x < xmax) hit = on_drawn_part({x, ymin}) || on_drawn_part({x, ymax});
  }
  if (hit) selected = true;
  return hit;
}

int Line::move_label_by(Values offset) {
  if (label_top_left.size() < 2 || offset.size() < 2 || values.empty() || p1().size() < 2) return 1;
  const World& w = world();
  // label_top_left is in pixels and is set by draw(), so the label must have been drawn before it
  // can be moved.
  const Values c = screen_to_world(w, {label_top_left[0] + offset[0], label_top_left[1] + offset[1]});
  const double phi = geo_direction_angle(p1(), c), r = geo_distance(p1(), c);
  double along = std::cos(phi - values[0]) * r;
  double across = std::sin(phi - values[0]) * r;
  const double lim = 15 / mean_scale_norm(w);
  across = std::min(std::max(across, -lim), lim);
  // Here label_pos is a fraction of the distance between the points: 3 along a length of 4 gives
  // 0.75. For the other kinds it is a plain world distance from the anchor, and draw() makes the
  // same distinction.
  if (type == LINE_THROUGH_POINTS) {
    const double l = geo_distance(p2(), p1());
    if (type_code != TYPE_LINE && along < 0) along = 0;
    if (type_code == TYPE_SEGMENT && along > l) along = l;
    // Two coinciding points leave no length to take a fraction of.
    label_pos = l > 0 ? along / l : 0.5;
  } else {
    if (type_code == TYPE_RAY && along < 0) along = 0;
    label_pos = along;
  }
  label_dist = across;
  return 1;
}

}  // namespace geomsim
