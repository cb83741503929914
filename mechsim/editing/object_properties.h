#pragma once
// What the properties command needs of the selection: the name the kind's
// dialog may change, and carrying the object's variables over to a new name.
#include "platform/vcl/ansistring.h"

namespace mechsim {

struct World;

// True when objects of `kind` have a name the properties dialog may change
// (moving objects, the thirteen small kinds, nails and pulleys).
bool kind_has_name(int kind);

// The name of object `index` of `kind`; empty for kinds without one or a
// slot out of range.
AnsiString object_name(const World& w, int kind, int index);

// Every variable (from record 1 on) whose name's part before its first '.'
// is `old_name` takes `new_name` with the same property; then every variable
// whose explanation's part before its first blank is `old_name` takes the new
// name with the same rest. Returns the number of records changed.
int carry_variables_to_name(World& w, const AnsiString& old_name, const AnsiString& new_name);

}  // namespace mechsim
