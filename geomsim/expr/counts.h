#pragma once
// Count arguments of lak, con, matrix and range.
#include <string>

namespace geomsim {

// True when the text is a whole number >= 0 (by the platform's integer
// conversion, or a number text with no fraction); the value in count.
bool read_count(const std::string& text, long long& count);

}  // namespace geomsim
