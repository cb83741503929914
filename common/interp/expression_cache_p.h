#pragma once
// Shared by the replacement of variables and the kept parsed forms.
#include <string_view>

#include "common/interp/host.h"

namespace common {

// The kind of a value's replacement text: 2 near zero (the dialect's fixed
// text), 0 a positive and 1 a negative plain decimal (digits and at most the
// separator, which no parse step splits at), -1 any other text.
int cx_site_kind(const Dialect& d, std::string_view value, double v);

}  // namespace common
