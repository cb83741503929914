// How a point follows its parents in an update pass.
#include <cmath>
#include "geomsim/numeric/lines_circles.h"
#include "geomsim/numeric/points.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/drawn_part.h"
#include "geomsim/objects/expression_routines.h"
#include "geomsim/objects/standard_curve.h"

namespace geomsim {

namespace {

const Values& first_parent_values(const Base_Transfer* o) {
  static const Values none;
  return o->parents.empty() ? none : o->parents[0]->values;
}
const Values& second_parent_values(const Base_Transfer* o) {
  static const Values none;
  return o->parents.size() < 2 ? none : o->parents[1]->values;
}
bool is_line(const Base_Transfer* o) { return o->type_code >= TYPE_SEGMENT && o->type_code <= TYPE_RAY; }
bool is_circle(const Base_Transfer* o) { return o->type_code == TYPE_CIRCLE || o->type_code == TYPE_ARC; }
// Empty when fewer than three values are there; compute_intersection checks that before it asks
// for a crossing.
Values centre_of(const Base_Transfer* c) {
  return c->values.size() >= 3 ? Values{c->values[1], c->values[2]} : Values{};
}

}  // namespace

// Clears an earlier undefined state first, so a point comes back once its parents allow it; the
// computation may then take defined away again. A point with an undefined parent keeps its last
// values. moved is set when a coordinate changed by more than 0.00001 while run_mode is nonzero.
void Dot::recompute() {
  if (!begin_recompute()) return;
  defined = true;
  if (any_parent_undefined()) {
    defined = false;
    return;
  }
  const Values old = values;
  compute_by_kind();
  if (world().run_mode != 0 && old.size() >= 2 && values.size() >= 2 &&
      (std::fabs(old[0] - values[0]) > 0.00001 || std::fabs(old[1] - values[1]) > 0.00001))
    moved = true;
}

void Dot::compute_by_kind() {
  double v;
  switch (type) {
    case DOT_EXPRESSION: {
      if (values.size() < 2) values.resize(2, 0.0);
      if (!evaluate_with_variables(world(), bhs1, parents, 0, 1, v)) {
        defined = false;
        return;
      }
      values[0] = v;
      // A failure here leaves the new x beside the old y, with the point undefined.
      if (!evaluate_with_variables(world(), bhs2, parents, 0, 1, v)) {
        defined = false;
        return;
      }
      values[1] = v;
      return;
    }
    case DOT_ON_OBJECT: compute_on_object(); return;
    case DOT_MIDPOINT: {
      if (parents.empty()) return;
      // The ends are the parents of the parent, not parents of the point itself.
      const Values m = geo_midpoint(first_parent_values(parents[0]), second_parent_values(parents[0]));
      if (m.size() >= 2) values = m;
      else defined = false;
      return;
    }
    case DOT_FIRST_INTERSECTION:
    case DOT_SECOND_INTERSECTION: compute_intersection(); return;
    case DOT_ROTATED:
    case DOT_RATIO: {
      if (parents.size() < 2) return;
      // Parent 0 is the source and parent 1 the centre. scale holds the angle or ratio; if the
      // expression fails, the last one is still applied but the point is undefined.
      if (evaluate_with_variables(world(), bhs1, parents, 2, 1, v)) scale = v;
      else defined = false;
      const Values& s = parents[0]->values;
      const Values& c = parents[1]->values;
      const Values r = type == DOT_ROTATED ? geo_rotate_point(s, c, scale) : geo_ratio_point(s, c, scale);
      if (r.size() >= 2) values = r;
      return;
    }
    case DOT_TRANSLATED: {
      if (parents.empty()) return;
      // A point as parent 1 means translation by the vector from parent 1 to parent 2: from (1, 1)
      // to (4, 3) takes (2, 0) to (5, 2). Otherwise bhs1 and bhs2 give the two offsets.
      if (parents.size() >= 2 && parents[1]->type_code == TYPE_DOT) {
        // A vector without its end point has nothing to translate by.
        if (parents.size() < 3 || parents[1]->values.size() < 2 || parents[2]->values.size() < 2) {
          defined = false;
          return;
        }
        parallel_move_x = parents[2]->values[0] - parents[1]->values[0];
        parallel_move_y = parents[2]->values[1] - parents[1]->values[1];
      } else {
        if (evaluate_with_variables(world(), bhs1, parents, 1, 1, v)) {
          parallel_move_x = v;
          if (evaluate_with_variables(world(), bhs2, parents, 1, 1, v)) parallel_move_y = v;
          else defined = false;
        } else {
          defined = false;
        }
      }
      const Values& s = parents[0]->values;
      if (s.size() >= 2) values = {s[0] + parallel_move_x, s[1] + parallel_move_y};
      return;
    }
    case DOT_MIRRORED: {
      if (parents.size() < 2) return;
      const Values r = geo_mirror_point(parents[0]->values, first_parent_values(parents[1]), parents[1]->values);
      if (r.size() >= 2) values = r;
      else defined = false;
      return;
    }
    default: return;  // free points and kinds without a computation
  }
}

// Turns scale into a place on the first parent; what scale means depends on the carrier, and
// locate_on_parent writes it by the same rules.
void Dot::compute_on_object() {
  if (parents.empty()) return;
  Base_Transfer* carrier = parents[0];
  const double t = scale;
  if (is_line(carrier)) {
    const Values& a = first_parent_values(carrier);
    if (a.size() < 2) return;
    if (carrier->property_text("type") == "1") {
      const Values& b = second_parent_values(carrier);
      if (b.size() < 2) return;
      // A fraction of the way from a to b: (0, 0), (4, 2) and 0.25 give (1, 0.5). Fractions
      // outside 0 to 1 lie beyond the ends.
      values = {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t};
    } else {
      if (carrier->values.empty()) return;
      const double ang = carrier->values[0];
      values = {a[0] + t * std::cos(ang), a[1] + t * std::sin(ang)};
    }
    return;
  }
  if (carrier->type_code == TYPE_CIRCLE) {
    const Values p = geo_point_on_circle(carrier->values, t);
    if (p.size() >= 2) values = p;
    return;
  }
  if (carrier->type_code == TYPE_ARC) {
    const double begin = carrier->property_real("begin_rad");
    double end = carrier->property_real("end_rad");
    if (begin > end) end += GEO_TWO_PI;
    double angle;
    // Two marks stand apart from fractions: -1 means the beginning and an undefined sample the
    // end. Otherwise begin 5, end 1 and 0.5 give 5 + 0.5 * 2.28 = 6.14.
    if (std::fabs(t + 1) < 0.00001) angle = begin;
    else if (is_undefined_sample(t)) angle = end;
    else angle = begin + (end - begin) * t;
    const Values p = geo_point_on_circle(carrier->values, angle);
    if (p.size() >= 2) values = p;
    return;
  }
  // Tested before the curve branches, so a carrier accepted here follows its drawn samples and not
  // the cases below.
  if (runs_on_drawn_samples(*carrier)) {
    Values p;
    if (point_at_place_on_samples(*carrier, t, p)) values = p;
    else defined = false;
    return;
  }
  if (carrier->type_code == TYPE_STANDARD_CURVE) {
    const double bx = carrier->property_real("begin_x");
    const double ex = carrier->property_real("end_x");
    const double x = is_undefined_sample(t) ? bx : bx + (ex - bx) * t;
    if (values.size() < 2) values.resize(2, 0.0);
    values[0] = x;
    double y;
    if (graph_height_at(world(), *carrier, x, y)) values[1] = y;
    else defined = false;
    return;
  }
  if (carrier->type_code == TYPE_OTHER_CURVE) {
    const Values& s = carrier->values;
    const long n = long(s.size()) & ~1L;  // whole samples only
    if (n < 2) {
      defined = false;
      return;
    }
    // A parameter written from outside may point beyond the samples: it is
    // held to the nearest end.
    long i = long(double(s.size()) * t);
    // Samples start at even indexes. The product may fall just under the stored index and truncate
    // to 49 for 50, so odd results go up.
    if (i % 2) ++i;
    if (i < 0) i = 0;
    // A scale of 1 on 200 numbers gives 200, held to 198, the last whole sample.
    if (i > n - 2) i = n - 2;
    auto usable = [&](long j) { return !is_undefined_sample(s[j]) || !is_undefined_sample(s[j + 1]); };
    if (is_undefined_sample(s[i]) || is_undefined_sample(s[i + 1])) {
      long found = -1;
      // The closest earlier sample is preferred, and later ones are searched if there is none.
      for (long j = i - 2; j >= 0 && found < 0; j -= 2)
        if (usable(j)) found = j;
      for (long j = i + 2; j + 1 < long(s.size()) && found < 0; j += 2)
        if (usable(j)) found = j;
      if (found < 0) {
        defined = false;
        return;
      }
      i = found;
      // Remembers the sample taken, so the next pass starts from it.
      scale = double(i) / double(s.size());
    }
    values = {s[i], s[i + 1]};
    return;
  }
}

bool Dot::try_candidate(double x, double y) {
  // Written before testing, so a refused candidate stays in values; callers must set defined from
  // the result. Full circles need no test, as the candidate is on them already.
  values = {x, y};
  for (int k = 0; k < 2; ++k) {
    const Base_Transfer* o = parents[k];
    if (is_line(o)) {
      if (!on_line_object(values, o->type_code, first_parent_values(o), second_parent_values(o), o->values))
        return false;
    } else if (o->type_code == TYPE_ARC) {
      Base_Transfer* arc = parents[k];
      if (!angle_in_arc(values, centre_of(o), arc->property_real("begin_rad"), arc->property_real("end_rad")))
        return false;
    }
  }
  return true;
}

void Dot::compute_intersection() {
  if (parents.size() < 2) return;
  Base_Transfer* o1 = parents[0];
  Base_Transfer* o2 = parents[1];
  double out[4];
  int n = -1;
  if (is_line(o1) && is_line(o2)) {
    // Two lines meet in one point at most, so the second kind computes nothing here.
    if (type != DOT_FIRST_INTERSECTION) return;
    const Values p = geo_line_intersection(first_parent_values(o1), o1->values, first_parent_values(o2), o2->values);
    if (p.size() < 2) {
      values.clear();
      defined = false;
      return;
    }
    defined = try_candidate(p[0], p[1]);
    return;
  }
  // The line has to be parent 0 and the circle parent 1; the other order reaches the last branch
  // and leaves the values alone.
  if (is_line(o1) && is_circle(o2)) {
    if (o2->values.size() < 3) return;
    n = geo_line_circle_intersection(first_parent_values(o1), o1->values, centre_of(o2), o2->values[0], out);
  } else if (is_circle(o1) && is_circle(o2)) {
    if (o1->values.size() < 3 || o2->values.size() < 3) return;
    n = geo_circle_circle_intersection(centre_of(o1), o1->values[0], centre_of(o2), o2->values[0], out);
  } else {
    return;
  }
  if (n <= 0) {
    defined = false;
    return;
  }
  // out holds up to two points. Each kind tries its own first and falls back to the other when a
  // segment or arc does not reach it, so both kinds can land on one point. With a single contact,
  // n is 1 and the second kind takes it too.
  if (type == DOT_FIRST_INTERSECTION) {
    defined = try_candidate(out[0], out[1]) || (n > 1 && try_candidate(out[2], out[3]));
  } else {
    defined = (n > 1 && try_candidate(out[2], out[3])) || try_candidate(out[0], out[1]);
  }
}

}  // namespace geomsim
