#pragma once
// The object variables: every object brings variables named object name,
// ".", property suffix into the variable table (class 3), in the order and
// with the labels its dialog lists them. Here are those lists per kind code,
// and the routines that register, rename and take apart such names.
#include <vector>

#include "mechsim/ports/object_dialogs.h"
#include "platform/vcl/ansistring.h"

namespace mechsim {

struct World;

// Kind codes of the objects that carry variables.
enum ObjectKindCode : int {
  OK_MOVING = 1,
  OK_POINT_CHARGE = 2,
  OK_UNIFORM_E = 3,
  OK_UNIFORM_B = 5,
  OK_GRAVITATION = 6,
  OK_DAMPING = 7,
  OK_HANGING_SPRING = 12,
  OK_CONNECTING_SPRING = 13,
  OK_STRAIGHT_TRACK = 14,
  OK_ARC_TRACK = 15,
  OK_HANGING_STRING = 16,
  OK_CONNECTING_ROPE = 17,
  OK_HANGING_ROD = 18,
  OK_CONNECTING_ROD = 19,
  OK_NAIL = 20,
  OK_PULLEY = 21,
};

// Variable classes (bl_record::kind) as this laboratory uses them.
enum VariableClass : int { VC_USER = 0, VC_MEASURED = 1, VC_DISTANCE_ANGLE = 2, VC_PROPERTY = 3 };

struct ObjectProperty {
  const char* suffix;  // "x", "vx", "enable" ...
  int label_id;        // Translate id of the label
  const char* label;   // "位移x", "坐标x" ...
};

// The properties of a kind code, in dialog order; empty for other codes. A
// uniform magnetic field lists the circle's properties when `circular`.
const std::vector<ObjectProperty>& object_properties(int kind_code, bool circular = false);

// The rows of a dialog's variable grid for an object: label (through the
// language file) and name "object.suffix".
std::vector<DialogGridRow> property_rows(World& w, int kind_code, const AnsiString& obj_name, bool circular = false);

// register_obj_bl: appends the object's variables, one per row, as class 3
// records (explanation: object name, a blank, the row's label). When the
// table holds more than 9998 records the message "变量数量溢出。" (id 43) is
// shown and no further row of this object is registered. Returns the number
// registered.
int register_obj_bl(World& w, int kind_code, const AnsiString& obj_name, const std::vector<DialogGridRow>& rows);

// rename_obj_bl: every variable whose name's object part is `old_name`, and
// every explanation that begins with `old_name` and a blank, follows the
// object to `new_name` (user variables named that way too), and so do the
// measurements, auxiliary points and curve objects that name those variables.
void rename_obj_bl(World& w, const AnsiString& old_name, const AnsiString& new_name);

}  // namespace mechsim
