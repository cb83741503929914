/*
 * Carries the shared editor's deletions and changes of a variable into the tables that refer to it
 * by name.
 */
#include "mechsim/variables/variable_editor_host.h"

#include "mechsim/model/compaction.h"
#include "mechsim/model/world.h"

namespace mechsim {

void VariableEditorHost::variable_deleted(const AnsiString& name) {
  del_du_liang_by_bl(w_, name);
  empty_curves_of_gone_variables(w_);
}

void VariableEditorHost::variable_modified(const AnsiString& old_name, const bl_record& now) {
  rename_bl_everywhere(w_, old_name, now.name);
  // The rename above must come first, since rows are matched by the new name.
  for (int i = 0; i < DU_LIANG_CAP && w_.du_liang_tab[i].kind != 0; ++i) {
    DU_LIANG& d = w_.du_liang_tab[i];
    if (d.var_name != now.name) continue;
    d.value_text = now.init_value;
    d.label_text = now.explain;
  }
}

}  // namespace mechsim
