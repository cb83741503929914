// The scan for the intersections of two graphs: the sampling and halving on
// plain functions, and the window on two graphs of a page.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "geomsim/dialogs/curves/scan_intersections.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/tests/objects_fixture.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

// Turns a plain function into the callback the scan samples: y receives the value and the result
// says whether it is finite. A lambda converts to the function pointer taken here just when it
// captures nothing.
CurveAt fn(double (*f)(double)) {
  return [f](double x, double& y) {
    y = f(x);
    return std::isfinite(y);
  };
}

TEST(ScanIntersectionsTest, FindsCrossingsNotPoles) {
  struct Case {
    const char* what;
    CurveAt f, g;
    std::vector<std::string> want;
  };
  // The default range is taken to reach 3π = 9.4248 on both sides but not 4π = 12.5664, which
  // gives sin its seven zeros. Near its poles tan stays finite in double arithmetic, so the
  // callback does not hide them: the scan meets a change of sign there and must not list it as a
  // crossing.
  const Case cases[] = {
      {"x^2 = 1",
       fn([](double x) { return x * x; }),
       fn([](double) { return 1.0; }),
       {"(-1.0000,1.0000)", "(1.0000,1.0000)"}},
      {"sin = 0 on [-10, 10]",
       fn([](double x) { return std::sin(x); }),
       fn([](double) { return 0.0; }),
       {"(-9.4248,-0.0000)", "(-6.2832,0.0000)", "(-3.1416,-0.0000)", "(0.0000,0.0000)", "(3.1416,0.0000)",
        "(6.2832,-0.0000)", "(9.4248,0.0000)"}},
      // tan against 0 crosses at its zeros but never at its poles.
      {"tan = 0 on [-2, 2]",
       fn([](double x) { return std::tan(x); }),
       fn([](double) { return 0.0; }),
       {"(0.0000,0.0000)"}},
      {"parallel", fn([](double x) { return x; }), fn([](double x) { return x + 1; }), {}},
  };
  for (const Case& c : cases) {
    ScanSettings s;
    // The one expected point at 0 holds only if the scan copes with a start above its end.
    if (std::string(c.what).rfind("tan", 0) == 0) s.start = 2, s.end = -2;  // swapped ends
    std::vector<std::string> got = scan_intersections(c.f, c.g, s);
    // "-0.0000" and "0.0000" are the same point.
    for (std::string& l : got) l = std::regex_replace(l, std::regex("-0\\.0000"), "0.0000");
    // The cases are const, so the expected lines are copied before the sign of zero is taken off
    // them.
    std::vector<std::string> want = c.want;
    for (std::string& l : want) l = std::regex_replace(l, std::regex("-0\\.0000"), "0.0000");
    EXPECT_EQ(got, want) << c.what;
  }
  // These two lines do cross, at 0, so an empty result can come only from the step. A step of 0
  // would never move the scan along its range.
  ScanSettings zero;
  zero.step = 0;
  EXPECT_TRUE(scan_intersections(fn([](double x) { return x; }), fn([](double x) { return -x; }), zero).empty());
}

TEST(ScanIntersectionsTest, DialogOnTwoGraphs) {
  seam::MessageBoxResponder boxes;
  testing::Page page;
  // The graphs y = x and y = -x on [-2, 2] meet at the origin alone, hence the single line below.
  auto* f = page.add(new Standard_Curve(*page.w, CURVE_FUNCTION, "x", 41, -2, 2, 1, 1), "f");
  auto* g = page.add(new Standard_Curve(*page.w, CURVE_FUNCTION, "-x", 41, -2, 2, 1, 1), "g");
  TForm21 form(nullptr);
  form.prepare_open(*page.w, f, g);
  form.BitBtn1Click(nullptr);
  ASSERT_EQ(form.Memo1->Lines->Count(), 1);
  // The sign of a zero depends on the side from which the halving reaches it, so both signs are
  // accepted.
  EXPECT_TRUE(std::regex_match(form.Memo1->Lines->Strings(0).str(), std::regex(R"(^\(-?0\.0000,-?0\.0000\)$)")));
  EXPECT_EQ(form.ProgressBar1->Position, 100);
  EXPECT_EQ(boxes.Count(), 0);
  // A refused field: its message, nothing added.
  struct Bad {
    TEdit* edit;
    const char* text;
    const char* message;
  };
  const Bad bads[] = {{form.Edit3, "a", "你输入的起始位置不是数值类型，请重新输入！"},
                      {form.Edit1, "0", "你输入的扫描间距不是数值类型，请重新输入！"},
                      {form.Edit2, "-1", "你输入的跳跃间距不是数值类型，请重新输入！"},
                      {form.Edit5, "", "你输入的误差值不是数值类型，请重新输入！"}};
  for (const Bad& b : bads) {
    const AnsiString old = b.edit->Text;
    b.edit->Text = b.text;
    form.BitBtn1Click(nullptr);
    EXPECT_EQ(boxes.Last().text.str(), b.message) << b.text;
    // The line of the first scan is still there: a refused scan does not clear the list either.
    EXPECT_EQ(form.Memo1->Lines->Count(), 1);
    // Put back so that the next case is refused for its own field and not for this one.
    b.edit->Text = old;
  }
}

}  // namespace
}  // namespace geomsim
