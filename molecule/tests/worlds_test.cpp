// Everything a command reaches lives in its world: two worlds in one program
// share no port and no table.
#include <cstring>

#include "molecule/tests/molecule_fixture.h"

namespace molecule::test {
namespace {

TEST(Worlds, TwoWorldsShareNoPortAndNoTable) {
  auto a = fresh_world(), b = fresh_world();
  // A fresh world talks to the do-nothing defaults, never to a null port.
  ASSERT_NE(b->ports.window, nullptr);
  ASSERT_NE(b->ports.scene, nullptr);
  ASSERT_NE(b->ports.snapshot, nullptr);
  ASSERT_NE(b->ports.structures, nullptr);
  Recorder rec;
  rec.row_picked = true;
  rec.install(*a);
  methane(*a);
  methane(*b);
  const Molecule a_before = a->Molecules[0];

  // Every command on the other world: the recorder hears nothing, and the
  // first world's tables stay as they were.
  pick(*b, 0, 0, 0);
  GroupToolClick(*b, 1, "H1AAB");  // the default window is not in select mode
  b->ConnectMode = 1;
  AttachGroup(*b);
  pick(*b, 0, 0, 1);
  SpeedButton20Click(*b);
  N111Click(*b);
  EXPECT_EQ(rec.snapshots + rec.change_count + rec.releases + rec.builds, 0);
  EXPECT_TRUE(rec.messages.empty());
  EXPECT_TRUE(rec.panel1.empty());
  EXPECT_EQ(a->Molecules[0], a_before);

  // A recorder in each: each hears only the commands on its own world.
  Recorder other;
  other.install(*b);
  pick(*a, 0, 0, 0);
  a->ConnectMode = 4;
  AttachGroup(*a);
  EXPECT_EQ(rec.snapshots, 1);
  EXPECT_EQ(other.snapshots, 0);
  EXPECT_EQ(a->Molecules[0].RowCount, 2);
  EXPECT_EQ(b->Molecules[0].RowCount, 1);
  N111Click(*b);
  EXPECT_FALSE(other.panel1.empty());
  EXPECT_TRUE(rec.panel1.empty());
  // A copy of a world is a snapshot of its tables that talks to the same ports.
  const auto copy = std::make_unique<World>(*a);
  EXPECT_EQ(copy->ports.window, a->ports.window);
  EXPECT_EQ(copy->Molecules[0], a->Molecules[0]);
}

// The window's world, whose tables are left to zeroed pages, starts as a
// value-initialised one, padding and all, and takes commands as one.
TEST(Worlds, TheWindowsWorldStartsAsAFreshWorld) {
  const WorldBlock w = new_world();
  const auto fresh = fresh_world();
  EXPECT_EQ(std::memcmp(w.get(), fresh.get(), sizeof(World)), 0);
  EXPECT_EQ(w->SelectedMolecule, -1);
  EXPECT_EQ(w->SelectedAtom, -1);
  EXPECT_EQ(w->ports.window, fresh->ports.window);
  methane(*w);
  methane(*fresh);
  EXPECT_EQ(w->Molecules[0], fresh->Molecules[0]);
  EXPECT_EQ(w->MoleculeCount, 1);
}

}  // namespace
}  // namespace molecule::test
