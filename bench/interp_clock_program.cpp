// One frame's clock program: 500 lines over a table of 1000 variables, as a
// large experiment runs it between publishing and writing back.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/tick_share.h"
#include "common/interp/executor.h"
#include "mechsim/model/program_tables.h"
#include "mechsim/scripting/script_profile.h"

using namespace common;

namespace {

// Times an interpreter running a generated program over a generated variable table. One
// clock_program is built before the timed loop and reused by each iteration, so values written by
// one frame are read by the next. Two benchmarks share that loop and differ only in whether lines
// are prepared.
struct quiet_host : cx_host {};

struct clock_program {
  clock_program()
      : bl(mechsim::SCRIPT_CAPACITY.variables),
        cx(mechsim::SCRIPT_CAPACITY.programs),
        it(mechsim::script_profile(), bl, cx, err, zx) {
    reset_bl_tab(bl);
    reset_cx_tab(cx);
    bl.items[0].value = "1.25";
    // Slot 0 has its value set above, so three variables per ball fill slots 1 to 999: i = 5 gives
    // obj 1 and suffix 1, hence Ball1.y with value 5.5.
    for (int i = 1; i < 1000; ++i) {
      bl_record& r = bl.items[static_cast<std::size_t>(i)];
      const int obj = (i - 1) / 3;
      static const char* const suffix[] = {".x", ".y", ".vx"};
      r.name = AnsiString("Ball" + std::to_string(obj) + suffix[(i - 1) % 3]);
      r.value = AnsiString(std::to_string(i % 17) + ".5");
      ++bl.count;
    }
    cx_record& p = cx.items[0];
    int n = 0;
    auto add = [&](const std::string& s) { p.lines[static_cast<std::size_t>(n++)] = AnsiString(s); };
    // Each block adds five lines, so the bound stops after exactly 100 blocks. The stride of 7
    // spreads the names over the table and wraps at 333: block 48 uses Ball3.
    for (int b = 0; n + 5 <= 500; ++b) {
      const std::string o = "Ball" + std::to_string((b * 7) % 333);
      add("if" + std::to_string(b) + "(t>" + std::to_string(b % 3) + "&&" + o + ".x<1000)");
      add(o + ".x = " + o + ".x + " + o + ".vx*0.01");
      add(o + ".y = sin(t)*2 + abs(" + o + ".y)/3");
      add("endif" + std::to_string(b));
      add("// frame " + std::to_string(b));
    }
    p.line_count = n;
  }
  allbl bl;
  allcx cx;
  cx_error_record err;
  zx_record zx;
  // Declared after the tables and records it is constructed from, because members are initialised
  // in declaration order.
  Interpreter it;
  quiet_host host;
};

void run_frames(benchmark::State& state, bool prepared) {
  clock_program c;
  c.it.set_prepared_lines(prepared);
  for (auto _ : state) {
    // Program 0 is the one the constructor filled; a result other than 1 counts as failure.
    const int r = c.it.run_cx(0, c.host);
    if (r != 1) state.SkipWithError("program failed");
    // Keep the values bounded so every run does the same work.
    c.bl.items[1].value = "1.5";
    benchmark::DoNotOptimize(r);
  }
  state.SetLabel("500 lines, 1000 variables");
}

void BM_ClockProgram(benchmark::State& state) { run_frames(state, true); }
BENCHMARK(BM_ClockProgram)->Unit(benchmark::kMicrosecond);

// The same frames evaluating every line from its text, for comparison.
void BM_ClockProgramUnprepared(benchmark::State& state) { run_frames(state, false); }
BENCHMARK(BM_ClockProgramUnprepared)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
