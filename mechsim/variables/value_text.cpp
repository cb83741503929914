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

AnsiString format_decimals(double v, int n) {
  const int decimals = std::clamp(n, 0, 10);
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  return AnsiString(buffer);
}

bool value_number(const AnsiString& text, double& v) { return TryStrToFloat(text, v); }

bool value_integer(const AnsiString& text, int& v) { return TryStrToInt(text, v); }

namespace {

AnsiString with_separator(const AnsiString& text, char from, char to) {
  std::string s = text.str();
  std::replace(s.begin(), s.end(), from, to);
  return AnsiString(s);
}

}  // namespace

AnsiString document_value_text(const AnsiString& text) {
  const char sep = DecimalSeparator();
  double v = 0;
  if (sep == '.' || !value_number(text, v)) return text;
  return with_separator(text, sep, '.');
}

AnsiString local_value_text(const AnsiString& text) {
  const char sep = DecimalSeparator();
  double v = 0;
  if (value_number(text, v)) return text;
  const char other = sep == '.' ? ',' : '.';
  if (text.str().find(other) == std::string::npos) return text;
  const AnsiString mine = with_separator(text, other, sep);
  return value_number(mine, v) ? mine : text;
}

}  // namespace mechsim
