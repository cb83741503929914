/*
 * Holds a curve as samples in values, a flat list of x, y pairs in world coordinates, where an
 * undefined sample is marked and breaks the drawn line. compute_points fills the list, from the
 * expression for a function and from the first parent's samples for the derived kinds; recompute
 * decides when to run it. Drawing, hit testing and region selection then read the list. The free
 * functions serve points placed on a graph: they give its height at an x, the nearest place along
 * its samples and the point at such a place.
 */
#include "geomsim/objects/standard_curve.h"

#include <algorithm>
#include <cmath>

#include "geomsim/expr/math_cal.h"
#include "geomsim/numeric/curves.h"
#include "geomsim/numeric/points.h"
#include "geomsim/objects/drawing.h"
#include "geomsim/objects/expression_routines.h"

namespace geomsim {

Standard_Curve::Standard_Curve(World& w) : Base_Transfer(w) { type_code = TYPE_STANDARD_CURVE; }

Standard_Curve::Standard_Curve(World& w, int kind, const AnsiString& expression, int samples, double from, double to,
                               int joined, int pen)
    : Base_Transfer(w) {
  type_code = TYPE_STANDARD_CURVE;
  type = kind;
  text = expression;
  draw_dot_num = samples;
  begin_x = from;
  end_x = to;
  line_type = joined;
  draw_style = pen;
}

Standard_Curve::Standard_Curve(World& w, const Base_Transfer& src) : Base_Transfer(w) {
  type_code = TYPE_STANDARD_CURVE;
  copy_flags_from(src);
  copy_properties_from(src, {"type", "begin_x", "end_x", "draw_dot_num", "draw_style", "line_type", "need_cal"});
}

PropertyTable Standard_Curve::properties() {
  return {
      {"line_type", LineFormat::INT, &line_type},   {"type", LineFormat::INT, &type},
      {"draw_style", LineFormat::INT, &draw_style}, {"draw_dot_num", LineFormat::INT, &draw_dot_num},
      {"need_cal", LineFormat::INT, &need_cal},     {"begin_x", LineFormat::REAL, &begin_x},
      {"end_x", LineFormat::REAL, &end_x},          {"bhcs1", LineFormat::TEXT, &bhcs1},
      {"bhcs2", LineFormat::TEXT, &bhcs2},
  };
}

TStringList* Standard_Curve::get_properties(TStringList* keys) { return get_by_table(keys, properties()); }
void Standard_Curve::set_properties(TStringList* pairs) { set_by_table(pairs, properties()); }

RecordTable Standard_Curve::own_lines() {
  RecordTable t{real_line(begin_x),  real_line(end_x),     int_line(draw_dot_num), int_line(need_cal), int_line(type),
                int_line(line_type), int_line(draw_style), text_line(bhcs1),       text_line(bhcs2)};
  add_reserved_lines(t);
  return t;
}

void Standard_Curve::save_own(LineSink& list) { write_lines(list, own_lines()); }
bool Standard_Curve::load_own(LineCursor& list) { return read_lines(list, own_lines()); }

void Standard_Curve::mark_needed(int m) { mark_parents_and_bound(m, true); }

// Moves nothing and returns 0: the samples are worked out by compute_points, which would overwrite
// a shift.
int Standard_Curve::drag_by(Values, bool) { return 0; }

namespace {

// The expression with every parent but x and X put in, parsed once.
struct Sampler {
  MathCal m;
  Sampler(const World& w, const AnsiString& text, const BASE_Transfer_LIST& parents) : m(*w.ports.locale) {
    AnsiString t = text;
    for (const Base_Transfer* p : parents) {
      // x stays a variable, because at() supplies it for each sample. With a parent a holding 3,
      // a*x is parsed as 3 times x.
      if (p->name == "x" || p->name == "X" || p->values.empty()) continue;
      t = replace_var_in_expr(t, p->name, expression_number(p->values[0]));
    }
    m.root = m.parse(m.flatten_systems(t));
    if (m.root) m.link_parents(m.root);
  }
  ~Sampler() { m.free_tree(m.root); }
  bool at(double x, double& y) {
    if (!m.root || !m.evaluate(m.root, x)) return false;
    y = m.root->value;
    return std::isfinite(y);
  }
};

bool both_defined(const Values& s, std::size_t i) {
  return !is_undefined_sample(s[i]) && !is_undefined_sample(s[i + 1]);
}

}  // namespace

// begin_x and end_x change meaning with type: the range of a function, the angle or ratio of a
// rotated or scaled curve (begin_x alone), the x and y shift of a translated one.
void Standard_Curve::compute_points() {
  Base_Transfer* src = parents.empty() ? nullptr : parents[0];
  switch (type) {
    case CURVE_FUNCTION: {
      values.clear();
      if (draw_dot_num <= 0) return;
      Sampler s(world(), text, parents);
      // One sample cannot make a step: it stands at the start of the range.
      const double step = draw_dot_num > 1 ? (end_x - begin_x) / (draw_dot_num - 1) : 0;
      // With begin_x -5, end_x 5 and 11 samples the step is 1 and x runs -5, -4 and so on to 5.
      // The steps are summed, so rounding can leave the last x slightly off end_x.
      double x = begin_x;
      values.reserve(std::size_t(draw_dot_num) * 2);
      for (int j = 0; j < draw_dot_num; ++j) {
        double y;
        values.push_back(x);
        // An undefined sample still takes up its pair, so the list holds draw_dot_num pairs
        // whatever the expression yields.
        values.push_back(s.at(x, y) ? y : UNDEFINED_SAMPLE);
        x += step;
      }
      return;
    }
    case CURVE_DERIVATIVE:
      if (!src) return;
      values = curve_derivative(src->values);
      // The text follows the parent's, so a parent x^2 gives derive(x^2,x) here.
      text = "derive(" + src->text + ",x)";
      return;
    case CURVE_INTEGRAL:
      if (!src) return;
      values = curve_integral(src->values);
      text = "ing1(;," + src->text + ",x)";
      return;
    case CURVE_ROTATED:
    case CURVE_SCALED: {
      values.clear();
      if (parents.size() < 2) return;
      double v;
      if (evaluate_with_variables(world(), bhcs1, parents, 2, 1, v)) begin_x = v;
      else defined = false;
      if (!defined) return;
      const Values& c = parents[1]->values;
      const Values& s = src->values;
      for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        Values p{s[i], s[i + 1]};
        if (both_defined(s, i))
          p = type == CURVE_ROTATED ? geo_rotate_point(p, c, begin_x) : geo_ratio_point(p, c, begin_x);
        if (p.size() < 2) p = {s[i], s[i + 1]};
        values.push_back(p[0]);
        values.push_back(p[1]);
      }
      return;
    }
    case CURVE_TRANSLATED: {
      if (!src) return;
      // A dot and a second point give the shift: (1, 2) and (4, 6) make 3 and 4. When parents[1]
      // is no dot, bhcs1 and bhcs2 are evaluated instead; when it is a dot without a usable
      // partner, the last shift stays.
      if (parents.size() >= 3 && parents[1]->type_code == TYPE_DOT && parents[1]->values.size() >= 2 &&
          parents[2]->values.size() >= 2) {
        begin_x = parents[2]->values[0] - parents[1]->values[0];
        end_x = parents[2]->values[1] - parents[1]->values[1];
      } else if (!(parents.size() >= 2 && parents[1]->type_code == TYPE_DOT)) {
        double v;
        if (evaluate_with_variables(world(), bhcs1, parents, 0, 1, v)) begin_x = v;
        else defined = false;
        if (defined) {
          if (evaluate_with_variables(world(), bhcs2, parents, 0, 1, v)) end_x = v;
          else defined = false;
        }
      }
      values.clear();
      const Values& s = src->values;
      for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        // Undefined samples are copied as they are, since a shifted marker could pass for a real
        // coordinate.
        const bool d = both_defined(s, i);
        values.push_back(d ? s[i] + begin_x : s[i]);
        values.push_back(d ? s[i + 1] + end_x : s[i + 1]);
      }
      return;
    }
    case CURVE_MIRRORED: {
      // The axis comes from parents[1], as its own values together with those of its first parent.
      // Without that parent there is no axis, and the samples stay as they were.
      if (parents.size() < 2 || parents[1]->parents.empty()) return;
      values.clear();
      const Values& s = src->values;
      const Values& a = parents[1]->parents[0]->values;
      for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        Values p{s[i], s[i + 1]};
        if (both_defined(s, i)) p = geo_mirror_point(p, a, parents[1]->values);
        if (p.size() < 2) p = {s[i], s[i + 1]};
        values.push_back(p[0]);
        values.push_back(p[1]);
      }
      return;
    }
    default: return;
  }
}

