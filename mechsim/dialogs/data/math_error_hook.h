#pragma once
// The rule by which floating-point errors of exp, pow and log give a fixed
// result instead of an error. The platform's math library has no error
// hook, so these wrappers classify each call's error themselves and pass it
// to math_error_hook; an error the hook does not handle gets the default
// handling: a message naming the function and the kind of error, and the
// library's own result.
#include <functional>

#include "platform/vcl/ansistring.h"

namespace mechsim {

enum class MathErrorKind { none, domain, singularity, overflow, underflow, total_loss, partial_loss };

struct MathError {
  MathErrorKind type = MathErrorKind::none;
  const char* name = "";
  double arg1 = 0, arg2 = 0;
  double retval = 0;  // the result the caller receives when the hook handles it
};

// Domain errors and overflows of "exp", "pow" and "log" give -1, underflows
// give 0 (the value the true result is too small to show); returns 1 then,
// with the error kind cleared. Any other error or function: 0 (default handling).
int math_error_hook(MathError& e);

// The default handling's message; by default a plain message box.
using MathErrorReporter = std::function<void(const AnsiString& message)>;
void set_math_error_reporter(MathErrorReporter reporter);

// exp, pow and log with the hook applied.
double hooked_exp(double x);
double hooked_pow(double base, double exponent);
double hooked_log(double x);

// The error a call of the function would report (none for a clean result).
MathErrorKind exp_error(double x, double result);
MathErrorKind pow_error(double base, double exponent, double result);
MathErrorKind log_error(double x);

}  // namespace mechsim
