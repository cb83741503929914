// Molecule editing speed, in the main window as the user edits (run with
// QT_QPA_PLATFORM=offscreen).
// 1. Growing ten molecules to (nearly) 100 rows: a hydrogen end clicked in the
//    view, then -CH3, 苯环 or -OH in turn (each attachment centres the
//    molecules and builds the scene again), side by side with Open Babel
//    adding hydrogens with coordinates and counting the formula on the same
//    heavy-atom skeletons, loaded beforehand. Goal: ours at most 1/20 of its
//    time.
//    Two forms of ours: all ten molecules in one scene (every attachment
//    centres every molecule of the scene and draws them all, so the work
//    grows with the square of the scene; a molecule stops growing where no
//    hydrogen end of it is left in front to click, see "attachments") and
//    each molecule in a document of its own (新建 before each), as the
//    library works on ten separate molecules. The program ends by printing
//    the ratio of each to the library's time (least processor time per
//    iteration). The builders alone, on a table without a window, are timed
//    beside them for comparison.
// 2. One -CH3 clicked with a hydrogen end picked on the full table grown so,
//    with the scene rebuild after it, the idle turns before the click run
//    untimed as they run before a user's click. Goal: under 1/8 of a 15.625
//    ms tick (1.95 ms).
#include <benchmark/benchmark.h>

#include <openbabel/atom.h>
#include <openbabel/bond.h>
#include <openbabel/mol.h>
#include <openbabel/obfunctions.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/molecule_main_window.h"
#include "bench/tick_share.h"
#include "molecule/commands/commands.h"
#include "molecule/engine/builders.h"
#include "molecule/engine/templates.h"
#include "platform/testing/responders.h"
#include "platform/win/keys.h"

