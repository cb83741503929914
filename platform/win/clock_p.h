#pragma once
// Inside the platform: the state behind clock_ms() that the test seam and
// Sleep share.
#include <cstdint>

namespace clock_detail {

extern bool manual;             // a test holds the clock
extern std::int64_t manual_ms;  // its reading while held
std::int64_t steady_ms();
void seed(unsigned s);

}  // namespace clock_detail
