/*
 * Supplies the caption lookup and the ready-made template, function list and column set from which
 * editor descriptions are put together.
 */
#include "common/editor/gc_variant.h"

#include "platform/lang/translate.h"

namespace common {

AnsiString GcText::shown() const { return id != 0 ? Translate(id, text) : AnsiString(text); }

const GcTemplate& if_template() {
  // Built on the first call and kept until the program ends, so a caller may hold the reference.
  static const GcTemplate t{"判断", {"if(    )", "                      ", "endif"}};
  return t;
}

const std::vector<const char*>& table_functions() {
  static const std::vector<const char*> f{"cos()",    "arccos()", "sin()",    "arcsin()", "tan()",
                                          "arctan()", "exp()",    "fabs()",   "log()",    "log10()",
                                          "sqrt()",   "pow(;)",   "signum()", "random()"};
  return f;
}

std::vector<GcColumn> index_name_explain_value(int index_id, int name_id, int explain_id, int value_id) {
  // Returned by value, so one laboratory can change a width or add a column without touching
  // another's grid.
  return {{{index_id, "编号"}, GcField::index, 48},
          {{name_id, "名称"}, GcField::name, 120},
          {{explain_id, "说明"}, GcField::explain, 260},
          {{value_id, "当前值"}, GcField::value, 150}};
}

}  // namespace common
