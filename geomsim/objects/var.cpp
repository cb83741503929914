/*
 * Turns a variable's parents or expression into one number kept in values[0]. A recompute pass
 * enters through recompute, which marks the variable defined and then hands over to evaluate for a
 * calculated variable or to measure for the other kinds. Both store through set_value, and a
 * failure clears defined but leaves the last number in place, so readers must check defined before
 * trusting values. Loading and saving share one line table, while properties are reached by name
 * through another.
 */
#include "geomsim/objects/var.h"

#include <cmath>
#include "geomsim/numeric/lines_circles.h"
#include "geomsim/numeric/points.h"
#include "geomsim/numeric/polygon_area.h"
#include "geomsim/objects/expression_routines.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

Var::Var(World& w) : Base_Transfer(w) { type_code = TYPE_VAR; }

Var::Var(World& w, const AnsiString& var_name, int kind) : Base_Transfer(w) {
  name = var_name;
  type = kind;
  type_code = TYPE_VAR;
}

Var::Var(World& w, const Base_Transfer& src) : Base_Transfer(w) {
  values = src.values;
  copy_flags_from(src);
  deleted = src.deleted;
  type_code = TYPE_VAR;
  copy_properties_from(src, {"type", "explain", "expression", "v_unit"});
}

PropertyTable Var::properties() {
  return {
      {"explain", LineFormat::TEXT, &explain},
      {"expression", LineFormat::TEXT, &expression},
      {"type", LineFormat::INT, &type},
      {"v_unit", LineFormat::TEXT, &v_unit},
  };
}

TStringList* Var::get_properties(TStringList* keys) { return get_by_table(keys, properties()); }
void Var::set_properties(TStringList* pairs) { set_by_table(pairs, properties()); }

// save_own and load_own both walk this table, so reordering its entries or adding one in the
// middle shifts every later line of a stored record.
RecordTable Var::own_lines() {
  RecordTable t{text_line(explain), text_line(expression), int_line(type), text_line(v_unit)};
  add_reserved_lines(t);
  return t;
}

void Var::save_own(LineSink& list) { write_lines(list, own_lines()); }
bool Var::load_own(LineCursor& list) { return read_lines(list, own_lines()); }

void Var::mark_needed(int m) { mark_parents_and_bound(m, true); }

void Var::set_value(double v) {
  if (values.empty()) values.push_back(v);
  else values[0] = v;
}

void Var::evaluate() {
  double v;
  if (evaluate_with_variables(world(), expression, parents, 0, 1.0, v)) set_value(v);
  else defined = false;
}

void Var::recompute() {
  if (!begin_recompute()) return;
  defined = true;
  // An undefined parent stops the work before its stale numbers are read. The flag is set back to
  // true on each pass, so the variable recovers as soon as its parents do.
  if (any_parent_undefined()) {
    defined = false;
    return;
  }
  if (type == VAR_CALCULATED) evaluate();
  else measure();
}

double arc_central_angle(Base_Transfer* arc) {
  const double b = arc->property_real("begin_rad"), e = arc->property_real("end_rad");
  double t = e - b;
  if (e < b) t += GEO_TWO_PI;
  return t;
}

