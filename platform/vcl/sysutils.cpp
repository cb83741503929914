#include "platform/vcl/sysutils.h"

#include <charconv>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

// Defined with the locale settings (win/locale.cpp).
char EnvironmentDecimalSeparator();
char EnvironmentThousandSeparator();

namespace {
struct Separators {
  char decimal = EnvironmentDecimalSeparator();
  char thousand = EnvironmentThousandSeparator();
};
Separators& separators() {
  static Separators s;
  return s;
}
}  // namespace

char DecimalSeparator() { return separators().decimal; }
void SetDecimalSeparator(char c) { separators().decimal = c; }
char ThousandSeparator() { return separators().thousand; }
void SetThousandSeparator(char c) { separators().thousand = c; }

AnsiString IntToStr(int v) { return AnsiString(std::to_string(v)); }
AnsiString IntToStr(long long v) { return AnsiString(std::to_string(v)); }

// Decimal, or hexadecimal after "$" or "0x", with an optional sign, as the
// platform's integer conversion reads them.
static bool parse_int(const AnsiString& text, int& out) {
  std::string s = text.Trim().str();
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= s.size()) return false;
  unsigned long long v = 0;
  auto r = std::from_chars(s.data() + i, s.data() + s.size(), v, base);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  if (base == 16 && !negative && v <= 0xFFFFFFFFull) {
    out = static_cast<int>(static_cast<unsigned>(v));  // "$FFFFFFFF" is -1
    return true;
  }
  long long signedValue = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
  if (v > 0x80000000ull || signedValue < INT_MIN || signedValue > INT_MAX) return false;
  out = static_cast<int>(signedValue);
  return true;
}

int StrToInt(const AnsiString& s) {
  int v = 0;
  if (!parse_int(s, v)) throw EConvertError("'" + s.str() + "' is not a valid integer value");
  return v;
}

bool TryStrToInt(const AnsiString& s, int& out) { return parse_int(s, out); }

int StrToIntDef(const AnsiString& s, int def) {
  int v = 0;
  return parse_int(s, v) ? v : def;
}

// [blanks][sign]digits[sep digits][(e|E)[sign]digits][blanks], with at
// least one mantissa digit; only the separator in force is a decimal point.
// Independent of the C library's locale.
bool TryStrToFloat(const AnsiString& text, double& out) {
  std::string s = text.Trim().str();
  const char sep = DecimalSeparator();
  std::string canon;
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int mantissaDigits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') { canon += s[i++]; ++mantissaDigits; }
  if (i < s.size() && s[i] == sep) {
    canon += '.';
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { canon += s[i++]; ++mantissaDigits; }
  }
  if (mantissaDigits == 0) return false;
  bool negativeExponent = false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    canon += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      negativeExponent = s[i] == '-';
      canon += s[i++];
    }
    int expDigits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { canon += s[i++]; ++expDigits; }
    if (expDigits == 0) return false;
  }
  if (i != s.size()) return false;
  double v = 0;
  auto r = std::from_chars(canon.data(), canon.data() + canon.size(), v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    if (!negativeExponent) return false;  // too large for a double
    v = 0;                                // too small: it is zero
  } else if (r.ec != std::errc() || r.ptr != canon.data() + canon.size()) {
    return false;
  }
  out = negative ? -v : v;
  return true;
}

double StrToFloat(const AnsiString& s) {
  double v = 0;
  if (!TryStrToFloat(s, v)) throw EConvertError("'" + s.str() + "' is not a valid floating point value");
  return v;
}

double StrToFloatDef(const AnsiString& s, double def) {
  double v = def;
  TryStrToFloat(s, v);
  return v;
}

AnsiString FloatToStr(double v) { return FloatToStrF(v, ffGeneral, 15, 0); }
