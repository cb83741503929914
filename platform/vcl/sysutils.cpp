#include "platform/vcl/sysutils.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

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
  // Blanks (control characters and spaces) around the number, as Trim
  // takes them, are passed over in place.
  std::string_view s = text.str();
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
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
  // The magnitude is checked before it is converted or negated: 2^63 and
  // more have no negative long long.
  if (v > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return false;
  const long long magnitude = static_cast<long long>(v);
  out = static_cast<int>(negative ? -magnitude : magnitude);
  return true;
}

int StrToInt(const AnsiString& s) {
  int v = 0;
  if (!parse_int(s, v)) throw EConvertError("'" + s.str() + "' 不是一个有效的整数");
  return v;
}

bool TryStrToInt(const AnsiString& s, int& out) { return parse_int(s, out); }

int StrToIntDef(const AnsiString& s, int def) {
  int v = 0;
  return parse_int(s, v) ? v : def;
}

// The largest double written with 15 significant digits, as FloatToStr
// writes it, is 1.79769313486232E308: a little above the largest double.
// Texts from there down to the largest double read as the largest double,
// so every text FloatToStr writes reads back.
static bool at_most_written_maximum(const std::string& canon) {
  long double v = 0;
  const auto r = std::from_chars(canon.data(), canon.data() + canon.size(), v, std::chars_format::general);
  return r.ec == std::errc() && v <= 1.79769313486232e308L;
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
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    canon += s[i++];
    ++mantissaDigits;
  }
  if (i < s.size() && s[i] == sep) {
    canon += '.';
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      canon += s[i++];
      ++mantissaDigits;
    }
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
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      canon += s[i++];
      ++expDigits;
    }
    if (expDigits == 0) return false;
  }
  if (i != s.size()) return false;
  double v = 0;
  auto r = std::from_chars(canon.data(), canon.data() + canon.size(), v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    if (negativeExponent) {
      v = 0;  // too small: it is zero
    } else if (!at_most_written_maximum(canon)) {
      return false;  // too large for a double
    } else {
      v = std::numeric_limits<double>::max();
    }
  } else if (r.ec != std::errc() || r.ptr != canon.data() + canon.size()) {
    return false;
  }
  out = negative ? -v : v;
  return true;
}

double StrToFloat(const AnsiString& s) {
  double v = 0;
  if (!TryStrToFloat(s, v)) throw EConvertError("'" + s.str() + "' 不是一个有效的实数");
  return v;
}

double StrToFloatDef(const AnsiString& s, double def) {
  double v = def;
  TryStrToFloat(s, v);
  return v;
}

AnsiString FloatToStr(double v) { return FloatToStrF(v, ffGeneral, 15, 0); }
