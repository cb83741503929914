#pragma once
// The math library's error report. The original platform called an error
// handler on a domain, overflow or underflow error of exp, pow and log;
// here the floating-point exceptions are masked, so the report is read
// after the call: the C library sets errno (EDOM, ERANGE) on exactly those
// errors, and a result that is no finite number is one too. errno is read
// rather than the exception flags because clearing those flags costs more
// than the call itself.
#include <cerrno>
#include <cmath>

// Runs one library call; false when it reported a domain, overflow or
// underflow error, or gave no finite number.
template <typename Call>
inline bool CheckedMathCall(double& result, Call call) {
  errno = 0;
  result = call();
  return errno == 0 && std::isfinite(result);
}
