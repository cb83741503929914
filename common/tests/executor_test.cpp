/*
 * Runs short programs through the interpreter and checks what they leave behind. An InterpBench
 * holds the variable table, the programs, the interpreter, a recording host and the last error. A
 * test adds its variables first, since assigning to an unknown name fails, then stores the lines
 * and runs them. A run gives 1 on success and 0 on failure, with the code, program and line in
 * err. Effects outside the variables show up as text in the host's calls. The last tests swap in a
 * profile with statements of its own.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/interp/keywords.h"
#include "common/tests/interp_fixture.h"
#include "platform/vcl/sysutils.h"

using namespace interp_test;

namespace {

using lines = std::vector<std::string>;

TEST(Executor, EmptyProgramAndAssignments) {
  InterpBench b;
  add_variable(b.bl, "a", "0");
  EXPECT_EQ(b.run({}), 1);
  // Blank lines and both comment forms are skipped: a becomes 3 and then 6. Had a comment been run
  // as an assignment, the result would be 18.
  EXPECT_EQ(b.run({"a = 1 + 2", "", "   ", "// a=9", "注释 a=9", "a=a*2"}), 1);
  EXPECT_EQ(value_of(b.bl, "a"), "6");
}

// A block whose condition is false is skipped without being read, so even a line that is no
// statement does no harm there. Its end must carry the same number, which is how nested blocks are
// told apart; spaces around the end word do not matter.
TEST(Executor, IfBlocks) {
  struct Case {
    lines prog;
    int result;
    const char* a;
  } cases[] = {
      {{"if1(1>0)", "a=1", "endif1", "b=1"}, 1, "1"},
      {{"if1(1<0)", "a=1", "this is not a line at all", "endif1", "b=1"}, 1, "0"},
      {{"if1(1>0)", "if2(1<0)", "a=5", "endif2", "a=a+1", "endif1"}, 1, "1"},
      {{"if1(1<0)", "if2(1>0)", "a=5", "endif2", "a=a+1", "endif1", "b=1"}, 1, "0"},
      // endif12 ends a block of its own, not the block of if1
      {{"if1(1<0)", "if12(1>0)", "a=5", "endif12", "a=7", "endif1", "b=1"}, 1, "0"},
      {{"if1(1<0)", "a=1", " endif1 ", "b=1"}, 1, "0"},
      {{"if(a<1)", "a=4", "endif"}, 1, "4"},
  };
  for (const Case& c : cases) {
    InterpBench b;
    add_variable(b.bl, "a", "0");
    add_variable(b.bl, "b", "0");
    EXPECT_EQ(b.run(c.prog), c.result) << c.prog[0];
    EXPECT_EQ(value_of(b.bl, "a"), c.a) << c.prog[1];
  }
}

TEST(Executor, ErrorCodes) {
  struct Case {
    const ScriptProfile* profile;
    lines prog;
    int code;
    // Counted from 0. A missing end is reported one past the last line: the program of four lines
    // gives 4, because "endif 1" with a space does not close if1.
    int line;
    // An empty name means a document that was never saved; playsnd then has no folder to look in
    // and fails.
    std::string doc = "/lab/one.exp";
  };
  const Case cases[] = {
      {&sample_profile(), {"a=1", "nosuch=2"}, cx_err_assignment, 1},
      {&sample_profile(), {"a=1", "a=1/0"}, cx_err_assignment, 1},
      {&sample_profile(), {"a"}, cx_err_assignment, 0},
      {&sample_profile(), {"a=1", "if1(a>)", "endif1"}, cx_err_condition, 1},
      {&sample_profile(), {"if1(a>1", "endif1"}, cx_err_condition, 0},
      {&sample_profile(), {"if1(a<0)", "a=1", "endif 1", "a=2"}, cx_err_no_end, 4},
      {&sample_profile(), {"a=1", "playsnd(ding.wav)"}, cx_err_missing, 1, ""},
      {&sample_profile(), {"a=1", "stop"}, cx_err_exception, 1},
  };
  for (const Case& c : cases) {
    struct throwing_host : RecordingHost {
      // run_cx must turn an exception from the host into an error code and not let it escape to
      // the caller.
      void stop() override { throw std::runtime_error("boom"); }
    };
    InterpBench b(*c.profile);
    add_variable(b.bl, "a", "0");
    throwing_host host;
    host.doc = c.doc;
    // Stored as program 2, so that a program number left at 0 in the error would be noticed.
    set_program(b.cx, 2, c.prog);
    b.err = {};
    EXPECT_EQ(b.it.run_cx(2, host), 0) << c.prog.back();
    EXPECT_EQ(b.err.code, c.code) << c.prog.back();
    EXPECT_EQ(b.err.program, 2) << c.prog.back();
    EXPECT_EQ(b.err.line, c.line) << c.prog.back();
  }
}

TEST(Executor, FailureKeepsEarlierValues) {
  InterpBench b;
  add_variable(b.bl, "a", "0");
  // Each assignment takes effect at once and is not undone. The unknown x stops the run, so a
  // keeps 3 and never becomes 4.
  EXPECT_EQ(b.run({"a=3", "x=1", "a=4"}), 0);
  EXPECT_EQ(value_of(b.bl, "a"), "3");
}

TEST(Executor, ReadyStatements) {
  struct Case {
    const char* line;
    std::vector<std::string> calls;
    // Tells whether the following line still runs. It is false for exit and for loading another
    // experiment, which end the run yet still count as success.
    bool goes_on = true;
  };
  const Case cases[] = {
      {"stop", {"stop"}},
      {"stop()", {"stop"}},
      {"pause", {"pause"}},
      {"rerun", {"run"}},
      {"beep", {"beep"}},
      {"闪照(Ball 1)", {"flash Ball1"}},
      {"exit", {"exit"}, false},
      {"stopx=2", {}},  // assignments to variables named like statements
      {"exitv=1", {}},
      {"stop = 5", {}},
      {"playsnd(ding.wav)", {"sound /lab/docs/ding.wav"}},
      {"playsnd(sub\\ding.wav)", {}},
      {"playsnd(../ding.wav)", {}},
      {"playsnd(/etc/ding.wav)", {}},
      {"open(http://127.0.0.1/a.htm)", {"shell http://127.0.0.1/a.htm"}},
      {"open(https://127.0.0.1/)", {"shell https://127.0.0.1/"}},
      {"open(mailto:a@b.c)", {"mailto:a@b.c"}},
      {"open(notes.htm)", {"shell /lab/docs/notes.htm"}},
      {"open(pages\\notes.htm)", {"shell /lab/docs/pages/notes.htm"}},
      {"open(..\\x.htm)", {}},
      {"open(/etc/passwd)", {}},
      {"open(C:\\x.doc)", {}},
      {"open(tool.exe)", {}},
      {"open(setup.BAT)", {}},
      {"open(next.exp)", {"load /lab/docs/next.exp"}, false},
  };
  for (const Case& c : cases) {
    InterpBench b;
    add_variable(b.bl, "stopx", "0");
    add_variable(b.bl, "exitv", "0");
    // Variables named like statements have to exist, or "stop = 5" would fail as an assignment to
    // an unknown name.
    add_variable(b.bl, "stop", "0");
    add_variable(b.bl, "after", "0");
    std::vector<std::string> want = c.calls;
    // The table lists the mail address without the "shell " that the host records, so it is added
    // here.
    if (!want.empty() && want[0].rfind("mailto", 0) == 0) want[0] = "shell " + want[0];
    // A refused target is not an error: open(../x.htm) or open(tool.exe) makes no call, the result
    // is still 1 and the next line runs.
    EXPECT_EQ(b.run({c.line, "after=1"}), 1) << c.line;
    EXPECT_EQ(b.host.calls, want) << c.line;
    EXPECT_EQ(value_of(b.bl, "after"), c.goes_on ? "1" : "0") << c.line;
  }
}

TEST(Executor, AssignmentsToStatementNames) {
  InterpBench b;
  add_variable(b.bl, "stopx", "0");
  add_variable(b.bl, "exitv", "0");
  EXPECT_EQ(b.run({"stopx=2", "exitv=1"}), 1);
  EXPECT_EQ(value_of(b.bl, "stopx"), "2");
  EXPECT_EQ(value_of(b.bl, "exitv"), "1");
  EXPECT_TRUE(b.host.calls.empty());
}

TEST(Executor, OpenWithoutDocumentOpensNothing) {
  InterpBench b;
  b.host.doc = "";
  // A relative name needs the document's folder, so the user gets a message instead; a web address
  // needs none and still opens. Neither stops the run.
  EXPECT_EQ(b.run({"open(notes.htm)", "open(http://127.0.0.1/)"}), 1);
  EXPECT_EQ(b.host.calls, (std::vector<std::string>{"message 请先保存当前的实验。", "shell http://127.0.0.1/"}));
}

TEST(Executor, OpenSuppressedForDocumentReadRun) {
  InterpBench b;
  set_program(b.cx, 0, {"open(next.exp)", "open(http://127.0.0.1/)", "beep"});
  RunOptions quiet;
  // Suppressed opens are passed over. Normally open(next.exp) would end the run, but here the beep
  // after it is reached.
  quiet.allow_open = false;
  EXPECT_EQ(b.it.run_cx(0, b.host, quiet), 1);
  EXPECT_EQ(b.host.calls, std::vector<std::string>{"beep"});
}

TEST(Executor, ReenteringRunsKeepTheirPlace) {
  // A host's Stop runs program 0 before it returns.
  struct nesting_host : RecordingHost {
    Interpreter* it = nullptr;
    void stop() override {
      calls.push_back("stop");
      // Starts a second run on the same interpreter while the first is still in the middle of its
      // stop line.
      it->run_cx(0, *this);
    }
  };
  InterpBench b;
  add_variable(b.bl, "a", "0");
  add_variable(b.bl, "b", "0");
  nesting_host host;
  host.it = &b.it;
  set_program(b.cx, 0, {"a=a+1"});
  set_program(b.cx, 1, {"b=1", "stop", "b=b+a"});
  EXPECT_EQ(b.it.run_cx(1, host), 1);
  // b becomes 1, the nested run raises a to 1, and the outer run goes on at its third line: 1 + 1
  // = 2. If the inner run left its own program or line behind, that last addition would be lost.
  EXPECT_EQ(value_of(b.bl, "b"), "2");
}

// The character for "and" also occurs inside a variable name and a file name, and the word for
// "open" inside a sound's name. The keyword pass must change them only where they are keywords.
TEST(Executor, ChineseAndEnglishFormsAgree) {
  const lines chinese = {"判断1:如果(a<5和b=0)则执行",
                         "a=a+1",
                         "停止",
                         "结束判断1",
                         "判断2:如果(a>100或b>0)则执行",
                         "a=0",
                         "结束判断2",
                         "播放声音(打开.wav)",
                         "暂停",
                         "重新运行",
                         "简单发声",
                         "打开(说明和练习.htm)",
                         "温和度=a*2",
                         "退出",
                         "a=99"};
  const lines english = {"if1(a<5&&b=0)",   "a=a+1", "stop",   "endif1",
                         "if2(a>100||b>0)", "a=0",   "endif2", "playsnd(打开.wav)",
                         "pause",           "rerun", "beep",   "open(说明和练习.htm)",
                         "温和度=a*2",      "exit",  "a=99"};
  auto run = [](const lines& prog, bool translate) {
    InterpBench b;
    add_variable(b.bl, "a", "1");
    add_variable(b.bl, "b", "0");
    add_variable(b.bl, "温和度", "0");
    set_program(b.cx, 0, prog);
    if (translate) b.it.translate_cx_keywords(decimal_separator_kind_of('.'));
    const int r = b.it.run_cx(0, b.host);
    return std::make_tuple(r, b.host.calls, value_of(b.bl, "a").str(), value_of(b.bl, "温和度").str(),
                           b.cx.items[0].lines[0].str());
  };
  const auto zh = run(chinese, true);
  const auto en = run(english, false);
  EXPECT_EQ(std::get<0>(zh), 1);
  // The first block raises a to 2, the second is skipped, and the exit comes before a=99.
  EXPECT_EQ(std::get<2>(zh), "2");
  EXPECT_EQ(std::get<3>(zh), "4");
  EXPECT_EQ(std::get<4>(zh), "if1(a<5&&b=0)");
  // Compares the result, the host calls, both values and the first line's text in one go.
  EXPECT_EQ(zh, en);
  // The English forms pass the keyword pass unchanged.
  EXPECT_EQ(run(english, true), en);
}

TEST(Executor, CommaLocale) {
  // The separator outlives this test, so it is set back at the end. The checks are EXPECT and not
  // ASSERT, which lets a failed one still reach that line.
  SetDecimalSeparator(',');
  InterpBench b;
  add_variable(b.bl, "A.x", "1,5");
  set_program(b.cx, 0, {"A.x = A.x + 0.25", "open(a.htm)"});
  b.it.translate_cx_keywords(decimal_separator_kind_of(DecimalSeparator()));
  // The pass also changes the full stop inside the name A.x, yet the run must still find the
  // variable under its old name. The file name in the open line keeps its full stop.
  EXPECT_EQ(b.cx.items[0].lines[0], "A,x = A,x + 0,25");
  EXPECT_EQ(b.it.run_cx(0, b.host), 1);
  EXPECT_EQ(value_of(b.bl, "A.x"), "1,75");
  EXPECT_EQ(b.host.calls, std::vector<std::string>{"shell /lab/docs/a.htm"});
  SetDecimalSeparator('.');
}

}  // namespace

namespace {

// A statement a laboratory brings itself: "ring(n)" evaluates its argument,
// fails with its own code below 1, and ends the run at 3.
StatementResult ring(StatementCall& call) {
  double n = 0;
  // The evaluation comes first, so n is compared only when it holds a result. An unknown name and
  // a value below 1 both give 77.
  if (!call.interpreter.eval_bl_expression(call.argument(), n) || n < 1) return StatementResult::fail(77);
  // Fractions are cut off: 2.7 would beep twice.
  for (int i = 0; i < static_cast<int>(n); ++i) call.host.beep();
  return n >= 3 ? StatementResult::end_run() : StatementResult::next();
}

// Both words run the same function and differ only in how the keyword pass treats their argument.
// The static object is built once and lives on after each test.
const ScriptProfile& ringing_profile() {
  static const ScriptProfile p{
      .name = "ringing",
      .keywords = {{"响铃", "ring", KeywordPlace::statement}},
      .statements = {{"ring", {.run = &ring}}, {"note", {.run = &ring, .arguments = ArgumentText::names}}},
  };
  return p;
}

TEST(Executor, StatementsOfTheProfilesOwn) {
  struct Case {
    lines prog;
    int result;
    // Beeps of the whole program: "ring (1)" and "ring(a*3)" with a = 1 give 1 + 3 = 4, and since
    // 3 ends the run, a=9 is not reached.
    int beeps;
    int code;
    int line;
    const char* a;
  } cases[] = {
      {{"a=2", "ring(a)", "a=9"}, 1, 2, 0, 0, "9"},
      {{"ring (1)", "ring(a*3)", "a=9"}, 1, 4, 0, 0, "1"},  // the second ends the run
      {{"ring(0)"}, 0, 0, 77, 0, "1"},
      {{"a=5", "ring(q)"}, 0, 0, 77, 1, "5"},
      {{"ringer=1"}, 1, 0, 0, 0, "1"},              // an assignment, not the statement
      {{"stop"}, 0, 0, cx_err_assignment, 0, "1"},  // not a word of this profile
  };
  for (const Case& c : cases) {
    InterpBench b(ringing_profile());
    add_variable(b.bl, "a", "1");
    add_variable(b.bl, "ringer", "0");
    // Cleared so that a successful run is seen to leave both code and line at 0.
    b.err = {};
    EXPECT_EQ(b.run(c.prog), c.result) << c.prog.back();
    EXPECT_EQ(b.host.calls, std::vector<std::string>(static_cast<std::size_t>(c.beeps), "beep")) << c.prog.back();
    EXPECT_EQ(b.err.code, c.code) << c.prog.back();
    EXPECT_EQ(b.err.line, c.line) << c.prog.back();
    EXPECT_EQ(value_of(b.bl, "a"), c.a) << c.prog.back();
  }
}

TEST(KeywordPassOfAProfile, OwnKeywordsAndHowArgumentsRead) {
  // Under a decimal comma, a statement of names keeps its full stops; one of
  // expressions gets the comma.
  EXPECT_EQ(translate_cx_line("响铃(1.5)", ringing_profile(), 2), "ring(1,5)");
  // This word is in the statement list but not among the keywords, so the way its argument reads
  // has to come from the statement's own entry.
  EXPECT_EQ(translate_cx_line("note(a.wav)", ringing_profile(), 2), "note(a.wav)");
  // Words of other profiles mean nothing here.
  EXPECT_EQ(translate_cx_line("停止", ringing_profile(), 1), "停止");
}

}  // namespace
