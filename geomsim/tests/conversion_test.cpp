#include <gtest/gtest.h>

#include "geomsim/expr/math_cal.h"

namespace geomsim {
namespace {

TEST(ConversionTest, InfixToPrefix) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"2*x+1", "add(muw(2;x);1)"},
      {"a+b*c", "add(a;muw(b;c))"},
      {"a-b-c", "sub(sub(a;b);c)"},
      {"a/b*c", "muw(div(a;b);c)"},
      {"a*b%c", "muw(a;mod(b;c))"},
      {"a%b%c", "mod(a;mod(b;c))"},
      {"-a*b", "muw(mus(a);b)"},
      {"-a+b", "add(mus(a);b)"},
      {"a*-b", "sub(muw(a;);b)"},
      {"x+1>0", "gts(add(x;1);0)"},
      {"a=b=c", "eql(a;eql(b;c))"},
      {"2*n!", "muw(2;fac(n))"},
      {"a×b", "mul(a;b)"},
      {"a·b", "mud(a;b)"},
      {"a±b", "aoc(a;b)"},
      {"±a", "pom(a)"},
      {"+a", "pos(a)"},
      {"x>=1", "ges(x;1)"},
      {"x<=1", "les(x;1)"},
      {"a≠b", "nes(a;b)"},
      {"a⊥b", "upr(a;b)"},
      {"sin(x)+cos(x)", "add(sin(x);cos(x))"},
      {"(a+b)*c", "muw((add(a;b));c)"},
      {"x_-1", "x_-1"},
      {"x-1", "sub(x;1)"},
      {"sin(x)", "sin(x)"},
      {"a≈-b", "app(a;mus(b))"},
  };
  MathCal m;
  for (const Case& c : cases) EXPECT_EQ(m.to_function_notation(c.in), AnsiString(c.out)) << c.in;
}

TEST(ConversionTest, FlattenSystems) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"lak(2;a:b)", "add(a;b)"},
      {"lak(1;add(x;y))", "add(x;y)"},
      {"con(1;x;gts(x;0))", "mul((x);pd(gts(x;0)))"},
      {"lak(5;a:b)", "add(a;b)"},  // the count is bounded by the equations present
  };
  for (const Case& c : cases) {
    MathCal m;
    EXPECT_EQ(m.flatten_systems(c.in), AnsiString(c.out)) << c.in;
    EXPECT_FALSE(m.job_failed()) << c.in;
  }
  for (const char* bad : {"lak(1.5;a:b)", "lak(x;a)", "con(mus(1);x;gts(x;0))", "lak(a)"}) {
    MathCal m;
    m.flatten_systems(bad);  // must not throw
    EXPECT_TRUE(m.job_failed()) << bad;
    m.root = m.parse("x");
    EXPECT_FALSE(m.evaluate(m.root, 1)) << bad;
    m.free_tree(m.root);
  }
}

}  // namespace
}  // namespace geomsim
