// The laboratory's event-program language: its keywords, its statements and
// their failures, as the shared interpreter runs them under its profile.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/interp/keywords.h"
#include "common/tests/interp_fixture.h"
#include "geomsim/scripting/script_profile.h"

namespace {

using interp_test::add_variable;
using interp_test::InterpBench;
using interp_test::set_program;

// Commas are translated by where they stand. The one between the two coordinates stays, one inside
// a function call becomes a semicolon, as in pow(2;3), and one in bare parentheses is a decimal
// comma, so (2,5) becomes (2.5).
TEST(GeomsimScript, KeywordsOfTheClockPointsAndVisibility) {
  struct Case {
    int kind;
    const char* line;
    const char* want;
  } cases[] = {
      {1, "暂停时钟", "pauseclock"},
      {1, "停止时钟", "stopclock"},
      {1, "启动时钟", "startclock"},
      {1, "开始", "run"},
      {1, "画点(1,2)", "drawdot(1,2)"},
      {1, "画点(pow(2,3),2)", "drawdot(pow(2;3),2)"},
      {1, "画点(1,(2,5))", "drawdot(1,(2.5))"},
      {1, "隐藏(点A)", "hide(点A)"},
      {1, "显示(点A.x)", "show(点A.x)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(common::translate_cx_line(c.line, geomsim::script_profile(), c.kind), c.want) << c.line;
}

// Each case runs as program 2 on a fresh bench, and the error must carry that number and a line
// counted from 0. An unknown object, an unknown name in a coordinate and a missing second
// coordinate are covered.
TEST(GeomsimScript, ErrorCodes) {
  struct Case {
    std::vector<std::string> prog;
    int code;
    int line;
  } cases[] = {
      {{"hide(B)"}, common::cx_err_missing, 0},
      {{"a=1", "drawdot(1,q)"}, common::cx_err_point, 1},
      {{"drawdot(1)"}, common::cx_err_point, 0},
  };
  for (const Case& c : cases) {
    InterpBench b(geomsim::script_profile());
    add_variable(b.bl, "a", "0");
    set_program(b.cx, 2, c.prog);
    EXPECT_EQ(b.it.run_cx(2, b.host), 0) << c.prog.back();
    EXPECT_EQ(b.err.code, c.code) << c.prog.back();
    EXPECT_EQ(b.err.program, 2) << c.prog.back();
    EXPECT_EQ(b.err.line, c.line) << c.prog.back();
  }
}

// Coordinates reach the host already evaluated: px*2 with px = 2 arrives as 4. The host only
// records calls, so the statements after "stop" still run.
TEST(GeomsimScript, GeometryStatements) {
  InterpBench b(geomsim::script_profile());
  add_variable(b.bl, "px", "2");
  EXPECT_EQ(b.run({"pauseclock", "stopclock", "startclock", "run", "stop", "drawdot(px*2, 1.5)", "hide(A)", "show(A)"}),
            1);
  EXPECT_EQ(b.host.calls, (std::vector<std::string>{"pauseclock", "stopclock", "startclock", "run", "stop",
                                                    "dot 4 " + common::cx_value_text(1.5).str(), "hide A", "show A"}));
}

// The whole word has to match: "pauseclock" is a statement, its beginning alone is not.
TEST(GeomsimScript, PauseIsNoStatementHere) {
  // A word the laboratory lacks is read as an assignment and fails.
  InterpBench b(geomsim::script_profile());
  EXPECT_EQ(b.run({"pause"}), 0);
}

}  // namespace
