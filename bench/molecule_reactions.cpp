// Reaction command speed on a full table (10 molecules of 100 rows) in its
// ball-and-stick scene: each command whole (engine, slot directions, both
// scene rebuilds, the positions stored back; the snapshot to a recording
// port). Goal: each within a quarter of the 15.625 ms tick (3.9 ms).
//   - "H-H    加成" on a C=C whose first end carries a 60-row branch;
//   - "H-H" elimination on a C-C bond of such a chain.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/molecule_full_table.h"
#include "bench/tick_share.h"
#include "molecule/reactions/reaction_commands.h"
#include "molecule/testing/reaction_scene.h"

namespace {

using namespace molecule;
using bench_molecule::full_table;

struct Bench {
  std::unique_ptr<World> prepared = full_table();
  std::unique_ptr<World> w = std::make_unique<World>();
  testing::ReactionScene scene{*w};
  testing::Recording rec;
  Bench() {
    *w = *prepared;
    w->ports.scene = &scene;
    w->ports.snapshot = &rec;
    w->ports.window = &rec;
    scene.RebuildScene();
    scene.StoreScenePositions();
    *prepared = *w;
  }
  void reset(const std::string& bond) {
    *w = *prepared;
    scene.RebuildScene();
    scene.SelectBond(bond);
  }
  std::string bond_between(int mol, int a, int b) const {
    const Molecule& m = prepared->Molecules[mol];
    for (const auto& s : m.Rows[a].Slots)
      if (std::strncmp(s.NeighbourName, m.Rows[b].Name, NAME_COPY) == 0) return std::string(s.BondName);
    return {};
  }
};

void BM_AdditionOnADoubleBondWithA60RowBranch(benchmark::State& state) {
  Bench b;
  const std::string bond = b.bond_between(0, 60, 61);
  for (auto _ : state) {
    state.PauseTiming();
    b.reset(bond);
    state.ResumeTiming();
    AdditionCommand(*b.w, 1);
  }
  if (b.rec.snapshots == 0) state.SkipWithError("the addition did not run");
}
BENCHMARK(BM_AdditionOnADoubleBondWithA60RowBranch)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_EliminationOnAChainBond(benchmark::State& state) {
  Bench b;
  const std::string bond = b.bond_between(1, 40, 41);
  for (auto _ : state) {
    state.PauseTiming();
    b.reset(bond);
    state.ResumeTiming();
    EliminationCommand(*b.w, 1);
  }
  if (b.rec.snapshots == 0) state.SkipWithError("the elimination did not run");
}
BENCHMARK(BM_EliminationOnAChainBond)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
