/*
 * Turns the selection, or a formula, into a variable object plus a label that displays it. For a
 * measurement, the selection's size and type codes decide which kind fits, the variable takes the
 * selected objects as parents, and the label takes the variable as its parent. A calculation
 * builds the same pair but finds its parents by name. Both append the variable before the label,
 * set a moving flag and only then run update_pass, so that the new pair is computed with its
 * objects already in the page's list.
 */
#include "geomsim/commands/measurements.h"

#include <algorithm>

#include "geomsim/editing/construction_tools.h"
#include "geomsim/objects/fill_area.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/var.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

// Searches from the back of the list, so the newest label or button decides. With that one at (10,
// 100), 60 wide and 20 high, the next goes to (10, 125); if h is 120, 125 is past it and the
// result is (70, 10). A newest label with fewer than two values ends the search and gives (10,
// 10).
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

// The rows follow the order of the Measure enumerators, and the size must match the header's
// declaration. A row left out would be zero-filled, which reads as Measure::length with null
// names.
const MeasureItem kMeasureItems[16] = {
    {Measure::length, "N22", "N205", "长度"},
    {Measure::slope, "N23", "N206", "斜率"},
    {Measure::distance, "N25", "N71", "距离"},
    {Measure::radius, "N27", "N208", "半径"},
    {Measure::circumference, "N28", "N209", "圆周长"},
    {Measure::circle_area, "N29", "N211", "圆面积"},
    {Measure::perimeter, "N32", "N74", "周长"},
    {Measure::area, "N34", "N75", "面积"},
    {Measure::angle, "N37", "N72", "角度"},
    {Measure::radians, "N38", "N214", "弧度"},
    {Measure::arc_angle, "N40", "N216", "弧度角"},
    {Measure::arc_length, "N41", "N217", "弧长"},
    {Measure::x, "X2", "N73", "X坐标"},
    {Measure::y, "Y1", "Y2", "Y坐标"},
    {Measure::rho, "N273", "X5", "ρ坐标"},
    {Measure::theta, "Y3", "N274", "θ坐标"},
};

// Returns 0 for "does not fit", so callers must not treat 0 as a kind. The size test comes first
// because s[0] is read straight after it.
int measurement_kind(const World& w, Measure command) {
  const auto& s = w.selected_list;
  const std::size_t n = s.size();
  if (n == 0 || n > 3) return 0;
  const int t = s[0]->type_code;
  // Relies on the type codes of the straight objects lying together between TYPE_SEGMENT and
  // TYPE_RAY; a new type code placed in that range would count as a line here.
  const bool line = t >= TYPE_SEGMENT && t <= TYPE_RAY;
  if (n == 1) {
    switch (command) {
      case Measure::x: return t == TYPE_DOT ? VAR_X : 0;
      case Measure::y: return t == TYPE_DOT ? VAR_Y : 0;
      case Measure::rho: return t == TYPE_DOT ? VAR_POLAR_R : 0;
      case Measure::theta: return t == TYPE_DOT ? VAR_POLAR_ANGLE : 0;
      case Measure::slope: return line ? VAR_SLOPE : 0;
      case Measure::angle: return line ? VAR_DIRECTION_DEG : 0;
      case Measure::radians: return line ? VAR_DIRECTION_RAD : t == TYPE_ARC ? VAR_ARC_ANGLE_RAD : 0;
      case Measure::length: return t == TYPE_SEGMENT ? VAR_SEGMENT_LENGTH : 0;
      case Measure::radius: return t == TYPE_CIRCLE || t == TYPE_ARC ? VAR_RADIUS : 0;
      case Measure::circumference: return t == TYPE_CIRCLE ? VAR_CIRCUMFERENCE : 0;
      case Measure::circle_area: return t == TYPE_CIRCLE ? VAR_CIRCLE_AREA : 0;
      case Measure::arc_angle: return t == TYPE_ARC ? VAR_ARC_ANGLE_DEG : 0;
      case Measure::arc_length: return t == TYPE_ARC ? VAR_ARC_LENGTH : 0;
      case Measure::perimeter:
      case Measure::area: {
        // The interior of an other curve has no perimeter or area here.
        const auto* f = dynamic_cast<const FillArea*>(s[0]);
        if (!f || f->type == FILL_UNDER_CURVE) return 0;
        return command == Measure::area ? VAR_FILL_AREA : VAR_FILL_PERIMETER;
      }
      default: return 0;
    }
  }
  if (n == 2) {
    if (command != Measure::distance) return 0;
    // Sorting the two codes makes the pick order irrelevant: a segment picked before a point still
    // gives lo == TYPE_DOT. Two lines fail on lo, and a point with a circle fails on hi.
    const int lo = std::min(s[0]->type_code, s[1]->type_code), hi = std::max(s[0]->type_code, s[1]->type_code);
    return lo == TYPE_DOT && hi <= TYPE_RAY ? VAR_DISTANCE : 0;
  }
  const bool three_points = s[0]->type_code == TYPE_DOT && s[1]->type_code == TYPE_DOT && s[2]->type_code == TYPE_DOT;
  if (!three_points) return 0;
  if (command == Measure::angle) return VAR_ANGLE_DEG;
  if (command == Measure::radians) return VAR_ANGLE_RAD;
  return 0;
}

