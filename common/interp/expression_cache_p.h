#pragma once
// Shared by the replacement of variables and the kept parsed forms.
#include <string_view>

#include "common/interp/expression.h"
#include "common/interp/host.h"

namespace common {

// The kind of a value's replacement text: 2 near zero (the dialect's fixed
// text), 0 a positive and 1 a negative plain decimal (digits and at most the
// separator, which no parse step splits at), -1 any other text.
int cx_site_kind(const Dialect& d, std::string_view value, double v);

// A function applied to its argument, and an operator to the running value
// of a group; false on a domain error or a division by zero.
bool cx_apply_function(ExpressionOp op, double x, double& out);
bool cx_apply_operator(ExpressionOp op, double& acc, double v);

}  // namespace common