namespace {

// The range test relies on the line kinds having adjacent type codes from TYPE_SEGMENT to
// TYPE_RAY.
bool is_line(const Base_Transfer* o) { return o->type_code >= TYPE_SEGMENT && o->type_code <= TYPE_RAY; }

// The empty fallback is static because a reference to it is returned.
const Values& first_parent_values(const Base_Transfer* o) {
  static const Values none;
  return o->parents.empty() ? none : o->parents[0]->values;
}

// OK stores the new number, UNCHANGED leaves both the old number and the defined flag alone, and
// IMPOSSIBLE makes the variable undefined.
enum class Measured { OK, UNCHANGED, IMPOSSIBLE };

// Perimeter (perimeter true) or area of a filled area.
Measured fill_measure(World& w, Base_Transfer* area, bool perimeter, double& out) {
  int kind = -1;
  read_int(area->property_text("type"), kind);
  if (area->parents.empty()) return Measured::UNCHANGED;
  Base_Transfer* f = area->parents[0];
  const double r = f->values.empty() ? 0 : f->values[0];
  switch (kind) {
    case 0: out = perimeter ? GEO_TWO_PI * r : GEO_PI * r * r; return Measured::OK;
    case 1: {
      const auto& vs = area->parents;
      if (perimeter) {
        double sum = 0;
        // The modulus closes the outline: with four vertices, i = 3 pairs the last with vertex 0.
        for (std::size_t i = 0; i < vs.size(); ++i) sum += geo_distance(vs[i]->values, vs[(i + 1) % vs.size()]->values);
        out = sum;
        return Measured::OK;
      }
      // The vertices go in as screen coordinates, three numbers each with a zero third, so the
      // area comes back in pixels.
      Values pts;
      for (const Base_Transfer* v : vs) {
        if (v->values.size() < 2) return Measured::IMPOSSIBLE;
        pts.push_back(world_to_screen_x(w, v->values[0]));
        pts.push_back(world_to_screen_y(w, v->values[1]));
        pts.push_back(0);
      }
      const double a = geo_polygon_area(3, pts);
      // An outline the library cannot cut into loops has no area.
      if (a < 0) return Measured::IMPOSSIBLE;
      // Dividing by both scales returns to world units: at 50 pixels a unit, a 2 by 3 rectangle
      // measures 100 * 150 = 15000, and 15000 / 2500 = 6.
      out = a / (w.scale_x * w.scale_y);
      return Measured::OK;
    }
    case 2: {
      // The outline is the arc plus two radii: r = 2 and a quarter turn give a perimeter of 3.14 +
      // 4 = 7.14 and an area of 3.14.
      const double t = arc_central_angle(f);
      out = perimeter ? r * t + 2 * r : r * r * t / 2;
      return Measured::OK;
    }
    case 3: {
      // The sector less the triangle of the centre and the chord; past a half
      // turn sin θ is negative and the triangle is added, as the segment then
      // holds the centre.
      const double t = arc_central_angle(f);
      out = perimeter ? r * t + std::fabs(2 * r * std::sin(t / 2)) : r * r * (t - std::sin(t)) / 2;
      return Measured::OK;
    }
    case 4: {
      const Values& s = f->values;
      double sum = 0;
      // Samples lie flat as x, y pairs, so the step is 2 and i + 3 must exist for a segment to
      // have both ends.
      for (std::size_t i = 0; i + 3 < s.size(); i += 2) {
        const double y0 = s[i + 1], y1 = s[i + 3];
        // A segment touching an undefined sample is skipped, otherwise the marker value would be
        // added as a height.
        if (std::fabs(y0 - UNDEFINED_SAMPLE) <= 1e-7 || std::fabs(y1 - UNDEFINED_SAMPLE) <= 1e-7) continue;
        const double dx = s[i + 2] - s[i];
        // Heights count by size, so a stretch below the axis adds area: y of -2 and -4 over dx 0.5
        // give 1.5.
        sum += perimeter ? std::hypot(dx, y1 - y0) : std::fabs((std::fabs(y0) + std::fabs(y1)) * dx / 2);
      }
      out = sum;
      return Measured::OK;
    }
    default: return Measured::UNCHANGED;
  }
}

}  // namespace

