// Real-to-text conversions with the platform's digit rules.
//
// Every conversion starts from the value's decimal digits rounded to 18
// significant digits (what the platform's extended-precision conversion
// sees), then rounds half away from zero to the digits asked for. So 0.125
// to two digits is 0.13, and 2.675 (really 2.67499999999999982...) is 2.67.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/vcl/sysutils.h"

namespace {

constexpr int kMaxDigits = 18;
constexpr int kNoLimit = 9999;

// value = (negative ? -1 : 1) * 0.d1d2d3... * 10^exponent; no digits: zero.
// The digits live in place: a document's save writes tens of thousands of
// numbers, and a string of 18 digits would be a heap block each.
struct Decimal {
  bool negative = false;
  char digits[kMaxDigits + 1] = {};  // one more: a carry past the first digit
  int count = 0;
  int exponent = 0;
  bool zero() const { return count == 0; }
};

// Rounded to at most `precision` significant digits and to at most
// `decimals` digits after the point; trailing zeros removed.
Decimal to_decimal(double v, int precision, int decimals) {
  Decimal d;
  if (v == 0) return d;
  d.negative = std::signbit(v);
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, kMaxDigits - 1);
  // "d.ddddddddddddddddde+XX"
  d.digits[0] = buf[0];
  std::copy(buf + 2, buf + 1 + kMaxDigits, d.digits + 1);
  d.count = kMaxDigits;
  const char* e = buf + 1 + kMaxDigits;  // 'e'
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exponent);
  d.exponent = exponent + 1;

  long keep = std::min<long>(precision, static_cast<long>(d.exponent) + decimals);
  if (keep < d.count) {
    if (keep < 0) return Decimal{};
    bool up = d.digits[keep] >= '5';
    d.count = static_cast<int>(keep);
    if (up) {
      int i = d.count - 1;
      while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
      if (i >= 0) {
        ++d.digits[i];
      } else {
        std::copy_backward(d.digits, d.digits + d.count, d.digits + d.count + 1);
        d.digits[0] = '1';
        ++d.count;
        ++d.exponent;
      }
    }
  }
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  if (d.count == 0) return Decimal{};
  return d;
}

std::string exponent_text(int e, int minDigits, bool plusSign) {
  std::string n = std::to_string(std::abs(e));
  if (static_cast<int>(n.size()) < minDigits) n.insert(0, static_cast<std::size_t>(minDigits) - n.size(), '0');
  return (e < 0 ? "-" : plusSign ? "+" : "") + n;
}

// Digit k (0-based from the first significant digit), '0' past the end.
char digit_at(const Decimal& d, int k) { return (k >= 0 && k < d.count) ? d.digits[k] : '0'; }

std::string integer_part(const Decimal& d) {
  if (d.zero() || d.exponent <= 0) return "0";
  std::string s;
  s.reserve(static_cast<std::size_t>(d.exponent));
  for (int k = 0; k < d.exponent; ++k) s += digit_at(d, k);
  return s;
}

std::string group_thousands(const std::string& digits, char sep) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += sep;
    out += digits[static_cast<std::size_t>(i)];
  }
  return out;
}

std::string format_general(const Decimal& d, int precision, int expDigits) {
  if (d.zero()) return "0";
  const char sep = DecimalSeparator();
  std::string out;
  out.reserve(32);
  if (d.negative) out += '-';
  const int e = d.exponent;
  if (e > precision || e < -3) {
    out += d.digits[0];
    if (d.count > 1) {
      out += sep;
      out.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
    }
    return out + "E" + exponent_text(e - 1, expDigits, false);
  }
  if (e <= 0) {
    out += '0';
    out += sep;
    out.append(static_cast<std::size_t>(-e), '0');
    out.append(d.digits, static_cast<std::size_t>(d.count));
    return out;
  }
  const int whole = std::min(d.count, e);
  out.append(d.digits, static_cast<std::size_t>(whole));
  out.append(static_cast<std::size_t>(e - whole), '0');
  if (d.count > e) {
    out += sep;
    out.append(d.digits + e, static_cast<std::size_t>(d.count - e));
  }
  return out;
}

std::string format_exponent(double v, int precision, int expDigits) {
  Decimal d = to_decimal(v, precision, kNoLimit);
  std::string out = d.negative ? "-" : "";
  out += digit_at(d, 0);
  if (precision > 1) {
    out += DecimalSeparator();
    for (int k = 1; k < precision; ++k) out += digit_at(d, k);
  }
  return out + "E" + exponent_text(d.zero() ? 0 : d.exponent - 1, expDigits, true);
}

std::string format_fixed(double v, int precision, int digits, bool thousands) {
  Decimal d = to_decimal(v, precision, digits);
  if (!d.zero() && d.exponent > precision) return format_general(d, precision, 0);
  std::string out = d.negative ? "-" : "";
  std::string ip = integer_part(d);
  out += thousands ? group_thousands(ip, ThousandSeparator()) : ip;
  if (digits > 0) {
    out += DecimalSeparator();
    for (int k = 0; k < digits; ++k) out += digit_at(d, d.exponent + k);
  }
  return out;
}

}  // namespace

AnsiString FloatToStrF(double v, TFloatFormat format, int precision, int digits) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  precision = std::clamp(precision, 1, kMaxDigits);
  switch (format) {
    case ffGeneral:
      return AnsiString(format_general(to_decimal(v, precision, kNoLimit), precision, std::clamp(digits, 0, 4)));
    case ffExponent: return AnsiString(format_exponent(v, precision, std::clamp(digits, 0, 4)));
    case ffFixed: return AnsiString(format_fixed(v, precision, std::clamp(digits, 0, kMaxDigits), false));
    case ffNumber:
    case ffCurrency:  // no currency symbol: the programs show plain numbers
      return AnsiString(format_fixed(v, precision, std::clamp(digits, 0, kMaxDigits), true));
  }
  return AnsiString();
}

