#include "vcl/sysutils.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

static char g_decimal_separator = '.';

char DecimalSeparator() { return g_decimal_separator; }
void SetDecimalSeparator(char c) { g_decimal_separator = c; }

AnsiString IntToStr(int v) { return AnsiString(std::to_string(v)); }
AnsiString IntToStr(long long v) { return AnsiString(std::to_string(v)); }

static bool parse_int(const AnsiString& text, int& out) {
  std::string s = text.Trim().str();
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

int StrToInt(const AnsiString& s) {
  int v = 0;
  if (!parse_int(s, v)) throw EConvertError("'" + s.str() + "' is not a valid integer value");
  return v;
}

int StrToIntDef(const AnsiString& s, int def) {
  int v = 0;
  return parse_int(s, v) ? v : def;
}

bool TryStrToFloat(const AnsiString& text, double& out) {
  std::string s = text.Trim().str();
  if (s.empty()) return false;
  // Only the separator in force is a decimal point.
  for (char& c : s) {
    if (c == g_decimal_separator) c = '.';
    else if (c == '.' && g_decimal_separator != '.') return false;
  }
  for (char c : s)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E')) return false;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (*end != '\0') return false;
  out = v;
  return true;
}

double StrToFloat(const AnsiString& s) {
  double v = 0;
  if (!TryStrToFloat(s, v)) throw EConvertError("'" + s.str() + "' is not a valid floating point value");
  return v;
}

AnsiString FloatToStr(double v) { return FloatToStrF(v, ffGeneral, 15, 0); }
