/*
 * Keeps a circle or arc as radius, centre x and centre y in values, in world units, with begin_rad
 * and end_rad bounding an arc. recompute derives these from the parents; drawing, hit tests and
 * band selection read them and turn away an object that is hidden, undefined or short of three
 * values. Dragging leaves the shape itself alone and hands the offset to the parents, so the
 * change shows after the next recompute. draw also stores the label's screen box, from which
 * move_label_by starts.
 */
#include "geomsim/objects/cir.h"

#include <algorithm>
#include <cmath>
#include "geomsim/numeric/lines_circles.h"
#include "geomsim/numeric/points.h"
#include "geomsim/objects/drawing.h"
#include "geomsim/objects/drawn_part.h"

namespace geomsim {

Cir::Cir(World& w) : Base_Transfer(w) { type_code = TYPE_CIRCLE; }

Cir::Cir(World& w, const Values& centre, double radius, int code) : Base_Transfer(w) {
  values = {radius};
  for (std::size_t i = 0; i < centre.size() && i < 2; ++i) values.push_back(centre[i]);
  type_code = code;
  label_visible = false;
  // label_pos is an angle in radians on a circle but a fraction of the sweep on an arc, so 0.5 is
  // the middle of the arc.
  label_pos = code == TYPE_ARC ? 0.5 : 0;
  // Dividing by the scale turns ten pixels into world units, which draw adds to the radius.
  label_dist = 10 / mean_scale_norm(w);
}

Cir::Cir(World& w, const Base_Transfer& src) : Base_Transfer(w) {
  copy_base_from(src, false);
  copy_properties_from(src, {"draw_style", "type", "begin_rad", "end_rad"});
}

PropertyTable Cir::properties() {
  return {
      {"draw_style", LineFormat::INT, &draw_style},
      {"type", LineFormat::INT, &type},
      {"begin_rad", LineFormat::REAL, &begin_rad},
      {"end_rad", LineFormat::REAL, &end_rad},
  };
}

TStringList* Cir::get_properties(TStringList* keys) { return get_by_table(keys, properties()); }
void Cir::set_properties(TStringList* pairs) { set_by_table(pairs, properties()); }

// Saving and loading walk the same table, so moving an entry would make stored records load into
// the wrong fields.
RecordTable Cir::own_lines() {
  RecordTable t{int_line(draw_style), int_line(type), real_line(begin_rad), real_line(end_rad)};
  add_reserved_lines(t);
  return t;
}

void Cir::save_own(LineSink& list) { write_lines(list, own_lines()); }
bool Cir::load_own(LineCursor& list) { return read_lines(list, own_lines()); }

// Compares directions from the centre, not distances, so a caller that needs the point on the
// curve must check the radius itself, as hit_test does.
bool Cir::in_arc(const Values& p) const {
  return values.size() >= 3 && angle_in_arc(p, {values[1], values[2]}, begin_rad, end_rad);
}

void Cir::recompute() {
  if (!begin_recompute()) return;
  defined = true;
  if (any_parent_undefined()) {
    defined = false;
    return;
  }
  auto parent = [&](std::size_t i) -> const Values& {
    static const Values none;
    return parents.size() > i ? parents[i]->values : none;
  };
  switch (type) {
    case CIR_CENTRE_POINT:
    case CIR_CENTRE_SEGMENT:
    case CIR_CENTRE_VALUE: {
      if (parents.size() < 2 || parent(0).size() < 2) return;
      double r = 0;
      if (type == CIR_CENTRE_POINT) r = geo_distance(parent(0), parent(1));
      else if (type == CIR_CENTRE_SEGMENT) r = parents[1]->property_real("len");
      else if (!parent(1).empty()) r = parent(1)[0];
      values = {r, parent(0)[0], parent(0)[1]};
      return;
    }
    case CIR_ARC_THREE_POINTS: {
      if (parents.size() < 3) return;
      const Values c = geo_circle_through(parent(0), parent(1), parent(2));
      // Three points in a line have no circle. Clearing values as well as defined makes the size
      // checks elsewhere refuse the arc.
      if (c.size() < 3 || !std::isfinite(c[0]) || !std::isfinite(c[1]) || !std::isfinite(c[2])) {
        values.clear();
        defined = false;
        return;
      }
      values = c;
      const Values m{c[1], c[2]};
      begin_rad = geo_direction_angle(m, parent(0));
      end_rad = geo_direction_angle(m, parent(2));
      const double mid = geo_direction_angle(m, parent(1));
      // An arc runs from begin_rad up to end_rad, through zero when begin_rad is the larger. The
      // angles are sorted, then swapped if the middle point is not between them: ends at 0.5 and 2
      // with the middle at 4 give begin 2 and end 0.5.
      if (begin_rad > end_rad) std::swap(begin_rad, end_rad);
      if (mid > end_rad || mid < begin_rad) std::swap(begin_rad, end_rad);
      return;
    }
    case CIR_ARC_ON_CIRCLE: {
      if (parents.size() < 3 || parent(0).size() < 3) return;
      values = parent(0);
      const Values m{values[1], values[2]};
      // The directions stay in parent order, unsorted, so exchanging the two points gives the
      // complementary arc.
      begin_rad = geo_direction_angle(m, parent(1));
      end_rad = geo_direction_angle(m, parent(2));
      return;
    }
    default: return;
  }
}

int Cir::hit_label(TCanvas*, Values point) { return label_box_hit(point); }

int Cir::hit_test(TCanvas*, Values point) {
  if (!defined || !visible || values.size() < 3 || point.size() < 2) return 0;
  if (type_code != TYPE_CIRCLE && type_code != TYPE_ARC) return 0;
  const World& w = world();
  const double d = geo_distance({values[1], values[2]}, point);
  // Six pixels of tolerance, converted with the root mean square of the two scales: at 30 pixels a
  // unit both ways this is 0.2, so radius 2 is hit from 1.8 to 2.2.
  if (std::fabs(d - values[0]) > 6 / std::sqrt((w.scale_x * w.scale_x + w.scale_y * w.scale_y) / 2)) return 0;
  if (type_code == TYPE_ARC && !in_arc(point)) return 0;
  return 1;
}

bool Cir::select_in_region(TCanvas*, TRect band) {
  if (!visible || !defined || values.size() < 3) return false;
  const World& w = world();
  const double xmin = screen_to_world_x(w, band.Left), xmax = screen_to_world_x(w, band.Right);
  double ymin = screen_to_world_y(w, band.Bottom), ymax = screen_to_world_y(w, band.Top);
  if (ymin > ymax) std::swap(ymin, ymax);
  const double r = values[0], cx = values[1], cy = values[2];
  auto inside = [&](double x, double y) { return xmin < x && x < xmax && ymin < y && y < ymax; };
  bool hit = false;
  if (type_code == TYPE_ARC)
    hit = inside(cx + r * std::cos(begin_rad), cy + r * std::sin(begin_rad)) ||
          inside(cx + r * std::cos(end_rad), cy + r * std::sin(end_rad));
  // The whole circle fits in the band. An arc is measured here by its full circle, not by its
  // drawn part.
  if (!hit) hit = ymax - cy >= r && cy - ymin >= r && cx - xmin >= r && xmax - cx >= r;
  auto counts = [&](double x, double y, bool vertical_edge) {
    const bool within = vertical_edge ? (ymin <= y && y <= ymax) : (xmin <= x && x <= xmax);
    return within && (type_code != TYPE_ARC || in_arc({x, y}));
  };
  for (double x : {xmin, xmax}) {
    if (hit || std::fabs(cx - x) > r) continue;
    // Half the chord the edge cuts: radius 5 and an edge 3 from the centre give 4. A band lying
    // wholly inside the circle meets no crossing and selects nothing.
    const double h = std::sqrt(std::max(0.0, r * r - (x - cx) * (x - cx)));
    hit = counts(x, cy + h, true) || counts(x, cy - h, true);
  }
  for (double y : {ymin, ymax}) {
    if (hit || std::fabs(cy - y) > r) continue;
    const double h = std::sqrt(std::max(0.0, r * r - (y - cy) * (y - cy)));
    hit = counts(cx + h, y, false) || counts(cx - h, y, false);
  }
  if (hit) selected = true;
  return hit;
}

// A circle by centre and point passes the offset to both, which keeps the radius when both can
// move; the other circle kinds pass it to the centre alone, and an arc on a circle to that circle.
int Cir::drag_by(Values offset, bool flag) {
  auto pass = [&](std::size_t i) {
    if (parents.size() > i && parents[i]->draggable) parents[i]->drag_by(offset, flag);
  };
  if (type_code == TYPE_CIRCLE) {
    pass(0);
    if (type == CIR_CENTRE_POINT) pass(1);
  } else if (type == CIR_ARC_THREE_POINTS) {
    pass(0);
    pass(1);
    pass(2);
  } else if (type == CIR_ARC_ON_CIRCLE) {
    pass(0);
  }
  return 0;
}

int Cir::move_label_by(Values offset) {
  if (label_top_left.size() < 2 || offset.size() < 2 || values.size() < 3) return 1;
  const World& w = world();
  const Values p = screen_to_world(w, {label_top_left[0] + offset[0], label_top_left[1] + offset[1]});
  const Values c{values[1], values[2]};
  const double r = values[0], s = mean_scale_norm(w);
  // Holds the label within 20 pixels of the curve on either side; label_dist comes out negative
  // inside.
  const double d = std::min(std::max(geo_distance(p, c), r - 20 / s), r + 20 / s);
  double t = geo_direction_angle(c, p);
  if (type_code != TYPE_ARC) {
    label_pos = t;
  } else {
    const double b = begin_rad, e = end_rad;
    if (b < e) {
      if (t < b || t > e) {
        // The turn from the label forward to b, and from e forward to the label; the shorter picks
        // the end. With b 1, e 2 and t 6 they are 1.28 and 4, so t becomes b.
        double d1 = b - t, d2 = t - e;
        if (d1 < 0) d1 += GEO_TWO_PI;
        if (d2 < 0) d2 += GEO_TWO_PI;
        t = d1 > d2 ? e : b;
      }
      label_pos = t > b ? (t - b) / (e - b) : (t - b + GEO_TWO_PI) / (e - b);
    } else {
      // Here the arc passes zero, so the gap lies between e and b and its middle decides: b 5 and
      // e 1 send t 2.5 to e, for a label_pos of 1.
      if (t < b && t > e) t = t < (b + e) / 2 ? e : b;
      label_pos = t > b ? (t - b) / (e + GEO_TWO_PI - b) : (t - b + GEO_TWO_PI) / (e + GEO_TWO_PI - b);
    }
  }
  label_dist = d - r;
  return 1;
}

void Cir::mark_needed(int m) { mark_parents_and_bound(m, true); }

void Cir::draw(TCanvas* canvas) {
  if (!defined || !visible || values.size() < 3) return;
  const World& w = world();
  const double r = values[0], cx = values[1], cy = values[2];
  const double l = world_to_screen_x(w, cx - r) + 0.5, rt = world_to_screen_x(w, cx + r) + 0.5;
  const double bt = world_to_screen_y(w, cy - r) + 0.5, tp = world_to_screen_y(w, cy + r) + 0.5;
  for (double v : {l, rt, bt, tp})
    if (!finite_pixel(v)) return;
  canvas->Pen->Color = selected ? clRed : color;
  canvas->Pen->Mode = pmCopy;
  canvas->Brush->Style = bsClear;
  apply_draw_style(canvas->Pen, draw_style);
  // The box as the canvas takes it: left < right, top < bottom.
  const int x1 = pixel(std::min(l, rt)), x2 = pixel(std::max(l, rt));
  const int y1 = pixel(std::min(tp, bt)), y2 = pixel(std::max(tp, bt));
  if (type_code == TYPE_ARC) {
    // Equal angles would draw the whole circle: the arc is drawn a little
    // longer, without changing what the arc is.
    const double e = begin_rad == end_rad ? end_rad + 0.1 : end_rad;
    // Arc takes these points as directions from the centre of the box and draws counterclockwise
    // from the first to the second.
    const double sx = world_to_screen_x(w, cx + r * std::cos(begin_rad)) + 0.5;
    const double sy = world_to_screen_y(w, cy + r * std::sin(begin_rad)) + 0.5;
    const double ex = world_to_screen_x(w, cx + r * std::cos(e)) + 0.5;
    const double ey = world_to_screen_y(w, cy + r * std::sin(e)) + 0.5;
    canvas->Arc(x1, y1, x2, y2, pixel(sx), pixel(sy), pixel(ex), pixel(ey));
  } else {
    canvas->Ellipse(x1, y1, x2, y2);
  }
  if (label_visible) {
    if (text.IsEmpty()) text = name;
    canvas->Pen->Style = psSolid;
    canvas->Font->Assign(*font);
    canvas->Brush->Style = bsClear;
    double theta = label_pos;
    if (type_code == TYPE_ARC) {
      // Adding a turn makes the sweep positive: begin 5, end 1 and label_pos 0.5 give 5 + 0.5 *
      // 2.28 = 6.14.
      const double e2 = begin_rad >= end_rad ? end_rad + GEO_TWO_PI : end_rad;
      theta = begin_rad + label_pos * (e2 - begin_rad);
    }
    const Values anchor{cx + (r + label_dist) * std::cos(theta), cy + (r + label_dist) * std::sin(theta)};
    label_top_left = world_to_screen(w, anchor);
    const TPoint ext = canvas->TextExtent(text);
    label_bottom_right = {label_top_left[0] + ext.x, label_top_left[1] + ext.y};
    if (finite_pixel(label_top_left[0]) && finite_pixel(label_top_left[1]))
      canvas->TextOut(pixel(label_top_left[0] + 0.5), pixel(label_top_left[1] + 0.5), text);
  }
}

}  // namespace geomsim
