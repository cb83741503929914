#include "geomsim/commands/function_curves.h"

#include <cmath>

#include "geomsim/commands/measurements.h"
#include "geomsim/commands/properties.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/objects/standard_curve.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

namespace {

// The counter grows by one for every new name and skips the names already
// on the page, so a name made from a counter never repeats one in use.
AnsiString counted_unused(World& w, int& counter, const AnsiString& stem) {
  for (;;) {
    ++counter;
    AnsiString name = stem + IntToStr(counter);
    if (!find_by_name(w.object_list, name)) return name;
  }
}

// The objects named, in order, once each; the curve's own variable x (in
// either case) and names that are not on the page are left out.
BASE_Transfer_LIST named_parents(World& w, const std::vector<AnsiString>& names, bool drop_x) {
  BASE_Transfer_LIST parents;
  for (const AnsiString& n : names) {
    if (drop_x && (n == "x" || n == "X")) continue;
    Base_Transfer* p = find_by_name(w.object_list, n);
    if (!p) continue;
    bool known = false;
    for (Base_Transfer* q : parents) known = known || q == p;
    if (!known) parents.push_back(p);
  }
  return parents;
}

// The formula label of a new curve, below the labels already placed.
void add_formula_label(World& w, Base_Transfer* curve, const AnsiString& text, int canvas_height) {
  auto* label = new Labels(w, next_label_position(w, canvas_height), text, LABEL_FUNCTION_FORMULA);
  label->name = counted_unused(w, w.name_counters.label_counter, Translate(457, "标签"));
  label->parents = {curve};
  *label->font = w.text_font;
  w.object_list.push_back(label);
}

// Recomputed with everything it hangs on, then alone selected.
void finish_new_curve(World& w, Base_Transfer* curve) {
  curve->moving = true;
  for (Base_Transfer* p : curve->parents) p->moving = true;
  update_pass(w);
  clear_selection(w);
  curve->selected = true;
  w.selected_list.push_back(curve);
}

}  // namespace

OtherCurveRequest fresh_other_curve_request(int separator_kind) {
  OtherCurveRequest q;
  q.kind = OTHER_CIRCLE;
  q.begin_rad = "0";
  if (separator_kind == 1) q.end_rad = "6.28";
  else if (separator_kind == 2) q.end_rad = "6,28";
  q.samples = 200;
  q.line_type = 1;
  return q;
}

Base_Transfer* add_function_curve(World& w, const FormulaRequest& q, int canvas_width, int canvas_height) {
  if (!q.accepted || q.text.IsEmpty()) return nullptr;
  const double begin_x = (20 - w.origin_x) / w.scale_x;
  const double end_x = (canvas_width - 10 - w.origin_x) / w.scale_x;
  auto* curve = new Standard_Curve(w, CURVE_FUNCTION, q.text, q.samples, begin_x, end_x, q.line_type, 1);
  curve->name = counted_unused(w, w.name_counters.function_curve_counter, Translate(473, "标准函数"));
  curve->parents = named_parents(w, q.variables, true);
  curve->color = w.current_colour;
  curve->draw_style = w.current_line_style < 1 ? 1 : w.current_line_style;
  curve->need_cal = 0;
  curve->compute_points();
  w.object_list.push_back(curve);
  add_formula_label(w, curve, curve->text, canvas_height);
  finish_new_curve(w, curve);
  return curve;
}

Base_Transfer* add_other_curve(World& w, const OtherCurveRequest& q, int canvas_height) {
  if (!q.accepted || q.kind < OTHER_CIRCLE || q.kind > OTHER_POLAR) return nullptr;
  double from = 0, to = 0;
  if (!TryStrToFloat(q.begin_rad, from) || !TryStrToFloat(q.end_rad, to) || !std::isfinite(from) || !std::isfinite(to))
    return nullptr;
  const bool parametric = q.kind == OTHER_PARAMETRIC;
  auto* curve = new Other_Curve(w, q.kind, parametric ? q.str_x : AnsiString(), parametric ? q.str_y : AnsiString(),
                                500, from, to, 1, 1);
  curve->name = counted_unused(w, w.name_counters.other_curve_counter, Translate(467, "其他函数"));
  // Each kind keeps only its own fields; the polar r expression is `a`.
  TStringList& l = w.property_list;
  l.Clear();
  auto put = [&l](const char* key, const AnsiString& value) {
    l.Add(key);
    l.Add(value);
  };
  switch (q.kind) {
    case OTHER_CIRCLE:
      put("a", q.a);
      put("b", q.b);
      put("r", q.r);
      break;
    case OTHER_ELLIPSE:
    case OTHER_HYPERBOLA:
      put("a", q.a);
      put("b", q.b);
      break;
    case OTHER_PARAMETRIC:
      put("str_x", q.str_x);
      put("str_y", q.str_y);
      break;
    default: put("a", q.a); break;
  }
  curve->text = other_curve_equation(q.kind, q.a, q.b, q.r, q.str_x, q.str_y);
  curve->set_properties(&l);
  curve->parents = named_parents(w, q.variables, false);
  curve->color = w.current_colour;
  curve->draw_dot_num = q.samples;
  curve->draw_style = w.current_line_style;
  curve->line_type = q.line_type;
  curve->need_cal = 0;
  curve->compute_points();
  w.object_list.push_back(curve);
  add_formula_label(w, curve, curve->text, canvas_height);
  finish_new_curve(w, curve);
  return curve;
}

}  // namespace geomsim
