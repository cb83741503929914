/*
 * Turns doubles into decimal text of at most 15 significant digits and back, using integer
 * arithmetic for everyday magnitudes. digits15 extracts the digits, quick_value_text lays them
 * out, and read_back computes the number that text stands for, so nothing has to be parsed. For
 * magnitudes outside roughly 0.0001 to 1e15, or a separator other than "." and ",",
 * through_value_text and write_value_text fall back on cx_value_text. read_plain_decimal is the
 * shortcut in the other direction, for simple texts.
 */
#include "common/interp/value_text_p.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/interp/expression.h"

namespace common {

namespace {

using u128 = unsigned __int128;

// 10^19 is the largest power of ten that fits 64 bits.
constexpr std::uint64_t kPow10[] = {1ull,
                                    10ull,
                                    100ull,
                                    1000ull,
                                    10000ull,
                                    100000ull,
                                    1000000ull,
                                    10000000ull,
                                    100000000ull,
                                    1000000000ull,
                                    10000000000ull,
                                    100000000000ull,
                                    1000000000000ull,
                                    10000000000000ull,
                                    100000000000000ull,
                                    1000000000000000ull,
                                    10000000000000000ull,
                                    100000000000000000ull,
                                    1000000000000000000ull,
                                    10000000000000000000ull};

// Powers of ten up to 1e22 are exact as doubles, so dividing by one rounds only once.
constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// 10^k for k <= 22.
constexpr u128 pow10_128(int k) { return k <= 19 ? u128(kPow10[k]) : u128(kPow10[19]) * kPow10[k - 19]; }

// The decimal digits of |x| rounded to 15 significant digits the way the
// general float format rounds them: first to 18 digits (nearest, ties to
// even), then half away from zero at the 16th. digits holds no trailing
// zeros; |x| ~ 0.digits * 10^e.
bool digits15(double x, std::uint64_t& digits, int& len, int& e) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  if (biased == 0 || biased == 0x7ff) return false;  // subnormal, infinite or not a number
  const std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
  const int q = biased - 1075;  // |x| = m * 2^q
  const int b = q + 52;         // 2^b <= |x| < 2^(b+1)
  // With b at least -16, the shift s below is at most 68, well inside the 128-bit type.
  if (b < -16 || b > 50) return false;
  // E with 10^E <= |x| < 10^(E+1): a first guess from the binary exponent.
  int E = static_cast<int>(std::floor(b * 0.30102999566398120));
  u128 t = 0, rem = 0, half = 0;
  int s = 0;
  // Looks for the E that makes t, the whole part of |x| * 10^(17-E), exactly 18 digits long. For
  // 0.1, b is -4 and the guess E = -2 gives t above 10^18, so E becomes -1 and the second try
  // fits.
  for (int tries = 0; tries < 4; ++tries) {
    // Keeps 17 - E within 3 to 22, which pow10_128 covers; m * 10^22 stays below 2^127, so the
    // product cannot overflow.
    if (E < -5 || E > 14) return false;
    const u128 scale = pow10_128(17 - E);
    if (q >= 0) {
      t = (u128(m) << q) * scale;
      rem = 0;
      s = 0;
    } else {
      s = -q;
      const u128 p = u128(m) * scale;
      t = p >> s;
      rem = p & ((u128(1) << s) - 1);
      half = u128(1) << (s - 1);
    }
    if (t < u128(kPow10[17])) {
      --E;
    } else if (t >= u128(kPow10[18])) {
      ++E;
    } else {
      break;
    }
    if (tries == 3) return false;
  }
  std::uint64_t n18 = static_cast<std::uint64_t>(t);
  // The two roundings cannot be merged: 18 digits ending in 499 with a remainder above half become
  // 500 here and then round up below, which a single rounding would not do.
  if (s > 0 && (rem > half || (rem == half && (n18 & 1)))) ++n18;
  if (n18 == kPow10[18]) {
    n18 = kPow10[17];
    ++E;
  }
  std::uint64_t n15 = n18 / 1000;
  if (n18 % 1000 >= 500) ++n15;
  // A carry can add a digit. For the largest double below 10, n18 is 999999999999999822, so n15
  // reaches 10^15; it becomes 10^14 with E raised to 1, and the text is "10".
  if (n15 == kPow10[15]) {
    n15 = kPow10[14];
    ++E;
  }
  e = E + 1;
  if (e > 15 || e < -3) return false;
  len = 15;
  while (n15 % 10 == 0) {
    n15 /= 10;
    --len;
  }
  digits = n15;
  return true;
}

// What cx_read_number gives for the text of these digits.
double read_back(bool negative, std::uint64_t digits, int len, int e) {
  double v;
  // The product stays below 10^15 and both operands of the division are exact, so the result is
  // the double nearest to the decimal text.
  if (e >= len) v = static_cast<double>(digits * kPow10[e - len]);
  else v = static_cast<double>(digits) / kTens[len - e];
  return negative ? -v : v;
}

}  // namespace

