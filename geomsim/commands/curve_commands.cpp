/*
 * Makes a graph whose formula wraps the text of the selected graph, and a label that shows this
 * formula. The source is the new curve's parent and the curve is the label's, so a change passes
 * down from one to the next. Both must be on the page before the single update pass, which starts
 * from the source.
 */
#include "geomsim/commands/curve_commands.h"

#include "geomsim/commands/measurements.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/standard_curve.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

namespace {

template <class Make>
AnsiString unused(World& w, int& counter, Make make) {
  // The counter keeps the number it stopped at, so the next search starts after it.
  for (;;) {
    ++counter;
    AnsiString name = make(counter);
    if (!find_by_name(w.object_list, name)) return name;
  }
}

}  // namespace

bool fits_derived_curve(const World& w) {
  return w.selected_list.size() == 1 && w.selected_list[0]->type_code == TYPE_STANDARD_CURVE;
}

Base_Transfer* derive_curve(World& w, bool integral, int canvas_height) {
  if (!fits_derived_curve(w)) return nullptr;
  auto* source = static_cast<Standard_Curve*>(w.selected_list[0]);
  // A source text of sin(x) becomes ing1(;,sin(x),x) or derive(sin(x),x).
  const AnsiString text = integral ? "ing1(;," + source->text + ",x)" : "derive(" + source->text + ",x)";
  auto* curve = new Standard_Curve(w, integral ? CURVE_INTEGRAL : CURVE_DERIVATIVE, text, 50, 0, 0, 1, 1);
  const AnsiString k = Translate(473, "标准函数");
  curve->name = unused(w, w.name_counters.function_curve_counter, [&](int n) { return k + IntToStr(n); });
  curve->parents = {source};
  // These replace the range and sample count given to the constructor, and must be set before
  // compute_points uses them.
  curve->begin_x = source->begin_x;
  curve->end_x = source->end_x;
  curve->draw_dot_num = source->draw_dot_num;
  curve->line_type = source->line_type;
  curve->draw_style = w.current_line_style < 1 ? 1 : w.current_line_style;
  curve->need_cal = 0;
  curve->color = w.current_colour;
  curve->compute_points();
  w.object_list.push_back(curve);

  auto* label = new Labels(w, next_label_position(w, canvas_height), curve->text, LABEL_FUNCTION_FORMULA);
  const AnsiString l = Translate(457, "标签");
  label->name = unused(w, w.name_counters.label_counter, [&](int n) { return l + IntToStr(n); });
  label->parents = {curve};
  *label->font = w.text_font;
  w.object_list.push_back(label);

  // The source has not changed; it is marked so that the pass reaches the objects built on it.
  source->moving = true;
  update_pass(w);
  clear_selection(w);
  curve->selected = true;
  w.selected_list.push_back(curve);
  return curve;
}

}  // namespace geomsim
