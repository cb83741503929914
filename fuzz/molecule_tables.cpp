// Fuzz harness: molecule tables as a damaged document may leave them (any
// RowCount, names without NUL, slots naming no row, any numbers), driven
// through every edit of the molecule model. Built with libFuzzer
// (clang -fsanitize=fuzzer,address) or replayed by molecule_tests.
//
// Input: byte 0 picks the operation mix, byte 1 the selected row, byte 2 the
// group, byte 3 the molecule count; the rest overwrites molecule 0 byte for byte.
// Then every reaction command runs on a copy of the tables, on the bond of
// slot (byte 2 mod 4) of the selected row, and the engines on that bond's
// raw name field and on names of no molecule.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "molecule/commands/commands.h"
#include "molecule/engine/builders.h"
#include "molecule/engine/deletion.h"
#include "molecule/engine/table_utils.h"
#include "molecule/reactions/addition.h"
#include "molecule/reactions/elimination.h"
#include "molecule/reactions/reaction_commands.h"
#include "molecule/testing/reaction_scene.h"

namespace {

class ArmedWindow : public molecule::MainWindowPort {
public:
  bool AttachArmed() const override { return true; }
  bool AtomRowPicked() const override { return true; }
  bool SelectMode() const override { return true; }
};

class NamedScene : public molecule::ScenePort {
public:
  explicit NamedScene(const molecule::World& w) : w_(w) {}
  std::vector<std::string> ObjectNames() const override {
    std::vector<std::string> names;
    const molecule::Molecule& m = w_.Molecules[0];
    for (int r = 0; r < molecule::rows_in_use(m.RowCount); ++r) {
      names.emplace_back(m.Rows[r].Name, strnlen(m.Rows[r].Name, molecule::NAME_BYTES));
      for (const auto& s : m.Rows[r].Slots)
        names.emplace_back(s.NeighbourName, strnlen(s.NeighbourName, molecule::NAME_BYTES));
    }
    return names;
  }
  int ProjectionStyle() const override { return 2; }

private:
  const molecule::World& w_;
};

// The eleven reaction commands, each on its own copy of the tables.
void run_reactions(const molecule::World& original, int row, int slot) {
  using namespace molecule;
  const Molecule& m0 = original.Molecules[0];
  const int r = row < 0 ? 0 : row % MAX_ROWS;
  char bond[NAME_BYTES + 1]{};
  std::memcpy(bond, m0.Rows[r].Slots[slot].BondName, NAME_BYTES);
  for (int c = 0; c < 11; ++c) {
    auto w = std::make_unique<World>(original);
    testing::ReactionScene scene(*w);
    testing::Recording rec;
    w->ports.scene = &scene;
    w->ports.snapshot = &rec;
    w->ports.window = &rec;
    scene.RebuildScene();
    scene.SelectBond(bond);
    if (c < 6) AdditionCommand(*w, static_cast<uint8_t>(c + 1));
    else if (c == 6) N32Click(*w);
    else EliminationCommand(*w, static_cast<uint8_t>(c - 6));
  }
  // The engines on the raw field (no NUL needed) and on foreign names.
  auto w = std::make_unique<World>(original);
  for (uint8_t code = 0; code <= 6; ++code) {
    w->Reaction.ReagentCode = code;
    AddAcrossBond(*w, m0.Rows[r].Slots[slot].BondName);
    AddAcrossBond(*w, "\x01");
  }
  for (uint8_t code = 0; code <= 4; ++code) {
    w->Reaction.EliminationCode = code;
    EliminateToBond(*w, m0.Rows[r].Slots[slot].BondName);
    EliminateToBond(*w, "BDAAA:");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace molecule;
  if (size < 4) return 0;
  auto w = std::make_unique<World>();
  const size_t body = size - 4 < sizeof(Molecule) ? size - 4 : sizeof(Molecule);
  std::memcpy(static_cast<void*>(&w->Molecules[0]), data + 4, body);
  w->MoleculeCount = static_cast<int8_t>(data[3]);
  const int row = static_cast<int8_t>(data[1]);
  ArmedWindow window;
  NamedScene scene(*w);
  SnapshotPort snapshot;
  StructurePort structures;
  w->ports = Ports{&snapshot, &scene, &structures, &window};
  Molecule& m = w->Molecules[0];
  const uint8_t ops = data[0];

  if (ops & 1) {
    w->SelectedMolecule = 0;
    w->SelectedAtom = row;
    w->ConnectMode = static_cast<uint8_t>(data[2] % 16);
    AttachGroup(*w);
  }
  if (ops & 2) DeleteAtom(m.Rows, row, m.RowCount);
  if (ops & 4) {
    for (int k = 0; k < 14; ++k) {
      auto copy = std::make_unique<Molecule>(m);
      const int n = copy->RowCount;
      switch (k) {
        case 0: AttachHydroxyl(copy->Rows, n, row, 1, n); break;
        case 1: AttachAldehyde(copy->Rows, n, row, 1, n); break;
        case 2: AttachAmino(copy->Rows, n, row, 1, n); break;
        case 3: AttachNitro(copy->Rows, n, row, 1, n); break;
        case 4: AttachSulfo(copy->Rows, n, row, 1, n); break;
        case 5: AttachCyano(copy->Rows, n, row, 1, n); break;
        case 6: AttachPhenyl(copy->Rows, n, row, 1, n); break;
        case 7:
        case 8:
        case 9:
        case 10: AttachHalogen(copy->Rows, n, row, 1, n, k - 6); break;
        default: AttachAlkyl(copy->Rows, n, row, 1, n); break;
      }
    }
  }
  if (ops & 8) {
    w->SelectedMolecule = 0;
    w->SelectedAtom = row;
    SpeedButton20Click(*w);
  }
  if (ops & 16) CentreMolecules(*w, ops & 32 ? 2 : 0);
  if (ops & 64) {
    const Atom& a = m.Rows[row < 0 ? 0 : row % MAX_ROWS];
    MarkDrawn(*w, 0, a.X, a.Y, a.Z);
    MarkMoved(*w, 0, a.X, a.Y, a.Z);
  }
  if (ops & 128) N111Click(*w);
  run_reactions(*w, row, data[2] % 4);
  return 0;
}