// Writes at most 21 characters (sign, "0", separator, three zeros, 15 digits) and no terminating
// null. When it returns false, nothing has been stored.
bool quick_value_text(double x, char sep, char* buf, std::size_t& size, double& back) {
  if (sep != '.' && sep != ',') return false;
  // Catches -0.0 too, whose sign is dropped.
  if (x == 0) {
    buf[0] = '0';
    size = 1;
    back = 0.0;
    return true;
  }
  std::uint64_t digits;
  int len, e;
  if (!digits15(x, digits, len, e)) return false;
  char d[16];
  for (int i = len - 1; i >= 0; --i) {
    d[i] = static_cast<char>('0' + digits % 10);
    digits /= 10;
  }
  std::size_t n = 0;
  const bool negative = std::signbit(x);
  if (negative) buf[n++] = '-';
  // Digits 5 with e = -1 give "0.05"; 25 with e = 1 gives "2.5"; 12 with e = 4 gives "1200".
  if (e <= 0) {
    buf[n++] = '0';
    buf[n++] = sep;
    for (int i = 0; i < -e; ++i) buf[n++] = '0';
    for (int i = 0; i < len; ++i) buf[n++] = d[i];
  } else {
    for (int i = 0; i < e; ++i) buf[n++] = i < len ? d[i] : '0';
    if (len > e) {
      buf[n++] = sep;
      for (int i = e; i < len; ++i) buf[n++] = d[i];
    }
  }
  size = n;
  std::uint64_t again = 0;
  for (int i = 0; i < len; ++i) again = again * 10 + static_cast<std::uint64_t>(d[i] - '0');
  back = read_back(negative, again, len, e);
  return true;
}

// Yields the same `back` as quick_value_text without laying out characters: 0.1 + 0.2 has the
// single digit 3 with e = 0 and comes back as 0.3.
bool through_value_text(double x, char sep, double& back) {
  if (sep == '.' || sep == ',') {
    if (x == 0) {
      back = 0.0;
      return true;
    }
    std::uint64_t digits;
    int len, e;
    if (digits15(x, digits, len, e)) {
      back = read_back(std::signbit(x), digits, len, e);
      return true;
    }
  }
  return cx_read_number(cx_value_text(x).str(), back);
}

void write_value_text(double x, char sep, std::string& out) {
  char buf[32];
  std::size_t n = 0;
  double back = 0;
  if (quick_value_text(x, sep, buf, n, back)) out.assign(buf, n);
  else out = cx_value_text(x).str();
}

// Takes an optional "-", digits and at most one separator with digits after it; a plus sign, blank
// or exponent gives false and leaves both outputs untouched. "-12.50" gives m = 1250 and fraction
// = 2, hence -12.5.
bool read_plain_decimal(std::string_view text, char sep, double& out, bool& has_sep) {
  static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const std::size_t size = text.size();
  if (size == 0) return false;
  std::size_t i = 0;
  const bool negative = text[0] == '-';
  if (negative) ++i;
  std::uint64_t m = 0;
  int digits = 0, fraction = -1;
  for (; i < size; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      m = m * 10 + static_cast<std::uint64_t>(c - '0');
      ++digits;
      if (fraction >= 0) ++fraction;
    } else if (c == sep && fraction < 0) {
      fraction = 0;
    } else {
      return false;
    }
  }
  // Nineteen digits cannot overflow m, so the digit count has to be tested along with its size; up
  // to 2^53 m converts to double exactly.
  if (digits == 0 || digits > 19 || m > (std::uint64_t(1) << 53) || fraction == 0 || fraction > 22) return false;
  double v = static_cast<double>(m);
  if (fraction > 0) v /= kTens[fraction];
  out = negative ? -v : v;
  has_sep = fraction > 0;
  return true;
}

}  // namespace common