namespace {

using namespace molecule;
using bench_molecule::main_window;

// The group buttons of the growth: methyl, phenyl, hydroxyl in turn.
TSpeedButton* group_button(TForm1& w, int step, int rows, int limit) {
  switch (step % 3) {
    case 1: return rows + 6 > limit ? w.SpeedButton3 : w.SpeedButton6;  // 苯环, or -CH3 where it does not fit
    case 2: return w.SpeedButton7;                                      // -OH
    default: return w.SpeedButton3;                                     // -CH3
  }
}

// 缩小 until the button gives up, so that grown molecules stay in the view.
void zoom_out(TForm1& w) {
  for (int i = 0; i < 40 && w.SpeedButton15->Enabled; ++i) seam::MouseClick(w.SpeedButton15, 5, 5);
}

// A click on a hydrogen end of the molecule that the click picks, the last
// row's first, else any (the clicks that miss are not timed).
bool click_a_hydrogen(benchmark::State* state, TForm1& w, int mol) {
  const Molecule& m = w.world->Molecules[mol];
  if (state) state->PauseTiming();
  bool found = false;
  for (int r = m.RowCount - 1; r >= 0 && !found; --r) {
    if (m.Rows[r].Name[0] != 'C') continue;
    for (const BondSlot& s : m.Rows[r].Slots) {
      if (s.Kind != KIND_H) continue;
      const BondSlot end = s;  // the click rebuilds nothing, but keep the place
      bench_molecule::click_on(w, end.NeighbourX, end.NeighbourY, end.NeighbourZ);
      if (w.AttachArmed && w.world->SelectedMolecule == mol) {
        found = true;
        break;
      }
    }
  }
  if (state) state->ResumeTiming();
  return found;
}

// CH4 and a click in the view: a new methane there.
void place_methane(TForm1& w, int x, int y) {
  seam::MouseClick(w.SpeedButton2, 5, 5);
  seam::MouseClick(w.View, x, y);
}

// One molecule grown to (nearly) `limit` rows in the window: a hydrogen end
// clicked, then the group's button, again and again. Returns the
// attachments made.
int grow(benchmark::State* state, TForm1& w, int mol, int limit = MAX_ROWS) {
  int attachments = 0;
  bench_molecule::picking_on(w);
  for (int step = 0; w.world->Molecules[mol].RowCount < limit; ++step) {
    if (!click_a_hydrogen(state, w, mol)) break;
    const int before = w.world->Molecules[mol].RowCount;
    seam::MouseClick(group_button(w, step, before, limit), 5, 5);
    if (w.world->Molecules[mol].RowCount == before) break;
    ++attachments;
  }
  return attachments;
}

// The window of the growth in one scene: wide enough for ten grown molecules
// side by side at the smallest scale, so that each one's hydrogen ends can
// be clicked.
std::unique_ptr<TForm1> wide_window() { return main_window(4000, 1200); }

// Ten molecules in one scene, placed in a row across the view and grown one
// after the other: every attachment centres every molecule of the scene and
// builds the whole scene again, so the work grows with the square of the
// scene.
int grow_ten(benchmark::State* state, TForm1& w, int last_limit = MAX_ROWS) {
  zoom_out(w);
  int attachments = 0;
  for (int i = 0; i < MAX_MOLECULES; ++i) {
    if (w.SelectMode) seam::MouseClick(w.SpeedButton1, 5, 5);  // 选取 off, so the click places
    place_methane(w, 200 + 400 * i, 600);
    attachments += grow(state, w, i, i == MAX_MOLECULES - 1 ? last_limit : MAX_ROWS);
  }
  return attachments;
}

void BM_OursGrowTenMolecules(benchmark::State& state) {
  auto w = wide_window();
  seam::MessageBoxResponder boxes;
  int attachments = 0;
  for (auto _ : state) {
    boxes.Answer(IDNO);                    // 新建 asks about the molecules before: dropped
    seam::PressKey(w.get(), 'N', ssCtrl);  // 新建
    attachments = grow_ten(&state, *w);
  }
  state.counters["attachments"] = attachments;
  w->ChangeCount = 0;
}
BENCHMARK(BM_OursGrowTenMolecules)->Unit(benchmark::kMillisecond);

// The builders alone, for comparison: the same growth on a table without a
// window, no scene and no centring, each group's builder called on the
// hydrogen end the window's growth would take.
void BM_OursGrowTenMoleculesBuildersOnly(benchmark::State& state) {
  auto w = std::make_unique<World>();
  for (auto _ : state) {
    *w = World{};
    for (int i = 0; i < MAX_MOLECULES; ++i) {
      PlaceMethane(*w, 30.0f * i, 0);
      Molecule& m = w->Molecules[i];
      for (int step = 0; m.RowCount < MAX_ROWS; ++step) {
        int row = -1, slot = -1;
        for (int r = m.RowCount - 1; r >= 0 && row < 0; --r)
          for (int k = 0; k < 4; ++k)
            if (m.Rows[r].Name[0] == 'C' && m.Rows[r].Slots[k].Kind == KIND_H) {
              row = r, slot = k;
              break;
            }
        if (row < 0) break;
        m.Rows[row].Slots[slot].Picked = 1;
        const int n = m.RowCount;
        const uint8_t mode = step % 3 == 1 ? (n + 6 > MAX_ROWS ? 1 : 8) : step % 3 == 2 ? 4 : 1;
        const auto number = static_cast<uint8_t>(i + 1);
        m.Rows[n].Slots[0].Order = 1;
        const bool ok = mode == 1   ? AttachAlkyl(m.Rows, n, row, number, n)
                        : mode == 8 ? AttachPhenyl(m.Rows, n, row, number, n)
                                    : AttachHydroxyl(m.Rows, n, row, number, n);
        for (auto& s : m.Rows[row].Slots) s.Picked = 0;
        if (!ok) break;
        m.RowCount += rows_added(mode);
      }
    }
    benchmark::DoNotOptimize(w->Molecules[9].RowCount);
  }
}
BENCHMARK(BM_OursGrowTenMoleculesBuildersOnly)->Unit(benchmark::kMillisecond);

// The same growth as a teacher does it with a class: each molecule built in a
// document of its own (新建 before each), so each attachment centres and
// draws only that one molecule.
void BM_OursGrowTenMoleculesOnePerScene(benchmark::State& state) {
  auto w = main_window();
  seam::MessageBoxResponder boxes;
  int attachments = 0;
  for (auto _ : state) {
    attachments = 0;
    for (int i = 0; i < MAX_MOLECULES; ++i) {
      boxes.Answer(IDNO);                    // the molecule before is dropped
      seam::PressKey(w.get(), 'N', ssCtrl);  // 新建
      state.PauseTiming();
      zoom_out(*w);
      state.ResumeTiming();
      place_methane(*w, 500, 350);
      attachments += grow(&state, *w, 0);
    }
  }
  state.counters["attachments"] = attachments;
  w->ChangeCount = 0;
}
BENCHMARK(BM_OursGrowTenMoleculesOnePerScene)->Unit(benchmark::kMillisecond);

// The heavy-atom skeletons of our ten molecules as Open Babel molecules.
std::vector<OpenBabel::OBMol> skeletons() {
  auto window = wide_window();
  grow_ten(nullptr, *window);
  window->ChangeCount = 0;
  const World* w = window->world.get();
  std::vector<OpenBabel::OBMol> mols;
  for (int i = 0; i < w->MoleculeCount; ++i) {
    const Molecule& m = w->Molecules[i];
    OpenBabel::OBMol mol;
    mol.BeginModify();
    std::vector<int> index(MAX_ROWS, 0);
    for (int r = 0; r < m.RowCount; ++r) {
      OpenBabel::OBAtom* a = mol.NewAtom();
      a->SetAtomicNum(m.Rows[r].Name[0] == 'O' ? 8 : 6);
      a->SetVector(m.Rows[r].X / 10, m.Rows[r].Y / 10, m.Rows[r].Z / 10);
      index[r] = static_cast<int>(a->GetIdx());
    }
    for (int r = 0; r < m.RowCount; ++r)
      for (const auto& s : m.Rows[r].Slots)
        for (int o = r + 1; o < m.RowCount; ++o)
          if (s.Kind >= KIND_C && std::strncmp(s.NeighbourName, m.Rows[o].Name, NAME_COPY) == 0)
            mol.AddBond(index[r], index[o], s.Order);
    mol.EndModify();
    mol.SetDimension(3);
    // As a file reader leaves it: every heavy atom knows its implicit hydrogens.
    for (auto it = mol.BeginAtoms(); it != mol.EndAtoms(); ++it) OpenBabel::OBAtomAssignTypicalImplicitHydrogens(*it);
    mols.push_back(mol);
  }
  return mols;
}

// Only adding the hydrogens and the formula are timed; the copies to work on
// are made with the clock stopped.
void BM_OpenBabelAddHydrogensAndFormula(benchmark::State& state) {
  const std::vector<OpenBabel::OBMol> loaded = skeletons();
  std::vector<OpenBabel::OBMol> work;
  double atoms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    work = loaded;
    state.ResumeTiming();
    for (OpenBabel::OBMol& mol : work) {
      mol.AddHydrogens(false, false);
      atoms += mol.NumAtoms();
      benchmark::DoNotOptimize(mol.GetFormula());
    }
  }
  state.counters["atoms"] = benchmark::Counter(atoms, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenBabelAddHydrogensAndFormula)->Unit(benchmark::kMillisecond);

// One attachment and the scene rebuild after it (which marks every atom it
// draws) on a full table: the window's ten grown molecules, the last with
// room for one methyl; a hydrogen end of the last one clicked, then -CH3.
void BM_DispatchAndMarkFullTable(benchmark::State& state) {
  auto w = wide_window();
  grow_ten(nullptr, *w, MAX_ROWS - 1);
  const std::string doc = bench_molecule::text_of(*w->world);
  int rows = 0;
  for (const Molecule& m : w->world->Molecules) rows += m.RowCount;
  state.counters["rows"] = rows;
  for (auto _ : state) {
    state.PauseTiming();
    w->TakeDocument(doc, "");
    zoom_out(*w);
    bench_molecule::picking_on(*w);
    const bool picked = click_a_hydrogen(nullptr, *w, MAX_MOLECULES - 1);
    // The idle turns before the user's next click: the opened document's
    // frame and undo step are behind the user by then.
    bench_molecule::idle(*w);
    state.ResumeTiming();
    if (!picked) {
      state.SkipWithError("no hydrogen end of the last molecule picked");
      break;
    }
    seam::MouseClick(w->SpeedButton3, 5, 5);  // -CH3
  }
  if (w->world->Molecules[MAX_MOLECULES - 1].RowCount != MAX_ROWS) state.SkipWithError("the methyl was not attached");
  w->ChangeCount = 0;
}
BENCHMARK(BM_DispatchAndMarkFullTable)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The tick shares, then each of ours as a share of the library's time.
class RatioReporter : public TickShareReporter {
public:
  void Finalize() override {
    TickShareReporter::Finalize();
    const auto peer = best.find("BM_OpenBabelAddHydrogensAndFormula");
    if (peer == best.end()) return;
    for (const char* ours : {"BM_OursGrowTenMolecules", "BM_OursGrowTenMoleculesOnePerScene"}) {
      const auto it = best.find(ours);
      if (it == best.end()) continue;
      std::printf("%s: %.1f us against Open Babel's %.1f us, ratio %.3f (goal 0.05)\n", ours, it->second * 1e6,
                  peer->second * 1e6, it->second / peer->second);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
