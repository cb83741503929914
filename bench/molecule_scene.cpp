// The epilogue of one edit on a full table (10 x 100 rows grown with our
// builders): the scene freed and built again (ball-and-stick type II,
// Precision 25), the snapshot text and its atomic write. Goal: within half a
// 15.625 ms tick.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/tick_share.h"
#include "molecule/commands/commands.h"
#include "molecule/documents/mzd_document.h"
#include "molecule/engine/templates.h"
#include "molecule/scene/builders.h"
#include "platform/vcl/fileutils.h"

namespace {

using namespace molecule;

class Armed : public MainWindowPort {
public:
  bool AttachArmed() const override { return true; }
  bool SelectMode() const override { return true; }
};

// Ten molecules grown to (nearly) 100 rows: methyl, phenyl, hydroxyl in turn.
std::unique_ptr<World> full_table() {
  auto w = std::make_unique<World>();
  Armed window;
  w->ports.window = &window;
  static constexpr uint8_t CYCLE[3] = {1, 8, 4};
  for (int i = 0; i < MAX_MOLECULES; ++i) {
    PlaceMethane(*w, 30.0f * float(i), 0);
    for (int step = 0; w->Molecules[i].RowCount < MAX_ROWS; ++step) {
      uint8_t mode = CYCLE[step % 3];
      if (mode == 8 && w->Molecules[i].RowCount + 6 > MAX_ROWS) mode = 1;
      Molecule& m = w->Molecules[i];
      bool picked = false;
      for (int r = m.RowCount - 1; r >= 0 && !picked; --r)
        for (auto& s : m.Rows[r].Slots)
          if (s.Kind == KIND_H) {
            s.Picked = 1;
            w->SelectedMolecule = i;
            w->SelectedAtom = r;
            picked = true;
            break;
          }
      if (!picked) break;
      const int before = m.RowCount;
      w->ConnectMode = mode;
      AttachGroup(*w);
      if (m.RowCount == before) break;
    }
  }
  w->ports = default_ports();
  return w;
}

void BM_EditEpilogueFullTable(benchmark::State& state) {
  auto w = full_table();
  ViewSettings v;
  v.BallStickType = 0;
  TSence s;
  StructureTable t;
  const std::string path =
      (std::filesystem::temp_directory_path() / ("molecule-bench-" + std::to_string(::getpid()) + ".tmp")).string();
  std::size_t objects = 0;
  for (auto _ : state) {
    RebuildScene(*w, t, v, s);
    WriteFileAtomically(path.c_str(), document_text(*w, v, s, t));
    objects = s.objects.size();
  }
  state.counters["objects"] = double(objects);
  std::filesystem::remove(path);
}
BENCHMARK(BM_EditEpilogueFullTable)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The parts of the epilogue, to see where its time goes.
void BM_RebuildFullTable(benchmark::State& state) {
  auto w = full_table();
  ViewSettings v;
  v.BallStickType = 0;
  TSence s;
  StructureTable t;
  for (auto _ : state) RebuildScene(*w, t, v, s);
}
BENCHMARK(BM_RebuildFullTable)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_SnapshotTextFullTable(benchmark::State& state) {
  auto w = full_table();
  ViewSettings v;
  TSence s;
  StructureTable t;
  for (auto _ : state) benchmark::DoNotOptimize(document_text(*w, v, s, t));
}
BENCHMARK(BM_SnapshotTextFullTable)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
