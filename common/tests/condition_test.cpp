#include <gtest/gtest.h>

#include <string>

#include "common/tests/interp_fixture.h"

using namespace interp_test;

namespace {

TEST(Condition, ComparisonsAndLogic) {
  InterpBench b;
  add_variable(b.bl, "a", "2");
  add_variable(b.bl, "b", "0");
  add_variable(b.bl, "c", "0");
  struct Case {
    const char* text;
    int want;
  } cases[] = {
      {"1>0", 1},
      {"1<0", 0},
      {"1>=1", 1},
      {"1<=0", 0},
      {"1!=2", 1},
      {"2!=2", 0},
      {"a=2.005", 1},
      {"a=1.995", 1},
      {"a=2.02", 0},
      {"(a>1)", 1},
      {"((a>1))", 1},
      {"a>=b+2", 1},
      // strictly left to right: (a>1 || b>2) && c>3
      {"a>1||b>2&&c>3", 0},
      {"c>3&&b>2||a>1", 1},
      {"(a>1||b>2)&&c<3", 1},
      {"a>1&&(b>2||c<1)", 1},
      {"a>1&&(b>2||c>1)", 0},
      // a part that cannot be evaluated spoils the whole, even after a decided part
      {"a>1||q>1", -1},
      {"1>", -1},
      {"abc", -1},
      {"a>1&&", -1},
      {"(a>1&&b<1)+1>0", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(b.it.eval_cx_condition(c.text), c.want) << c.text;
}

// "(1>0&&(1>0&&( ... 1>0)))", nested `depth` levels.
std::string nested_condition(int depth) {
  std::string t;
  for (int i = 0; i < depth; ++i) t += "(1>0&&";
  t += "1>0";
  t.append(static_cast<std::size_t>(depth), ')');
  return t;
}

TEST(Condition, DeepNestingIsASyntaxError) {
  // Each level recursed and scanned the rest of the line again; 4000 levels
  // are refused at once, as a condition that cannot be evaluated.
  InterpBench b;
  EXPECT_EQ(b.it.eval_cx_condition(nested_condition(4000)), -1);
  EXPECT_EQ(b.run({"if1(" + nested_condition(4000) + ")", "endif1"}), 0);
  EXPECT_EQ(b.err.code, cx_err_condition);
  EXPECT_EQ(b.err.line, 0);
  // Nesting far beyond a program line's still works.
  EXPECT_EQ(b.it.eval_cx_condition(nested_condition(100)), 1);
  EXPECT_EQ(b.it.eval_cx_condition(nested_condition(100) + "&&1<0"), 0);
}

TEST(Assignment, FillsTheCurrentAssignment) {
  InterpBench b;
  add_variable(b.bl, "v", "1");
  ASSERT_TRUE(b.it.assign_bl("v=(1/3)*3"));
  EXPECT_EQ(value_of(b.bl, "v"), "0.999999999999999");
  EXPECT_EQ(b.zx.target, 1);
  EXPECT_EQ(b.zx.target_name, "v");
  EXPECT_EQ(b.zx.expression, "(1/3)*3");
  EXPECT_EQ(b.zx.statement, "v=(1/3)*3");
  EXPECT_FALSE(b.it.assign_bl("w=1"));  // no such variable
  EXPECT_FALSE(b.it.assign_bl("v=2*-3"));
  EXPECT_FALSE(b.it.assign_bl("v"));  // a bare name is no assignment
  EXPECT_EQ(value_of(b.bl, "v"), "0.999999999999999");
}

}  // namespace
