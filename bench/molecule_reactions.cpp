// Reaction command speed on a full table (10 molecules of 100 rows) in the
// main window's ball-and-stick scene: each command chosen from the Edit menu
// on a bond clicked in the view, whole (engine, slot directions, the scene
// rebuilds, the positions stored back, the undo step held for the idle turn,
// which is not timed here). Goal: each within a quarter of the 15.625 ms tick
// (3.9 ms). Run with QT_QPA_PLATFORM=offscreen.
//   - "H-H    加成" on a C=C whose first end carries a 60-row branch;
//   - "H-H" elimination on a C-C bond of such a chain.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/molecule_full_table.h"
#include "bench/molecule_main_window.h"
#include "bench/tick_share.h"

namespace {

using namespace bench_molecule;

void command(benchmark::State& state, const char* item, int mol, int a, int b) {
  auto w = main_window();
  // The bond in the middle of the view, where the user clicks it.
  const auto table = full_table();
  centre_on_bond(*table, mol, a, b);
  const std::string doc = text_of(*table);
  const int first_step = w->snapshots->SnapshotNumber;
  std::string before;
  for (auto _ : state) {
    state.PauseTiming();
    w->TakeDocument(doc, "");
    before = text_of(*w->world);
    if (!click_bond(*w, mol, a, b)) {
      state.SkipWithError("the click does not pick the bond");
      return;
    }
    state.ResumeTiming();
    seam::ChooseMenuItem(menu_item(*w, item));
    state.PauseTiming();
    idle(*w);  // the frame and the undo step
    state.ResumeTiming();
  }
  if (text_of(*w->world) == before) state.SkipWithError("the command changed nothing");
  if (w->snapshots->SnapshotNumber == first_step) state.SkipWithError("no undo step was written");
  w->ChangeCount = 0;  // the window closes without asking
}

void BM_AdditionOnADoubleBondWithA60RowBranch(benchmark::State& state) { command(state, "HH1", 0, 60, 61); }
BENCHMARK(BM_AdditionOnADoubleBondWithA60RowBranch)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_EliminationOnAChainBond(benchmark::State& state) { command(state, "HH3", 1, 40, 41); }
BENCHMARK(BM_EliminationOnAChainBond)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
