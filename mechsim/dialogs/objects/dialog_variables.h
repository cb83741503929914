#pragma once
// What the editor does with a dialog's grid after a placing or paste: one
// variable of class 3 (object property) per row, named as the grid's
// column 1 ("object.property"), explained as the object's name, a blank and
// column 0, with the kind code of the object.
#include "mechsim/ports/object_dialogs.h"
#include "platform/vcl/ansistring.h"

namespace mechsim {

struct World;

// Registers the rows in order; when the table already holds more than 9998
// variables it says "变量数量溢出。" and registers no further row. Returns
// the number of variables registered.
int register_obj_bl(World& w, const ObjectDialog& d, int kind, const AnsiString& obj_name);

}  // namespace mechsim
