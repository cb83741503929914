// Runs keep each line prepared between frames; a run with prepared lines
// must leave exactly what a plain run leaves: the same result, error record,
// current assignment, and every name and value text of the table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "common/tests/interp_fixture.h"
#include "platform/vcl/sysutils.h"

using namespace interp_test;

namespace {

const char* const kNames[] = {"a", "b", "ab", "B1.x", "B1.vx", "x1", "速度", "t"};

// Writes random programs and values from a seeded generator. The grammar is mostly valid, with
// rare slips such as unknown names, unclosed blocks and lines that assign nothing, so that error
// paths are compared too.
struct Generator {
  std::mt19937 rng;
  char sep;
  // Gives 0 to n - 1, so n must be positive.
  int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

  std::string number() {
    switch (pick(6)) {
      case 0: return "2";
      // Numbers use the separator under test, so the same generator serves both the dot and the
      // comma.
      case 1: return std::string("0") + sep + "5";
      case 2: return pick(8) == 0 ? "1e-5" : "2E+3";
      case 3: return std::to_string(pick(1000)) + sep + std::to_string(pick(100));
      case 4: return pick(5) == 0 ? "0" : "7";
      default: return std::to_string(1 + pick(50));
    }
  }
  std::string value() {
    // Three values in four are plain decimals; the rest are drawn from edge cases such as zero,
    // negative zero, exponents, many digits and text that is no number.
    if (pick(4) != 0) return std::to_string(1 + pick(1000)) + sep + std::to_string(pick(1000));
    switch (pick(24)) {
      case 0: return "0";
      case 1: return "-" + std::to_string(pick(1000));
      case 2: return "-" + std::to_string(pick(1000)) + sep + std::to_string(pick(1000));
      case 3: return "1E-25";
      case 4: return std::to_string(pick(100)) + "e-3";
      case 5: return pick(4) == 0 ? "abc" : "3";
      case 6: return "-0";
      case 7: return std::string("0") + sep + "0000000000000000000001";
      case 8: return "123456789012345678";
      default: return std::to_string(pick(1000)) + sep + std::to_string(pick(1000));
    }
  }
  // About one name in eighty is zz, which the table lacks until a frame adds or renames a record.
  std::string name() { return pick(80) == 0 ? "zz" : kNames[pick(static_cast<int>(std::size(kNames)))]; }

