// Molecule editing speed.
// 1. Growing ten molecules to 100 rows with our builders (methyl, phenyl,
//    hydroxyl through the dispatcher, which centres after each), side by side
//    with Open Babel adding hydrogens with coordinates and counting the formula
//    on the same heavy-atom skeletons, loaded beforehand. Goal: ours at most
//    1/20 of its time.
//    Two forms of ours: all ten molecules in one scene (every attachment
//    centres every molecule of the scene, so the work grows with the square
//    of the scene) and each molecule in a scene of its own, as the library
//    works on ten separate molecules. The program ends by printing the ratio
//    of each to the library's time (least processor time per iteration).
// 2. One dispatcher call plus the MarkDrawn calls of one scene rebuild on a
//    full table (10 x 100 rows). Goal: under 1/8 of a 15.625 ms tick (1.95 ms).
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

#include "bench/tick_share.h"
#include "molecule/commands/commands.h"
#include "molecule/engine/builders.h"
#include "molecule/engine/table_utils.h"
#include "molecule/engine/templates.h"

namespace {

using namespace molecule;

class Armed : public MainWindowPort {
public:
  bool AttachArmed() const override { return armed; }
  void SetAttachArmed(bool v) override { armed = v; }
  bool armed = false;
};

// A hydrogen end to build on: the last row's first hydrogen, else any.
bool pick_hydrogen(World& w, int mol) {
  Molecule& m = w.Molecules[mol];
  for (int r = m.RowCount - 1; r >= 0; --r) {
    for (int k = 0; k < 4; ++k) {
      if (m.Rows[r].Slots[k].Kind == KIND_H) {
        m.Rows[r].Slots[k].Picked = 1;
        w.SelectedMolecule = mol;
        w.SelectedAtom = r;
        return true;
      }
    }
  }
  return false;
}

// Ten molecules grown to (nearly) 100 rows: methyl, phenyl, hydroxyl in turn,
// through the dispatcher (with its centring) or, for comparison, the builders alone.
// Returns the number of attachments made.
int grow_ten(World& w, bool dispatcher = true) {
  int attachments = 0;
  Armed window;
  w.ports.window = &window;
  static constexpr uint8_t CYCLE[3] = {1, 8, 4};
  for (int i = 0; i < MAX_MOLECULES; ++i) {
    PlaceMethane(w, 30.0f * i, 0);
    for (int step = 0; w.Molecules[i].RowCount < MAX_ROWS; ++step) {
      uint8_t mode = CYCLE[step % 3];
      if (mode == 8 && w.Molecules[i].RowCount + 6 > MAX_ROWS) mode = 1;
      if (!pick_hydrogen(w, i)) break;
      const int before = w.Molecules[i].RowCount;
      if (dispatcher) {
        w.ConnectMode = mode;
        window.armed = true;
        AttachGroup(w);
      } else {
        Molecule& m = w.Molecules[i];
        const int n = m.RowCount;
        const auto number = static_cast<uint8_t>(i + 1);
        m.Rows[n].Slots[0].Order = 1;
        const bool ok = mode == 1   ? AttachAlkyl(m.Rows, n, w.SelectedAtom, number, n)
                        : mode == 8 ? AttachPhenyl(m.Rows, n, w.SelectedAtom, number, n)
                                    : AttachHydroxyl(m.Rows, n, w.SelectedAtom, number, n);
        if (ok) m.RowCount += rows_added(mode);
        for (auto& s : m.Rows[w.SelectedAtom].Slots) s.Picked = 0;
      }
      if (w.Molecules[i].RowCount == before) break;
      ++attachments;
    }
  }
  w.ports = default_ports();  // the window ends here
  return attachments;
}

void BM_OursGrowTenMolecules(benchmark::State& state) {
  auto w = std::make_unique<World>();
  int attachments = 0;
  for (auto _ : state) {
    *w = World{};
    attachments = grow_ten(*w);
    benchmark::DoNotOptimize(w->Molecules[9].RowCount);
  }
  state.counters["attachments"] = attachments;
}
BENCHMARK(BM_OursGrowTenMolecules)->Unit(benchmark::kMillisecond);

void BM_OursGrowTenMoleculesBuildersOnly(benchmark::State& state) {
  auto w = std::make_unique<World>();
  for (auto _ : state) {
    *w = World{};
    grow_ten(*w, false);
    benchmark::DoNotOptimize(w->Molecules[9].RowCount);
  }
}
BENCHMARK(BM_OursGrowTenMoleculesBuildersOnly)->Unit(benchmark::kMillisecond);

// The same growth as a teacher does it with a class: each molecule built in a
// document of its own, so each attachment centres only that one molecule
// (the one-scene benchmark above centres every molecule in the scene after
// every attachment, which grows with the square of the scene). The world is
// made fresh for each molecule, inside the timed region: only molecule 0 and
// the edit state are ever written in a one-molecule world, so clearing those
// gives exactly World{} with the benchmark's window installed (checked
// before timing).
int grow_one(World& w, int i, Armed& window) {
  static constexpr uint8_t CYCLE[3] = {1, 8, 4};
  int attachments = 0;
  PlaceMethane(w, 30.0f * i, 0);
  for (int step = 0; w.Molecules[0].RowCount < MAX_ROWS; ++step) {
    uint8_t mode = CYCLE[step % 3];
    if (mode == 8 && w.Molecules[0].RowCount + 6 > MAX_ROWS) mode = 1;
    if (!pick_hydrogen(w, 0)) break;
    const int before = w.Molecules[0].RowCount;
    w.ConnectMode = mode;
    window.armed = true;
    AttachGroup(w);
    if (w.Molecules[0].RowCount == before) break;
    ++attachments;
  }
  return attachments;
}

void make_fresh(World& w) {
  w.Molecules[0] = Molecule{};
  w.MoleculeCount = 0;
  w.SelectedMolecule = -1;
  w.SelectedAtom = -1;
  w.ConnectMode = 0;
  w.RedrawPending = 1;
}

void BM_OursGrowTenMoleculesOnePerScene(benchmark::State& state) {
  auto w = std::make_unique<World>();
  Armed window;
  w->ports.window = &window;
  {
    // The reset is a fresh world for a one-molecule world.
    const auto blank = std::make_unique<World>();
    blank->ports.window = &window;
    grow_one(*w, 0, window);
    make_fresh(*w);
    if (std::memcmp(w.get(), blank.get(), sizeof(World)) != 0) {
      state.SkipWithError("make_fresh does not give a fresh world");
      return;
    }
  }
  int attachments = 0;
  for (auto _ : state) {
    attachments = 0;
    for (int i = 0; i < MAX_MOLECULES; ++i) {
      make_fresh(*w);
      attachments += grow_one(*w, i, window);
      benchmark::DoNotOptimize(w->Molecules[0].RowCount);
    }
  }
  state.counters["attachments"] = attachments;
}
BENCHMARK(BM_OursGrowTenMoleculesOnePerScene)->Unit(benchmark::kMillisecond);

// The heavy-atom skeletons of our ten molecules as Open Babel molecules.
std::vector<OpenBabel::OBMol> skeletons() {
  auto w = std::make_unique<World>();
  grow_ten(*w);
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

// One attachment and one scene rebuild's marks on a full table.
void BM_DispatchAndMarkFullTable(benchmark::State& state) {
  auto full = std::make_unique<World>();
  grow_ten(*full);
  // Make room for one methyl in the last molecule.
  Molecule& last = full->Molecules[MAX_MOLECULES - 1];
  last.RowCount = MAX_ROWS - 1;
  int rows = 0;
  for (const Molecule& m : full->Molecules) rows += m.RowCount;
  state.counters["rows"] = rows;
  auto w = std::make_unique<World>();
  Armed window;
  full->ports.window = &window;
  for (auto _ : state) {
    *w = *full;
    pick_hydrogen(*w, MAX_MOLECULES - 1);
    w->ConnectMode = 1;
    window.armed = true;
    ClearMarks(*w);
    AttachGroup(*w);
    // The scene builder marks every atom it draws: rows, then ends not yet drawn.
    for (int i = 0; i < w->MoleculeCount; ++i) {
      Molecule& m = w->Molecules[i];
      for (int r = 0; r < m.RowCount; ++r) {
        Atom& a = m.Rows[r];
        if (!a.Drawn) MarkDrawn(*w, i, a.X, a.Y, a.Z);
        for (auto& s : a.Slots)
          if (s.Kind && !s.Drawn) MarkDrawn(*w, i, s.NeighbourX, s.NeighbourY, s.NeighbourZ);
      }
    }
    benchmark::DoNotOptimize(w->Molecules[0].Rows[0].Drawn);
  }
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