// ---- FormatFloat ----

namespace {

// One section of a format picture, e.g. "#,##0.00" or "0.###E+00".
struct Picture {
  std::string text;
  int intZeros = 0;         // '0' placeholders before the point, from the first '0'
  int intPlaceholders = 0;  // '0' and '#' before the point
  int minDecimals = 0;      // '0' after the point
  int maxDecimals = 0;      // '0' and '#' after the point
  bool thousands = false;
  bool scientific = false;
  bool expPlus = false;  // "E+": sign always
  int expDigits = 0;
};

// Splits at ';' outside quotes.
std::vector<std::string> split_sections(const std::string& f) {
  std::vector<std::string> out(1);
  char quote = 0;
  for (char c : f) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      out.emplace_back();
      continue;
    }
    out.back() += c;
  }
  return out;
}

Picture analyse(const std::string& f) {
  Picture p;
  p.text = f;
  bool afterPoint = false;
  bool seenZero = false;
  char quote = 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
    } else if (p.scientific) {
      if (c == '0') ++p.expDigits;
    } else if (c == '0' || c == '#') {
      if (afterPoint) {
        ++p.maxDecimals;
        if (c == '0') p.minDecimals = p.maxDecimals;
      } else {
        ++p.intPlaceholders;
        if (c == '0') seenZero = true;
        if (seenZero) ++p.intZeros;
      }
    } else if (c == '.') {
      afterPoint = true;
    } else if (c == ',') {
      if (!afterPoint) p.thousands = true;
    } else if ((c == 'E' || c == 'e') && i + 1 < f.size() && (f[i + 1] == '+' || f[i + 1] == '-')) {
      p.scientific = true;
      p.expPlus = f[i + 1] == '+';
      ++i;
    }
  }
  return p;
}

std::string apply(const Picture& p, double v, bool withSign) {
  const char sep = DecimalSeparator();
  std::string intDigits, fracDigits, expText;
  bool negative = false;
  if (p.scientific) {
    int lead = std::max(1, p.intPlaceholders);
    Decimal d = to_decimal(v, std::min(kMaxDigits, lead + p.maxDecimals), kNoLimit);
    negative = d.negative;
    for (int k = 0; k < lead; ++k) intDigits += digit_at(d, k);
    for (int k = 0; k < p.maxDecimals; ++k) fracDigits += digit_at(d, lead + k);
    expText = "E" + exponent_text(d.zero() ? 0 : d.exponent - lead, p.expDigits, p.expPlus);
  } else {
    Decimal d = to_decimal(v, kMaxDigits, p.maxDecimals);
    negative = d.negative;
    if (!d.zero() && d.exponent > 0) intDigits = integer_part(d);
    for (int k = 0; k < p.maxDecimals; ++k) fracDigits += digit_at(d, d.exponent + k);
    if (static_cast<int>(intDigits.size()) < p.intZeros)
      intDigits.insert(0, static_cast<std::size_t>(p.intZeros) - intDigits.size(), '0');
    if (p.thousands) intDigits = group_thousands(intDigits, ThousandSeparator());
  }
  while (static_cast<int>(fracDigits.size()) > p.minDecimals && fracDigits.back() == '0') fracDigits.pop_back();

  // Walk the picture: literals stay where they are, the integer digits go
  // at the first integer placeholder, the fraction at the point.
  std::string out;
  bool intDone = false, afterPoint = false, expDone = false;
  char quote = 0;
  const std::string& f = p.text;
  for (std::size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (quote) {
      if (c == quote) quote = 0;
      else out += c;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '0' || c == '#') {
      if (!afterPoint && !intDone && !expDone) {
        out += intDigits;
        intDone = true;
      }
    } else if (c == '.' && !afterPoint && !expDone) {
      if (!intDone) {
        out += intDigits;
        intDone = true;
      }
      afterPoint = true;
      if (!fracDigits.empty()) out += sep + fracDigits;
    } else if (c == ',' && !expDone) {
      // grouping already applied
    } else if ((c == 'E' || c == 'e') && p.scientific && !expDone && i + 1 < f.size() &&
               (f[i + 1] == '+' || f[i + 1] == '-')) {
      if (!intDone) {
        out += intDigits;
        intDone = true;
      }
      out += expText;
      expDone = true;
      ++i;
      while (i + 1 < f.size() && f[i + 1] == '0') ++i;
    } else {
      out += c;
    }
  }
  if (!intDone) out = intDigits + out;
  bool allZero = true;
  for (char c : intDigits + fracDigits)
    if (c >= '1' && c <= '9') allZero = false;
  if (withSign && negative && !allZero) out.insert(0, "-");
  return out;
}

}  // namespace

AnsiString FormatFloat(const AnsiString& format, double v) {
  if (std::isnan(v) || std::isinf(v) || format.IsEmpty()) return FloatToStrF(v, ffGeneral, 15, 0);
  std::vector<std::string> sections = split_sections(format.str());
  // Sections: positive;negative;zero. The negative section carries its own
  // sign; an empty section falls back to the first.
  if (v == 0 && sections.size() >= 3 && !sections[2].empty()) return AnsiString(apply(analyse(sections[2]), 0, false));
  if (v < 0 && sections.size() >= 2 && !sections[1].empty()) return AnsiString(apply(analyse(sections[1]), -v, false));
  return AnsiString(apply(analyse(sections[0]), v, true));
}
