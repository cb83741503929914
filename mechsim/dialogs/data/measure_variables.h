#pragma once
// The variables that measurements and auxiliary points carry: appending one
// to the variable table, and the bound the dialogs keep below its capacity.
#include "platform/vcl/ansistring.h"

namespace mechsim {

struct World;

// The dialogs refuse a new variable once the table holds more than this many.
inline constexpr int MEASURE_VARIABLE_LIMIT = 9998;

// Variable classes of the measurement evaluation.
inline constexpr int VAR_CLASS_QUANTITY = 1;  // a quantity of one object
inline constexpr int VAR_CLASS_GEOMETRY = 2;  // a distance or an angle

// Appends a variable named `name` with its explanation, class code and the
// two integers after it, current and stored value `value`. False (nothing
// written) when the table is full.
bool append_measure_variable(World& w, const AnsiString& name, const AnsiString& explain, int var_class,
                             int after_class, int after_that, const AnsiString& value);

}  // namespace mechsim
