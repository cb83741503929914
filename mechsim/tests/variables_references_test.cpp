// Object references and the expansion of names in braces.
#include "mechsim/tests/variables_fixture.h"
#include "mechsim/variables/value_text.h"

namespace mechsim {
namespace {

TEST_F(VariablesTest, ReferencesReadInitialValuesBeforeARun) {
  // x0 stays 1 while x becomes 3, so the result tells which of the two was read.
  S_OBJ& a = body(0, "A", 1, 0);
  a.x = 3;  // moved by a run
  point(0, "P", 2, 5);
  struct Case {
    const char* text;
    double expected;
  };
  // ASCII and full-width commas both separate. A missing property and an unknown kind word, object
  // or property give 0 instead of an error.
  const Case before[] = {{"运动对象,A,x", 1}, {"运动对象，A，x", 1}, {"运动对象,A", 0},     {"物体,A,x", 0},
                         {"辅助点,P,y", 5},   {"运动对象,B,x", 0},   {"运动对象,A,deg", 0}, {"运动对象,A,zz", 0}};
  for (const Case& c : before) EXPECT_EQ(text_obj_bl(w, c.text), c.expected) << c.text;
  w.run_state = 1;
  EXPECT_EQ(text_obj_bl(w, "运动对象,A,x"), 3);
  // The property takes the rest of the text, separators and all.
  const ObjectReference r = parse_reference("运动对象,A,x,y");
  EXPECT_EQ(r.separators, 2);
  EXPECT_EQ(r.property, "x,y");
}

TEST_F(VariablesTest, BracesShowValuesInTheUsersNumberFormat) {
  variable("A.x", "1.23456");
  variable("B", "2");
  struct Case {
    int precision;
    const char* text;
    const char* shown;
  };
  // A positive precision counts significant digits and a negative one decimals, held to ten for
  // -12; 0 shows the text unformatted. Braces that do not close or that name nothing known stay as
  // typed.
  const Case cases[] = {
      {3, "x={A.x}", "x=1.23"},
      {-2, "x={A.x}", "x=1.23"},
      {-12, "{A.x}", "1.2345600000"},
      {0, "{A.x} m", "1.23456 m"},
      {3, "{A.x},{B}", "1.23,2"},
      {3, "a}b{B}", "a}b2"},
      {3, "{B} and {open", "2 and {open"},
      {3, "{nothing}", "{nothing}"},
  };
  for (const Case& c : cases) {
    w.data_digits = c.precision;
    EXPECT_EQ(str_bl_to_str(w, c.text), c.shown) << c.text;
  }
}

TEST_F(VariablesTest, BracesShowReferencesAndNonNumbersAsTheyAre) {
  body(0, "A", 1.5, 0);
  variable("label", "{label}");  // a value that names itself is shown, not expanded again
  variable("word", "abc");
  w.data_digits = 3;
  // No run has begun, so this reads x0; the reference needs no variable of that name in the table.
  EXPECT_EQ(str_bl_to_str(w, "{运动对象,A,x}"), "1.5");
  EXPECT_EQ(str_bl_to_str(w, "[{word}]"), "[abc]");
  EXPECT_EQ(str_bl_to_str(w, "[{word}]"), "[abc]");
  EXPECT_EQ(prompts.shown.size(), 1u);  // reported once
  w.data_digits = 0;
  EXPECT_EQ(str_bl_to_str(w, "{label}"), "{label}");
}

// The second argument counts decimals, padded with zeros, and is held to ten, so 14 still gives
// ten of them.
TEST_F(VariablesTest, FormatDecimals) {
  EXPECT_EQ(format_decimals(1.23456, 0), "1");
  EXPECT_EQ(format_decimals(1.23456, 9), "1.234560000");
  EXPECT_EQ(format_decimals(1.23456, 14), "1.2345600000");
}

}  // namespace
}  // namespace mechsim
