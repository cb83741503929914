// What the user waits for in the main window, timed through the window's own
// handlers and ports (its scene, StoreScenePositions, the snapshot file):
//   - "H-H    加成" and 消去 "H-H" chosen from the menu on a full table
//     (10 molecules of 100 rows), the bond picked as a click marks it; the
//     undo step the command holds is written in the idle turn after it,
//     timed apart;
//   - a click on "-CH3" with a hydrogen picked, on the classroom scene (nine
//     methanes and a benzene): free the scene, attach and centre, write the
//     snapshot, build the scene again;
//   - 打开 and 保存 of a full-table document (ReadDocument, SaveDocument).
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
#include "bench/tick_share.h"
#include "molecule/documents/mzd_document.h"
#include "molecule/mainwindow/main_form.h"
#include "platform/testing/input.h"
#include "platform/vcl/forms.h"

namespace {

using namespace molecule;

std::unique_ptr<TForm1> window() {
  std::unique_ptr<TForm1> w(new TForm1(nullptr));
  w->View->Align = alNone;
  w->View->SetBounds(0, 0, 1000, 700);
  w->fit_view();
  w->context_reported = true;
  return w;
}

std::string text_of(const World& world) {
  ViewSettings v;
  TSence s;
  return document_text(world, v, s, StructureTable{});
}

TMenuItem* item(TForm1& w, const char* name) { return dynamic_cast<TMenuItem*>(w.FindComponent(name)); }

// Marks the objects of a bond as a click on it in picking mode does.
bool pick_bond(TForm1& w, const std::string& bond) {
  bool found = false;
  for (TOGLObject& o : w.scene.objects) {
    const bool on = o.Name() == bond;
    o.selected = on;
    found = found || (on && o.kind == OBJ_CYLINDER);
  }
  return found;
}

std::string bond_between(const World& world, int mol, int a, int b) {
  const Molecule& m = world.Molecules[mol];
  for (const auto& s : m.Rows[a].Slots)
    if (std::strncmp(s.NeighbourName, m.Rows[b].Name, NAME_COPY) == 0) return std::string(s.BondName);
  return {};
}

// The window's idle turn after a command: the frame (none is drawn here)
// and the command's undo step, written once the change is on screen.
void idle(TForm1& w) {
  bool done = true;
  w.AppIdle(nullptr, done);
}

// Times the command chosen from the menu, or (`time_idle`) the idle turn
// that follows it, where its undo step is written.
void reaction(benchmark::State& state, const char* menu_item, int mol, int a, int b, bool time_idle = false) {
  auto w = window();
  const std::string doc = text_of(*bench_molecule::full_table());
  w->TakeDocument(doc, "");
  const std::string bond = bond_between(*w->world, mol, a, b);
  const std::string before = text_of(*w->world);
  const int first_step = w->snapshots->SnapshotNumber;
  for (auto _ : state) {
    state.PauseTiming();
    w->TakeDocument(doc, "");
    w->SelectMode = true;
    if (!pick_bond(*w, bond)) {
      state.SkipWithError("the bond is not drawn");
      return;
    }
    if (!time_idle) state.ResumeTiming();
    seam::ChooseMenuItem(item(*w, menu_item));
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
  auto w = window();
  const std::string doc = classroom();
  w->TakeDocument(doc, "");
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w->TakeDocument(doc, "");
    // 选取, then a click on the first hydrogen end of the first methane.
    seam::MouseClick(w->SpeedButton1, 5, 5);
    const Atom& c = w->world->Molecules[0].Rows[0];
    const float p[3] = {c.Slots[0].NeighbourX, c.Slots[0].NeighbourY, c.Slots[0].NeighbourZ};
    float eye[3], px, py;
    ViewTransform(w->scene, p, eye);
    EyeToPixel(w->scene, eye, px, py);
    seam::MouseClick(w->View, int(px), int(py));
    if (!w->AttachArmed) {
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

void BM_OpenAFullTableDocument(benchmark::State& state) {
  auto w = window();
  const std::filesystem::path path = document_path();
  w->TakeDocument(text_of(*bench_molecule::full_table()), "");
  w->SaveDocument(path.string().c_str());
  for (auto _ : state)
    if (!w->ReadDocument(path.string().c_str())) state.SkipWithError("not read");
  state.counters["rows"] = double(w->world->Molecules[0].RowCount) * w->world->MoleculeCount;
  std::filesystem::remove(path);
}
BENCHMARK(BM_OpenAFullTableDocument)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_SaveAFullTableDocument(benchmark::State& state) {
  auto w = window();
  const std::filesystem::path path = document_path();
  w->TakeDocument(text_of(*bench_molecule::full_table()), "");
  for (auto _ : state)
    if (!w->SaveDocument(path.string().c_str())) state.SkipWithError("not written");
  state.counters["bytes"] = double(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveAFullTableDocument)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