  std::string expr(int depth) {
    // Nested calls pass a smaller depth and depth 0 gives a number or a name, so the recursion
    // ends. With depth 3 an expression has at most 2 * 2 * 2 = 8 operands.
    if (depth <= 0 || pick(3) == 0) return pick(3) == 0 ? number() : name();
    static const char* const fns[] = {"sin", "cos", "abs", "sqrt", "log", "fd", "atan", "random", "fabs", "sin", "abs"};
    switch (pick(7)) {
      case 0: return "(" + expr(depth - 1) + ")";
      case 1: return std::string(fns[pick(static_cast<int>(std::size(fns)))]) + "(" + expr(depth - 1) + ")";
      // The arguments are parted by a semicolon because a comma may be the decimal separator here.
      case 2: return "pow(" + expr(depth - 1) + ";" + std::to_string(pick(4)) + ")";
      case 3: return "(-" + expr(depth - 1) + ")";
      default: {
        static const char ops[] = {'+', '-', '*', '/'};
        const std::string blank = pick(4) == 0 ? " " : "";
        return expr(depth - 1) + blank + ops[pick(4)] + blank + expr(depth - 1);
      }
    }
  }
  std::string condition(int depth) {
    if (depth > 0 && pick(3) == 0) {
      const std::string c = condition(depth - 1) + (pick(2) ? "&&" : "||") + condition(depth - 1);
      return pick(2) ? "(" + c + ")" : c;
    }
    static const char* const cmp[] = {">", "<", ">=", "<=", "!=", "="};
    if (pick(20) == 0) return expr(1);  // no comparison
    return expr(2) + cmp[pick(6)] + expr(2);
  }
  // Adds between one and five steps to out, and at least one line per step, so the caller's loop
  // up to 30 lines must end. The label is passed by reference through nested blocks, which keeps
  // the if numbers unique within a program.
  void block(std::vector<std::string>& out, int depth, int& label) {
    const int n = 1 + pick(5);
    for (int k = 0; k < n; ++k) {
      const int what = pick(12);
      if (what < 2 && depth > 0) {
        const int l = label++;
        out.push_back("if" + std::to_string(l) + "(" + condition(2) + ")");
        block(out, depth - 1, label);
        // One block in forty stays unclosed, so both runs also meet an if without its end line.
        if (pick(40) != 0) out.push_back("endif" + std::to_string(l));
      } else if (what == 2) {
        out.push_back("// note " + expr(1));
      } else if (what == 3 && pick(20) == 0) {
        // Reached about once in 240 steps; otherwise the step falls through to an ordinary
        // assignment.
        out.push_back(pick(2) ? expr(1) : "zz = 1");  // no assignment, no such target
      } else {
        out.push_back(name() + (pick(3) == 0 ? " = " : "=") + expr(3));
      }
    }
  }
};

// Compares the tables record by record, then the error record and the current assignment. The
// counts are asserted first because the loop indexes both tables with the count of one. Values are
// compared as text, so a difference in rounding or formatting counts as well.
void expect_same_tables(const InterpBench& p, const InterpBench& q, const std::string& what) {
  ASSERT_EQ(p.bl.count, q.bl.count) << what;
  for (int i = 0; i < p.bl.count; ++i) {
    const bl_record &r = p.bl.items[static_cast<std::size_t>(i)], &s = q.bl.items[static_cast<std::size_t>(i)];
    ASSERT_EQ(r.name.str(), s.name.str()) << what;
    ASSERT_EQ(r.value.str(), s.value.str()) << what << "\nvariable " << r.name.str();
  }
  ASSERT_EQ(p.err.code, q.err.code) << what;
  ASSERT_EQ(p.err.program, q.err.program) << what;
  ASSERT_EQ(p.err.line, q.err.line) << what;
  ASSERT_EQ(p.zx.target, q.zx.target) << what;
  ASSERT_EQ(p.zx.statement.str(), q.zx.statement.str()) << what;
  ASSERT_EQ(p.zx.target_name.str(), q.zx.target_name.str()) << what;
  ASSERT_EQ(p.zx.expression.str(), q.zx.expression.str()) << what;
}

class PreparedLines : public ::testing::TestWithParam<char> {};

// Runs the same random programs in two benches, one with prepared lines and one without, and
// compares everything after each frame. A bench lives for all six frames of a program, which is
// what lets lines prepared in one frame be used again in the next.
TEST_P(PreparedLines, GiveWhatPlainRunsGive) {
  // The separator is a global setting that outlives this test, so the old one is kept to be put
  // back at the end.
  const char saved = DecimalSeparator();
  SetDecimalSeparator(GetParam());
  Generator g{std::mt19937(GetParam() == '.' ? 3u : 4u), GetParam()};
  for (int program = 0; program < 1500; ++program) {
    InterpBench prepared, plain;
    // Only this bench is switched; the other relies on prepared lines being on by default.
    plain.it.set_prepared_lines(false);
    for (InterpBench* b : {&prepared, &plain}) b->bl.items[0].value = "1.25";
    for (std::size_t k = 0; k + 1 < std::size(kNames); ++k) {
      // Drawn once and given to both benches; a draw for each would make the tables differ before
      // the first run.
      const std::string v = g.value();
      add_variable(prepared.bl, kNames[k], v.c_str());
      add_variable(plain.bl, kNames[k], v.c_str());
    }
    std::vector<std::string> lines;
    int label = 1;
    while (lines.size() < 30) g.block(lines, 2, label);
    set_program(prepared.cx, 0, lines);
    set_program(plain.cx, 0, lines);
    std::string what;
    for (const std::string& l : lines) what += l + "\n";
    for (int frame = 0; frame < 6; ++frame) {
      // Between frames the host changes values, and now and then the names.
      const int change = g.pick(24);
      // Record 0 is never picked, and the seven names added above keep the argument of pick
      // positive.
      const std::size_t at = 1 + static_cast<std::size_t>(g.pick(prepared.bl.count - 1));
      const std::string v = g.value();
      for (InterpBench* b : {&prepared, &plain}) {
        bl_record& r = b->bl.items[at];
        // Renaming and blanking wait until frames 4 and 5, so lines have been run several times
        // before a name they use goes away. Swapping the names of records 1 and 2 may come in any
        // frame: a prepared line that trusted a remembered position would then use the wrong
        // variable. Changes that do not apply fall through to a new value.
        if (change == 0 && frame > 3) r.name = r.name.str() == "zz" ? "a" : "zz";
        else if (change == 1 && b->bl.count < b->bl.capacity()) add_variable(b->bl, "zz", "7");
        else if (change == 2) std::swap(b->bl.items[1].name, b->bl.items[2].name);
        else if (change == 3 && frame > 3) r.name = AnsiString();  // a deleted record ends the lookups
        else r.value = AnsiString(v);
      }
      // Expressions may call random, so both runs start from the same seed; without this they
      // could differ for no fault of the prepared lines.
      std::srand(static_cast<unsigned>(frame + 1));
      const int rp = prepared.it.run_cx(0, prepared.host);
      std::srand(static_cast<unsigned>(frame + 1));
      const int rq = plain.it.run_cx(0, plain.host);
      ASSERT_EQ(rp, rq) << what;
      expect_same_tables(prepared, plain, what + "frame " + std::to_string(frame));
      // A fatal check inside the helper returns from the helper alone, so the loops have to ask
      // for it before going on.
      if (::testing::Test::HasFatalFailure()) break;
    }
    if (::testing::Test::HasFatalFailure()) break;
  }
  SetDecimalSeparator(saved);
}

INSTANTIATE_TEST_SUITE_P(Separators, PreparedLines, ::testing::Values('.', ','));

}  // namespace