// A case that lacks the parents it needs returns without storing, so the previous number stands
// and the variable remains defined.
void Var::measure() {
  auto p = [&](std::size_t i) -> Base_Transfer* { return parents.size() > i ? parents[i] : nullptr; };
  auto pv = [&](std::size_t i) -> const Values& {
    static const Values none;
    return parents.size() > i ? parents[i]->values : none;
  };
  auto first = [&](std::size_t i) { return pv(i).empty() ? 0.0 : pv(i)[0]; };
  switch (type) {
    case VAR_ANGLE_DEG:
    case VAR_ANGLE_RAD: {
      if (parents.size() < 3) return;
      const double a = geo_angle_at(pv(0), pv(1), pv(2));
      set_value(type == VAR_ANGLE_DEG ? rad_to_deg(a, 1) : a);
      return;
    }
    case VAR_DISTANCE: {
      if (parents.size() < 2) return;
      // The line may be either parent, and the second is tested first. It is passed as its first
      // parent's coordinates and its own values.
      if (is_line(p(1))) set_value(geo_point_line_distance(pv(0), first_parent_values(p(1)), pv(1)));
      else if (is_line(p(0))) set_value(geo_point_line_distance(pv(1), first_parent_values(p(0)), pv(0)));
      else set_value(geo_distance(pv(0), pv(1)));
      return;
    }
    case VAR_SEGMENT_LENGTH:
      // The length comes from the segment's first two parents, its end points, not from its own
      // values.
      if (p(0) && p(0)->parents.size() >= 2)
        set_value(geo_distance(p(0)->parents[0]->values, p(0)->parents[1]->values));
      return;
    case VAR_RADIUS:
      if (p(0)) set_value(first(0));
      return;
    case VAR_DIRECTION_DEG:
      if (p(0)) set_value(rad_to_deg(first(0), 1));
      return;
    case VAR_DIRECTION_RAD:
      if (p(0)) set_value(first(0));
      return;
    case VAR_SLOPE: {
      if (!p(0)) return;
      const double a = first(0);
      // Near a quarter or three-quarter turn the tangent blows up, so a vertical line has no
      // slope; an angle of 0.785 gives 1.
      if (std::fabs(a - GEO_HALF_PI) < 1e-5 || std::fabs(a - GEO_THREE_HALF_PI) < 1e-5) defined = false;
      else set_value(std::tan(a));
      return;
    }
    case VAR_CIRCUMFERENCE:
      if (p(0)) set_value(GEO_TWO_PI * first(0));
      return;
    case VAR_CIRCLE_AREA:
      if (p(0)) set_value(GEO_PI * first(0) * first(0));
      return;
    case VAR_ARC_ANGLE_DEG:
      if (p(0)) set_value(rad_to_deg(arc_central_angle(p(0)), 1));
      return;
    case VAR_ARC_ANGLE_RAD:
      if (p(0)) set_value(arc_central_angle(p(0)));
      return;
    case VAR_ARC_LENGTH:
      if (p(0)) set_value(first(0) * arc_central_angle(p(0)));
      return;
    case VAR_FILL_PERIMETER:
    case VAR_FILL_AREA: {
      if (!p(0)) return;
      double v;
      const Measured m = fill_measure(world(), p(0), type == VAR_FILL_PERIMETER, v);
      if (m == Measured::OK) set_value(v);
      else if (m == Measured::IMPOSSIBLE) defined = false;
      return;
    }
    case VAR_X:
      if (pv(0).size() >= 2) set_value(pv(0)[0]);
      return;
    case VAR_Y:
      if (pv(0).size() >= 2) set_value(pv(0)[1]);
      return;
    case VAR_POINT_LINE_DISTANCE:
      if (parents.size() >= 2) set_value(geo_point_line_distance(pv(0), first_parent_values(p(1)), pv(1)));
      return;
    case VAR_VISIBILITY:
      if (p(0)) set_value(p(0)->visible ? 1 : 0);
      return;
    case VAR_POLAR_R:
      if (pv(0).size() >= 2) set_value(std::sqrt(pv(0)[0] * pv(0)[0] + pv(0)[1] * pv(0)[1]));
      return;
    case VAR_POLAR_ANGLE:
      if (pv(0).size() >= 2) set_value(geo_direction_angle({0, 0}, pv(0)));
      return;
    default: return;
  }
}

// Kind 0 is shown as user-defined too, though recompute evaluates the expression for
// VAR_CALCULATED alone.
bool var_is_user_defined(int type) { return type == VAR_CALCULATED || type == 0; }

AnsiString var_kind_caption(int type) {
  if (type == VAR_BUILTIN) return Translate(503, "系统变量");
  if (var_is_user_defined(type)) return Translate(504, "自定义变量");
  return Translate(505, "度量变量");
}

AnsiString var_grid_value(const Var& v) {
  if (var_is_user_defined(v.type)) return v.expression;
  // A variable that holds no number yet shows as 0.
  return FloatToStr(v.values.empty() ? 0.0 : v.values[0]);
}

}  // namespace geomsim
