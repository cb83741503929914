/*
 * Checks how expression texts are evaluated: operators, functions, variable replacement, and
 * limits on length and nesting. The tests share a fixture that fills a variable table and hands it
 * to one Expression object, with failure reported as an empty optional. Two tests look inside the
 * evaluation, at the nodes parsed from a text and at the text after names are replaced. A separate
 * test at the end compares the interpreter's own number reader with TryStrToFloat under both
 * decimal separators.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "common/interp/expression.h"
#include "common/tests/interp_fixture.h"
#include "platform/vcl/sysutils.h"

using namespace interp_test;

namespace {

// The variables are picked for their edge cases: a negative value, a dotted name, a name that
// begins like a function (cosx), a value close to zero, a value that is no number (word), and a
// one-letter name that can also match the end of a longer one.
struct ExpressionTest : ::testing::Test {
  ExpressionTest() : bl(20) {
    reset_bl_tab(bl);
    add_variable(bl, "x", "-3");
    add_variable(bl, "y", "2");
    add_variable(bl, "A.x", "1.5");
    add_variable(bl, "cosx", "5");
    add_variable(bl, "tiny", "1E-25");
    add_variable(bl, "word", "abc");
    add_variable(bl, "c", "7");
  }
  // The optional lets a table row state a number or a refusal in one field, so a failed evaluation
  // can't be mistaken for a result of 0.
  std::optional<double> eval(const char* text) {
    double v = 0;
    if (!expr.eval_bl_expression(bl, text, v)) return std::nullopt;
    return v;
  }
  allbl bl;
  Expression expr;
};

// Each row is a text and its value, or nullopt where evaluation must fail. A sign directly after
// an operator is refused (2*-3) but accepted in brackets (2*(-3)), while 2*x with x = -3 works
// because the value goes in as (0-3). In 2E+3/4 the plus belongs to the exponent, so the result is
// 2000/4 = 500.
TEST_F(ExpressionTest, OperatorsFunctionsAndPrecedence) {
  const double pi4 = std::atan(1.0);
  struct Case {
    const char* text;
    std::optional<double> want;
  } cases[] = {
      {"1+2*3", 7},
      {"(1+2)*3", 9},
      {"10-2-3", 5},
      {"8/2/2", 2},
      {"2*3/4", 1.5},
      {"-3+1", -2},
      {"2*-3", std::nullopt},
      {"2*(-3)", -6},
      {"2*x", -6},
      {"x*x", 9},
      {"y-x", 5},
      {"1e-5+1", 1.00001},
      {"2E+3/4", 500},
      {"((1+2))", 3},
      {"2*(5)", 10},
      {"A.x*2", 3},
      {"A,x*2", 3},
      {"tiny+1", 1},
      {"1/0", std::nullopt},
      {"1e308*10", std::nullopt},
      {"sqrt(0)", std::nullopt},
      {"sqrt(4)", 2},
      {"sqrt(-1)", std::nullopt},
      {"log(0)", std::nullopt},
      {"log(1)", 0},
      {"log10(100)", 2},
      {"log10(0)", std::nullopt},
      {"acos(2)", std::nullopt},
      {"arccos(1)", 0},
      {"asin(-2)", std::nullopt},
      {"arcsin(0)", 0},
      {"clock(5)", 0},
      {"clock(nothing)", 0},
      {"cos(0)", 1},
      {"sin(y-2)", 0},
      {"tan(0)", 0},
      {"tg(0)", 0},
      {"atan(1)*4", pi4 * 4},
      {"arctan(0)", 0},
      {"signum(x)", -1},
      {"fd(y)", 1},
      {"signum(0)", 0},
      {"exp(0)", 1},
      {"abs(x)", 3},
      {"fabs(-2)", 2},
      {"pow(2;3)", 8},
      {"pow(y;x)", 0.125},
      {"pow(4;0.5)", 2},
      {"pow(pow(2;3);2)", 64},
      {"pow(2)", std::nullopt},
      {"pow(x;0.5)", std::nullopt},
      {"1+sin(0)*3", 1},
      {"random(1)", 0},
      {"random(0)", 0},
      {"cosx", std::nullopt},
      {"abc+1", std::nullopt},
      {"word+1", std::nullopt},
      {"", std::nullopt},
      {"3+", std::nullopt},
      {"\"text\"+1", 1},
      {"zc", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<double> got = eval(c.text);
    // This has to stop the test on a mismatch: the next line dereferences want whenever got has a
    // value, which is valid only once both are known to agree.
    ASSERT_EQ(got.has_value(), c.want.has_value()) << c.text;
    if (got) { EXPECT_NEAR(*got, *c.want, 1e-12) << c.text; }
  }
}

// Pins the rounding that comes from passing group results on as text: 1/3 becomes
// 0.333333333333333, and three times that is 0.999999999999999 instead of 1.
TEST_F(ExpressionTest, IntermediateValuesKeepFifteenDigits) {
  expr.parse_cx_expression("(1/3)*3");
  double v = 0;
  ASSERT_TRUE(expr.eval_cx_nodes(v));
  // The group 1/3 was written back into its parent as text first.
  EXPECT_EQ(expr.nodes()[1].text, FloatToStr(1.0 / 3).str());
  EXPECT_EQ(FloatToStr(v), "0.999999999999999");
  EXPECT_NE(v, 1.0);
}

// Looks at the replaced text itself. A negative value is written as a subtraction in brackets,
// 1E-25 becomes 0, and a comma in A,x finds A.x. The names cosx and word stay as they are although
// the table has both, and the e of 1e-5 is not taken for a name.
TEST_F(ExpressionTest, ReplacementOfNames) {
  struct Case {
    const char* text;
    const char* want;
  } cases[] = {
      {"2*x", "2*(0-3)"},   {"A.x+y", "1.5+2"},   {"tiny*2", "0*2"},
      {"cosx+1", "cosx+1"}, {"cos(y)", "cos(2)"}, {"abc", "ab7"},  // c ends the unknown name
      {"1e-5+y", "1e-5+2"}, {"word", "word"},     {"A,x", "1.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(expr.substitute_variables(bl, c.text), c.want) << c.text;
}

// The argument -6.9 behaves like 6: its sign and fraction drop out, so the draws are whole numbers
// from 0 to 5. Two hundred draws make a value outside that range likely to show.
TEST_F(ExpressionTest, RandomStaysInRange) {
  for (int i = 0; i < 200; ++i) {
    const std::optional<double> v = eval("random(-6.9)");
    ASSERT_TRUE(v);
    EXPECT_GE(*v, 0);
    EXPECT_LT(*v, 6);
    EXPECT_EQ(*v, std::trunc(*v));
  }
}

TEST_F(ExpressionTest, LongValuesNeverOverflow) {
  // A value text far longer than any fixed buffer of the past.
  std::string big(3000, '1');
  // The value has 3000 decimals, yet each y counts as 0.111111111111111, the fifteen digits the
  // expected sum is built from.
  big = "0." + big;
  bl.items[static_cast<std::size_t>(find_bl_index(bl, "y"))].value = AnsiString(big);
  std::string text = "y";
  // One y plus 700 more gives the 701 terms of the expected sum.
  for (int i = 0; i < 700; ++i) text += "+y";
  const std::optional<double> v = eval(text.c_str());
  ASSERT_TRUE(v);
  EXPECT_NEAR(*v, 701 * 0.111111111111111, 1e-9);
}

TEST_F(ExpressionTest, DeepNestingFailsWithoutQuadraticWork) {
  // "1+(1+(1+( ... 1)))": every level copied the rest of the text into the
  // node table. Nested thousands deep it fails at once; a few hundred
  // levels still evaluate.
  const auto nested = [](int depth) {
    std::string t;
    for (int i = 0; i < depth; ++i) t += "1+(";
    t += "1";
    t.append(static_cast<std::size_t>(depth), ')');
    return t;
  };
  EXPECT_FALSE(eval(nested(20000).c_str()));
  // Each of the 300 levels adds 1 to the innermost 1, hence 301.
  EXPECT_EQ(eval(nested(300).c_str()), 301);
  std::string sines;
  for (int i = 0; i < 20000; ++i) sines += "sin(";
  sines += "0";
  sines.append(20000, ')');
  EXPECT_FALSE(eval(sines.c_str()));
  // The expression object is reused afterwards as before.
  EXPECT_EQ(eval("2*(3+4)"), 14);
}

}  // namespace

namespace {

// The interpreter's quick number reading answers as the library conversion.
TEST(NumberReading, AgreesWithTheLibrary) {
  // Mixes plain numbers with exponents beyond the range of a double, stray signs, spaces, repeated
  // separators and an empty text. No expected values are listed, because the library's answer is
  // the reference.
  const char* texts[] = {"0",
                         "12.5",
                         "-3",
                         "1E-5",
                         "1e+308",
                         "1e400",
                         "-0",
                         ".5",
                         "5.",
                         "1,5",
                         "+2",
                         " 7 ",
                         "1.2.3",
                         "--1",
                         "e5",
                         "1e",
                         "12,5,1",
                         "0x10",
                         "abc",
                         "",
                         "-",
                         "3e-400",
                         "0.333333333333333",
                         "123456789012345678"};
  // Both separators are tried because the same text changes meaning: 1,5 and 12.5 each depend on
  // which one is set.
  for (char sep : {'.', ','}) {
    SetDecimalSeparator(sep);
    for (const char* t : texts) {
      double a = -1, b = -1;
      const bool ra = cx_read_number(t, a);
      const bool rb = TryStrToFloat(t, b);
      EXPECT_EQ(ra, rb) << sep << " " << t;
      // Values are compared only when both calls succeed; what either leaves in its output after a
      // refusal is not part of the agreement.
      if (ra && rb) { EXPECT_EQ(a, b) << sep << " " << t; }
    }
  }
  // The separator setting outlasts this test, so the point is put back for whatever runs next in
  // the process.
  SetDecimalSeparator('.');
}

}  // namespace
