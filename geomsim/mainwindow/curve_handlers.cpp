// The two curve commands of the main window: 标准曲线 (SpeedButton18, 作图 >
// 绘制标准函数) and 其他曲线 (SpeedButton19, 作图 > 绘制其他函数). Both start
// from the select tool, need no selection and make one undo step.
#include "geomsim/commands/function_curves.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/ports/dialogs_port.h"
#include "geomsim/ports/main_window.h"

namespace geomsim {

void TForm1::SpeedButton18Click(TObject*) {
  World& w = *world;
  select_tool(TOOL_SELECT);
  // The editor's check leaves exactly the variables the text names.
  w.parent_list.clear();
  FormulaRequest q;
  q.kind = FormulaRequest::NEW_CURVE;
  w.ports.dialogs->formula_editor(w, q);
  w.parent_list.clear();
  if (!add_function_curve(w, q, Image1->Width, Image1->Height)) return;
  w.ports.main_window->refresh_selection_manager();
  page_changed();
}

void TForm1::SpeedButton19Click(TObject*) {
  World& w = *world;
  select_tool(TOOL_SELECT);
  w.parent_list.clear();
  OtherCurveRequest q = fresh_other_curve_request(w.ports.locale->decimal_separator_kind());
  w.ports.dialogs->other_curve(w, q);
  w.parent_list.clear();
  if (!add_other_curve(w, q, Image1->Height)) return;
  w.ports.main_window->refresh_selection_manager();
  page_changed();
}

}  // namespace geomsim
