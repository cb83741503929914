/*
 * Keeps a curve as a flat list of x, y pairs in values and fills it by the way type selects:
 * evaluating expressions, transforming a parent's samples, appending a moving parent's position,
 * or driving one point along its path and noting where another goes. recompute() decides when that
 * happens; drawing, hit testing and region selection work from the stored numbers. A pair with
 * UNDEFINED_SAMPLE in either half is a gap. A line trace differs in storing four numbers per line.
 */
#include "geomsim/objects/other_curve.h"

#include <cmath>
#include <memory>
#include <vector>
#include "geomsim/expr/math_cal.h"
#include "geomsim/numeric/points.h"
#include "geomsim/objects/drawing.h"
#include "geomsim/objects/expression_routines.h"
#include "geomsim/objects/standard_curve.h"

namespace geomsim {

Other_Curve::Other_Curve(World& w) : Base_Transfer(w) { type_code = TYPE_OTHER_CURVE; }

// Stores the definition only; samples appear once compute_points() or recompute() runs.
Other_Curve::Other_Curve(World& w, int kind, const AnsiString& x_text, const AnsiString& y_text, int samples,
                         double from, double to, int joined, int pen)
    : Base_Transfer(w) {
  type_code = TYPE_OTHER_CURVE;
  type = kind;
  str_x = x_text;
  str_y = y_text;
  draw_dot_num = samples;
  begin_rad = from;
  end_rad = to;
  line_type = joined;
  draw_style = pen;
}

Other_Curve::Other_Curve(World& w, const Base_Transfer& src) : Base_Transfer(w) {
  type_code = TYPE_OTHER_CURVE;
  copy_flags_from(src);
  copy_properties_from(src, {"type", "begin_rad", "end_rad", "begin_y", "end_y", "draw_dot_num", "draw_style",
                             "line_type", "need_cal", "a", "b", "r", "str_x", "str_y"});
}

PropertyTable Other_Curve::properties() {
  return {
      {"type", LineFormat::INT, &type},
      {"a", LineFormat::TEXT, &a},
      {"b", LineFormat::TEXT, &b},
      {"r", LineFormat::TEXT, &r},
      {"begin_rad", LineFormat::REAL, &begin_rad},
      {"end_rad", LineFormat::REAL, &end_rad},
      {"begin_y", LineFormat::REAL, &begin_y},
      {"end_y", LineFormat::REAL, &end_y},
      {"str_x", LineFormat::TEXT, &str_x},
      {"str_y", LineFormat::TEXT, &str_y},
      {"draw_dot_num", LineFormat::INT, &draw_dot_num},
      {"need_cal", LineFormat::INT, &need_cal},
      {"line_type", LineFormat::INT, &line_type},
      {"draw_style", LineFormat::INT, &draw_style},
      {"bhcs1", LineFormat::TEXT, &bhcs1},
      {"bhcs2", LineFormat::TEXT, &bhcs2},
  };
}

TStringList* Other_Curve::get_properties(TStringList* keys) { return get_by_table(keys, properties()); }
void Other_Curve::set_properties(TStringList* pairs) { set_by_table(pairs, properties()); }

// The order of this table is the record layout for both saving and loading.
RecordTable Other_Curve::own_lines() {
  RecordTable t{int_line(type),       text_line(a),         text_line(b),           text_line(r),
                real_line(begin_rad), real_line(end_rad),   real_line(begin_y),     real_line(end_y),
                text_line(str_x),     text_line(str_y),     int_line(draw_dot_num), int_line(need_cal),
                int_line(line_type),  int_line(draw_style), text_line(bhcs1),       text_line(bhcs2)};
  add_reserved_lines(t);
  return t;
}

void Other_Curve::save_own(LineSink& list) { write_lines(list, own_lines()); }
bool Other_Curve::load_own(LineCursor& list) { return read_lines(list, own_lines()); }

void Other_Curve::mark_needed(int m) { mark_parents_and_bound(m, true); }

// Dragging does nothing here, because the samples come from expressions or from other objects.
int Other_Curve::drag_by(Values, bool) { return 0; }

namespace {

// i is the index of an x, and i + 1 must be inside the list.
bool defined_sample(const Values& s, std::size_t i) {
  return !is_undefined_sample(s[i]) && !is_undefined_sample(s[i + 1]);
}

}  // namespace

void Other_Curve::sample_expressions() {
  // For these four kinds str_x and str_y are derived and overwritten on each run; a parametric
  // curve uses them as given. The brackets keep a compound entry whole: with a = "1" and r = "2+k"
  // the circle gets (1)+(2+k)*cos(x).
  switch (type) {
    case OTHER_CIRCLE:
      str_x = "(" + a + ")+(" + r + ")*cos(x)";
      str_y = "(" + b + ")+(" + r + ")*sin(x)";
      break;
    case OTHER_ELLIPSE:
      str_x = "(" + a + ")*cos(x)";
      str_y = "(" + b + ")*sin(x)";
      break;
    case OTHER_HYPERBOLA:
      str_x = "(" + a + ")*sec(x)";
      str_y = "(" + b + ")*tan(x)";
      break;
    case OTHER_POLAR:
      str_x = "(" + a + ")*cos(x)";
      str_y = "(" + a + ")*sin(x)";
      break;
    default: break;
  }
  auto prepare = [&](AnsiString t) {
    // Done before the parents' names are replaced, so in these two kinds p is the parameter even
    // if a parent has that name.
    if (type == OTHER_PARAMETRIC || type == OTHER_POLAR) {
      // The parameter is written Φ or p; only whole names are the
      // parameter, so "exp" keeps its p.
      t = replace_var_in_expr(t, "Φ", "x");
      t = replace_var_in_expr(t, "p", "x");
    }
    // Each parent's first value is written into the text as a number; a parent without values
    // leaves its name in place.
    for (const Base_Transfer* v : parents)
      if (!v->values.empty()) t = replace_var_in_expr(t, v->name, expression_number(v->values[0]));
    return t;
  };
  values.clear();
  if (draw_dot_num <= 0) return;
  // One sample has no step: it stands at the start of the range.
  const double step = draw_dot_num > 1 ? (end_rad - begin_rad) / (draw_dot_num - 1) : 0;
  values.assign(std::size_t(draw_dot_num) * 2, 0.0);
  // The first round fills the even slots with x, the second the odd slots with y, each with its
  // own parser and tree.
  for (int axis = 0; axis < 2; ++axis) {
    MathCal m(*world().ports.locale);
    m.root = m.parse(m.to_function_notation(prepare(axis == 0 ? str_x : str_y)));
    if (m.root) m.link_parents(m.root);
    double t = begin_rad;
    for (int i = 0; i < draw_dot_num; ++i) {
      // A text that does not parse marks its whole axis undefined, while a failed or infinite
      // value marks one sample. Either way the pair becomes a gap and the sample count stays the
      // same.
      const bool ok = m.root && m.evaluate(m.root, t) && std::isfinite(m.root->value);
      values[std::size_t(2 * i + axis)] = ok ? m.root->value : UNDEFINED_SAMPLE;
      t += step;
    }
    m.free_tree(m.root);
    m.root = nullptr;
  }
}

void Other_Curve::transform_copy() {
  if (parents.empty()) return;
  const Values src = parents[0]->values;
  Values out;
  out.reserve(src.size());
  // Gaps are copied through untouched, so the copy has as many samples as its source. A result
  // with fewer than two numbers leaves the point where it was, and values is replaced only after
  // the whole pass.
  auto each = [&](auto f) {
    for (std::size_t i = 0; i + 1 < src.size(); i += 2) {
      Values p{src[i], src[i + 1]};
      if (defined_sample(src, i)) {
        const Values q = f(p);
        if (q.size() >= 2) p = q;
      }
      out.push_back(p[0]);
      out.push_back(p[1]);
    }
    values = out;
  };
  double v;
  switch (type) {
    case OTHER_ROTATED:
    case OTHER_RATIO: {
      if (parents.size() < 2) return;
      // begin_rad is reused here as the angle or the ratio. If the expression fails, the curve
      // becomes undefined and the old samples stay.
      if (evaluate_with_variables(world(), bhcs1, parents, 2, 1.0, v)) begin_rad = v;
      else defined = false;
      if (!defined) return;
      const Values c = parents[1]->values;
      const bool rotate = type == OTHER_ROTATED;
      each([&](const Values& p) {
        return rotate ? geo_rotate_point(p, c, begin_rad) : geo_ratio_point(p, c, begin_rad);
      });
      return;
    }
    case OTHER_TRANSLATED: {
      // The shift comes either from two dots or from the expressions bhcs1 and bhcs2, and is kept
      // in begin_rad and end_rad. Dots at (1, 2) and (4, 6) give 3 and 4, so a sample at (0, 1)
      // lands on (3, 5).
      if (parents.size() >= 2 && parents[1]->type_code == TYPE_DOT) {
        if (parents.size() < 3 || parents[1]->values.size() < 2 || parents[2]->values.size() < 2) {
          defined = false;
          return;
        }
        begin_rad = parents[2]->values[0] - parents[1]->values[0];
        end_rad = parents[2]->values[1] - parents[1]->values[1];
      } else {
        if (evaluate_with_variables(world(), bhcs1, parents, 0, 1.0, v)) begin_rad = v;
        else defined = false;
        if (defined) {
          if (evaluate_with_variables(world(), bhcs2, parents, 0, 1.0, v)) end_rad = v;
          else defined = false;
        }
      }
      if (!defined) return;
      each([&](const Values& p) { return Values{p[0] + begin_rad, p[1] + end_rad}; });
      return;
    }
    case OTHER_MIRRORED: {
      // The mirror needs a point on the axis as well as its carrier, and takes it from the axis's
      // own first parent.
      if (parents.size() < 2 || parents[1]->parents.empty()) return;
      const Values a0 = parents[1]->parents[0]->values, line = parents[1]->values;
      each([&](const Values& p) { return geo_mirror_point(p, a0, line); });
      return;
    }
    default: return;
  }
}

void Other_Curve::record_trace() {
  if (parents.empty()) return;
  const Base_Transfer* q = parents[0];
  if (type == OTHER_POINT_TRACE) {
    // Recording ends once more than draw_dot_num points are held: with 3, the fourth point is the
    // last and is no longer replaced.
    if (q->values.size() < 2 || values.size() > 2 * std::size_t(std::max(draw_dot_num, 0))) return;
    const double x = q->values[0], y = q->values[1];
    // The four range fields serve as a window here, borders included; positions outside it are
    // ignored.
    const bool in = begin_rad <= x && x <= end_rad && begin_y <= y && y <= end_y;
    if (!in) return;
    // For a trace need_cal means that the last point is provisional. At 0 a point is appended; at
    // 1 the last one is overwritten, until something sets the flag back to 0.
    if (need_cal == 0 || values.size() < 2) {
      values.push_back(x);
      values.push_back(y);
      need_cal = 1;
    } else {
      values[values.size() - 2] = x;
      values[values.size() - 1] = y;
    }
    return;
  }
  // A line: its first point, then its second point or its carrier.
  if (values.size() > 4 * std::size_t(std::max(draw_dot_num, 0))) return;
  if (q->parents.empty() || q->parents[0]->values.size() < 2) return;
  const Values& a0 = q->parents[0]->values;
  Values second;
  // The meaning of the second pair depends on the parent: an end point for a segment, otherwise
  // angle and intercept. draw() tells them apart by the same type code.
  if (q->type_code == TYPE_SEGMENT) {
    if (q->parents.size() < 2 || q->parents[1]->values.size() < 2) return;
    second = q->parents[1]->values;
  } else {
    if (q->values.size() < 2) return;
    second = q->values;
  }
  values.insert(values.end(), {a0[0], a0[1], second[0], second[1]});
}

// Computes the locus by really moving page objects: parents[1] is driven along its path,
// parents[0] is sampled after each move, and the saved records are then read back. Returning early
// after the first move would leave the page altered.
void Other_Curve::trace_locus() {
  if (parents.size() < 2) return;
  World& w = world();
  Base_Transfer* t = parents[0];
  Base_Transfer* p = parents[1];
  // The objects from the driving point up to the traced one; the walk
  // stops at the end of the page when the traced point is not met.
  w.locus_list.clear();
  bool from_p = false, met_t = false;
  // Relies on object_list holding objects after those they depend on, so everything between the
  // two points can be recomputed in list order.
  for (Base_Transfer* o : w.object_list) {
    if (o == p) from_p = true;
    if (!from_p) continue;
    if (o == t) {
      met_t = true;
      break;
    }
    if (o->type_code <= TYPE_VAR) w.locus_list.push_back(o);
  }
  if (!from_p || !met_t) {
    w.locus_list.clear();
    return;
  }
  // Added last, so it is recomputed after the objects before it, and added whatever its type code.
  w.locus_list.push_back(t);
  // One record list per object: each is read back from its own front.
  const BASE_Transfer_LIST touched = w.locus_list;
  std::vector<std::unique_ptr<TStringList>> snapshot;
  for (Base_Transfer* o : touched) {
    snapshot.push_back(std::make_unique<TStringList>());
    o->write_record(snapshot.back().get());
    o->moving = false;
  }
  // drag_by() takes an offset, so the target is turned into a difference from the current position
  // before the chain is recomputed.
  auto move_to = [&](double x, double y) {
    if (p->values.size() < 2) return;
    p->drag_by({x - p->values[0], y - p->values[1]}, false);
    recompute_locus_list(w);
  };
  // A traced point without a position still adds a pair, as a gap, so later samples are not joined
  // across it unnoticed.
  auto record = [&] {
    if (t->values.size() >= 2) {
      values.push_back(t->values[0]);
      values.push_back(t->values[1]);
    } else {
      values.push_back(UNDEFINED_SAMPLE);
      values.push_back(UNDEFINED_SAMPLE);
    }
  };
  auto gap = [&] { values.insert(values.end(), {UNDEFINED_SAMPLE, UNDEFINED_SAMPLE}); };
  const int n = draw_dot_num;
  Base_Transfer* o = p->parents.empty() ? nullptr : p->parents[0];
  // values is cleared inside the branches, so a path of another kind, such as a full line, leaves
  // the earlier samples in place.
  if (o && n > 0) {
    if (o->type_code == TYPE_SEGMENT && o->parents.size() >= 2 && o->parents[0]->values.size() >= 2 &&
        o->parents[1]->values.size() >= 2) {
      const Values a0 = o->parents[0]->values, b0 = o->parents[1]->values;
      move_to(a0[0], a0[1]);
      values.clear();
      record();
      // n steps give n + 1 samples, both ends included: from 0 to 10 with n = 5, x takes 0, 2, 4,
      // 6, 8 and 10.
      for (int i = 1; i <= n; ++i) {
        move_to(a0[0] + i * (b0[0] - a0[0]) / n, a0[1] + i * (b0[1] - a0[1]) / n);
        record();
      }
    } else if ((o->type_code == TYPE_CIRCLE || o->type_code == TYPE_ARC) && o->values.size() >= 3) {
      double begin = 0, end = GEO_TWO_PI;
      if (o->type_code == TYPE_ARC) {
        begin = o->property_real("begin_rad");
        end = o->property_real("end_rad");
        // Lets an arc cross angle 0: from 5.5 to 1 becomes 5.5 to about 7.28.
        if (end < begin) end += GEO_TWO_PI;
      }
      const double step = (end - begin) / n;
      const double rr = o->values[0], cx = o->values[1], cy = o->values[2];
      move_to(cx + rr * std::cos(begin), cy + rr * std::sin(begin));
      values.clear();
      record();
      // A zero step would never reach the end of the loop. The small margin in the loop keeps the
      // last sample despite rounding added up in th.
      if (step > 0) {
        for (double th = begin + step; th <= end + 0.00001; th += step) {
          move_to(cx + rr * std::cos(th), cy + rr * std::sin(th));
          record();
        }
      }
    } else if (o->type_code == TYPE_STANDARD_CURVE || o->type_code == TYPE_OTHER_CURVE) {
      const Values s = o->values;
      const long m = long(s.size() / 2);
      values.clear();
      auto usable = [&](long k) { return k < m && defined_sample(s, std::size_t(2 * k)); };
      // With enough steps allowed, every path sample is used once, so the result has m entries
      // instead of n.
      if (n >= m) {
        long k = 0;
        while (k < m && !usable(k)) {
          gap();
          ++k;
        }
        if (k < m) {
          move_to(s[2 * k], s[2 * k + 1]);
          record();
          for (++k; k < m; ++k) {
            if (usable(k)) {
              move_to(s[2 * k], s[2 * k + 1]);
              record();
            } else {
              gap();
            }
          }
        }
      } else {
        // Otherwise n samples are spread over the path: m = 10 and n = 4 give a ratio of 2.5 and
        // the indexes 0, 2, 5 and 7.
        const double ratio = double(m) / n;
        long k = 0, index = 0;
        // Unusable positions at the start become gaps, and the point is first moved at the first
        // usable one.
        while (index < m && !usable(index)) {
          ++k;
          index = long(k * ratio);
          gap();
        }
        if (index < m) {
          move_to(s[2 * index], s[2 * index + 1]);
          record();
          ++k;
          for (; k < n; ++k) {
            index = long(k * ratio);
            if (usable(index)) {
              move_to(s[2 * index], s[2 * index + 1]);
              record();
            } else {
              gap();
            }
          }
        }
      }
    }
  }
  // Everything touched goes back exactly as it was.
  for (std::size_t i = 0; i < touched.size(); ++i) touched[i]->read_record(snapshot[i].get(), true);
  // Once the records are read back, selection is set again by name for the objects still on the
  // page.
  for (Base_Transfer* s : w.selected_list)
    if (Base_Transfer* f = find_by_name(w.object_list, s->name)) f->selected = true;
}

// Traces are absent here because they grow by one position per recompute() and cannot be rebuilt
// in one go.
void Other_Curve::compute_points() {
  if (type >= OTHER_CIRCLE && type <= OTHER_POLAR) sample_expressions();
  else if (type >= OTHER_ROTATED && type <= OTHER_MIRRORED) transform_copy();
  else if (type == OTHER_LOCUS) trace_locus();
}

void Other_Curve::recompute() {
  // need_cal forces a full computation whatever the parents did, and is not cleared here, so each
  // call repeats it. Traces are kept out because they use the flag for their provisional point; a
  // locus also takes the ordinary route below.
  if (need_cal == 1 && type < OTHER_POINT_TRACE) {
    compute_points();
    moving = true;
    return;
  }
  // moving marks work already done in this round, so a second call does nothing until it is
  // cleared.
  if (moving) return;
  if (parent_moved_or_later()) moving = true;
  if (!moving) return;
  defined = !any_parent_undefined();
  if (!defined) return;
  if (type == OTHER_POINT_TRACE || type == OTHER_LINE_TRACE) record_trace();
  else if (type <= OTHER_MIRRORED || type == OTHER_LOCUS) compute_points();
}

void Other_Curve::draw(TCanvas* canvas) {
  if (!visible || !defined) return;
  const World& w = world();
  // Drawing has a side effect: with run_mode at 0 the recorded trace is erased.
  if ((type == OTHER_POINT_TRACE || type == OTHER_LINE_TRACE) && w.run_mode == 0) {
    values.clear();
    return;
  }
  canvas->Pen->Color = selected ? clRed : color;
  canvas->Pen->Mode = pmCopy;
  // Styles above 8 get only a width of 1, and style 0 is drawn as 1.
  if (draw_style > 8) canvas->Pen->Width = 1;
  else apply_draw_style(canvas->Pen, draw_style == 0 ? 1 : draw_style);
  if (type == OTHER_LINE_TRACE) {
    const int code = parents.empty() ? 0 : parents[0]->type_code;
    // Steps by whole four-number entries, so an incomplete one at the end is never read.
    for (std::size_t i = 0; i + 3 < values.size(); i += 4) {
      const double ax = values[i], ay = values[i + 1], u = values[i + 2], v = values[i + 3];
      Values from{ax, ay}, to;
      if (code == TYPE_SEGMENT) to = {u, v};
      else if (code == TYPE_RAY) to = {ax + 2000 * std::cos(u), ay + 2000 * std::sin(u)};
      else if (code == TYPE_LINE) {
        from = {ax + 2000 * std::cos(u), ay + 2000 * std::sin(u)};
        to = {ax - 2000 * std::cos(u), ay - 2000 * std::sin(u)};
      } else {
        continue;
      }
      const Values s1 = world_to_screen(w, from), s2 = world_to_screen(w, to);
      if (!finite_pixel(s1[0]) || !finite_pixel(s1[1]) || !finite_pixel(s2[0]) || !finite_pixel(s2[1])) continue;
      canvas->MoveTo(pixel(s1[0] + 0.5), pixel(s1[1] + 0.5));
      canvas->LineTo(pixel(s2[0] + 0.5), pixel(s2[1] + 0.5));
    }
    return;
  }
  canvas->Brush->Style = bsClear;
  draw_samples(canvas, w, values, line_type == 1);
}

// Callers step by 4, which visits every second sample and leaves out the tail: ten numbers are
// tested at 0 and 4 but not at 8. A list of four numbers or fewer is not visited at all.
bool Other_Curve::sample_visited(std::size_t i) const { return values.size() > 4 && i + 4 < values.size(); }

int Other_Curve::hit_test(TCanvas*, Values q) {
  if (!visible || !defined || q.size() < 2) return 0;
  // Eight pixels in world units, measured to the visited samples and not to the strokes joining
  // them.
  const double tol = 8 / mean_scale_norm(world());
  for (std::size_t i = 0; sample_visited(i); i += 4)
    if (geo_distance({values[i], values[i + 1]}, q) <= tol) return 1;
  return 0;
}

bool Other_Curve::select_in_region(TCanvas*, TRect band) {
  if (!visible || !defined) return false;
  const World& w = world();
  const double xmin = screen_to_world_x(w, band.Left), xmax = screen_to_world_x(w, band.Right);
  const double ymin = screen_to_world_y(w, band.Bottom), ymax = screen_to_world_y(w, band.Top);
  for (std::size_t i = 0; sample_visited(i); i += 4) {
    // One visited sample inside or on the border is enough; a stroke that crosses the band with no
    // such sample in it does not select the curve.
    if (xmin <= values[i] && values[i] <= xmax && ymin <= values[i + 1] && values[i + 1] <= ymax) {
      selected = true;
      return true;
    }
  }
  return false;
}

}  // namespace geomsim
