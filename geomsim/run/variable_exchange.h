#pragma once
// The exchange between the page's variables and the interpreter's variable
// table around every program run. Records follow the page's variables in
// page order: the i-th variable of the page is record i, and the record's
// class (`kind`) says how its value comes back.
#include "geomsim/model/world.h"

namespace geomsim {

enum VariableClass : int {
  VARIABLE_READ_ONLY = 0,   // built-in, measured, or an expression over others
  VARIABLE_NUMBER = 1,      // an expression variable holding a plain number
  VARIABLE_X = 2,           // moves its point horizontally
  VARIABLE_Y = 3,           // moves its point vertically
  VARIABLE_VISIBILITY = 4,  // shows or hides its object
};

// Publishes the page's variables into w.bl_tab. A page with more variables
// than the table holds publishes the first ones and says so once a run
// (World::variable_limit_reported).
void export_script_variables(World& w);
// Writes the values of the writable records back into the page. A value
// text that is not a finite number leaves its object as it is.
void import_script_variables(World& w);

}  // namespace geomsim
