// An expression object keeps the parsed form of each text between
// evaluations. Evaluating the same texts again with new values must give
// exactly what a fresh object gives: the same success, the same bits, the
// same value text and the same nodes.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/interp/expression.h"
#include "common/tests/interp_fixture.h"
#include "platform/vcl/sysutils.h"

using namespace common;
using interp_test::add_variable;

namespace {

struct Outcome {
  bool ok = false;
  double value = 0;
  std::string text;
  std::vector<std::string> nodes;
};

Outcome evaluate(Expression& e, const allbl& bl, const std::string& text) {
  Outcome o;
  o.ok = e.eval_bl_expression(bl, text, o.value, &o.text);
  for (int k = 0; k < e.node_count(); ++k) o.nodes.push_back(e.nodes()[static_cast<std::size_t>(k)].text);
  return o;
}

void expect_same(const Outcome& kept, const Outcome& fresh, const std::string& what) {
  ASSERT_EQ(kept.ok, fresh.ok) << what;
  if (!kept.ok) return;
  EXPECT_EQ(std::memcmp(&kept.value, &fresh.value, sizeof(double)), 0) << what;
  EXPECT_EQ(kept.text, fresh.text) << what;
  EXPECT_EQ(kept.nodes, fresh.nodes) << what;
}

const char* const kTexts[] = {
    "a+b*c",
    "(a+b)*c",
    "a-b-c",
    "a/b/c",
    "2*a",
    "a*-b",
    "2*(a)",
    "((a+b))*(c)",
    "sin(a)*2+abs(b)/3",
    "pow(a;2)+pow(pow(b;2);c)",
    "sqrt(a*a+b*b)",
    "a>b",
    "B1.x+B1.vx*0.01",
    "ab+a",
    "xa*b",
    "cos(a+sin(b-c))",
    "a+1e-5*b",
    "exp(a/100)-log(b*b+1)",
    "(a)(b)",
    "a*(b+(c-(a*b)))",
    "-a+b",
    "fd(a-b)+signum(c)",
    "atan(a)/tg(b)",
    "a;b",
    "2E+3/a",
    "a+",
    "(a+b",
    "random(0)+a",
};

// Values of every kind a table holds: plain decimals of both signs, zero and
// near-zero values, exponents, texts that are no number.
std::string random_value(std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 9), digits(0, 99999);
  const std::string d = std::to_string(digits(rng));
  switch (kind(rng)) {
    case 0: return "0";
    case 1: return "-" + d;
    case 2: return "-" + d + "." + std::to_string(digits(rng));
    case 3: return "1E-25";
    case 4: return d + "e-3";
    case 5: return "abc";
    case 6: return "-0";
    case 7: return "0.0000000000000000001";
    default: return d + "." + std::to_string(digits(rng));
  }
}

TEST(ExpressionReuse, KeptParsesGiveWhatAFreshParseGives) {
  allbl bl(20);
  reset_bl_tab(bl);
  add_variable(bl, "a", "1");
  add_variable(bl, "b", "2");
  add_variable(bl, "c", "3");
  add_variable(bl, "B1.x", "4");
  add_variable(bl, "B1.vx", "5");
  std::mt19937 rng(7);
  Expression kept;
  for (int round = 0; round < 400; ++round) {
    // Mostly plain decimals, so that the kept forms are used, now and then
    // any value.
    for (int i = 1; i < bl.count; ++i) {
      std::string v = random_value(rng);
      if (round % 5 != 0 && (v == "abc" || v.find('e') != std::string::npos)) v = "0.5";
      bl.items[static_cast<std::size_t>(i)].value = AnsiString(v);
    }
    for (const char* t : kTexts) {
      Expression fresh;
      std::string what = std::string(t) + " with";
      for (int i = 1; i < bl.count; ++i) what += " " + bl.items[static_cast<std::size_t>(i)].value.str();
      expect_same(evaluate(kept, bl, t), evaluate(fresh, bl, t), what);
    }
  }
}

TEST(ExpressionReuse, ComposedDecimalSeparatorAndRenamedVariables) {
  allbl bl(20);
  reset_bl_tab(bl);
  add_variable(bl, "a", "1,5");
  add_variable(bl, "b", "-2,25");
  Expression kept;
  const char sep = DecimalSeparator();
  SetDecimalSeparator(',');
  for (const char* t : {"a*b+1", "pow(a;b)", "a-b"}) {
    Expression fresh;
    expect_same(evaluate(kept, bl, t), evaluate(fresh, bl, t), t);
    bl.items[1].value = "-7,5";
    Expression again;
    expect_same(evaluate(kept, bl, t), evaluate(again, bl, t), t);
  }
  SetDecimalSeparator(sep);
  // A renamed variable: the kept form must not replace the old name.
  bl.items[1].value = "2";
  Outcome before = evaluate(kept, bl, "a*3");
  ASSERT_TRUE(before.ok);
  EXPECT_EQ(before.text, "6");
  bl.items[1].name = "z";
  kept.invalidate_names();
  Expression fresh;
  expect_same(evaluate(kept, bl, "a*3"), evaluate(fresh, bl, "a*3"), "renamed");
  EXPECT_FALSE(evaluate(kept, bl, "a*3").ok);
}

}  // namespace

namespace {

// Short decimals take a quicker reading; it must give the very double the
// general reading gives.
TEST(ExpressionReuse, ShortDecimalsReadAsTheGeneralReadingDoes) {
  std::mt19937_64 rng(11);
  const char sep = DecimalSeparator();
  for (int n = 0; n < 200000; ++n) {
    std::string t = (rng() % 3 == 0) ? "-" : "";
    const int before = static_cast<int>(rng() % 9), after = static_cast<int>(rng() % 24);
    const int zeros = static_cast<int>(rng() % 4);  // leading zeros count as digits
    for (int i = 0; i < zeros; ++i) t += '0';
    for (int i = 0; i < before; ++i) t += static_cast<char>('0' + rng() % 10);
    if (after > 0 || rng() % 2) t += sep;
    for (int i = 0; i < after; ++i) t += static_cast<char>('0' + rng() % 10);
    double quick = 0, general = 0;
    const bool a = cx_read_number(t, quick), b = TryStrToFloat(AnsiString(t), general);
    ASSERT_EQ(a, b) << t;
    if (a) { ASSERT_EQ(std::memcmp(&quick, &general, sizeof(double)), 0) << t; }
  }
}

}  // namespace
