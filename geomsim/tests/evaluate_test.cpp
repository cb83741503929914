/*
 * Runs expression texts through MathCal and checks the outcome: a text is turned into function
 * notation, parsed into a tree, linked to its parents and evaluated at a sample x, which gives a
 * value or a failure. Tests that start from function notation hand it straight to the parser, and
 * some inspect the tree's shape rather than its value. The caller frees each tree with free_tree,
 * so values are read before that. Number reading depends on the decimal separator, which a scope
 * object sets where a test relies on it, and a responder counts the message boxes shown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "geomsim/expr/math_cal.h"
#include "geomsim/ports/ports.h"
#include "platform/testing/responders.h"
#include "platform/win/locale.h"

namespace geomsim {
namespace {

// Converts, parses, links and evaluates one text; nullopt when it fails.
std::optional<double> value_of(const char* text, double x = 0, int* messages = nullptr) {
  // Declared before the parse and evaluation so that boxes raised by either are counted. Each call
  // has its own responder, so the count covers one text only.
  seam::MessageBoxResponder boxes;
  MathCal m;
  m.root = m.parse(m.to_function_notation(text));
  m.link_parents(m.root);
  const bool ok = m.evaluate(m.root, x);
  // Copied out now because free_tree on the next line takes the node away.
  const double v = m.root->value;
  m.free_tree(m.root);
  // Stored before the failure return, since callers ask for the count exactly when the evaluation
  // fails.
  if (messages) *messages = boxes.Count();
  if (!ok) return std::nullopt;
  return v;
}

TEST(EvaluateTest, ValuesAndDomainRules) {
  DecimalSeparatorScope dot('.');
  struct Case {
    const char* text;
    double x;
    std::optional<double> want;
  };
  // A want of nullopt means the evaluation must report failure. Some limits are narrower than
  // arithmetic requires: cub(10;10) would be 1e10, which a double holds, yet it fails. A negative
  // root index inverts the result, so ext(16;mus(2)) is 1/√16 = 0.25, and fac(2.5) drops the
  // fraction and gives 2! = 2. The arccot row uses π/2 cut to 1.5707963; the full constant would
  // differ by about 2.7e-8, far outside the 1e-12 tolerance.
  const Case cases[] = {
      {"add(muw(2;x);1)", 3, 7},
      {"div(1;x)", 0, std::nullopt},
      {"sqrt(mus(1))", 0, std::nullopt},
      {"π", 0, 3.141592653589793},
      {"X", 4.5, 4.5},
      {"cub(x;2)", -3, 9},
      {"cub(2;mus(1))", 0, 0.5},
      {"cub(0;mus(1))", 0, std::nullopt},
      {"cub(10;10)", 0, std::nullopt},
      {"ext(8;3)", 0, 2},
      {"ext(mus(8);3)", 0, -2},
      {"ext(mus(8);2)", 0, std::nullopt},
      {"ext(16;mus(2))", 0, 0.25},
      {"log(2;8)", 0, 3},
      {"log(1;8)", 0, std::nullopt},
      {"c(5;2)", 0, 10},
      {"p(5;2)", 0, 20},
      {"c(2;5)", 0, std::nullopt},
      {"fac(5)", 0, 120},
      {"fac(0)", 0, 1},
      {"fac(2.5)", 0, 2},
      {"fac(mus(1))", 0, std::nullopt},
      {"fac(1e300)", 0, std::nullopt},
      {"gts(x;0)", 1, 1},
      {"gts(x;0)", 0, 0},
      {"pd(gts(x;0))", 1, 1},
      {"pd(gts(x;0))", 0, 0},
      {"arccot(1)", 0, 1.5707963 - std::atan(1.0)},
      {"cot(0)", 0, std::nullopt},
      {"exp(1000)", 0, std::nullopt},
      {"mod(7;3)", 0, 0},
      {"vec(x)", 2, 0},
      {"sum(1;2;3)", 0, std::nullopt},
      {"sgn(mus(x))", 2, -1},
      {"2*x+1", 3, 7},
      {"lg(100)", 0, 2},
  };
  for (const Case& c : cases) {
    const std::optional<double> got = value_of(c.text, c.x);
    // Must be an ASSERT: the next line dereferences got whenever a value is wanted.
    ASSERT_EQ(got.has_value(), c.want.has_value()) << c.text;
    if (c.want) { EXPECT_NEAR(*got, *c.want, 1e-12) << c.text; }
  }
  EXPECT_NEAR(*value_of("arccot(1)"), 0.78539814, 1e-7);
}

TEST(EvaluateTest, UnknownNamesShowOneMessagePerJob) {
  int shown = 0;
  // Two things are wrong here, the unknown a and the empty second operand, and still one box
  // appears.
  EXPECT_FALSE(value_of("muw(a;)", 0, &shown));
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(value_of("derive(y;x)", 0, &shown));
  EXPECT_EQ(shown, 1);
  // A 500-sample curve with an unknown name shows one box, not 500.
  seam::MessageBoxResponder boxes;
  MathCal m;
  m.root = m.parse("add(x;t)");
  m.link_parents(m.root);
  // All samples go through the same MathCal and tree, which is what makes them one job; value_of
  // would start a new one for each x.
  for (int i = 0; i < 500; ++i) EXPECT_FALSE(m.evaluate(m.root, i));
  m.free_tree(m.root);
  EXPECT_EQ(boxes.Count(), 1);
}

TEST(EvaluateTest, VariablesAndSeparators) {
  MathCal m;
  // Name and value share index 0, and variable_count has to cover that index. With a_1 = 2.5 and x
  // = 2 the product is 5.
  m.variable_names[0] = "a_1";
  m.variable_values[0] = 2.5;
  m.variable_count = 1;
  m.root = m.parse("muw(a_1;x)");
  m.link_parents(m.root);
  ASSERT_TRUE(m.evaluate(m.root, 2));
  EXPECT_EQ(m.root->value, 5);
  m.free_tree(m.root);
  // free_tree also clears the pointer it is given, so root does not dangle and the same MathCal
  // can parse again.
  EXPECT_EQ(m.root, nullptr);

  // Under a comma locale "1.5" is read as 1,5 and stored back so.
  {
    // Kind 2 stands for the comma, as LocalePortTest below shows for the default port. The port
    // and the platform separator set by the scope are made to agree here.
    struct CommaPort : LocalePort {
      int decimal_separator_kind() const override { return 2; }
    } comma_port;
    DecimalSeparatorScope comma(',');
    MathCal c(comma_port);
    c.root = c.parse("add(1.5;x)");
    ASSERT_TRUE(c.evaluate(c.root, 1));
    EXPECT_EQ(c.root->value, 2.5);
    EXPECT_EQ(c.root->first->text, AnsiString("1,5"));
    c.free_tree(c.root);
  }
}

TEST(EvaluateTest, IntegralComputedOnceAndFailuresStay) {
  DecimalSeparatorScope dot('.');
  // The upper limit comes first: 1:0 integrates from 0 to 1 and gives 0.5, and swapping the limits
  // flips the sign.
  EXPECT_NEAR(*value_of("ing1(1:0;x;x)"), 0.5, 1e-12);
  EXPECT_NEAR(*value_of("ing1(0:1;x;x)"), -0.5, 1e-12);
  int shown = 0;
  EXPECT_FALSE(value_of("ing1(a:0;x;x)", 0, &shown));
  // The integrand is not evaluated at the sample x: 1/x integrated over
  // [1, 2] at x = 0 succeeds.
  EXPECT_NEAR(*value_of("ing1(2:1;div(1;x);x)", 0), std::log(2.0), 1e-6);
  // A limit given as the bracketed value of a variable.
  EXPECT_NEAR(*value_of("ing1((1):0;x;x)"), 0.5, 1e-12);

  MathCal m;
  m.root = m.parse("add(ing1(1:0;muw(x;x);x);x)");
  m.link_parents(m.root);
  ASSERT_TRUE(m.evaluate(m.root, 0));
  // The integral of x*x over [0, 1] is 1/3 and the added x is 0. At x = 1 below only the added
  // term changes, giving 1 + 1/3.
  EXPECT_NEAR(m.root->value, 1.0 / 3, 1e-6);
  TreeNode* integral = m.root->first;
  integral->second->text = "never read";  // a recomputation would now fail
  ASSERT_TRUE(m.evaluate(m.root, 1));
  EXPECT_NEAR(m.root->value, 1 + 1.0 / 3, 1e-6);
  m.free_tree(m.root);

  // An integrand that fails once keeps the integral failed, also when its
  // partial sum is not zero.
  MathCal f;
  // The range from -1 to 1 contains the pole of 1/x at 0. The second evaluation, at another x,
  // checks that the failure is kept.
  f.root = f.parse("ing1(1:mus(1);div(1;x);x)");
  f.link_parents(f.root);
  EXPECT_FALSE(f.evaluate(f.root, 5));
  EXPECT_FALSE(f.evaluate(f.root, 6));
  f.free_tree(f.root);
}

TEST(EvaluateTest, BadTextsFailWithoutThrowing) {
  DecimalSeparatorScope dot('.');
  seam::MessageBoxResponder boxes;
  // Broken syntax, oversized tables, missing arguments and a zero root index together. The
  // no-throw block spans linking and freeing too, so both must cope with whatever tree a failed
  // parse leaves.
  for (const char* text : {"matrix(100000;100000;x)", "lak(1.5;x)", "con(x;x;x)", "range(2;2;a)", "sin(x", "add(x;",
                           ")))", "", "((((", "ing1(;x;x)", "cub(2)", "ext(2;0)"}) {
    MathCal m;
    EXPECT_NO_THROW({
      m.root = m.parse(text);
      m.link_parents(m.root);
      EXPECT_FALSE(m.evaluate(m.root, 1)) << text;
      m.free_tree(m.root);
    }) << text;
  }
  // Deep nesting fails the parse instead of the stack.
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "sin(";
  deep += "x";
  for (int i = 0; i < 5000; ++i) deep += ")";
  MathCal m;
  m.root = m.parse(AnsiString(deep));
  // The failure is already set by the parse, before anything is evaluated.
  EXPECT_TRUE(m.job_failed());
  EXPECT_FALSE(m.evaluate(m.root, 1));
  m.free_tree(m.root);
  std::string ok;
  // 150 levels must still pass, so lowering the nesting bound to below that breaks this test. At x
  // = 0 every nested sine is 0.
  for (int i = 0; i < 150; ++i) ok += "sin(";
  ok += "x";
  for (int i = 0; i < 150; ++i) ok += ")";
  MathCal n;
  n.root = n.parse(AnsiString(ok));
  EXPECT_TRUE(n.evaluate(n.root, 0));
  n.free_tree(n.root);
}

// A long sum nests one addition in the next: parsed down to the nesting
// bound, where the parse fails; a sum within the bound evaluates. Each level
// steps over the pairs below it, brackets of every kind alike.
TEST(TreeTest, LongSumsNestToTheBound) {
  DecimalSeparatorScope dot('.');
  seam::MessageBoxResponder boxes;
  struct Case {
    int terms;
    const char* term;
    int adds;  // nested down the first operands
    bool fails;
  };
  // A sum of n terms has n - 1 additions, so 150 terms give 149. The 6000-term sum would need 5999
  // and is cut one addition past MAX_NESTING.
  const Case cases[] = {
      {6000, "x", MathCal::MAX_NESTING + 1, true},
      {150, "x", 149, false},
      {120, "[x]", 119, false},
  };
  for (const Case& c : cases) {
    std::string sum = c.term;
    for (int i = 1; i < c.terms; ++i) sum += std::string("+") + c.term;
    MathCal m;
    m.root = m.parse(m.to_function_notation(AnsiString(sum)));
    m.link_parents(m.root);
    int adds = 0;
    const TreeNode* n = m.root;
    // Addition groups to the left, so the last term is the second operand of the root and the walk
    // down first moves towards the start of the text.
    for (; n && n->op == NodeOp::Add; n = n->first) {
      ++adds;
      ASSERT_NE(n->second, nullptr) << c.terms;
      // The operands of the deepest addition lie past the bound.
      if (adds <= MathCal::MAX_NESTING) {
        // A bracketed term is a node of its own whose text is the opening bracket; the x lies
        // beneath it.
        EXPECT_EQ(n->second->text, AnsiString(c.term[0] == '[' ? "[" : "x")) << c.terms << " at " << adds;
      } else {
        EXPECT_TRUE(n->second->broken) << c.terms;
      }
    }
    EXPECT_EQ(adds, c.adds) << c.terms;
    ASSERT_NE(n, nullptr);
    // n is now the node below the deepest addition: the sum's first term, or a broken node where
    // the bound cut the parse.
    EXPECT_EQ(n->broken, c.fails) << c.terms;
    EXPECT_EQ(m.job_failed(), c.fails) << c.terms;
    EXPECT_EQ(m.evaluate(m.root, 0.5), !c.fails) << c.terms;
    if (!c.fails) { EXPECT_DOUBLE_EQ(m.root->value, 0.5 * c.terms) << c.terms; }
    m.free_tree(m.root);
  }
}

TEST(TreeTest, ShapesAndParents) {
  MathCal m;
  m.root = m.parse("cub(a;b)");
  // The operands of cub are stored in reverse: the base a is in second and the exponent b in
  // first.
  EXPECT_EQ(m.root->second->text, AnsiString("a"));
  EXPECT_EQ(m.root->first->text, AnsiString("b"));
  m.free_tree(m.root);

  m.root = m.parse("matrix(2;2;a:b:c:d)");
  m.link_parents(m.root);
  ASSERT_NE(m.root->third, nullptr);
  // The list hangs from third and continues through next, with list_count holding its length, here
  // 2 * 2 = 4.
  EXPECT_EQ(m.root->list_count, 4);
  TreeNode* d = m.root->third->next->next->next;
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->text, AnsiString("d"));
  EXPECT_EQ(d->next, nullptr);
  EXPECT_EQ(m.root->third->parent, m.root);
  // A later list item has the item before it as parent, not the matrix. Climbing from d therefore
  // passes c, b and a before reaching the root.
  EXPECT_EQ(d->parent, m.root->third->next->next);
  EXPECT_EQ(m.root->parent, nullptr);
  m.free_tree(m.root);

  m.root = m.parse("ing1(1:0;x;x)");
  m.link_parents(m.root);
  EXPECT_EQ(m.root->first->next->text, AnsiString("0"));
  EXPECT_EQ(m.root->first->next->parent, m.root->first);
  EXPECT_EQ(m.root->third->text, AnsiString("x"));
  m.free_tree(m.root);

  m.root = m.parse("f(a;b;c;d)");
  // A node has three operand slots, so for f everything from the third argument on stays together
  // as the text of third.
  EXPECT_EQ(m.root->third->text, AnsiString("c;d"));
  m.free_tree(m.root);

  m.root = m.parse("lak(3;a:b)");  // bounded by the equations present
  EXPECT_EQ(m.root->list_count, 2);
  EXPECT_FALSE(m.job_failed());
  m.free_tree(m.root);
}

}  // namespace
}  // namespace geomsim

namespace geomsim {
namespace {

// The flat program a sampled tree runs as gives exactly the tree walk's
// results, failures included.
TEST(EvaluateTest, SampledProgramMatchesTheTreeWalk) {
  DecimalSeparatorScope dot('.');
  seam::MessageBoxResponder boxes;
  const char* texts[] = {"x*x*sin(x)+exp(x/3)-1/(x+5)",
                         "sqrt(x)+ln(x)",
                         "cub(x;mus(2))",
                         "ext(x;3)",
                         "tan(x)/cot(x)",
                         "fac(x)+c(5;2)",
                         "log(x;8)",
                         "arcsin(x/4)",
                         "π*x",
                         "x",
                         "3.5",
                         "div(1;sub(x;1))",
                         "gts(x;0)*x",
                         "abs(x)-sgn(x)",
                         "exp(x*300)",
                         "cub(x;0.5)"};
  for (const char* text : texts) {
    MathCal program, walk;
    walk.variable_names[0] = "unused";
    walk.variable_count = 1;  // a variable table keeps the tree walk
    program.root = program.parse(program.to_function_notation(text));
    walk.root = walk.parse(walk.to_function_notation(text));
    program.link_parents(program.root);
    walk.link_parents(walk.root);
    // x runs from -4 to 4 in 401 steps. i = 200 lands on 0 and i = 250 on 1, the pole of
    // div(1;sub(x;1)), so failing samples are compared as well as good ones.
    for (int i = 0; i <= 400; ++i) {
      const double x = -4 + 0.02 * i;
      const bool a = program.evaluate(program.root, x), b = walk.evaluate(walk.root, x);
      ASSERT_EQ(a, b) << text << " at " << x;
      // Compared for equality without a tolerance, because both ways must do the same arithmetic.
      // Values count only where the evaluation succeeded.
      if (a) { ASSERT_EQ(program.root->value, walk.root->value) << text << " at " << x; }
    }
    program.free_tree(program.root);
    walk.free_tree(walk.root);
  }
}

}  // namespace
}  // namespace geomsim

namespace geomsim {
namespace {

TEST(LocalePortTest, DefaultReadsThePlatformSeparator) {
  // Fetched once, before either scope, so the same port has to answer 1 and then 2: the separator
  // is read at each call, not remembered.
  const LocalePort& port = *default_ports().locale;
  {
    DecimalSeparatorScope dot('.');
    EXPECT_EQ(port.decimal_separator_kind(), 1);
  }
  {
    DecimalSeparatorScope comma(',');
    EXPECT_EQ(port.decimal_separator_kind(), 2);
  }
}

}  // namespace
}  // namespace geomsim
