// One tick's variable work in a full circuit: update_v for 198 parts and 48
// rheostats over a table of 10001 variables, then sample_fun_graphs for 8
// recording curves of 5 pairs each, their variables named at the table's
// end. Goal: within an eighth of the 15.625 ms tick.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/tick_share.h"
#include "circsim/editing/curve_tool.h"
#include "circsim/model/maintenance.h"
#include "circsim/run/publish.h"
#include "circsim/variables/curves.h"
#include "circsim/variables/part_variables.h"

namespace {

using namespace circsim;

std::unique_ptr<World> full_world() {
  auto w = std::make_unique<World>();
  clear_all_obj(*w);
  for (int k = 0; k < 198; ++k) {
    FACT_TWO_OBJ& p = w->fact_two_obj_tab[k];
    p.type = T_RESISTOR;
    p.state = 1;
    p.name = AnsiString("R") + AnsiString(k + 1);
    p.va = k;
    p.i = 0.5;
    dingyibl(*w, k, T_RESISTOR);
  }
  for (int k = 0; k < 48; ++k) {
    FACT_HDBZQ& h = w->hdbzq_tab[k];
    h.state = 1;
    h.name = AnsiString("P") + AnsiString(k + 1);
    h.r_left = h.r_right = 5;
    dingyibl(*w, k, T_RHEOSTAT);
  }
  // User variables fill the table; the curves plot the last ones.
  allbl& t = w->bl_tab;
  while (t.count < t.capacity()) {
    bl_record& r = t.items[static_cast<std::size_t>(t.count)];
    r.name = AnsiString("u") + AnsiString(t.count);
    r.value = "1.5";
    r.kind = 2;
    ++t.count;
  }
  // Eight curves placed by the curve tool, each set to its pairs and
  // started by a press on its 记录 button.
  for (int g = 0; g < 8; ++g) {
    const int x = 150 + 250 * (g % 4), y = 150 + 260 * (g / 4);
    place_curve(*w, x, y);
    FUN_GRAPH& f = w->fun_graph_tab[g];
    for (int j = 0; j < CURVE_PAIRS; ++j) {
      f.x_name[j] = t.items[static_cast<std::size_t>(t.count - 1 - g * 10 - 2 * j)].name;
      f.y_name[j] = t.items[static_cast<std::size_t>(t.count - 2 - g * 10 - 2 * j)].name;
    }
    press_curves(*w, x + 120 - 90, y - 120 + 8);
  }
  return w;
}

void BM_variables_tick(benchmark::State& state) {
  auto w = full_world();
  for (int g = 0; g < 8; ++g)
    if (w->fun_graph_tab[g].state != 1) state.SkipWithError("a curve does not record");
  for (auto _ : state) {
    update_v(*w);
    sample_fun_graphs(*w);
    benchmark::DoNotOptimize(w->bl_tab.items[1].value);
  }
}
BENCHMARK(BM_variables_tick)->Repetitions(5);

void BM_update_v(benchmark::State& state) {
  auto w = full_world();
  for (auto _ : state) update_v(*w);
}
BENCHMARK(BM_update_v)->Repetitions(5);

void BM_sample_fun_graphs(benchmark::State& state) {
  auto w = full_world();
  for (auto _ : state) sample_fun_graphs(*w);
}
BENCHMARK(BM_sample_fun_graphs)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