void Standard_Curve::recompute() {
  // need_cal at 1 samples the curve without asking whether a parent moved. moving is then set so
  // that objects built on the curve see the change.
  if (need_cal == 1) {
    compute_points();
    moving = true;
    return;
  }
  if (moving) return;
  if (parent_moved_or_later()) moving = true;
  if (!moving) return;
  // Settled before compute_points, which can still turn it false when an expression fails. With an
  // undefined parent the old samples stay in values, and draw and hit_test pass them over because
  // of this flag.
  defined = !any_parent_undefined();
  if (defined) compute_points();
}

void draw_samples(TCanvas* canvas, const World& w, const Values& s, bool joined) {
  bool pen_up = true;
  double prev_y = 0;
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
    const double X = world_to_screen_x(w, s[i]) + 0.5, Y = world_to_screen_y(w, s[i + 1]) + 0.5;
    const bool undefined = is_undefined_sample(s[i + 1]) || is_undefined_sample(s[i]);
    if (undefined || !finite_pixel(X) || !finite_pixel(Y)) {
      pen_up = true;
      continue;
    }
    if (!joined) {
      canvas->Ellipse(pixel(X) - 1, pixel(Y) - 1, pixel(X) + 1, pixel(Y) + 1);
      continue;
    }
    // A large jump in y starts a new stroke, so that the branches on either side of a pole are not
    // joined. With scale_y 40 the limit is a change of 2.5 between drawn neighbours.
    if (pen_up || std::fabs(s[i + 1] - prev_y) > 100 / w.scale_y) canvas->MoveTo(pixel(X), pixel(Y));
    else canvas->LineTo(pixel(X), pixel(Y));
    pen_up = false;
    prev_y = s[i + 1];
  }
}

