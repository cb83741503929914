// The value form written without strings must be byte for byte the general
// float format, and its read-back the number the general reading gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "common/interp/expression.h"
#include "common/interp/value_text_p.h"
#include "platform/vcl/sysutils.h"

using namespace common;

namespace {

// Holds one number against FloatToStr and cx_read_number. quick_value_text may decline by
// returning false, which is no failure; write_value_text and through_value_text have to match for
// whatever number is passed.
void check(double x, char sep) {
  const std::string want = FloatToStr(x).str();
  double want_back = 0;
  const bool want_ok = cx_read_number(want, want_back);
  char buf[32];
  std::size_t n = 0;
  double back = 0;
  if (quick_value_text(x, sep, buf, n, back)) {
    ASSERT_EQ(std::string(buf, n), want) << x;
    ASSERT_TRUE(want_ok) << want;
    // Bytes are compared because == would take 0.0 and -0.0 for the same number.
    ASSERT_EQ(std::memcmp(&back, &want_back, sizeof back), 0) << want;
  }
  std::string written;
  write_value_text(x, sep, written);
  ASSERT_EQ(written, want);
  double through = 0;
  ASSERT_EQ(through_value_text(x, sep, through), want_ok) << want;
  if (want_ok) { ASSERT_EQ(std::memcmp(&through, &want_back, sizeof through), 0) << want; }
}

class ValueText : public ::testing::TestWithParam<char> {};

TEST_P(ValueText, MatchesTheGeneralFormatAndReading) {
  // The separator is global state, put back at the end. A failed ASSERT inside check leaves only
  // check, so the loops go on and the restoring line is still reached.
  const char saved = DecimalSeparator();
  SetDecimalSeparator(GetParam());
  std::mt19937_64 rng(5);
  std::uniform_real_distribution<double> mag(-7, 17);
  for (int i = 0; i < 300000; ++i) {
    const double x = std::pow(10.0, mag(rng)) * ((rng() & 1) ? -1 : 1);
    check(x, GetParam());
  }
  // Short decimals and their sums and products, as programs make them.
  for (int i = 0; i < 200000; ++i) {
    const double a = static_cast<double>(rng() % 100000) / 100, b = static_cast<double>(rng() % 1000) / 1000;
    check(a + b, GetParam());
    check(a * b, GetParam());
    // b can be 0, and the added 0.001 keeps the divisor off zero.
    check(a / (b + 0.001), GetParam());
    check(std::sin(a) * 2, GetParam());
  }
  // Ties at the 18th digit, roundings that carry into a new digit, range ends.
  for (int k = 1; k < 2000; ++k) {
    // An odd number over 2 to the 22nd has exactly 22 decimals, the last a 5. At k = 1999 it is
    // 3999 / 4194304, about 0.00095, and adding 1e-4 lifts it past 0.001.
    check(std::ldexp(static_cast<double>(2 * k + 1), -22) + 1e-4, GetParam());
    check(std::ldexp(static_cast<double>(2 * k + 1), -22), GetParam());
    check(std::ldexp(static_cast<double>(2 * k + 1), -25), GetParam());
  }
  // Both zeros, the smallest denormal, and values on and right beside 0.001 and 1e15.
  for (double x : {0.0,
                   -0.0,
                   1.0,
                   0.999999999999999,
                   0.9999999999999999,
                   9.9999999999999995,
                   99999999999999.95,
                   999999999999999.4,
                   999999999999999.6,
                   1e15,
                   0.001,
                   0.00099999999999999,
                   0.000999999999999999999,
                   1e-4,
                   0.1 + 0.2,
                   123456789012345.6,
                   5e-324,
                   1e300,
                   std::nextafter(1e15, 0.0),
                   std::nextafter(0.001, 0.0),
                   std::nextafter(0.001, 1.0)})
    check(x, GetParam());
  SetDecimalSeparator(saved);
}

INSTANTIATE_TEST_SUITE_P(Separators, ValueText, ::testing::Values('.', ','));

}  // namespace
