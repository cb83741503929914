// Dragging on the chemistry bench as the user does it: the press, the moves
// and the release go through the main window's Image1 handlers, which mark
// what moves, draw the static layer once per press and, per move, its copy
// with the moving layer over it. Two benches, opened from a document as 打开
// does: a classroom bench (a stand clamping a flask with three tubes, ten
// other apparatus, six tubes, four notes) and the full one (100 objects,
// 100 tubes, 100 notes, 8 curves). The stand is what is dragged.
// Goals (the tick is 15.625 ms): a press (static and moving layer) or a
// move within a quarter of the tick; the release's relation passes within an
// eighth. The whole release (passes, undo snapshot, repaint) is shown too.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/reactsim_window.h"
#include "bench/tick_share.h"
#include "reactsim/relations/holders.h"

namespace reactsim {
namespace {

using bench::kClass;
using bench::kFull;
using bench::Size;
using bench::Window;

void press(benchmark::State& st, const Size& s) {
  Window win(s);
  for (auto _ : st) {
    win.press();
    st.PauseTiming();
    win.release(0);
    st.ResumeTiming();
  }
}

void move(benchmark::State& st, const Size& s) {
  Window win(s);
  win.press();
  int step = 0;
  for (auto _ : st) win.move((step++ & 1) ? 3 : 0);
  win.release(0);
}

void release(benchmark::State& st, const Size& s) {
  Window win(s);
  int step = 0;
  for (auto _ : st) {
    st.PauseTiming();
    const int dx = (step++ & 1) ? -3 : 3;
    win.press();
    win.move(dx);
    st.ResumeTiming();
    win.release(dx);
  }
}

// The relation passes the release runs (held objects, tube ends), on the
// window's bench.
void release_passes(benchmark::State& st, const Size& s) {
  Window win(s);
  for (auto _ : st) find_relations(*win.w);
}

}  // namespace
}  // namespace reactsim

int main(int argc, char** argv) {
  using namespace reactsim;
  struct Case {
    const char* name;
    void (*fn)(benchmark::State&, const Size&);
    double goal;  // share of the tick; 0: shown only
  } cases[] = {
      {"press", press, 0.25}, {"move", move, 0.25}, {"release_passes", release_passes, 0.125}, {"release", release, 0}};
  for (const Case& c : cases)
    for (const bool full : {false, true}) {
      const std::string name = std::string(c.name) + (full ? "_full" : "_class");
      benchmark::RegisterBenchmark(name.c_str(), c.fn, full ? kFull : kClass)->Unit(benchmark::kMillisecond);
    }
  TickShareReporter reporter;
  const int rc = run_benchmarks_with_tick_share(argc, argv, reporter);
  for (const Case& c : cases)
    for (const char* size : {"_class", "_full"}) {
      const auto it = reporter.best.find(std::string(c.name) + size);
      if (it == reporter.best.end()) continue;
      const double share = it->second / TIMER_TICK_SECONDS;
      if (c.goal > 0) std::printf("%s%s: %.3f of a tick (goal %.3f)\n", c.name, size, share, c.goal);
      else std::printf("%s%s: %.3f of a tick\n", c.name, size, share);
    }
  return rc;
}
