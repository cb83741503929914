#pragma once
// The math library's error report. The original platform called an error
// handler on a domain, overflow or underflow error of exp, pow and log;
// here the floating-point exceptions are masked, so the report is read from
// the exception flags after the call.
#include <cfenv>
#include <cmath>

// Runs one library call; false when it raised an invalid operation, a
// division by zero, an overflow or an underflow, or gave no finite number.
template <typename Call>
inline bool CheckedMathCall(double& result, Call call) {
  std::feclearexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW);
  result = call();
  return !std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW) && std::isfinite(result);
}
