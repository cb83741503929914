// Dragging a point, and a point's parameter on its carrier.
#include <cmath>
#include "geomsim/numeric/points.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/drawn_part.h"
#include "geomsim/objects/expression_routines.h"
#include "geomsim/objects/standard_curve.h"

namespace geomsim {

namespace {

// A missing parent gives empty values, so callers can test the size alone.
const Values& parent_values(const Base_Transfer* o, std::size_t i) {
  static const Values none;
  return o->parents.size() <= i ? none : o->parents[i]->values;
}
// Relies on the line kinds having consecutive type codes from TYPE_SEGMENT to TYPE_RAY.
bool is_line(const Base_Transfer* o) { return o->type_code >= TYPE_SEGMENT && o->type_code <= TYPE_RAY; }

// Index of the nearest sample (first of equals), -1 when none is nearer
// than 999999.
long nearest_sample(const Values& s, const Values& p) {
  double best = 999999;
  long found = -1;
  for (std::size_t j = 0; j + 1 < s.size(); j += 2) {
    const double d = std::hypot(s[j] - p[0], s[j + 1] - p[1]);
    if (d < best) {
      best = d;
      found = long(j);
    }
  }
  return found;
}

void add_offset(Values& v, const Values& offset) {
  for (std::size_t i = 0; i < v.size() && i < offset.size(); ++i) v[i] += offset[i];
}

}  // namespace

int Dot::drag_by(Values offset, bool flag) {
  // A point reached through several objects moves once: moving stays set until something outside
  // this method clears it.
  if (moving) return 0;
  if (!draggable) {
    for (Base_Transfer* p : parents)
      if (p->draggable) p->drag_by(offset, flag);
    return 0;
  }
  const Values old = values;
  if (type == DOT_ON_OBJECT && !parents.empty()) {
    // With its carrier selected the point takes the whole offset; otherwise it is brought back
    // onto the carrier.
    if (parents[0]->selected) add_offset(values, offset);
    else slide_on_carrier(offset);
    moving = true;
  } else {
    if (type == DOT_FREE) {
      add_offset(values, offset);
      moving = true;
    }
    // Computed kinds keep their values here and follow when they are recomputed from the parents.
    for (Base_Transfer* p : parents) p->drag_by(offset, flag);
  }
  if (world().run_mode != 0 && old.size() >= 2 && values.size() >= 2 &&
      (std::fabs(old[0] - values[0]) > 0.00001 || std::fabs(old[1] - values[1]) > 0.00001))
    moved = true;
  return 1;
}

void Dot::slide_on_carrier(const Values& offset) {
  Base_Transfer* carrier = parents[0];
  if (values.size() < 2 || offset.size() < 2) return;
  if (is_line(carrier)) {
    if (carrier->values.size() < 2) return;
    const double a = carrier->values[0], b = carrier->values[1];
    // From 45 to 135 degrees, and in the opposite quarter, the point follows the offset's y and x
    // is worked out from the line; following x there would magnify small offsets by a large
    // tangent. With tangent 2, b 1 and y moved to 5, x is 2.
    const bool steep = (0.78539815 < a && a < 2.35619445) || (3.92699075 < a && a < 5.49778705);
    if (steep) {
      values[1] += offset[1];
      // On a vertical line the tangent has no usable value, so x stays as it is.
      const bool vertical = std::fabs(a - GEO_HALF_PI) < 0.00001 || std::fabs(a - GEO_THREE_HALF_PI) < 0.00001;
      if (!vertical) values[0] = (values[1] - b) / std::tan(a);
    } else {
      values[0] += offset[0];
      values[1] = std::tan(a) * values[0] + b;
    }
    const Values& pa = parent_values(carrier, 0);
    const Values& pb = parent_values(carrier, 1);
    if (!on_line_object(values, carrier->type_code, pa, pb, carrier->values)) {
      if (carrier->type_code == TYPE_SEGMENT) values = geo_distance(values, pa) < geo_distance(values, pb) ? pa : pb;
      else if (carrier->type_code == TYPE_RAY) values = pa;
    }
    locate_on_parent();
    return;
  }
  if (carrier->type_code == TYPE_CIRCLE || carrier->type_code == TYPE_ARC) {
    if (carrier->values.size() < 3) return;
    const double r = carrier->values[0];
    const Values c{carrier->values[1], carrier->values[2]};
    add_offset(values, offset);
    double phi = geo_direction_angle(c, values);
    const Values moved_to = values;
    if (carrier->type_code == TYPE_ARC) {
      const double begin = carrier->property_real("begin_rad");
      const double end = carrier->property_real("end_rad");
      if (!angle_in_arc(moved_to, c, begin, end)) {
        // How far phi lies past end, and how far short of begin; the nearer wins. Begin 1, end 2
        // and phi 2.5 give 0.5 and 4.78, so the point stops at end.
        double d1 = phi - end, d2 = begin - phi;
        if (d1 < 0) d1 += GEO_TWO_PI;
        if (d2 < 0) d2 += GEO_TWO_PI;
        phi = d2 > d1 ? end : begin;
      }
    }
    values = {c[0] + r * std::cos(phi), c[1] + r * std::sin(phi)};
    scale = phi;
    // Replaces the angle just stored by a fraction of the sweep when the carrier is an arc.
    locate_on_parent();
    return;
  }
  if (runs_on_drawn_samples(*carrier)) {
    // The nearest place on the drawn copy to where the pointer took it.
    add_offset(values, offset);
    Values p;
    const double place = nearest_place_on_samples(*carrier, values);
    if (place < 0 || !point_at_place_on_samples(*carrier, place, p)) return;
    values = p;
    scale = place;
    return;
  }
  if (carrier->type_code == TYPE_STANDARD_CURVE) {
    add_offset(values, offset);
    const double bx = carrier->property_real("begin_x"), ex = carrier->property_real("end_x");
    // begin_x may be the larger of the two, so the bounds are ordered before clamping.
    const double lo = std::min(bx, ex), hi = std::max(bx, ex);
    values[0] = std::min(std::max(values[0], lo), hi);
    double y;
    if (graph_height_at(world(), *carrier, values[0], y)) values[1] = y;
    locate_on_parent();
    return;
  }
  if (carrier->type_code == TYPE_OTHER_CURVE) {
    add_offset(values, offset);
    const long j = nearest_sample(carrier->values, values);
    // Without a sample to go to, the point stays where the offset put it.
    if (j < 0) return;
    values = {carrier->values[j], carrier->values[j + 1]};
    // j indexes the flat list of x and y, so index 50 of 200 numbers stores 0.25, which
    // compute_on_object multiplies back.
    scale = double(j) / double(carrier->values.size());
    return;
  }
}

// The inverse of compute_on_object: scale becomes whatever that method reads for the carrier, such
// as an angle on a circle or a fraction of the sweep on an arc. The two must change together.
void Dot::locate_on_parent() {
  if (parents.empty() || values.size() < 2) return;
  Base_Transfer* carrier = parents[0];
  if (is_line(carrier)) {
    const Values& a = parent_values(carrier, 0);
    if (a.size() < 2 || carrier->values.empty()) return;
    const double d = geo_distance(a, values);
    if (carrier->property_text("type") == "1") {
      const double len = geo_distance(a, parent_values(carrier, 1));
      // Two ends in one place give no ratio; the old size is kept and the sign is settled below.
      if (len >= 0.00001) scale = d / len;
      else scale = std::fabs(scale);
    } else {
      scale = d;
    }
    const double diff = std::fabs(geo_direction_angle(a, values) - carrier->values[0]);
    // A point behind the start gets a negative scale. The second test allows for the wrap at a
    // full turn: directions 6.2 and 0.1 differ by 6.1 yet nearly agree, so the sign stays.
    if (diff > GEO_HALF_PI && std::fabs(diff - GEO_TWO_PI) > GEO_HALF_PI) scale = -scale;
    return;
  }
  if (carrier->values.size() >= 3 && (carrier->type_code == TYPE_CIRCLE || carrier->type_code == TYPE_ARC)) {
    const Values c{carrier->values[1], carrier->values[2]};
    double phi = geo_direction_angle(c, values);
    if (carrier->type_code == TYPE_CIRCLE) {
      scale = phi;
      return;
    }
    const double begin = carrier->property_real("begin_rad");
    double end = carrier->property_real("end_rad");
    if (begin > end) end += GEO_TWO_PI;
    // With begin 5, end 1 and phi 0.5 this measures 1.78 of a 2.28 sweep, a scale of 0.78.
    if (phi < begin) phi += GEO_TWO_PI;
    scale = std::fabs(end - begin) > 0.00001 ? (phi - begin) / (end - begin) : UNDEFINED_SAMPLE;
    return;
  }
  if (runs_on_drawn_samples(*carrier)) {
    const double place = nearest_place_on_samples(*carrier, values);
    if (place >= 0) scale = place;
    return;
  }
  if (carrier->type_code == TYPE_STANDARD_CURVE) {
    const double bx = carrier->property_real("begin_x"), ex = carrier->property_real("end_x");
    scale = std::fabs(ex - bx) > 0.00001 ? (values[0] - bx) / (ex - bx) : UNDEFINED_SAMPLE;
    return;
  }
  if (carrier->type_code == TYPE_OTHER_CURVE) {
    const long j = nearest_sample(carrier->values, values);
    const double n = double(carrier->values.size());
    // Without a nearest sample the negative scale makes compute_on_object start at the first one.
    if (n > 0) scale = j >= 0 ? double(j) / n : -1.0 / n;
  }
}

}  // namespace geomsim
