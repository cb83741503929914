/*
 * Checks how doubles are written as text and how reals and integers are read back. Tables of cases
 * feed parameterised suites, one struct and one test body to each table, and single tests cover
 * round trips, special values and the exceptions for bad text. The decimal separator is shared by
 * all conversions, so a test that sets it does so through a DecimalSeparatorScope, which puts the
 * earlier one back when it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/vcl/sysutils.h"
#include "platform/win/locale.h"

namespace {

// One row for FloatToStrF. The precision counts significant digits. The meaning of digits depends
// on the format: decimals for ffFixed and ffNumber, the least number of exponent digits for
// ffExponent. The ffGeneral rows pass 0.
struct FloatCase {
  double value;
  TFloatFormat format;
  int precision;
  int digits;
  const char* expected;
};

class FloatToStrFTable : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatToStrFTable, FormatsAsThePlatform) {
  // The expected texts are written with a point, so the test must not depend on the separator that
  // the environment gave.
  DecimalSeparatorScope dot('.');
  const FloatCase& c = GetParam();
  EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits).str(), c.expected)
      << "value " << c.value << " precision " << c.precision << " digits " << c.digits;
}

// The notation is chosen after rounding. At precision 4, 999.96 becomes 1000, which has four
// integer digits and stays plain, while 9999.7 becomes 10000, has five and turns into 1E4. In the
// same way 0.000099999 at precision 3 rounds up to 0.0001 and stays plain. Ties are judged on the
// stored binary value: 0.125 is exact and goes up to 0.13, but 2.675 is stored slightly below its
// text and gives 2.67.
INSTANTIATE_TEST_SUITE_P(
    General, FloatToStrFTable,
    ::testing::Values(
        // Shortest form, no trailing zeros.
        FloatCase{0, ffGeneral, 15, 0, "0"}, FloatCase{20.0, ffGeneral, 15, 0, "20"},
        FloatCase{0.5, ffGeneral, 15, 0, "0.5"}, FloatCase{-0.5, ffGeneral, 4, 0, "-0.5"},
        FloatCase{1000, ffGeneral, 15, 0, "1000"}, FloatCase{0.1 + 0.2, ffGeneral, 15, 0, "0.3"},
        FloatCase{1.0 / 3.0, ffGeneral, 15, 0, "0.333333333333333"},
        FloatCase{2.0 / 3.0, ffGeneral, 15, 0, "0.666666666666667"},
        FloatCase{0.49999999999999994, ffGeneral, 5, 0, "0.5"}, FloatCase{0.8660254, ffGeneral, 5, 0, "0.86603"},
        // Single-precision values widened to double show their binary error.
        FloatCase{static_cast<double>(10.7f), ffGeneral, 15, 0, "10.6999998092651"},
        FloatCase{static_cast<double>(0.55f), ffGeneral, 15, 0, "0.550000011920929"},
        FloatCase{1e15, ffGeneral, 15, 0, "1E15"}, FloatCase{999999999999999.0, ffGeneral, 15, 0, "999999999999999"},
        // Rounding half away from zero on the value's own digits.
        FloatCase{0.125, ffGeneral, 2, 0, "0.13"}, FloatCase{-0.125, ffGeneral, 2, 0, "-0.13"},
        FloatCase{2.675, ffGeneral, 3, 0, "2.67"}, FloatCase{1.23456, ffGeneral, 4, 0, "1.235"},
        FloatCase{2.449, ffGeneral, 3, 0, "2.45"}, FloatCase{2.495, ffGeneral, 2, 0, "2.5"},
        FloatCase{12.345, ffGeneral, 3, 0, "12.3"}, FloatCase{0.0012345, ffGeneral, 3, 0, "0.00123"},
        FloatCase{0.0125, ffGeneral, 3, 0, "0.0125"}, FloatCase{22.56, ffGeneral, 3, 0, "22.6"},
        FloatCase{28.16, ffGeneral, 3, 0, "28.2"}, FloatCase{-22.56, ffGeneral, 3, 0, "-22.6"},
        // More integer digits than the precision: scientific, bare exponent.
        FloatCase{1000, ffGeneral, 3, 0, "1E3"}, FloatCase{1234, ffGeneral, 3, 0, "1.23E3"},
        FloatCase{1234.4, ffGeneral, 4, 0, "1234"}, FloatCase{12345.6, ffGeneral, 4, 0, "1.235E4"},
        FloatCase{9999.7, ffGeneral, 4, 0, "1E4"}, FloatCase{220, ffGeneral, 2, 0, "2.2E2"},
        FloatCase{9e9, ffGeneral, 4, 0, "9E9"}, FloatCase{1e10, ffGeneral, 15, 0, "10000000000"},
        FloatCase{1.5e20, ffGeneral, 15, 0, "1.5E20"}, FloatCase{-1e300, ffGeneral, 15, 0, "-1E300"},
        FloatCase{2432902008176640000.0, ffGeneral, 15, 0, "2.43290200817664E18"},
        FloatCase{355687428096000.0, ffGeneral, 15, 0, "355687428096000"},
        // Small magnitudes: plain down to 0.0001, scientific below.
        FloatCase{0.0001, ffGeneral, 15, 0, "0.0001"}, FloatCase{0.00025, ffGeneral, 4, 0, "0.00025"},
        FloatCase{0.00005, ffGeneral, 4, 0, "5E-5"}, FloatCase{0.00001, ffGeneral, 15, 0, "1E-5"},
        FloatCase{0.00001234, ffGeneral, 4, 0, "1.234E-5"}, FloatCase{1.5e-8, ffGeneral, 15, 0, "1.5E-8"},
        FloatCase{6.672e-11, ffGeneral, 4, 0, "6.672E-11"}, FloatCase{-2.5e-300, ffGeneral, 15, 0, "-2.5E-300"},
        FloatCase{1.1920928955078125e-7, ffGeneral, 15, 0, "1.19209289550781E-7"},
        // Rounding that carries into a new digit changes the notation.
        FloatCase{0.000099999, ffGeneral, 3, 0, "0.0001"}, FloatCase{999.96, ffGeneral, 4, 0, "1000"},
        FloatCase{99999.9, ffGeneral, 4, 0, "1E5"}));

// The precision limits the digits before the decimals are filled up: 1/3 at precision 3 with 5
// decimals is 0.333, then 0.33300. A value that rounds to zero loses its sign, as -0.001 does.
// 1e20 has more integer digits than precision 15 allows, so it comes out in scientific form. For
// ffNumber the carry comes before the grouping: -999.5 rounds away from zero to -1000 and is
// written -1,000.
INSTANTIATE_TEST_SUITE_P(
    Fixed, FloatToStrFTable,
    ::testing::Values(FloatCase{0, ffFixed, 15, 2, "0.00"}, FloatCase{3.14159, ffFixed, 15, 2, "3.14"},
                      FloatCase{2.5, ffFixed, 15, 0, "3"}, FloatCase{-2.5, ffFixed, 15, 0, "-3"},
                      FloatCase{0.005, ffFixed, 15, 2, "0.01"}, FloatCase{-0.001, ffFixed, 15, 2, "0.00"},
                      FloatCase{1.0 / 3.0, ffFixed, 3, 5, "0.33300"}, FloatCase{1234.5678, ffFixed, 15, 1, "1234.6"},
                      FloatCase{1e20, ffFixed, 15, 2, "1E20"}, FloatCase{1234567.891, ffNumber, 15, 2, "1,234,567.89"},
                      FloatCase{-999.5, ffNumber, 15, 0, "-1,000"}));

// The precision counts all digits of the mantissa, so 15 gives one before the point and fourteen
// after it. 9.99e99 at precision 2 rounds to 10, which is written as 1.0 with the exponent raised
// to 100; the one exponent digit asked for is a minimum, so all three appear. With digits 0 the
// exponent has no leading zeros, as in E-3.
INSTANTIATE_TEST_SUITE_P(Exponent, FloatToStrFTable,
                         ::testing::Values(FloatCase{1000, ffExponent, 15, 3, "1.00000000000000E+003"},
                                           FloatCase{0, ffExponent, 4, 2, "0.000E+00"},
                                           FloatCase{-0.00123456, ffExponent, 3, 0, "-1.23E-3"},
                                           FloatCase{9.99e99, ffExponent, 2, 1, "1.0E+100"},
                                           FloatCase{5, ffExponent, 1, 2, "5E+00"}));

TEST(FloatToStr, FifteenDigitsFoldThroughText) {
  // An intermediate result that passes through its 15-digit text stays at
  // 15 digits: a third, times three, is not one.
  double third = StrToFloat(FloatToStr(1.0 / 3.0));
  // The text holds fifteen threes, so three times its value is fifteen nines. The direct product
  // on the next line never passes through text and gives 1.
  EXPECT_EQ(FloatToStr(third * 3).str(), "0.999999999999999");
  EXPECT_EQ(FloatToStr((1.0 / 3.0) * 3).str(), "1");
}

TEST(FloatToStr, TextReadsBackToTheSameDigits) {
  DecimalSeparatorScope dot('.');
  for (double v : {0.1, 1.0 / 7.0, 123456.789, 6.02214076e23, -1.6e-19, 4.9e-324}) {
    AnsiString t = FloatToStr(v);
    // Compares texts and not doubles: 1/7 needs more than 15 digits, so its text may read back as
    // a neighbouring double, which must then print the same.
    EXPECT_EQ(FloatToStr(StrToFloat(t)), t) << t.str();
  }
}

TEST(FloatToStr, TheLargestValuesReadBack) {
  // The largest double has 17 digits; at 15 it rounds up to a text just
  // above it, which must still read back (as the largest double).
  DecimalSeparatorScope dot('.');
  const double max = std::numeric_limits<double>::max();
  EXPECT_EQ(FloatToStr(max).str(), "1.79769313486232E308");
  for (double v : {max, -max, std::nextafter(max, 0.0), 1.797693134862315e308, std::numeric_limits<double>::min(),
                   std::numeric_limits<double>::denorm_min()}) {
    const AnsiString t = FloatToStr(v);
    double back = 0;
    ASSERT_TRUE(TryStrToFloat(t, back)) << t.str();
    // The double just below max shares its 15-digit text, so only the text can be expected to come
    // back, not the value.
    EXPECT_EQ(FloatToStr(back), t);
  }
  double v = 0;
  ASSERT_TRUE(TryStrToFloat("-1.79769313486232E308", v));
  EXPECT_EQ(v, -max);
  // Beyond what the writer can produce it stays too large.
  EXPECT_FALSE(TryStrToFloat("1.79769313486233E308", v));
  EXPECT_FALSE(TryStrToFloat("1.8E308", v));
}

TEST(FloatToStrF, NotANumberAndInfinity) {
  EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN()).str(), "NAN");
  EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity()).str(), "-INF");
}

TEST(FloatToStrF, UsesTheSeparatorInForce) {
  // The separator in force appears in general, scientific and fixed output alike.
  DecimalSeparatorScope comma(',');
  EXPECT_EQ(FloatToStr(2.5).str(), "2,5");
  EXPECT_EQ(FloatToStrF(1.5e-8, ffGeneral, 15, 0).str(), "1,5E-8");
  EXPECT_EQ(FloatToStrF(3.14159, ffFixed, 15, 2).str(), "3,14");
}

// One row for FormatFloat: the picture, the value to format and the text it must give.
struct PictureCase {
  const char* picture;
  double value;
  const char* expected;
};

class FormatFloatTable : public ::testing::TestWithParam<PictureCase> {};

TEST_P(FormatFloatTable, FollowsThePicture) {
  DecimalSeparatorScope dot('.');
  // The grouped pictures expect commas, so the thousand separator is set here and not taken from
  // the locale.
  SetThousandSeparator(',');
  const PictureCase& c = GetParam();
  EXPECT_EQ(FormatFloat(c.picture, c.value).str(), c.expected) << c.picture << " " << c.value;
}

// A 0 in a picture forces a digit and a # shows one only where needed: 7 under "000" is 007, and
// 0.5 under "#.##" is .5 without its leading zero. Semicolons separate the sections for positive,
// negative and zero values. The negative section receives the magnitude and supplies its own sign,
// so -2 under "0.0;(0.0)" is (2.0). Quoted text is copied without its quotes. "E+" writes a plus
// before a positive exponent, while "E-" leaves it out: 12345 under "0.0E-0" is 1.2E4.
INSTANTIATE_TEST_SUITE_P(
    Pictures, FormatFloatTable,
    ::testing::Values(PictureCase{"0", 2.5, "3"}, PictureCase{"0.00", 0.125, "0.13"},
                      PictureCase{"0.00", 1.005, "1.00"},  // really 1.00499999999999989...
                      PictureCase{"0.00", -0.5, "-0.50"}, PictureCase{"0.00", -0.001, "0.00"},
                      PictureCase{"#.##", 0.5, ".5"}, PictureCase{"0.##", 3, "3"}, PictureCase{"0.0#", 3.14159, "3.14"},
                      PictureCase{"000", 7, "007"}, PictureCase{"#,##0.00", 1234567.891, "1,234,567.89"},
                      PictureCase{"#,##0", 999, "999"}, PictureCase{"0.00E+00", 12345, "1.23E+04"},
                      PictureCase{"0.00E+00", 0.000123, "1.23E-04"}, PictureCase{"0.0E-0", 12345, "1.2E4"},
                      PictureCase{"0.0 \"m\"", 2.25, "2.3 m"}, PictureCase{"0.0;(0.0)", -2, "(2.0)"},
                      PictureCase{"0.0;-0.0;\"zero\"", 0, "zero"}));

// One row for the real number readers. The value counts only when ok is true; the refused rows
// hold 0 there.
struct ParseCase {
  char separator;
  const char* text;
  bool ok;
  double value;
};

class StrToFloatTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StrToFloatTable, ReadsOnlyTheSeparatorInForce) {
  const ParseCase& c = GetParam();
  DecimalSeparatorScope sep(c.separator);
  // No row expects -1, so a failed conversion that wrote to its output would show.
  double v = -1;
  ASSERT_EQ(TryStrToFloat(c.text, v), c.ok) << c.text;
  if (c.ok) {
    EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    // Called for accepted texts only, because StrToFloat throws where TryStrToFloat returns false.
    EXPECT_DOUBLE_EQ(StrToFloat(c.text), c.value);
  } else {
    EXPECT_DOUBLE_EQ(v, -1) << "a failed conversion leaves the output alone";
  }
}

// Too small and too large are treated differently: 1e-400 is accepted as 0, while 1e400 is
// refused. Blanks around the number, a leading plus and a missing digit on one side of the
// separator pass, but a lone separator or an exponent without digits does not. The C library's
// strtod would accept inf, nan and 0x10, so a reader built on it has to refuse them itself. With
// ',' in force a point is no substitute, and "2.5" fails.
INSTANTIATE_TEST_SUITE_P(Texts, StrToFloatTable,
                         ::testing::Values(ParseCase{'.', "2.5", true, 2.5}, ParseCase{'.', " -1.5e-3 ", true, -1.5e-3},
                                           ParseCase{'.', "+.5", true, 0.5}, ParseCase{'.', "5.", true, 5},
                                           ParseCase{'.', "1E5", true, 1e5}, ParseCase{'.', "1e-400", true, 0},
                                           ParseCase{'.', "1e400", false, 0}, ParseCase{'.', "2,5", false, 0},
                                           ParseCase{'.', "", false, 0}, ParseCase{'.', ".", false, 0},
                                           ParseCase{'.', "1e", false, 0}, ParseCase{'.', "1.2.3", false, 0},
                                           ParseCase{'.', "inf", false, 0}, ParseCase{'.', "nan", false, 0},
                                           ParseCase{'.', "0x10", false, 0}, ParseCase{'.', "abc", false, 0},
                                           ParseCase{',', "2,5", true, 2.5}, ParseCase{',', "-1,25E2", true, -125},
                                           ParseCase{',', "2.5", false, 0}, ParseCase{',', "1,5,", false, 0}));

// One row for the integer readers. As above, the value counts only when ok is true.
struct IntCase {
  const char* text;
  bool ok;
  int value;
};

class StrToIntTable : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrToIntTable, ReadsDecimalAndHexadecimal) {
  const IntCase& c = GetParam();
  // A start value that no row expects, so the check below also proves that a refused text leaves
  // the output unchanged.
  int v = 12345;
  ASSERT_EQ(TryStrToInt(c.text, v), c.ok) << c.text;
  EXPECT_EQ(v, c.ok ? c.value : 12345) << c.text;
  // The default must come back for exactly the texts that TryStrToInt refuses; no row has -7 as
  // its value.
  EXPECT_EQ(StrToIntDef(c.text, -7), c.ok ? c.value : -7) << c.text;
}

// Hexadecimal texts start with $ or 0x and are taken as 32-bit patterns: $FFFFFFFF is -1, while
// $100000000 needs a 33rd bit and is refused. A minus applies to the magnitude, so -$80000000 is
// the least int. That value is written as -2147483647 - 1 because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntTable,
    ::testing::Values(IntCase{"42", true, 42}, IntCase{" -17 ", true, -17}, IntCase{"+5", true, 5},
                      IntCase{"2147483647", true, 2147483647}, IntCase{"-2147483648", true, -2147483647 - 1},
                      IntCase{"2147483648", false, 0}, IntCase{"-2147483649", false, 0},
                      // Magnitudes a long long cannot negate or hold are refused before any
                      // conversion (the sanitizer build sees the difference).
                      IntCase{"-9223372036854775808", false, 0}, IntCase{"9223372036854775808", false, 0},
                      IntCase{"-18446744073709551615", false, 0}, IntCase{"-$8000000000000000", false, 0},
                      IntCase{"-$80000000", true, -2147483647 - 1}, IntCase{"$1F", true, 31}, IntCase{"0x10", true, 16},
                      IntCase{"-$10", true, -16}, IntCase{"$FFFFFFFF", true, -1}, IntCase{"$100000000", false, 0},
                      IntCase{"", false, 0}, IntCase{"-", false, 0}, IntCase{"$", false, 0}, IntCase{"1.5", false, 0},
                      IntCase{"1 2", false, 0}, IntCase{"--1", false, 0}, IntCase{"12abc", false, 0}));

// FAIL is reached only when nothing was thrown. The message quotes the refused text and names the
// kind of number wanted: a real for StrToFloat, an integer for StrToInt, which is why "1.5" is bad
// text only for the second.
TEST(StrToFloat, BadTextRaisesWithThePlatformMessage) {
  try {
    StrToFloat("12a");
    FAIL() << "no exception";
  } catch (const EConvertError& e) { EXPECT_STREQ(e.what(), "'12a' 不是一个有效的实数"); }
  try {
    StrToInt("1.5");
    FAIL() << "no exception";
  } catch (const EConvertError& e) { EXPECT_STREQ(e.what(), "'1.5' 不是一个有效的整数"); }
}

}  // namespace
