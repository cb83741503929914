// The object model's expression routines and the drawn-part tests.
#include <gtest/gtest.h>

#include <cmath>

#include "geomsim/objects/drawn_part.h"
#include "geomsim/objects/expression_routines.h"
#include "geomsim/tests/objects_fixture.h"

namespace geomsim {
namespace {

class Var7 : public Base_Transfer {  // a stand-in variable: type code 7 and a value
public:
  Var7(World& w, const char* n, double v) : Base_Transfer(w) {
    type_code = TYPE_VAR;
    name = n;
    values = {v};
  }
};

// A name is replaced where no further name byte follows it, and what stands before it is not
// looked at: in "ab+b" both b's go, but in "a+ab*a" the "ab" stays. Function names and quoted text
// are left alone. The brackets keep a value such as 1+2 together inside a product.
TEST(ObjectsExpression, ReplaceVarInExpr) {
  struct Case {
    const char* text;
    const char* name;
    const char* value;
    const char* out;
  };
  const Case cases[] = {
      {"a+ab*a", "a", "2", "(2)+ab*(2)"},
      {"ab+b", "b", "3", "a(3)+(3)"},
      {"sin(a)", "sin", "5", "sin(a)"},
      {"sin(a)", "a", "3",
       "sin((3)"
       ")"},
      {"a", "a", "3", "(3)"},
      {"a×b", "b", "3", "a×(3)"},
      {"a·b", "a", "1", "(1)·b"},
      {"\"a\"+a", "a", "4", "\"a\"+(4)"},
      {"\"x\"\"a\"+a", "a", "4", "\"x\"\"a\"+(4)"},
      {"\"open a", "a", "4", "\"open a"},
      {"a\"", "a", "4", "a\""},  // the quote belongs to the run of name bytes
      {"2.5*.a", "a", "1", "2.5*.(1)"},
      {"甲+1", "甲", "7", "(7)+1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(replace_var_in_expr(c.text, c.name, c.value).str(), c.out) << c.text << " / " << c.name;
}

TEST(ObjectsExpression, CheckSimpleExpression) {
  World w;
  auto* a = new Var7(w, "a", 1);
  auto* b = new Var7(w, "b", 2);
  w.object_list = {a, b};
  EXPECT_TRUE(check_simple_expression(w, "", "sin(a)+1", 0, true));
  EXPECT_EQ(w.parent_list, (BASE_Transfer_LIST{a}));
  EXPECT_TRUE(check_simple_expression(w, "", "b*a+a×b", 0, true));
  // Parents are listed once each, in the order they first appear in the text, so b comes before a.
  EXPECT_EQ(w.parent_list, (BASE_Transfer_LIST{b, a}));
  struct Case {
    const char* text;
    int kind;
    const char* own;
    bool ok;
  };
  // The kind decides which free variables are allowed: x with 1, Φ and p with 2, none of these
  // with 0. The own name is refused even though a exists, which keeps an object from depending on
  // itself.
  const Case cases[] = {{"foo(a)", 0, "", false}, {"a^2", 0, "", false}, {"x+1", 0, "", false},  {"x+1", 1, "", true},
                        {"Φ*p", 2, "", true},     {"Φ*p", 1, "", false}, {"a+1", 0, "a", false}, {"", 0, "", false},
                        {"2.5*(3)", 0, "", true}, {"a=1", 0, "", false}};
  for (const Case& c : cases) EXPECT_EQ(check_simple_expression(w, c.own, c.text, c.kind, true), c.ok) << c.text;
}

TEST(ObjectsExpression, ResolveParentNames) {
  World w;
  auto* a = new Var7(w, "A", 1);
  auto* b = new Var7(w, "B", 2);
  w.object_list = {a, b};
  EXPECT_TRUE(resolve_parent_names(w, "A;B;", 2, w.object_list));
  EXPECT_EQ(w.parent_list, (BASE_Transfer_LIST{a, b}));
  // Only the first name is asked for, so the unknown Z is never reached.
  EXPECT_TRUE(resolve_parent_names(w, "A;Z;", 1, w.object_list));
  EXPECT_FALSE(resolve_parent_names(w, "A;Z;", 2, w.object_list));
  // After a failure the list still holds the names found before it, so it must not be used without
  // checking the result.
  EXPECT_EQ(w.parent_list, (BASE_Transfer_LIST{a}));
  EXPECT_FALSE(resolve_parent_names(w, "A;", 3, w.object_list));
}

// The box is given as left, top, right, bottom with y pointing up, and the angle is the first of
// the last pair. Diagonal rays must end exactly in a corner.
TEST(ObjectsExpression, RayExitPoint) {
  struct Case {
    double a;
    double x, y;
  };
  const Case cases[] = {
      {0, 5, 0},          {GEO_PI, -5, 0},         {GEO_HALF_PI, 0, 5},     {GEO_THREE_HALF_PI, 0, -5},
      {GEO_PI / 4, 5, 5}, {3 * GEO_PI / 4, -5, 5}, {5 * GEO_PI / 4, -5, -5}};
  for (const Case& c : cases) {
    const Values r = ray_exit_point(-5, 5, 5, -5, {0, 0}, {c.a, 0});
    ASSERT_EQ(r.size(), 2u) << c.a;
    EXPECT_NEAR(r[0], c.x, 1e-5) << c.a;
    EXPECT_NEAR(r[1], c.y, 1e-5) << c.a;
  }
  // 7 is more than a full turn of about 6.283, and such an angle gives an empty result.
  EXPECT_TRUE(ray_exit_point(-5, 5, 5, -5, {0, 0}, {7, 0}).empty());
}

// Kinds 2, 3 and 4 are a segment, an endless line and a ray. A ray needs no second point, since
// its direction is the angle in the last argument.
TEST(ObjectsExpression, DrawnParts) {
  const Values a{0, 0}, b{4, 0}, seg{0, 0};
  EXPECT_TRUE(on_line_object({4, 0}, 2, a, b, seg));
  EXPECT_FALSE(on_line_object({4.01, 0}, 2, a, b, seg));
  EXPECT_TRUE(on_line_object({9, 0}, 4, a, {}, seg));
  EXPECT_FALSE(on_line_object({-1, 0}, 4, a, {}, seg));
  EXPECT_TRUE(on_line_object({0, 0}, 4, a, {}, seg));           // the start: angle 0
  EXPECT_FALSE(on_line_object({0, 0}, 4, a, {}, {GEO_PI, 0}));  // not for a ray pointing left
  EXPECT_TRUE(on_line_object({-100, 0}, 3, a, {}, seg));
  auto dir = [](double t) { return Values{std::cos(t), std::sin(t)}; };
  // An arc whose begin is larger than its end runs through angle 0: from 5.5 to 0.5 it holds 6.0
  // and 0.2 but not 3.0.
  EXPECT_TRUE(angle_in_arc(dir(6.0), a, 5.5, 0.5));
  EXPECT_TRUE(angle_in_arc(dir(0.2), a, 5.5, 0.5));
  EXPECT_FALSE(angle_in_arc(dir(3.0), a, 5.5, 0.5));
  EXPECT_TRUE(angle_in_arc(dir(1.0), a, 0.5, 1.5));
}

}  // namespace
}  // namespace geomsim