AnsiString measurement_unit(int kind) {
  switch (kind) {
    case VAR_ANGLE_DEG:
    case VAR_DIRECTION_DEG:
    case VAR_ARC_ANGLE_DEG: return "°";
    case VAR_DISTANCE:
    case VAR_SEGMENT_LENGTH:
    case VAR_RADIUS:
    case VAR_CIRCUMFERENCE:
    case VAR_ARC_LENGTH:
    case VAR_FILL_PERIMETER: return Translate(465, "厘米");
    case VAR_CIRCLE_AREA:
    case VAR_FILL_AREA: return Translate(466, "平方厘米");
    default: return "";
  }
}

// Asks measurement_kind about the commands in the table until one yields this kind. Zero has to be
// ruled out, since commands that do not fit also return 0 and would match it.
bool offers_measurement(const World& w, int kind) {
  for (const MeasureItem& m : kMeasureItems)
    if (kind != 0 && measurement_kind(w, m.command) == kind) return true;
  return false;
}

Base_Transfer* add_measurement(World& w, int kind, int canvas_height) {
  // Passing this test also proves the selection is not empty, which the use of selected_list[0]
  // further down depends on.
  if (!offers_measurement(w, kind)) return nullptr;
  const AnsiString unit = measurement_unit(kind);
  auto* v = new Var(w, new_object_name(w), kind);
  v->parents = w.selected_list;
  v->values = {0};
  v->v_unit = unit;
  w.object_list.push_back(v);
  auto* label = new Labels(w, next_label_position(w, canvas_height), "", LABEL_MEASUREMENT);
  label->name = new_label_name(w);
  label->parents = {v};
  *label->font = w.text_font;
  // The flag goes on a parent, not on the variable, so that update_pass sees a changed parent and
  // replaces the placeholder 0 with the measured value.
  w.selected_list[0]->moving = true;
  w.object_list.push_back(label);
  update_pass(w);
  return v;
}

}  // namespace geomsim

namespace geomsim {

Base_Transfer* add_calculation(World& w, const AnsiString& text, const std::vector<AnsiString>& names,
                               int canvas_height) {
  // Trims a copy just for the test; the expression is stored as it was given, outer spaces
  // included.
  if (AnsiString(text).Trim().IsEmpty()) return nullptr;
  auto* v = new Var(w, new_object_name(w), VAR_CALCULATED);
  v->expression = text;
  v->values = {0};
  // The variable is not yet in object_list, so this lookup cannot make it its own parent. Names
  // that match nothing, or an object that is not a variable, are skipped, and repeats are dropped:
  // a, b, a leaves the parents a, b.
  for (const AnsiString& n : names) {
    Base_Transfer* p = find_by_name(w.object_list, n);
    if (!p || p->type_code != TYPE_VAR) continue;
    bool known = false;
    for (Base_Transfer* q : v->parents) known = known || q == p;
    if (!known) v->parents.push_back(p);
  }
  w.object_list.push_back(v);
  auto* label = new Labels(w, next_label_position(w, canvas_height), "", LABEL_CALCULATION);
  label->name = new_label_name(w);
  label->parents = {v};
  *label->font = w.text_font;
  if (!v->parents.empty()) {
    v->parents[0]->moving = true;
  } else {
    // An expression such as 2+3 has no parent to flag, so it is evaluated here and the variable
    // itself is flagged, for its label to follow in update_pass.
    v->evaluate();
    v->moving = true;
  }
  w.object_list.push_back(label);
  update_pass(w);
  return v;
}

}  // namespace geomsim