void Standard_Curve::draw(TCanvas* canvas) {
  if (!visible || !defined) return;
  const World& w = world();
  canvas->Pen->Color = selected ? clRed : color;
  canvas->Pen->Mode = pmCopy;
  if (draw_style >= 0 && draw_style <= 8) apply_draw_style(canvas->Pen, draw_style == 0 ? 1 : draw_style);
  else canvas->Pen->Width = 1;
  canvas->Brush->Style = bsClear;
  draw_samples(canvas, w, values, line_type == 1);
  // Arrowheads need two samples to point along.
  if (type != CURVE_FUNCTION || values.size() < 4) return;
  canvas->Pen->Width += 1;
  // ia is the tip and ib its neighbour on the curve. Two strokes of 10 pixels meet at the tip,
  // each GEO_PI / 12 (15 degrees) off the direction between the two samples.
  auto head = [&](std::size_t ia, std::size_t ib) {
    const Values a{world_to_screen_x(w, values[ia]), world_to_screen_y(w, values[ia + 1])};
    const Values b{world_to_screen_x(w, values[ib]), world_to_screen_y(w, values[ib + 1])};
    if (!finite_pixel(a[0]) || !finite_pixel(a[1]) || !finite_pixel(b[0]) || !finite_pixel(b[1])) return;
    const double ang = geo_direction_angle(a, b), d = GEO_PI / 12;
    canvas->MoveTo(pixel(a[0] + 10 * std::cos(ang + d) + 0.5), pixel(a[1] + 10 * std::sin(ang + d) + 0.5));
    canvas->LineTo(pixel(a[0] + 0.5), pixel(a[1] + 0.5));
    canvas->LineTo(pixel(a[0] + 10 * std::cos(ang - d) + 0.5), pixel(a[1] + 10 * std::sin(ang - d) + 0.5));
  };
  const std::size_t n = values.size() & ~std::size_t(1);
  head(0, 2);
  head(n - 2, n - 4);
}

