#include "mechsim/dialogs/objects/dialog_variables.h"

#include "mechsim/model/world.h"
#include "mechsim/variables/object_properties.h"

namespace mechsim {

int register_obj_bl(World& w, const ObjectDialog& d, int kind, const AnsiString& obj_name) {
  return register_obj_bl(w, kind, obj_name, grid_rows(d));
}

}  // namespace mechsim
