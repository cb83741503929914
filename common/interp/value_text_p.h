#pragma once
// The value form of a number (FloatToStr: 15 significant digits, the
// separator in force) written without building strings, and the number that
// form reads back as.
#include <cstddef>
#include <string>
#include <string_view>

namespace common {

// Writes FloatToStr(x) into buf (at least 32 bytes) and sets `back` to what
// cx_read_number gives for that text. False, leaving both alone, when x lies
// outside the plain decimal range (an exponent form, zero excepted) or the
// separator is neither "." nor ",": then the general routines must be used.
bool quick_value_text(double x, char sep, char* buf, std::size_t& size, double& back);

// cx_read_number(FloatToStr(x)): false when that text does not read back.
bool through_value_text(double x, char sep, double& back);

// The quick reading of a short decimal: [-]digits[sep digits] whose digits
// form an integer of at most 2^53 and whose divisor 10^k (k <= 22) is exact,
// so that the one rounded division gives the correctly rounded value. False
// for every other text; `has_sep` tells whether a fraction was read.
bool read_plain_decimal(std::string_view text, char sep, double& out, bool& has_sep);

// FloatToStr(x) into `out`, reusing its buffer.
void write_value_text(double x, char sep, std::string& out);

}  // namespace common
