// The epilogue of one edit on a full table (10 x 100 rows grown with our
// builders) in the main window: the scene freed and built again
// (ball-and-stick type II, Precision 25), the undo step's text and its file
// written in the idle turn after it. Goal: within half a 15.625 ms tick.
// Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/molecule_main_window.h"
#include "bench/tick_share.h"
#include "molecule/commands/commands.h"
#include "molecule/engine/templates.h"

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

// The main window holding the full table in ball-and-stick type II (chosen
// from the 模型 menu), a carbon of the last molecule in the middle of the
// view.
struct Window {
  std::string doc;
  std::unique_ptr<TForm1> w = bench_molecule::main_window();
  int row = 0;
  Window() {
    auto table = full_table();
    const Molecule& last = table->Molecules[MAX_MOLECULES - 1];
    row = last.RowCount - 1;
    while (row > 0 && last.Rows[row].Name[0] != 'C') --row;
    bench_molecule::centre_on_atom(*table, MAX_MOLECULES - 1, row);
    doc = bench_molecule::text_of(*table);
    w->TakeDocument(doc, "");
    seam::ChooseMenuItem(bench_molecule::menu_item(*w, "N106"));  // 球棍模型 → Ⅱ型
  }
  ~Window() { w->ChangeCount = 0; }  // the window closes without asking
  // The carbon picked by a click, then "-CH3": nothing attaches to a
  // carbon, but the edit's epilogue runs whole (centring, the scene built
  // again, the undo step held for the idle turn).
  bool pick() {
    w->TakeDocument(doc, "");
    return bench_molecule::click_atom(*w, MAX_MOLECULES - 1, row);
  }
  bool edit() {
    if (!pick()) return false;
    seam::MouseClick(w->SpeedButton3, 5, 5);  // -CH3
    return true;
  }
};

// The click on "-CH3" and the idle turn after it, which writes the undo
// step's text and file.
void BM_EditEpilogueFullTable(benchmark::State& state) {
  Window win;
  const int first_step = win.w->snapshots->SnapshotNumber;
  for (auto _ : state) {
    state.PauseTiming();
    if (!win.pick()) {
      state.SkipWithError("the click does not pick the carbon");
      return;
    }
    state.ResumeTiming();
    seam::MouseClick(win.w->SpeedButton3, 5, 5);  // -CH3
    bench_molecule::idle(*win.w);
  }
  if (win.w->snapshots->SnapshotNumber == first_step) state.SkipWithError("no undo step was written");
  state.counters["objects"] = double(win.w->scene.objects.size());
}
BENCHMARK(BM_EditEpilogueFullTable)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The parts of the epilogue, to see where its time goes: the scene built
// again (Ⅱ型 chosen once more from the menu)...
void BM_RebuildFullTable(benchmark::State& state) {
  Window win;
  for (auto _ : state) seam::ChooseMenuItem(bench_molecule::menu_item(*win.w, "N106"));
}
BENCHMARK(BM_RebuildFullTable)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// ...and the idle turn after the edit, where the undo step's text is made
// and written.
void BM_SnapshotTextFullTable(benchmark::State& state) {
  Window win;
  for (auto _ : state) {
    state.PauseTiming();
    if (!win.edit()) {
      state.SkipWithError("the click does not pick the carbon");
      return;
    }
    state.ResumeTiming();
    bench_molecule::idle(*win.w);
  }
}
BENCHMARK(BM_SnapshotTextFullTable)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
