/*
 * Runs small programs through run_program_old and checks the return value, the error record left
 * in the world and two variables afterwards. The table-driven test builds a fresh world for each
 * case, stores the case's lines as program 3 and clears the error record before the run. Two
 * further tests cover blanks around a block's end line and the sizes of the player's tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reactplay/executor/run_program_old.h"
#include "reactplay/mainwindow/player_form.h"
#include "reactplay/tests/player_fixture.h"

namespace reactplay {
namespace {

// A result of 1 means the program ran to its end and 0 that a line stopped it. With a 1 the code
// and line are not compared, so their zeros carry no expectation.
struct ExecCase {
  const char* what;
  std::vector<std::string> lines;
  int result;
  int code, line;    // the error record when result is 0
  std::string n, m;  // n and m afterwards (both start at "0")
};

class ExecutorTable : public ::testing::TestWithParam<ExecCase> {};

TEST_P(ExecutorTable, RunsToTheEndOrStopsAtTheFirstFailingLine) {
  const ExecCase& c = GetParam();
  auto w = make_player_world();
  set_variable(*w, "n", "0");
  set_variable(*w, "m", "0");
  // This name begins with the statement word 停止. One case assigns 5 to it and copies it to n,
  // which shows that the whole name is read before the line is taken for a statement.
  set_variable(*w, "停止计数", "0");
  // Index 3 rather than 0 makes the check of cx_error.program below tell a filled record from a
  // zeroed one.
  set_program(*w, 3, c.lines);
  w->cx_error = {};
  EXPECT_EQ(run_program_old(*w, 3), c.result);
  if (c.result == 0) {
    EXPECT_EQ(w->cx_error.code, c.code);
    EXPECT_EQ(w->cx_error.program, 3);
    EXPECT_EQ(w->cx_error.line, c.line);
  }
  EXPECT_EQ(variable(*w, "n"), c.n);
  EXPECT_EQ(variable(*w, "m"), c.m);
}

// Behind "m=" this makes a line of 102 bytes, which is refused with code 1, while "n=1" and 96
// blanks make 99 bytes and still run.
const std::string k100(100, 'x');

INSTANTIATE_TEST_SUITE_P(
    Programs, ExecutorTable,
    ::testing::Values(
        ExecCase{"loop", {"循环1:当(n<3)成立", "n=n+1", "结束循环1"}, 1, 0, 0, "3", "0"},
        ExecCase{"if false, no end", {"判断1:如果(n>5)则执行", "n=1"}, 0, 31, 0, "0", "0"},
        ExecCase{"if false skips to end", {"判断1:如果(n>5)则执行", "n=1", "结束判断1", "m=2"}, 1, 0, 0, "0", "2"},
        ExecCase{"if true runs body", {"判断1:如果(n<5和m=0)则执行", "n=1", "结束判断1"}, 1, 0, 0, "1", "0"},
        ExecCase{"english if", {"if n>1", "endif"}, 0, 5, 0, "0", "0"},
        ExecCase{"stored head with blanks restarts",
                 {"m=m+1", " 循环1:当(n<3)成立", "n=n+1", "结束循环1"},
                 1,
                 0,
                 0,
                 "3",
                 "4"},
        ExecCase{"no head: bounded", {"n=n+1", "结束循环2"}, 0, 40, 1, "100001", "0"},
        ExecCase{"line of 100 bytes", {"n=1", "m=" + k100}, 0, 1, 1, "1", "0"},
        ExecCase{"line of 99 bytes is read", {"n=1" + std::string(96, ' ')}, 1, 0, 0, "1", "0"},
        ExecCase{"label digits end the label", {"判断1:如果(n>5)则执行", "结束判断12", "n=2"}, 0, 31, 0, "0", "0"},
        ExecCase{"loop 10 is not loop 1", {"循环10:当(n<3)成立", "n=n+1", "结束循环1"}, 0, 41, 0, "3", "0"},
        ExecCase{"head without colon", {"判断1如果(n>5)"}, 0, 30, 0, "0", "0"},
        ExecCase{"loop head without (", {"循环1:当n<3成立"}, 0, 40, 0, "0", "0"},
        ExecCase{"head without )", {"判断1:如果(n>5"}, 0, 30, 0, "0", "0"},
        ExecCase{"bad condition", {"循环1:当(n<<)成立", "结束循环1"}, 0, 40, 0, "0", "0"},
        ExecCase{"statements and comments",
                 {"简单发声", "暂停", "停止", "重新运行", "退出", "//n=9", "注释 n=9", "", "m=1"},
                 1,
                 0,
                 0,
                 "0",
                 "1"},
        ExecCase{"statement word starting an assignment", {"停止计数=5", "n=停止计数"}, 1, 0, 0, "5", "0"},
        ExecCase{"unknown variable", {"q=1"}, 0, 5, 0, "0", "0"}, ExecCase{"empty program", {}, 1, 0, 0, "0", "0"}),
    [](const ::testing::TestParamInfo<ExecCase>& i) {
      // GoogleTest accepts only letters, digits and underscores here, and the names must be
      // distinct, so two labels may not differ in punctuation alone.
      std::string s = i.param.what;
      for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return s;
    });

// With n at 0 the condition is false, so the 7 can only come from the line after the block. A
// search that compared the end line with its blanks would stop with an error and leave n at 0.
TEST(Executor, ForwardSearchIgnoresBlanksAroundTheEndLine) {
  auto w = make_player_world();
  set_variable(*w, "n", "0");
  set_program(*w, 0, {"判断1:如果(n>5)则执行", "n=1", " \t结束判断1 ", "n=7"});
  EXPECT_EQ(run_program_old(*w, 0), 1);
  EXPECT_EQ(variable(*w, "n"), "7");
}

// The program table has indexes 0 to 109, so 110 is the first one outside it and must give 1
// without a record being read.
TEST(Executor, PlayerTablesAndTimeVariable) {
  auto w = make_player_world();
  EXPECT_TRUE(w->run_config.player);
  EXPECT_EQ(w->bl_tab.capacity(), 300);
  EXPECT_EQ(w->cx_tab.capacity(), 110);
  // Programs past the table run nothing.
  EXPECT_EQ(run_program_old(*w, 110), 1);
}

}  // namespace
}  // namespace reactplay
