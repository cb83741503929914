// What the user waits for in the main window, timed through the window's own
// handlers and ports (its scene, StoreScenePositions, the snapshot file):
//   - "H-H    加成" and 消去 "H-H" chosen from the menu on a full table
//     (10 molecules of 100 rows), the bond picked by a click on it; the
//     undo step the command holds is written in the idle turn after it,
//     timed apart;
//   - a click on "-CH3" with a hydrogen picked, on the classroom scene (nine
//     methanes and a benzene): free the scene, attach and centre, write the
//     snapshot, build the scene again;
//   - 打开 from the menu (its file dialog answered) and 保存 (Ctrl+S) of a
//     full-table document.
// Goals: the reactions and the attach click within a quarter of the
// 15.625 ms tick (3.9 ms); open and save within two ticks (31.25 ms).
// Run with QT_QPA_PLATFORM=offscreen (no GL frame is drawn: the window's
// idle redraw is not part of these commands).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/molecule_full_table.h"
#include "bench/molecule_main_window.h"
#include "bench/tick_share.h"
#include "molecule/documents/mzd_document.h"
#include "molecule/mainwindow/main_form.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/forms.h"

namespace {

using namespace bench_molecule;

// Times the command chosen from the menu, or (`time_idle`) the idle turn
// that follows it, where its undo step is written.
void reaction(benchmark::State& state, const char* item, int mol, int a, int b, bool time_idle = false) {
  auto w = main_window();
  // The bond in the middle of the view, where the user clicks it.
  const auto table = full_table();
  centre_on_bond(*table, mol, a, b);
  const std::string doc = text_of(*table);
  w->TakeDocument(doc, "");
  const std::string before = text_of(*w->world);
  const int first_step = w->snapshots->SnapshotNumber;
  for (auto _ : state) {
    state.PauseTiming();
    w->TakeDocument(doc, "");
    if (!click_bond(*w, mol, a, b)) {
      state.SkipWithError("the click does not pick the bond");
      return;
    }
    if (!time_idle) state.ResumeTiming();
    seam::ChooseMenuItem(menu_item(*w, item));
    if (time_idle) state.ResumeTiming();
    else state.PauseTiming();
    idle(*w);
    if (!time_idle) state.ResumeTiming();
  }
  if (text_of(*w->world) == before) state.SkipWithError("the command changed nothing");
  if (w->snapshots->SnapshotNumber == first_step) state.SkipWithError("no undo step was written");
  w->ChangeCount = 0;
}

void BM_WindowAdditionOnADoubleBondWithA60RowBranch(benchmark::State& state) { reaction(state, "HH1", 0, 60, 61); }
BENCHMARK(BM_WindowAdditionOnADoubleBondWithA60RowBranch)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_WindowEliminationOnAChainBond(benchmark::State& state) { reaction(state, "HH3", 1, 40, 41); }
BENCHMARK(BM_WindowEliminationOnAChainBond)->Unit(benchmark::kMillisecond)->Repetitions(3);

// What the command no longer waits for: its undo step, written in the idle
// turn after the frame (the text of the full table and its file).
void BM_WindowUndoStepAfterAnElimination(benchmark::State& state) { reaction(state, "HH3", 1, 40, 41, true); }
BENCHMARK(BM_WindowUndoStepAfterAnElimination)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The classroom scene: nine methanes and a benzene.
std::string classroom() {
  World world;
  for (int i = 0; i < 9; ++i) PlaceMethane(world, -60.0f + 30.0f * float(i % 5), i < 5 ? 25.0f : -5.0f);
  PlaceBenzene(world, 40, -35);
  return text_of(world);
}

void BM_AttachClickOnTheClassroomScene(benchmark::State& state) {
  auto w = main_window();
  const std::string doc = classroom();
  w->TakeDocument(doc, "");
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w->TakeDocument(doc, "");
    // 选取, then a click on a hydrogen end of the first methane.
    if (!click_hydrogen(*w, 0, 0)) {
      state.SkipWithError("no hydrogen end picked");
      return;
    }
    state.ResumeTiming();
    seam::MouseClick(w->SpeedButton3, 5, 5);  // -CH3
    state.PauseTiming();
    rows = w->world->Molecules[0].RowCount;
    idle(*w);
    state.ResumeTiming();
  }
  if (rows != 2) state.SkipWithError("the methyl was not attached");
  w->ChangeCount = 0;
}
BENCHMARK(BM_AttachClickOnTheClassroomScene)->Unit(benchmark::kMillisecond)->Repetitions(3);

std::filesystem::path document_path() {
  return std::filesystem::temp_directory_path() / ("molecule-bench-" + std::to_string(::getpid()) + ".mzd");
}

// The full table saved where 打开 finds it, then opened from the menu with
// its name answered in the file dialog.
std::unique_ptr<TForm1> window_with_the_full_table_opened(const std::filesystem::path& path) {
  auto w = main_window();
  w->TakeDocument(text_of(*full_table()), "");
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(path.string().c_str());
    seam::ChooseMenuItem(menu_item(*w, "N5"));  // 另存为
  }
  return w;
}

bool open_from_the_menu(TForm1& w, const std::filesystem::path& path) {
  seam::DialogResponder dialogs;
  dialogs.FileName(path.string().c_str());
  seam::ChooseMenuItem(menu_item(w, "N3"));  // 打开
  return dialogs.Requests().size() == 1 && w.DocumentPath == path.string().c_str();
}

void BM_OpenAFullTableDocument(benchmark::State& state) {
  const std::filesystem::path path = document_path();
  auto w = window_with_the_full_table_opened(path);
  for (auto _ : state) {
    if (!open_from_the_menu(*w, path)) state.SkipWithError("not opened");
    state.PauseTiming();
    idle(*w);  // the frame and the first undo step
    state.ResumeTiming();
  }
  state.counters["rows"] = double(w->world->Molecules[0].RowCount) * w->world->MoleculeCount;
  std::filesystem::remove(path);
}
BENCHMARK(BM_OpenAFullTableDocument)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_SaveAFullTableDocument(benchmark::State& state) {
  const std::filesystem::path path = document_path();
  auto w = window_with_the_full_table_opened(path);
  if (!open_from_the_menu(*w, path)) state.SkipWithError("not opened");
  idle(*w);
  for (auto _ : state) {
    seam::PressKey(w.get(), 'S', ssCtrl);  // 保存, under the name it was opened by
    state.PauseTiming();
    if (!std::filesystem::exists(path)) state.SkipWithError("not written");
    state.ResumeTiming();
  }
  state.counters["bytes"] = double(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveAFullTableDocument)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
