#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>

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

// The conversion against its plainest form (rescanning from the start after
// every rewrite) over texts built from the signs, brackets, separators and
// two-byte pairs the passes look at, and from arbitrary bytes.
TEST(ConversionTest, GivesTheTextsOfTheRescanningForm) {
  const char* const pieces[] = {
      "x",        "y2",       "3",        ".5",       "_",        "(",        ")",        "[",        "]",
      "{",        "}",        "+",        "-",        "*",        "/",        "%",        "!",        "<",
      ">",        "=",        ";",        ":",        " ",        "<=",       ">=",       "x_-1",     "sin(",
      "f(",       "\xA1\xC1", "\xA1\xA4", "\xA1\xC0", "\xA1\xD9", "\xA1\xD4", "\xA1\xD6", "\xA1\xFA", "\xA1\xCD",
      "\xA1\xCE", "\xA1\xD5", "\xA1\xD7", "\xA1",     "\xC1",     "\x81",     "\xB0\xA1", "\xFE",     "\xFF",
      "\xFF*",    "\xFF+",    "\xFF!",    "\xA1\xA1", "\xD9",     "lim(",     "-(",       "x!"};
  std::uint32_t state = 12345;
  auto next = [&state] { return state = state * 1664525u + 1013904223u, state >> 8; };
  const MathCal m;
  int checked = 0;
  for (int i = 0; i < 40000; ++i) {
    std::string text;
    const int length = 1 + int(next() % (i % 8 == 0 ? 40 : 12));
    for (int k = 0; k < length; ++k) {
      if (i % 5 == 4) text += char(next() % 256);
      else text += pieces[next() % std::size(pieces)];
    }
    const std::string expected = function_notation_by_rescanning(text);
    const AnsiString got = m.to_function_notation(AnsiString(text));
    ASSERT_EQ(got.str(), expected) << "from \"" << text << "\"";
    ++checked;
  }
  EXPECT_EQ(checked, 40000);
  // Long chains of each pass, short enough for the rescanning form.
  // Each right operand of a "%", a relation or an equation runs to the end
  // of the one before, over the same bytes and pairs.
  for (const char* sign : {"!+x", "*x", "-x", "+x", "/-x", "<x", "=x", "\xA1\xC1x", "+(x-x)", "*f(x;-x)", "%x", "%(x)",
                           "<(x)", "=[x]+x", ">=", "%", "=", "\xA1\xD9(x)", "%(x)x"}) {
    std::string text = "x";
    for (int k = 0; k < 300; ++k) text += sign;
    EXPECT_EQ(m.to_function_notation(AnsiString(text)).str(), function_notation_by_rescanning(text)) << sign;
  }
}

// Long chains broken by brackets that pair with nothing, where the operands
// run off one end of the text or the other: the texts of the rescanning form.
TEST(ConversionTest, UnpairedBracketsInLongChainsGiveTheTextsOfTheRescanningForm) {
  struct Break {
    int at;
    const char* text;
  };
  struct Case {
    const char* sign;
    std::initializer_list<Break> breaks;
  };
  const Case cases[] = {
      {"+x", {{30, ")"}}},
      {"+x", {{30, ")"}, {60, "]"}, {200, "}"}}},
      {"+x", {{250, "("}}},
      {"+x", {{20, ")"}, {250, "lim("}}},
      {"+x", {{100, "lim(x;0;div(sin(x);x))"}, {120, ";\xA1\xD4)"}, {200, "*"}, {260, "lim("}}},
      {"*x", {{40, ")"}, {80, "("}}},
      {"-x", {{10, "("}, {50, ")"}, {51, ")"}, {280, "("}}},
      {"!+x", {{30, ")"}, {150, "("}}},
      {"=x", {{30, ")"}, {150, "("}}},
      {"<x", {{5, ")"}, {290, "["}}},
      {"/-x", {{100, "{"}, {200, ")"}}},
      {"+(x-x)", {{30, ")"}, {270, "("}}},
  };
  const MathCal m;
  for (const Case& c : cases) {
    std::string text = "x";
    std::string name = c.sign;
    for (int k = 0; k < 300; ++k) {
      for (const Break& b : c.breaks)
        if (b.at == k) {
          text += b.text;
          name += std::string(" @") + std::to_string(k) + b.text;
        }
      text += c.sign;
    }
    EXPECT_EQ(m.to_function_notation(AnsiString(text)).str(), function_notation_by_rescanning(text)) << name;
  }
}

