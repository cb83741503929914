/*
 * Wraps exp, pow and log so that their errors lead to a set value or a message. Each hooked_
 * function calls the library first, lets its _error function classify the call, and passes the
 * kind to apply, which asks math_error_hook and otherwise uses the reporter. The reporter is the
 * only shared state, kept in reporter() and replaced through set_math_error_reporter.
 */
#include "mechsim/dialogs/data/math_error_hook.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "platform/lang/translate.h"
#include "platform/vcl/dialogs.h"

namespace mechsim {

namespace {

// The static is built on first use, so the default is in place for the first error; the returned
// reference lets the setter replace it.
MathErrorReporter& reporter() {
  static MathErrorReporter r = [](const AnsiString& m) { ShowMessage(m); };
  return r;
}

AnsiString kind_word(MathErrorKind k) {
  switch (k) {
    case MathErrorKind::domain: return Translate(7012, "定义域错误");
    case MathErrorKind::singularity: return Translate(7013, "奇点错误");
    case MathErrorKind::overflow: return Translate(7014, "上溢错误");
    case MathErrorKind::underflow: return Translate(7015, "下溢错误");
    case MathErrorKind::total_loss: return Translate(7016, "精度全部丢失");
    case MathErrorKind::partial_loss: return Translate(7017, "精度部分丢失");
    default: return AnsiString();
  }
}

// A finite, non-zero result too small for a normal double.
bool tiny(double r) { return r == 0 || std::fabs(r) < DBL_MIN; }

// The hook works on `e` and clears its type, so the message uses the untouched `kind`. A log of 0
// is a singularity the hook declines: the reporter gets "log: " with the kind's word, and the
// caller gets minus infinity.
double apply(MathErrorKind kind, const char* name, double a, double b, double result) {
  if (kind == MathErrorKind::none) return result;
  MathError e{kind, name, a, b, result};
  if (math_error_hook(e)) return e.retval;
  reporter()(AnsiString(name) + ": " + kind_word(kind));
  return result;
}

}  // namespace

int math_error_hook(MathError& e) {
  const bool ours =
      std::strcmp(e.name, "exp") == 0 || std::strcmp(e.name, "pow") == 0 || std::strcmp(e.name, "log") == 0;
  if (!ours) return 0;
  switch (e.type) {
    case MathErrorKind::domain:
    case MathErrorKind::overflow: e.retval = -1.0; break;
    case MathErrorKind::underflow: e.retval = 0.0; break;
    default: return 0;
  }
  e.type = MathErrorKind::none;
  return 1;
}

void set_math_error_reporter(MathErrorReporter r) {
  // An empty function brings the message box back, so reporter() can always be called.
  reporter() = r ? std::move(r) : [](const AnsiString& m) { ShowMessage(m); };
}

// Judges argument and result together: exp(1000) is infinite from a finite x, an overflow;
// exp(-1000) returns 0, an underflow. An infinite x is no error.
MathErrorKind exp_error(double x, double r) {
  if (std::isnan(x)) return MathErrorKind::domain;
  if (std::isinf(r) && std::isfinite(x)) return MathErrorKind::overflow;
  if (std::isfinite(x) && x < 0 && tiny(r)) return MathErrorKind::underflow;
  return MathErrorKind::none;
}

MathErrorKind pow_error(double base, double exponent, double r) {
  if (std::isnan(base) || std::isnan(exponent)) return MathErrorKind::domain;
  if (base < 0 && std::isfinite(exponent) && std::trunc(exponent) != exponent) return MathErrorKind::domain;
  // Must precede the overflow test: 0 to the power -1 is infinite too and would be taken for an
  // overflow.
  if (base == 0 && exponent < 0) return MathErrorKind::singularity;
  if (std::isfinite(base) && std::isfinite(exponent)) {
    if (std::isinf(r)) return MathErrorKind::overflow;
    if (base != 0 && exponent != 0 && tiny(r) && std::fabs(base) != 1) return MathErrorKind::underflow;
  }
  return MathErrorKind::none;
}

// The argument alone decides, so no result is passed in.
MathErrorKind log_error(double x) {
  if (std::isnan(x) || x < 0) return MathErrorKind::domain;
  if (x == 0) return MathErrorKind::singularity;
  return MathErrorKind::none;
}

double hooked_exp(double x) {
  const double r = std::exp(x);
  return apply(exp_error(x, r), "exp", x, 0, r);
}

double hooked_pow(double base, double exponent) {
  const double r = std::pow(base, exponent);
  return apply(pow_error(base, exponent, r), "pow", base, exponent, r);
}

double hooked_log(double x) {
  const double r = std::log(x);
  return apply(log_error(x), "log", x, 0, r);
}

}  // namespace mechsim
