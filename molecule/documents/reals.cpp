#include "molecule/documents/reals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace molecule {

namespace {

using u128 = unsigned __int128;

// 10^0 .. 10^38 and 5^0 .. 5^44.
struct Powers {
  u128 p[39];
  u128 five[45];
  constexpr Powers() : p(), five() {
    p[0] = five[0] = 1;
    for (int i = 1; i < 39; ++i) p[i] = p[i - 1] * 10;
    for (int i = 1; i < 45; ++i) five[i] = five[i - 1] * 5;
  }
};
constexpr Powers kPow10;

// The float's exact value rounded to 15 significant digits (ties to even),
// as the digits (trailing zeros kept) and the decimal exponent of the first
// one. False for magnitudes outside the range done with 128-bit integers.
bool exact_digits(float f, uint64_t& digits, int& exponent) {
  uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  const int biased = int((bits >> 23) & 0xFF);
  if (biased == 0 || biased == 0xFF) return false;  // subnormal, infinite, NaN
  const uint64_t m = (bits & 0x7FFFFF) | 0x800000;  // |f| = m * 2^e
  const int e = biased - 150;
  // |f| = n / 10^k.
  u128 n = m;
  int k = 0;
  if (e >= 0) {
    if (e > 100) return false;
    n <<= e;
  } else {
    k = -e;
    if (k > 44) return false;  // m * 5^k must stay below 2^128
    n *= kPow10.five[k];
  }
  // The decimal digits of n, from its bit length (log10 2 ~ 1233 / 4096).
  const uint64_t high = uint64_t(n >> 64);
  const int length = high != 0 ? 128 - __builtin_clzll(high) : 64 - __builtin_clzll(uint64_t(n));
  const int t = (length * 1233) >> 12;
  const int count = t + (n >= kPow10.p[t] ? 1 : 0);
  if (count <= 15) {
    digits = uint64_t(n) * uint64_t(kPow10.p[15 - count]);
  } else {
    const u128 unit = kPow10.p[count - 15];
    digits = uint64_t(n / unit);
    const u128 rest = n % unit, half = unit / 2;
    if (rest > half || (rest == half && (digits & 1) != 0)) ++digits;
    if (digits == uint64_t(kPow10.p[15])) {
      digits /= 10;
      --k;  // rounded up to the next power of ten
    }
  }
  exponent = count - 1 - k;
  return true;
}

// The 15 digits and exponent as the standard conversion gives them.
void library_digits(double v, uint64_t& digits, int& exponent) {
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, 14);
  *res.ptr = '\0';
  const char* p = buf;
  if (*p == '-') ++p;
  digits = 0;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits = digits * 10 + uint64_t(*p - '0');
  exponent = std::atoi(p + 1);
}

}  // namespace

void append_real(std::string& out, float f) {
  const double v = f;
  if (!std::isfinite(v) || v == 0) {
    out += '0';
    return;
  }
  // 15 significant digits: d.dddddddddddddde±x
  uint64_t value = 0;
  int exponent = 0;
  if (!exact_digits(f, value, exponent)) library_digits(v, value, exponent);
  // Two digits at a time from the pair table.
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char digits[16];
  for (int i = 13; i > 0; i -= 2, value /= 100) std::memcpy(digits + i, kPairs + 2 * (value % 100), 2);
  digits[0] = char('0' + value);
  int nd = 15;
  while (nd > 1 && digits[nd - 1] == '0') --nd;
  char text[64];
  char* o = text;
  if (v < 0) *o++ = '-';
  const double mag = std::fabs(v);
  if (mag < 0.00001 || exponent >= 15) {
    *o++ = digits[0];
    if (nd > 1) {
      *o++ = '.';
      for (int i = 1; i < nd; ++i) *o++ = digits[i];
    }
    *o++ = 'E';
    o = std::to_chars(o, text + sizeof text, exponent).ptr;
  } else if (exponent < 0) {
    *o++ = '0';
    *o++ = '.';
    for (int i = 0; i < -exponent - 1; ++i) *o++ = '0';
    for (int i = 0; i < nd; ++i) *o++ = digits[i];
  } else {
    // exponent + 1 digits before the point.
    for (int i = 0; i <= exponent; ++i) *o++ = i < nd ? digits[i] : '0';
    if (nd > exponent + 1) {
      *o++ = '.';
      for (int i = exponent + 1; i < nd; ++i) *o++ = digits[i];
    }
  }
  out.append(text, std::size_t(o - text));
}

std::string real_text(float v) {
  std::string s;
  append_real(s, v);
  return s;
}

namespace {
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
}  // namespace

bool parse_real(std::string_view line, float& out) {
  line = trim(line);
  if (!line.empty() && line.front() == '+') line.remove_prefix(1);
  if (line.empty()) return false;
  double d = 0;
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), d, std::chars_format::general);
  if (ec != std::errc() || end != line.data() + line.size()) return false;
  // Every text that rounds to a float is one: the largest float, written
  // with 15 digits (3.40282346638529E38), lies above it but still rounds to
  // it. Only from halfway to the next power of two on would it become
  // infinite.
  if (!std::isfinite(d) || std::fabs(d) >= 3.4028235677973366e38) return false;
  constexpr double largest = std::numeric_limits<float>::max();
  out = float(std::clamp(d, -largest, largest));
  return true;
}

bool parse_int(std::string_view line, int32_t& out) {
  line = trim(line);
  if (!line.empty() && line.front() == '+') line.remove_prefix(1);
  if (line.empty()) return false;
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), v);
  if (ec != std::errc() || end != line.data() + line.size()) return false;
  out = v;
  return true;
}

}  // namespace molecule
