/*
 * Converts between numbers and their text, holding the requested precision within fixed limits.
 */
#include "mechsim/variables/value_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/vcl/sysutils.h"

namespace mechsim {

AnsiString value_text(double v) { return FloatToStr(v); }

AnsiString significant_text(double v, int digits) {
  const int p = std::clamp(std::abs(digits), 1, 18);
  return FloatToStrF(v, ffGeneral, p, 0);
}

// A negative n gives no decimals. With at most 10, even the largest double needs some 320
// characters, so the buffer holds it.
AnsiString format_decimals(double v, int n) {
  const int decimals = std::clamp(n, 0, 10);
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  return AnsiString(buffer);
}

bool value_number(const AnsiString& text, double& v) { return TryStrToFloat(text, v); }

bool value_integer(const AnsiString& text, int& v) { return TryStrToInt(text, v); }

}  // namespace mechsim
