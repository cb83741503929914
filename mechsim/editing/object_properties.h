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

}  // namespace mechsim
