/*
 * Supplies the circuit laboratory's settings and rename hook for the shared variable editor: its
 * window size, columns, messages and checks, and the host that passes a rename on to curves and
 * notes through follow_renamed_variable.
 */
#include "circsim/variables/variable_editor.h"

#include "circsim/variables/part_variables.h"

namespace circsim {

const common::BlFormOptions& variable_editor_options() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const common::BlFormOptions o = [] {
    common::BlFormOptions b;
    b.one_edit_line = true;
    b.edit_line_below = true;
    b.show_enables_change = true;
    b.escape_closes = true;
    b.client_width = 560;
    b.client_height = 380;
    using common::BlField;
    b.columns = {{{143, "编号"}, BlField::index, 42},
                 {{140, "变量名"}, BlField::name, 64},
                 {{INIT_VALUE_HEADER_ID, "初始值"}, BlField::init_value, 64},
                 {{144, "说明"}, BlField::explain, 151},
                 {{145, "变量类型"}, BlField::kind, 60},
                 {{146, "值类型"}, BlField::value_kind, 62}};
    b.add_no_name = {121, "请输入名称"};
    b.add_bad_value = {122, "输入的值有误,请检查"};
    b.add_duplicate = {123, "已经有此名称的变量,请用另外一个名称"};
    b.modify_no_name = {121, "请输入名称"};
    b.modify_duplicate = {142, "此变量名已使用，请更名！"};
    b.delete_system = {119, "此变量是系统变量，不能删除！"};
    b.modify_system = {120, "此变量是系统变量，不能修改！"};
    b.add_kind = 2;
    b.modify_checks_number = true;
    b.modify_bad_value = {112, "请输入一个实数。"};
    return b;
  }();
  return o;
}

void VariableEditorHost::variable_modified(const AnsiString& old_name, const bl_record& now) {
  // An edit that leaves the name alone skips the walk over curves and notes.
  if (now.name != old_name) follow_renamed_variable(w_, old_name, now.name);
}

}  // namespace circsim