bool graph_height_at(const World& w, const Base_Transfer& graph, double x, double& y) {
  const auto* g = dynamic_cast<const Standard_Curve*>(&graph);
  if (!g || (g->type != CURVE_DERIVATIVE && g->type != CURVE_INTEGRAL))
    return evaluate_with_variables(w, graph.text, graph.parents, 0, x, y, true);
  // The samples run from begin_x upwards or downwards in x.
  const Values& s = g->values;
  for (std::size_t i = 0; i + 3 < s.size(); i += 2) {
    const double x0 = s[i], x1 = s[i + 2];
    if (x < std::min(x0, x1) || x > std::max(x0, x1)) continue;
    if (is_undefined_sample(s[i + 1]) || is_undefined_sample(s[i + 3])) return false;
    // Between (1, 2) and (2, 6) an x of 1.25 gives t = 0.25 and y = 3. Two samples at the same x
    // would divide by zero, so t is 0 there.
    const double t = x1 != x0 ? (x - x0) / (x1 - x0) : 0;
    y = s[i + 1] + (s[i + 3] - s[i + 1]) * t;
    return std::isfinite(y);
  }
  // Beyond the samples (a range end the summed steps fell short of, or a
  // single sample): the height at the nearer end.
  if (s.size() < 2) return false;
  // The mask drops an odd trailing number, and with at least 2 numbers present the subtraction
  // cannot wrap. A size of 22 gives 20, the last pair.
  const std::size_t last = (s.size() & ~std::size_t(1)) - 2;
  const std::size_t end = std::fabs(x - s[0]) <= std::fabs(x - s[last]) ? 0 : last;
  if (is_undefined_sample(s[end + 1])) return false;
  y = s[end + 1];
  return true;
}

// compute_points writes no text for these four kinds, so the curve as moved is described by its
// samples and not by an expression.
bool runs_on_drawn_samples(const Base_Transfer& graph) {
  const auto* g = dynamic_cast<const Standard_Curve*>(&graph);
  return g && (g->type == CURVE_ROTATED || g->type == CURVE_SCALED || g->type == CURVE_TRANSLATED ||
               g->type == CURVE_MIRRORED);
}

namespace {

bool sample_defined(const Values& s, std::size_t i) {
  return !is_undefined_sample(s[i]) && !is_undefined_sample(s[i + 1]);
}

bool drawn_joined(const Base_Transfer& graph) {
  const auto* g = dynamic_cast<const Standard_Curve*>(&graph);
  return g && g->line_type == 1;
}

}  // namespace

