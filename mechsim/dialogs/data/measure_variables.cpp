#include "mechsim/dialogs/data/measure_variables.h"

#include "mechsim/model/world.h"

namespace mechsim {

bool append_measure_variable(World& w, const AnsiString& name, const AnsiString& explain, int var_class,
                             int after_class, int after_that, const AnsiString& value) {
  allbl& tab = w.bl_tab;
  if (tab.count < 0 || tab.count >= tab.capacity()) return false;
  // A fresh record: the slot may still hold what an earlier deletion moved.
  bl_record r;
  r.kind = var_class;
  r.value_kind = after_class;
  r.sub_kind = after_that;
  r.name = name;
  r.explain = explain;
  r.value = value;
  r.init_value = value;
  tab.items[static_cast<std::size_t>(tab.count)] = std::move(r);
  ++tab.count;
  return true;
}

}  // namespace mechsim
