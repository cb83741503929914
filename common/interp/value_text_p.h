#pragma once
// The value form of a number (FloatToStr: 15 significant digits, the
// separator in force) written without building strings, and the number that
// form reads back as.
#include <cstddef>
#include <string>

namespace common {

// Writes FloatToStr(x) into buf (at least 32 bytes) and sets `back` to what
// cx_read_number gives for that text. False, leaving both alone, when x lies
// outside the plain decimal range (an exponent form, zero excepted) or the
// separator is neither "." nor ",": then the general routines must be used.
bool quick_value_text(double x, char sep, char* buf, std::size_t& size, double& back);

// cx_read_number(FloatToStr(x)): false when that text does not read back.
bool through_value_text(double x, char sep, double& back);

// FloatToStr(x) into `out`, reusing its buffer.
void write_value_text(double x, char sep, std::string& out);

}  // namespace common
