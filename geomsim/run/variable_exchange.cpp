/*
 * Copies the page's variable objects into w.bl_tab and later takes the values in that table back
 * into the page. Nothing but position ties a record to its variable: both walks go through
 * object_list and skip the same objects, so the variables must keep their order between the two
 * calls. The export stores each variable's class in the record, and the import chooses the way
 * back from that class without working it out again.
 */
#include "geomsim/run/variable_exchange.h"

#include <cmath>
#include <utility>

#include "geomsim/objects/other_curve.h"
#include "geomsim/objects/var.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {
namespace {

int class_of(const Var& v) {
  switch (v.type) {
    // The whole expression text must parse as a number: "3.5" gives VARIABLE_NUMBER, while "a+1"
    // gives VARIABLE_READ_ONLY.
    case VAR_CALCULATED: {
      double d = 0;
      return TryStrToFloat(v.expression, d) ? VARIABLE_NUMBER : VARIABLE_READ_ONLY;
    }
    case VAR_X: return VARIABLE_X;
    case VAR_Y: return VARIABLE_Y;
    case VAR_VISIBILITY: return VARIABLE_VISIBILITY;
    default: return VARIABLE_READ_ONLY;
  }
}

// Writes out only on success; a text that parses to an infinity or a NaN fails as well.
bool finite_number(const AnsiString& text, double& out) {
  double d = 0;
  if (!TryStrToFloat(text, d) || !std::isfinite(d)) return false;
  out = d;
  return true;
}

}  // namespace

void export_script_variables(World& w) {
  common::allbl& tab = w.bl_tab;
  tab.count = 0;
  for (Base_Transfer* o : w.object_list) {
    if (o->type_code != TYPE_VAR) continue;
    const Var* v = dynamic_cast<const Var*>(o);
    if (!v) continue;
    if (tab.count >= tab.capacity()) {
      if (!w.variable_limit_reported) {
        w.variable_limit_reported = true;
        w.ports.main_window->show_message(AnsiString("变量太多：程序只能使用前 ") + IntToStr(tab.capacity()) +
                                          AnsiString(" 个变量。"));
      }
      break;
    }
    common::bl_record& r = tab.items[std::size_t(tab.count)];
    r.name = v->name;
    r.kind = class_of(*v);
    r.value_kind = 0;
    r.value = FloatToStr(v->values.empty() ? 0.0 : v->values[0]);
    ++tab.count;
  }
  // Records past the page's variables are free for the program's own names.
  for (int i = tab.count; i < tab.capacity(); ++i) {
    // Stops at the first unnamed record, so leftovers are cleared without walking the whole table;
    // this relies on named records lying together without gaps.
    if (std::as_const(tab.items)[std::size_t(i)].name.IsEmpty()) break;
    tab.items[std::size_t(i)] = common::bl_record{};
  }
}

void import_script_variables(World& w) {
  const common::allbl& tab = w.bl_tab;
  int i = 0;
  // The list may change under a write-back (a move program adds nothing,
  // but recomputing may); walk a copy.
  const BASE_Transfer_LIST page = w.object_list;
  for (Base_Transfer* o : page) {
    if (o->type_code != TYPE_VAR) continue;
    Var* v = dynamic_cast<Var*>(o);
    if (!v) continue;
    if (i >= tab.count) break;
    // The index moves on before the checks below, so a record that is skipped still uses up its
    // position and later variables stay matched.
    const common::bl_record& r = tab.items[std::size_t(i++)];
    double value = 0;
    if (r.kind == VARIABLE_READ_ONLY || !finite_number(r.value, value)) continue;
    const double old = v->values.empty() ? 0.0 : v->values[0];
    switch (r.kind) {
      case VARIABLE_NUMBER:
        if (v->values.empty()) v->values.push_back(value);
        else v->values[0] = value;
        // The expression takes the new text too, so the next export still classes this variable as
        // a plain number.
        v->expression = r.value;
        break;
      case VARIABLE_X:
      case VARIABLE_Y: {
        if (v->parents.empty()) break;
        // The point is dragged by a difference, not set to a position: an old x of 2 and a new
        // value of 5 drag it by {3, 0}. An unchanged value skips both the drag and the
        // recalculation.
        const double d = value - old;
        if (d == 0) break;
        v->parents[0]->drag_by(r.kind == VARIABLE_X ? Values{d, 0} : Values{0, d}, false);
        w.ports.main_window->recalc_after_script();
        break;
      }
      case VARIABLE_VISIBILITY:
        // Adding 0.5 and truncating makes 0.5 show the object and 0.4 hide it; -1 becomes -0.5,
        // truncates to zero and hides it too.
        if (!v->parents.empty()) v->parents[0]->visible = std::trunc(value + 0.5) != 0;
        break;
      default: break;
    }
  }
  for (Base_Transfer* o : w.object_list) {
    if (o->type_code != TYPE_OTHER_CURVE) continue;
    Other_Curve* c = dynamic_cast<Other_Curve*>(o);
    if (c && (c->type == 12 || c->type == 13) && c->need_cal == 1) c->need_cal = 0;
  }
}

}  // namespace geomsim
