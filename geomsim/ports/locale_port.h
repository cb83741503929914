#pragma once
// What the expression engine asks of the main window: the kind of the
// locale's decimal separator. The default reads the platform's separator;
// the main window installs its own value at start-up.

namespace geomsim {

// 1 when the decimal separator is ".", 2 when it is ",", 0 otherwise.
int decimal_separator_kind();

using DecimalSeparatorKindSource = int (*)();
// nullptr restores the default.
void set_decimal_separator_kind_source(DecimalSeparatorKindSource source);

}  // namespace geomsim
