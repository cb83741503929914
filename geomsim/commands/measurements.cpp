#include "geomsim/commands/measurements.h"

#include "geomsim/editing/construction_tools.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/var.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

Values next_label_position(World& w, int h) {
  for (auto it = w.object_list.rbegin(); it != w.object_list.rend(); ++it) {
    Base_Transfer* o = *it;
    if (o->type_code != TYPE_LABELS && o->type_code != TYPE_ACTIVE_BUTTON) continue;
    if (o->values.size() < 2) break;
    const double width = o->property_real("width"), height = o->property_real("height");
    double x = o->values[0], y = o->values[1] + height + 5;
    if (y > h) {
      x += width;
      y = 10;
    }
    return {x, y};
  }
  return {10, 10};
}

bool offers_measurement(const World& w, int kind) {
  const auto& s = w.selected_list;
  const int t = s.empty() ? 0 : s[0]->type_code;
  switch (kind) {
    case VAR_SEGMENT_LENGTH: return s.size() == 1 && t == TYPE_SEGMENT;
    case VAR_RADIUS: return s.size() == 1 && (t == TYPE_CIRCLE || t == TYPE_ARC);
    case VAR_CIRCUMFERENCE:
    case VAR_CIRCLE_AREA: return s.size() == 1 && t == TYPE_CIRCLE;
    case VAR_DISTANCE: {
      if (s.size() != 2) return false;
      const int lo = std::min(s[0]->type_code, s[1]->type_code), hi = std::max(s[0]->type_code, s[1]->type_code);
      return lo == TYPE_DOT && hi <= TYPE_RAY;
    }
    default: return false;
  }
}

Base_Transfer* add_measurement(World& w, int kind, int canvas_height) {
  if (!offers_measurement(w, kind)) return nullptr;
  const AnsiString unit = kind == VAR_CIRCLE_AREA ? Translate(466, "平方厘米") : Translate(465, "厘米");
  auto* v = new Var(w, new_object_name(w), kind);
  v->parents = w.selected_list;
  v->values = {0};
  v->v_unit = unit;
  w.object_list.push_back(v);
  auto* label = new Labels(w, next_label_position(w, canvas_height), "", LABEL_MEASUREMENT);
  ++w.name_counters.label_counter;
  label->name = Translate(457, "标签") + IntToStr(w.name_counters.label_counter);
  label->parents = {v};
  *label->font = w.text_font;
  w.selected_list[0]->moving = true;
  w.object_list.push_back(label);
  update_pass(w);
  return v;
}

}  // namespace geomsim

namespace geomsim {

Base_Transfer* add_calculation(World& w, const AnsiString& text, const std::vector<AnsiString>& names,
                               int canvas_height) {
  if (AnsiString(text).Trim().IsEmpty()) return nullptr;
  auto* v = new Var(w, new_object_name(w), VAR_CALCULATED);
  v->expression = text;
  v->values = {0};
  for (const AnsiString& n : names) {
    Base_Transfer* p = find_by_name(w.object_list, n);
    if (!p || p->type_code != TYPE_VAR) continue;
    bool known = false;
    for (Base_Transfer* q : v->parents) known = known || q == p;
    if (!known) v->parents.push_back(p);
  }
  w.object_list.push_back(v);
  auto* label = new Labels(w, next_label_position(w, canvas_height), "", LABEL_CALCULATION);
  ++w.name_counters.label_counter;
  label->name = Translate(457, "标签") + IntToStr(w.name_counters.label_counter);
  label->parents = {v};
  *label->font = w.text_font;
  if (!v->parents.empty()) {
    v->parents[0]->moving = true;
  } else {
    v->evaluate();
    v->moving = true;
  }
  w.object_list.push_back(label);
  update_pass(w);
  return v;
}

}  // namespace geomsim
