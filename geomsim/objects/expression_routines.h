#pragma once
// Expression helpers shared by the classes, the dialogs and the main window:
// putting variable values into an expression text, checking what a typed
// expression names, and where a ray leaves a rectangle. Expression texts are
// GBK infix texts. Saved name lists are resolved by the model
// (resolve_parent_names, model/world.h).
#include "geomsim/model/world.h"
#include "geomsim/numeric/vec.h"
#include "platform/vcl/ansistring.h"

namespace geomsim {

// Every occurrence of the variable name that ends a run of name bytes, not
// followed by "(" and not inside double quotes, becomes "(" value ")".
AnsiString replace_var_in_expr(const AnsiString& expression, const AnsiString& name, const AnsiString& value);
// A value as it is written into an expression text in a variable's place:
// plain digits with a point, never an exponent (which the engine would read
// as a name), with every digit the value needs to read back the same.
AnsiString expression_number(double v);

// kind 0: variables and numbers; 1: also x, X; 2: also Φ, p. Variables it
// names (other than own_name) are appended to parent_list once each; with
// collect the list is emptied first.
bool check_simple_expression(World& w, const AnsiString& own_name, const AnsiString& expression, int kind,
                             bool collect);

// Where the ray from P along line (angle, intercept) leaves the rectangle
// (world units, top above bottom); empty for an angle outside [0, 2π).
Values ray_exit_point(double left, double top, double right, double bottom, const Values& p, const Values& line);

// Evaluates an expression after putting in the values of the given
// variables (skipping those named in `keep`, which stay the engine's own x),
// under the decimal separator of the world's locale port. False when it
// cannot be evaluated.
bool evaluate_with_variables(const World& w, const AnsiString& expression, const BASE_Transfer_LIST& variables,
                             std::size_t first_variable, double x, double& result, bool keep_x = false);

}  // namespace geomsim
