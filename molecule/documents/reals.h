#pragma once
// The number texts of the molecule files: a real is the float taken as a
// double, 15 significant digits, trailing zeros dropped, '.' always; plain
// down to 0.00001, below that (or with more than 15 digits before the point)
// mantissa 'E' exponent. Reading never depends on the user's locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace molecule {

// 10.7f -> "10.6999998092651", 2^-23 -> "1.19209289550781E-7"; -0 and
// non-finite values are written "0".
std::string real_text(float v);
void append_real(std::string& out, float v);
// A whole line as a real or an integer; false when it is not one.
bool parse_real(std::string_view line, float& out);
bool parse_int(std::string_view line, int32_t& out);

}  // namespace molecule
