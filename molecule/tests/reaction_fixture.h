#pragma once
// Helpers of the reaction tests: a world with the ball-and-stick test scene
// and a recorder installed, small molecules built with the builders, the
// reaction commands run on a named bond.
#include <memory>

#include "molecule/reactions/addition.h"
#include "molecule/reactions/branch_walks.h"
#include "molecule/reactions/elimination.h"
#include "molecule/reactions/reaction_commands.h"
#include "molecule/reactions/reaction_rows.h"
#include "molecule/testing/reaction_scene.h"
#include "molecule/tests/molecule_fixture.h"

namespace molecule::test {

struct ReactionWorld {
  std::unique_ptr<World> w = fresh_world();
  testing::ReactionScene scene{*w};
  testing::Recording rec;
  ReactionWorld() {
    w->ports.scene = &scene;
    w->ports.snapshot = &rec;
    w->ports.window = &rec;
  }
  Molecule& m(int i = 0) { return w->Molecules[i]; }
  Atom& row(int r, int mol = 0) { return w->Molecules[mol].Rows[r]; }
  // The scene built from the tables and stored back once, so that every
  // direction is the one the commands' refresh computes.
  void settle() {
    scene.RebuildScene();
    scene.StoreScenePositions();
  }
};

// The eleven commands: 1..6 additions, 0 breaking, 11..14 eliminations with
// codes 1..4.
inline void command(World& w, int c) {
  if (c >= 1 && c <= 6) AdditionCommand(w, static_cast<uint8_t>(c));
  else if (c == 0) N32Click(w);
  else EliminationCommand(w, static_cast<uint8_t>(c - 10));
}
inline constexpr int ALL_COMMANDS[] = {1, 2, 3, 4, 5, 6, 0, 11, 12, 13, 14};

// Runs command c on the bond in slot k (0-based) of row r.
inline void react(ReactionWorld& rw, int r, int k, int c, int mol = 0) {
  rw.settle();
  const std::string bond = str(rw.row(r, mol).Slots[k].BondName);
  ASSERT_TRUE(rw.scene.SelectBond(bond)) << bond;
  command(*rw.w, c);
}

// Molecules of the tests, as molecule 0 (methane's carbon is row 0).
inline void ethane(World& w) {
  methane(w);
  ASSERT_TRUE(build(w, 0, 0, 0, 1));
}
inline void ethene(World& w) {
  methane(w);
  ASSERT_TRUE(build(w, 0, 0, 0, 2));
}
inline void ethyne(World& w) {
  methane(w);
  ASSERT_TRUE(build(w, 0, 0, 0, 3));
}
inline void acetaldehyde(World& w) {
  methane(w);
  ASSERT_TRUE(build(w, 0, 0, 0, 5));
}
// Ethanol: C0 - C1 - O2, the bond C0-C1 in slot 0 of both.
inline void ethanol(World& w) {
  ethane(w);
  ASSERT_TRUE(build(w, 0, 1, first_h(w.Molecules[0].Rows[1]), 4));
}
// Propan-2-ol: the carbinol carbon is row 0, its oxygen row 3.
inline void propan2ol(World& w) {
  methane(w);
  ASSERT_TRUE(build(w, 0, 0, 0, 1));
  ASSERT_TRUE(build(w, 0, 0, 1, 1));
  ASSERT_TRUE(build(w, 0, 0, 2, 4));
}
// The slot of row r whose neighbour is row `other`.
inline int slot_to(const Molecule& m, int r, int other) { return find_slot(m.Rows[r], str(m.Rows[other].Name)); }

}  // namespace molecule::test