// A place is a fraction of the sample count, or -1 when no sample is defined. With 4 samples n is
// 8: sample 2 is at 4 / 8 = 0.5, and halfway from it to sample 3 is 5 / 8 = 0.625. Places between
// samples arise only on a joined curve. point_at_place_on_samples undoes this, so both must keep
// the same scale.
double nearest_place_on_samples(const Base_Transfer& graph, const Values& p) {
  const Values& s = graph.values;
  const std::size_t n = s.size() & ~std::size_t(1);
  if (n < 2 || p.size() < 2) return -1;
  const bool joined = drawn_joined(graph);
  double best = -1, place = -1;
  auto consider = [&](double d, double at) {
    if (best < 0 || d < best) {
      best = d;
      place = at;
    }
  };
  for (std::size_t i = 0; i + 1 < n; i += 2) {
    if (!sample_defined(s, i)) continue;
    consider(std::hypot(p[0] - s[i], p[1] - s[i + 1]), double(i) / double(n));
    if (!joined || i + 3 >= n || !sample_defined(s, i + 2)) continue;
    // The foot of the perpendicular from p on the segment to the next sample.
    const double dx = s[i + 2] - s[i], dy = s[i + 3] - s[i + 1], len2 = dx * dx + dy * dy;
    if (len2 <= 0) continue;
    const double u = ((p[0] - s[i]) * dx + (p[1] - s[i + 1]) * dy) / len2;
    // A foot at or beyond an end is left out, as the samples themselves are already measured.
    if (u <= 0 || u >= 1) continue;
    consider(std::hypot(p[0] - s[i] - u * dx, p[1] - s[i + 1] - u * dy), (double(i) + 2 * u) / double(n));
  }
  return place;
}

bool point_at_place_on_samples(const Base_Transfer& graph, double place, Values& p) {
  const Values& s = graph.values;
  const std::size_t n = s.size() & ~std::size_t(1);
  if (n < 2 || !std::isfinite(place)) return false;
  // A place from outside the samples is held to the nearer end.
  const double at = std::min(std::max(place * double(n) / 2, 0.0), double(n / 2 - 1));
  // The whole part picks the sample and the rest the way to the next: place 0.625 with n = 8 gives
  // 2.5, so k is 2 and u is 0.5.
  const std::size_t k = std::size_t(at), i = 2 * k;
  const double u = at - double(k);
  if (!sample_defined(s, i)) return false;
  // With no defined neighbour to go towards, the point stays on the sample itself.
  if (u <= 0 || i + 3 >= n || !sample_defined(s, i + 2)) {
    p = {s[i], s[i + 1]};
    return true;
  }
  p = {s[i] + u * (s[i + 2] - s[i]), s[i + 1] + u * (s[i + 3] - s[i + 1])};
  return true;
}

int Standard_Curve::hit_test(TCanvas*, Values p) {
  if (!visible || !defined || p.size() < 2) return 0;
  const World& w = world();
  const double tol = 8 / mean_scale_norm(w);
  for (std::size_t i = 0; i + 5 < values.size(); i += 4)
    if (geo_distance({values[i], values[i + 1]}, p) <= tol) return 1;
  if (type == CURVE_FUNCTION && line_type == 1) {
    // A point can lie on the line yet far from a sample, so the expression is also evaluated at
    // the point's x. The height may differ by 5 / scale_y, which is 0.1 for scale_y 50.
    Sampler s(world(), text, parents);
    double y;
    if (s.at(p[0], y) && std::fabs(y - p[1]) <= 5 / w.scale_y) return 1;
  }
  return 0;
}

bool Standard_Curve::select_in_region(TCanvas*, TRect band) {
  if (!visible || !defined) return false;
  const World& w = world();
  const double x1 = screen_to_world_x(w, band.Left), x2 = screen_to_world_x(w, band.Right);
  const double y1 = screen_to_world_y(w, band.Top), y2 = screen_to_world_y(w, band.Bottom);
  for (std::size_t i = 0; i + 5 < values.size(); i += 4) {
    // Screen y runs down and world y up, so the band's Bottom gives the lower bound y2 and its Top
    // the upper bound y1. The band's sides must come in order, as they are not swapped here.
    if (x1 <= values[i] && values[i] <= x2 && y2 <= values[i + 1] && values[i + 1] <= y1) {
      selected = true;
      return true;
    }
  }
  return false;
}

}  // namespace geomsim