// A run of an odd number of bytes of 0x81 and above takes the sign after it
// as the second byte of a pair; the chains around it, with or without a
// bracket that pairs with nothing, give the texts of the rescanning form.
TEST(ConversionTest, ASignReadAsTheSecondByteOfAPairLeavesLongChainsAsTheRescanningForm) {
  struct Case {
    const char* sign;
    const char* run;
    const char* before;  // put in front of the chain
  };
  const Case cases[] = {
      {"+x", "\xFF\xFF\xFF", ""},     {"+x", "\xFF", ")"},     {"*x", "\x81\xFF\x81", ""},
      {"-x", "\xFF\xFF\xFF", "x)c]"}, {"+x", "\xFF\xFF", ")"}, {"=x", "\xA1", ""},
  };
  const MathCal m;
  for (const Case& c : cases) {
    std::string text = std::string("x") + c.before;
    for (int k = 0; k < 300; ++k) {
      if (k == 120) text += c.run;
      text += c.sign;
    }
    EXPECT_EQ(m.to_function_notation(AnsiString(text)).str(), function_notation_by_rescanning(text))
        << c.sign << " after " << std::strlen(c.run) << " high bytes";
  }
}

// Long chains with pieces that change which bytes pair up where a rewrite
// splices next to them (a sign after an odd run of high bytes comes into
// step, or one in step drops out of it), so that signs of a pass already
// finished, or behind where a pass's scan stands, appear anywhere in the
// chain: the texts of the rescanning form.
TEST(ConversionTest, SignsThatASpliceBringsIntoStepGiveTheTextsOfTheRescanningForm) {
  const char* const inserts[] = {"\xFF*",        "\xFF+!", "\xFF<", "\xFF=", "\xFF\xFF\xFF-", "\xA1\xA1\xD9", "\xFF!",
                                 "\xFF\xA1\xC1", ")",      "(",     "\xFF)", "\xFF(",         "\xFF;",        "_",
                                 "\xA1",         "\xFF%",  "\xB0",  "<="};
  const char* const signs[] = {"+x", "*x", "-x", "<x", "=x", "\xA1\xC1x", "!+x", "%x", "+b\xFF", "%(x)", "<(x;y)"};
  std::uint32_t state = 777;
  auto next = [&state] { return state = state * 1664525u + 1013904223u, state >> 8; };
  const MathCal m;
  for (int i = 0; i < 3000; ++i) {
    std::string text = "a";
    const char* sign = signs[next() % std::size(signs)];
    const int length = 20 + int(next() % 120);
    for (int k = 0; k < length; ++k) {
      if (next() % 4 == 0) text += inserts[next() % std::size(inserts)];
      text += next() % 3 == 0 ? signs[next() % std::size(signs)] : sign;
    }
    ASSERT_EQ(m.to_function_notation(AnsiString(text)).str(), function_notation_by_rescanning(text))
        << "from \"" << text << "\"";
  }
  // Every rewrite of a sum brings a sign after an odd run into step.
  for (const char* gadget : {"a+b\xFF*c+", "a+b\xFF+!c+", "a*b\xFF<c*",
                             "x\xA1\xA1\xD9"
                             "c+"}) {
    std::string text;
    for (int k = 0; k < 300; ++k) text += gadget;
    EXPECT_EQ(m.to_function_notation(AnsiString(text)).str(), function_notation_by_rescanning(text)) << gadget;
  }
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
