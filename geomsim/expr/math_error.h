#pragma once
// The floating-point unit's exceptions are masked here, so a library call
// that the original's error handler would have reported is caught by
// looking at the exception flags after it.
#include <cfenv>
#include <cmath>

namespace geomsim {

// Runs one library call; false when it raised an invalid operation, a
// division by zero, an overflow or an underflow, or gave no finite number.
template <typename Call>
inline bool math_call(double& result, Call call) {
  std::feclearexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW);
  result = call();
  return !std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW) && std::isfinite(result);
}

}  // namespace geomsim
