#pragma once
// Value texts of the variables: every value is a decimal text in the user's
// number format.
#include "platform/vcl/ansistring.h"

namespace mechsim {

// The general float-to-text conversion (15 significant digits, the locale's
// decimal separator, "E" notation for very small or large magnitudes).
AnsiString value_text(double v);
// The general format with |digits| significant digits (1 to 18).
AnsiString significant_text(double v, int digits);
// format_decimals: `n` decimals ("%.0f" ... "%.9f"; "%.10f" for any larger n).
AnsiString format_decimals(double v, int n);
// The text's number (locale-dependent), false when it is none.
bool value_number(const AnsiString& text, double& v);
// The text's integer, false when it is none (a fraction is none).
bool value_integer(const AnsiString& text, int& v);

}  // namespace mechsim
