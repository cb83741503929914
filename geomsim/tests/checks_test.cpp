/*
 * Runs four text checks of MathCal over a table of expressions and compares the exact message each
 * puts up. run() turns a row's Check value into the member call, so one loop serves the whole
 * table. Each row gets a new MathCal and its own message box responder, and is run first with
 * quiet 0, then with quiet 1. The remaining tests look at space removal, number recognition, one
 * special form and the name tables a new MathCal holds.
 */
#include <gtest/gtest.h>

#include "geomsim/expr/math_cal.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

enum Check { Brackets, Functions, Separators, AfterBrackets };

bool run(MathCal& m, Check c, const AnsiString& text, int quiet) {
  switch (c) {
    case Brackets: return m.check_brackets(text, quiet);
    case Functions: return m.check_functions(text, quiet);
    case Separators: return m.check_separators(text, quiet);
    case AfterBrackets: return m.check_after_brackets(text, quiet);
  }
  return false;
}

// A message must match as a whole, with its positions, which count from 1: in "a;b" the ';' stands
// at 2.
struct Case {
  Check check;
  const char* text;
  const char* message;  // nullptr: the text passes
};

// Messages as the checks join their pieces (built-in texts).
const Case CASES[] = {
    {Separators, ";x", "第一位不能有逗号，请修改！"},
    {Separators, "x;", "最后一位不能有逗号，请修改！"},
    {Separators, "a;b", "表达式里第2位的';'不应该存在，请修改！"},
    {Separators, "add(a;b)", nullptr},
    {AfterBrackets, "(a)x", "输入的表达式在3位置起有误,请修改！"},
    {AfterBrackets, "(a)×b", nullptr},
    {AfterBrackets, "(a)·b", nullptr},
    {AfterBrackets, "(a)≠b", nullptr},
    {AfterBrackets, "(a)+b", nullptr},
    {Functions, "sin(x;y)", "函数sin的参数数目不正确，请修改！"},
    {Functions, "SIN(x)", nullptr},
    {Functions, "foo(x)", "没有foo这个运算符，请修改！"},
    {Functions, "2(x+1)", "没有2这个运算符，请修改！"},
    {Functions, "f(x)", nullptr},
    {Functions, "f(x;y)", nullptr},
    {Functions, "f(x;y;z)", nullptr},
    {Functions, "f(a;b;c;d)", "函数f的参数数目不正确，请修改！"},
    {Functions, "sum(i=0;n;x)", nullptr},
    {Functions, "sum(i=0;n)", "函数sum的参数数目不正确，请修改！"},
    {Functions, "add(a;[b;c])", "函数add的参数数目不正确，请修改！"},
    {Functions, "a×sin(x)", nullptr},
    {Brackets, "[]", "表达式中第1位置的[和第2位置的]中的内容为空，请修改！"},
    {Brackets, "(a)(b)", "表达式中第3位置的)和第4位置的(中间没有运算符，请修改！"},
    {Brackets, "a)+b", "表达式前面找不到能与第2位的)匹配的左括号，请修改！"},
    {Brackets, "((a)", "左括号和右括号的数目不等，请修改！"},
    {Brackets, "(a]", "(和]不匹配，请修改！"},
    {Brackets, "（a)", "表达式中第1位置的括号为中文输入法下的括号，请修改！"},
    {Brackets, "[(a)+{b}]", nullptr},
};

TEST(ChecksTest, MessagesAndQuietMode) {
  for (const Case& c : CASES) {
    MathCal m;
    seam::MessageBoxResponder boxes;
    const bool loud = run(m, c.check, c.text, 0);
    EXPECT_EQ(loud, c.message == nullptr) << c.text;
    if (c.message) {
      // ASSERT, because Last() needs a box to read; a failure here ends the test, and the later
      // rows are not run.
      ASSERT_EQ(boxes.Count(), 1) << c.text;
      EXPECT_EQ(boxes.Last().text, AnsiString(c.message)) << c.text;
    } else {
      EXPECT_EQ(boxes.Count(), 0) << c.text;
    }
    // Without this the box of the loud run would still count in the quiet one, which must give the
    // same verdict and show nothing.
    boxes.Clear();
    EXPECT_EQ(run(m, c.check, c.text, 1), loud) << c.text;
    EXPECT_EQ(boxes.Count(), 0) << c.text;
  }
}

TEST(ChecksTest, SpacesAndNumbers) {
  EXPECT_EQ(MathCal::remove_spaces(" a + b ×c"), AnsiString("a+b×c"));
  EXPECT_TRUE(text_is_number("3.5"));
  EXPECT_FALSE(text_is_number("3.5x"));
  MathCal m;
  EXPECT_TRUE(m.check_special_forms("matrix(2;2;a:b:c:d)", 0));
}

TEST(NameTablesTest, SizesAndEndMarks) {
  MathCal m;
  // The sizes are asserted first since the fixed indices below rely on them. The 27 entries
  // include the empty end mark, checked through back().
  ASSERT_EQ(m.one_arg_names.size(), 27u);
  ASSERT_EQ(m.two_arg_names.size(), 37u);
  ASSERT_EQ(m.multi_arg_names.size(), 11u);
  EXPECT_TRUE(m.one_arg_names.back().IsEmpty());
  EXPECT_EQ(m.one_arg_names[0], AnsiString("sqrt"));
  EXPECT_EQ(m.two_arg_names[35], AnsiString("lak"));
  EXPECT_EQ(m.multi_arg_names[9], AnsiString("lim"));
  EXPECT_EQ(m.font_name, AnsiString("Times New Roman"));
  EXPECT_EQ(m.font_size, 8.0);
}

}  // namespace
}  // namespace geomsim
