// The reaction commands and engines: additions, bond breaking, eliminations
// and the branch walks, each result held to the tables' rules.
#include <cmath>
#include <cstring>

#include "molecule/tests/reaction_fixture.h"

namespace molecule::test {
namespace {

// Compares raw bytes, so a changed character behind a name's terminator counts as a difference
// too. The reaction codes and the ports are left out, which lets a test hold the tables still
// while those change.
bool tables_equal(const World& a, const World& b) {
  return std::memcmp(a.Molecules, b.Molecules, sizeof a.Molecules) == 0 && a.MoleculeCount == b.MoleculeCount;
}

// Compares one coordinate at a time, so the tolerance bounds each axis and not the distance. A
// tolerance of 0 demands equal values.
void expect_near(Point3 p, double x, double y, double z, double tol = 0.001) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
  EXPECT_NEAR(p.z, z, tol);
}

// The angle between a and b seen along the axis p -> q (0..180 degrees).
double turn_about(Point3 a, Point3 b, Point3 p, Point3 q) {
  // Each point loses its part along the axis, and the angle is taken between what remains. The
  // result has no sign, so a turn of 200 degrees reads as 160.
  const Point3 ax = unit(sub(q, p));
  auto flat = [&](Point3 v) {
    const Point3 d = sub(v, p);
    const float t = d.x * ax.x + d.y * ax.y + d.z * ax.z;
    return sub(d, scale(ax, t));
  };
  return angle_deg(flat(a), {0, 0, 0}, flat(b));
}

// Every slot and row of every molecule finite.
bool finite(const World& w) {
  // Walks the whole row arrays, not just the rows up to RowCount, so a NaN or infinity written
  // into a spare row is found as well.
  for (int i = 0; i < MAX_MOLECULES; ++i)
    for (const Atom& a : w.Molecules[i].Rows) {
      if (!std::isfinite(a.X) || !std::isfinite(a.Y) || !std::isfinite(a.Z)) return false;
      for (const auto& s : a.Slots)
        if (!std::isfinite(s.NeighbourX) || !std::isfinite(s.NeighbourY) || !std::isfinite(s.NeighbourZ) ||
            !std::isfinite(s.DirX) || !std::isfinite(s.DirY) || !std::isfinite(s.DirZ))
          return false;
    }
  return true;
}

TEST(ReactionCommands, WithoutASelectedCylinderNothingChanges) {
  for (int c : ALL_COMMANDS) {
    SCOPED_TRACE(c);
    ReactionWorld rw;
    ethanol(*rw.w);
    rw.settle();
    // The copy is taken after settle(), so the comparison shows what the command did and not the
    // directions that settle() stored.
    const auto before = std::make_unique<World>(*rw.w);
    command(*rw.w, c);
    EXPECT_TRUE(tables_equal(*rw.w, *before));
    // The command still reports one change but writes no snapshot, so a click without a selection
    // leaves no undo step.
    EXPECT_EQ(rw.rec.change_count, 1);
    EXPECT_EQ(rw.rec.snapshots, 0);
    // Both codes must be back at 0 although most of the commands were started with a nonzero one;
    // a leftover code would be visible to the next command.
    EXPECT_EQ(rw.w->Reaction.ReagentCode, 0);
    EXPECT_EQ(rw.w->Reaction.EliminationCode, 0);
    EXPECT_GE(rw.scene.rebuilds, 1);
  }
}

// Bonds every command, or the named ones, leave bit-identical without a snapshot.
struct Refusal {
  const char* label;
  // A plain function pointer, so a case can name one of the builder functions below or a lambda
  // without captures.
  void (*make)(World&);
  // Negative slots are resolved once the molecule exists: -1 becomes slot 0, -2 the first hydrogen
  // slot, and -3 the slot with a double-bonded oxygen.
  int row, slot;  // the bond: row and slot (-1: the ring bond / first H slot)
  std::vector<int> commands;
};

void benzene(World& w) { ASSERT_TRUE(PlaceBenzene(w, 0, 0)); }
void nitromethane(World& w) {
  methane(w);
  ASSERT_TRUE(build(w, 0, 0, 0, 7));
}
void methanesulfonic(World& w) {
  methane(w);
  ASSERT_TRUE(build(w, 0, 0, 0, 9));
}
// The second build replaces the oxygen's own hydrogen in slot 1 of row 1, so no O-H is left for
// command 14 to use.
void dimethyl_ether(World& w) {
  methane(w);
  ASSERT_TRUE(build(w, 0, 0, 0, 4));
  ASSERT_TRUE(build(w, 0, 1, 1, 1));
}
// Three methyl groups and the hydroxyl fill all four slots of row 0. The carbon has no hydrogen to
// give up, which is why command 14 must refuse it.
void tert_butanol(World& w) {
  methane(w);
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(build(w, 0, 0, k, 1));
  ASSERT_TRUE(build(w, 0, 0, 3, 4));
}
// The double bond lies between rows 1 and 2. Slot 0 of row 0 is therefore the single bond beside
// it, the one the refusal case selects.
void propene(World& w) {
  methane(w);
  ASSERT_TRUE(build(w, 0, 0, 0, 1));
  ASSERT_TRUE(build(w, 0, 1, first_h(w.Molecules[0].Rows[1]), 2));
}
// 1,1,1-trichloroethane: C0 keeps its hydrogens, C1 has none.
void trichloroethane(World& w) {
  ethane(w);
  // Starts at slot 1 because slot 0 of row 1 is the bond back to row 0.
  for (int k = 1; k < 4; ++k) ASSERT_TRUE(build(w, 0, 1, k, 11));
}
void methylamine(World& w) {
  methane(w);
  ASSERT_TRUE(build(w, 0, 0, 0, 6));
}
// N-O-H on a methyl: an oxygen whose partner is a nitrogen.
void hydroxylamine(World& w) {
  // Row 1 is the nitrogen, and its slot 1 hydrogen gives way to the oxygen. The refusal case
  // therefore starts from row 1, slot 1, not from the methyl carbon.
  methylamine(w);
  ASSERT_TRUE(build(w, 0, 1, 1, 4));
}

TEST(ReactionCommands, RefusedBondsChangeNothing) {
  const std::vector<int> all(std::begin(ALL_COMMANDS), std::end(ALL_COMMANDS));
  // Each entry pairs a bond with commands that have nothing to work on there: additions need a
  // multiple bond they accept, breaking needs a single one, and eliminations need a fitting atom
  // on each end. The ring and C-H bonds refuse all eleven commands.
  const Refusal cases[] = {
      {"ring bond", benzene, 0, -1, all},
      {"C-H bond", ethane, 0, -2, all},
      {"breaking ethene", ethene, 0, 0, {0}},
      {"breaking ethyne", ethyne, 0, 0, {0}},
      {"breaking C=O", acetaldehyde, 1, -3, {0}},
      {"addition to ethane", ethane, 0, 0, {1, 2, 3, 4, 5, 6}},
      {"N=O", nitromethane, 1, -3, {1, 2, 3, 4, 5, 6}},
      {"S=O", methanesulfonic, 1, -3, {1, 2, 3, 4, 5, 6}},
      {"ether", dimethyl_ether, 0, 0, {14}},
      {"tertiary alcohol", tert_butanol, 0, 3, {14}},
      {"C-C beside C=C", propene, 0, 0, {11, 12, 13}},
      {"H-H with hydrogens on one carbon", trichloroethane, 0, 0, {11}},
      {"H-X without halogen", ethane, 0, 0, {12}},
      {"O on a nitrogen", hydroxylamine, 1, 1, {14}},
  };
  for (const Refusal& r : cases) {
    for (int c : r.commands) {
      SCOPED_TRACE(std::string(r.label) + " command " + std::to_string(c));
      // A new world for every command, so a command that wrongly changes the tables cannot spoil
      // the cases after it.
      ReactionWorld rw;
      r.make(*rw.w);
      int row = r.row, slot = r.slot;
      const Atom& a = rw.row(row);
      if (slot == -1) slot = 0;  // a ring bond of the template
      if (slot == -2) slot = first_h(a);
      if (slot == -3)
        for (int k = 0; k < 4; ++k)
          if (a.Slots[k].Kind == KIND_O && a.Slots[k].Order == 2) slot = k;
      // Stops the case if no slot matched, because react() would otherwise index the slots with a
      // negative number.
      ASSERT_GE(slot, 0);
      // react() settles the world again by itself. Settling before the copy keeps that refresh
      // from showing up as a change made by the command.
      rw.settle();
      const auto before = std::make_unique<World>(*rw.w);
      react(rw, row, slot, c);
      EXPECT_TRUE(tables_equal(*rw.w, *before));
      EXPECT_EQ(rw.rec.snapshots, 0);
    }
  }
}

TEST(ReactionCommands, CarbonNitrogenEliminationWritesOneSnapshotOfUnchangedTables) {
  for (int c : {11, 12, 13, 14}) {
    ReactionWorld rw;
    methylamine(*rw.w);
    rw.settle();
    const auto before = std::make_unique<World>(*rw.w);
    // Slot 0 of row 0 is the C-N bond. Unlike the refusals above, this case records a snapshot
    // although no byte of the tables differs, so counting snapshots does not tell whether anything
    // was eliminated.
    react(rw, 0, 0, c);
    EXPECT_TRUE(tables_equal(*rw.w, *before)) << c;
    EXPECT_EQ(rw.rec.snapshots, 1) << c;
  }
}

TEST(ReactionCommands, ForeignAndDamagedNamesEndSilently) {
  ReactionWorld rw;
  ethene(*rw.w);
  rw.settle();
  const auto before = std::make_unique<World>(*rw.w);
  // These names match no bond in the tables in different ways. BDAAB2 ends in the mark of the
  // second molecule, which is empty here, BDZZZ1 has the right molecule but an unused serial, and
  // BD stops before the serial.
  for (const char* name : {"\x01", "BDAAB2", "BDAAB9", "BDZZZ1", "", "BD"}) {
    for (int c : ALL_COMMANDS) {
      // The rebuild gives each command a scene made from the tables before the foreign cylinder is
      // added.
      rw.scene.RebuildScene();
      rw.scene.AddForeignCylinder(name);
      command(*rw.w, c);
      EXPECT_TRUE(tables_equal(*rw.w, *before)) << name << " " << c;
    }
  }
  EXPECT_EQ(rw.rec.snapshots, 0);
  // A third slot carrying the bond name is ignored.
  Molecule& m = rw.m();
  const int s0 = 0;
  const std::string bond = str(m.Rows[0].Slots[s0].BondName);
  // The name now stands in three slots. The addition has to work on the true pair and must not
  // take row 1's slot 2 for an end of the bond.
  std::memcpy(m.Rows[1].Slots[2].BondName, m.Rows[0].Slots[s0].BondName, NAME_COPY);
  rw.scene.RebuildScene();
  ASSERT_TRUE(rw.scene.SelectBond(bond));
  command(*rw.w, 1);
  // The double bond became a single one, so the command ran in spite of the extra name.
  EXPECT_EQ(m.Rows[0].Slots[s0].Order, 1);
  EXPECT_EQ(rw.rec.snapshots, 1);
  EXPECT_TRUE(finite(*rw.w));
}

TEST(BondBreaking, EthanePullsTheLowerRowsFragmentAway) {
  ReactionWorld rw;
  ethane(*rw.w);
  rw.settle();
  const Point3 A = pos(rw.row(0)), B = pos(rw.row(1));
  ASSERT_NEAR(dist(A, B), 15.3, 0.001);
  react(rw, 0, 0, 0);
  EXPECT_EQ(rw.rec.snapshots, 1);
  const Point3 A2 = pos(rw.row(0));
  // Row 0 moves by A - B, one full bond length away from row 1, which doubles the distance from
  // 15.3 to 30.6. Row 1 does not move.
  expect_near(sub(A2, A), 1.0 * (A.x - B.x), A.y - B.y, A.z - B.z);
  expect_near(pos(rw.row(1)), B.x, B.y, B.z);
  const Point3 h1 = end_pos(rw.row(0).Slots[0]), h2 = end_pos(rw.row(1).Slots[0]);
  EXPECT_EQ(rw.row(0).Slots[0].Kind, KIND_H);
  EXPECT_EQ(rw.row(1).Slots[0].Kind, KIND_H);
  EXPECT_NEAR(dist(h1, A2), 10.7, 0.001);
  EXPECT_NEAR(dist(h2, B), 10.7, 0.001);
  // Both new hydrogens lie on the line between the carbons, so the gap is 30.6 - 2 * 10.7 = 9.2.
  EXPECT_NEAR(dist(h1, h2), 9.2, 0.001);
  EXPECT_NEAR(angle_deg(h1, A2, B), 0.0, 0.05);
  // The two slots shared one bond name before the break. They are separate C-H bonds now, and a
  // shared name would still join them.
  EXPECT_NE(str(rw.row(0).Slots[0].BondName), str(rw.row(1).Slots[0].BondName));
  EXPECT_SOUND(rw.m());
}

// The worked example of the isolated double bond, written by hand.
void example_ethene(World& w) {
  w.MoleculeCount = 1;
  Molecule& m = w.Molecules[0];
  m.RowCount = 2;
  // Places a row. It has to run before slot() for the same row, because slot() computes the
  // direction from the row's position.
  auto row = [&](int r, const char* name, Point3 p) {
    Atom& a = m.Rows[r];
    a.Id = r;
    a.SlotCount = 4;
    std::strcpy(a.Name, name);
    set_pos(a, p);
  };
  // Fills a slot and derives its unit direction from the row to the given end, so position and
  // direction agree from the start.
  auto slot = [&](int r, int k, int32_t kind, const char* nb, Point3 end, int order, const char* bond) {
    BondSlot& s = m.Rows[r].Slots[k];
    s.Kind = kind;
    std::strcpy(s.NeighbourName, nb);
    set_end(s, end);
    s.Order = order;
    std::strcpy(s.BondName, bond);
    set_dir(s, unit(sub(end, pos(m.Rows[r]))));
  };
  // Cosine and sine of 60 degrees put the hydrogens at 120 degrees to the double bond: 10.7 * 0.5
  // = 5.35 along x and 10.7 * 0.866 = 9.27 along y. Slot 3 of both rows stays empty for the atoms
  // that are added.
  const double c = std::cos(M_PI / 3), s = std::sin(M_PI / 3);
  row(0, "C1AAA", {0, 0, 0});
  row(1, "C1AAB", {13.4f, 0, 0});
  slot(0, 0, KIND_C, "C1AAB", {13.4f, 0, 0}, 2, "BDAAB1");
  slot(0, 1, KIND_H, "H1AAC", {static_cast<float>(-10.7 * c), static_cast<float>(10.7 * s), 0}, 1, "BDAAC1");
  slot(0, 2, KIND_H, "H1AAD", {static_cast<float>(-10.7 * c), static_cast<float>(-10.7 * s), 0}, 1, "BDAAD1");
  slot(1, 0, KIND_C, "C1AAA", {0, 0, 0}, 2, "BDAAB1");
  slot(1, 1, KIND_H, "H1AAE", {static_cast<float>(13.4 + 10.7 * c), static_cast<float>(10.7 * s), 0}, 1, "BDAAE1");
  slot(1, 2, KIND_H, "H1AAF", {static_cast<float>(13.4 + 10.7 * c), static_cast<float>(-10.7 * s), 0}, 1, "BDAAF1");
}

TEST(DoubleBondAddition, WorkedExampleHH) {
  ReactionWorld rw;
  example_ethene(*rw.w);
  rw.scene.RebuildScene();
  ASSERT_TRUE(rw.scene.SelectBond("BDAAB1"));
  AdditionCommand(*rw.w, 1);
  EXPECT_EQ(rw.rec.snapshots, 1);
  const Atom &a = rw.row(0), &b = rw.row(1);
  // The bond grows from 13.4 to 15.5 and row 1 stays in place, so row 0 moves to 13.4 - 15.5 =
  // -2.1.
  expect_near(pos(a), -2.1, 0, 0);
  // At 109.5 degrees a hydrogen lies 10.7 * 0.3338 = 3.572 behind its carbon, which gives x = -2.1
  // - 3.572 = -5.672. Its distance from the axis is 10.086, and the three hydrogens stand 120
  // degrees apart on that circle, hence y = 5.043 and z = 8.735 here.
  expect_near(end_pos(a.Slots[1]), -5.672, 5.043, 8.735);
  expect_near(end_pos(a.Slots[2]), -5.672, -10.086, 0);
  expect_near(end_pos(a.Slots[3]), -5.672, 5.043, -8.735);
  expect_near(pos(b), 13.4, 0, 0);
  expect_near(end_pos(b.Slots[3]), 16.972, 5.043, 8.735);
  EXPECT_NEAR(dist(pos(a), pos(b)), 15.5, 0.001);
  for (int k = 1; k < 4; ++k) {
    EXPECT_NEAR(angle_deg(end_pos(a.Slots[k]), pos(a), pos(b)), 109.5, 0.05);
    EXPECT_NEAR(angle_deg(end_pos(b.Slots[k]), pos(b), pos(a)), 109.5, 0.05);
  }
  EXPECT_EQ(a.Slots[0].Order, 1);
  EXPECT_SOUND(rw.m());
}

TEST(DoubleBondAddition, HydrogenChlorideGoesHydrogenFirst) {
  ReactionWorld rw;
  example_ethene(*rw.w);
  rw.scene.RebuildScene();
  ASSERT_TRUE(rw.scene.SelectBond("BDAAB1"));
  AdditionCommand(*rw.w, 2);
  const Atom &a = rw.row(0), &b = rw.row(1);
  // The hydrogen goes to row 0 and the chlorine to row 1, each into the slot that was empty.
  EXPECT_EQ(a.Slots[3].Kind, KIND_H);
  EXPECT_EQ(b.Slots[3].Kind, KIND_CL);
  EXPECT_NEAR(dist(end_pos(b.Slots[3]), pos(b)), 17.6, 0.001);
  const std::string x = str(b.Slots[3].NeighbourName);
  EXPECT_EQ(x[0], 'X');
  // The first five characters are the letter, the molecule mark and the three-letter serial; the
  // element follows as a suffix.
  EXPECT_EQ(x.substr(5), "--Cl");
  EXPECT_SOUND(rw.m());
}

TEST(DoubleBondAddition, EveryReagentKeepsTheRulesOnChainsAndCumulenes) {
  struct Case {
    const char* label;
    void (*make)(World&);
    int row, slot;
  };
  auto propadiene = [](World& w) {
    methane(w);
    ASSERT_TRUE(build(w, 0, 0, 0, 2));
    ASSERT_TRUE(build(w, 0, 1, first_h(w.Molecules[0].Rows[1]), 2));
  };
  auto butene = [](World& w) {
    propene(w);
    ASSERT_TRUE(build(w, 0, 2, first_h(w.Molecules[0].Rows[2]), 1));
  };
  auto butatriene = [](World& w) {
    methane(w);
    ASSERT_TRUE(build(w, 0, 0, 0, 2));
    ASSERT_TRUE(build(w, 0, 1, first_h(w.Molecules[0].Rows[1]), 2));
    ASSERT_TRUE(build(w, 0, 2, first_h(w.Molecules[0].Rows[2]), 2));
  };
  // Ketene: propadiene whose third carbon becomes the =O end of the middle one.
  auto ketene = [](World& w) {
    methane(w);
    ASSERT_TRUE(build(w, 0, 0, 0, 2));
    ASSERT_TRUE(build(w, 0, 1, first_h(w.Molecules[0].Rows[1]), 2));
    Molecule& m = w.Molecules[0];
    // Turns the middle carbon's slot towards row 2 into an oxygen. Its order stays 2 and its bond
    // name stays as built, so it is still the double bond.
    BondSlot& s = m.Rows[1].Slots[slot_to(m, 1, 2)];
    s.Kind = KIND_O;
    // Six bytes copy the five characters and the terminator. The serial AZZ also becomes the
    // highest one in the molecule, so the names given afterwards have to carry to BAA.
    std::memcpy(s.NeighbourName, "O1AZZ", 6);
    set_end(s, along(pos(m.Rows[1]), 12.09f, dir(s)));
    Atom& c = m.Rows[2];
    // Row 2 is emptied in place while RowCount stays 3, so the additions also meet a molecule with
    // an unused row inside its count.
    c.Name[0] = 0;
    c.Id = -1;
    for (auto& t : c.Slots) {
      t.Kind = 0;
      t.Order = 0;
      t.NeighbourName[0] = 0;
      t.BondName[0] = 0;
    }
  };
  const Case cases[] = {{"butatriene middle", butatriene, 1, -4},
                        {"ketene C=C", ketene, 0, 0},
                        {"ketene C=C from the middle", ketene, 1, -4},
                        {"ketene C=O", ketene, 1, -3},
                        {"ethene", ethene, 0, 0},
                        {"propene", propene, 1, -1},
                        {"butene", butene, 1, -1},
                        {"propadiene outer", propadiene, 0, 0},
                        {"propadiene other outer", propadiene, 1, -1},
                        {"ethyne", ethyne, 0, 0},
                        {"acetaldehyde", acetaldehyde, 1, -3}};
  for (const Case& c : cases) {
    for (int code = 1; code <= 6; ++code) {
      SCOPED_TRACE(std::string(c.label) + " reagent " + std::to_string(code));
      ReactionWorld rw;
      c.make(*rw.w);
      int slot = c.slot;
      const Atom& a = rw.row(c.row);
      // The loop does not stop at a match, so the last fitting slot wins. On a carbon with two C=C
      // bonds this selects the one in the higher slot.
      if (slot == -1)
        for (int k = 0; k < 4; ++k)
          if (a.Slots[k].Order == 2 && a.Slots[k].Kind == KIND_C) slot = k;
      if (slot == -3)
        for (int k = 0; k < 4; ++k)
          if (a.Slots[k].Kind == KIND_O && a.Slots[k].Order == 2) slot = k;
      if (slot == -4)
        for (int k = 0; k < 4; ++k)
          if (a.Slots[k].Order == 2 && a.Slots[k].Kind == KIND_C) slot = k;
      const int rows = rw.m().RowCount;
      react(rw, c.row, slot, code);
      EXPECT_SOUND(rw.m());
      EXPECT_TRUE(finite(*rw.w));
      const bool carbonyl = slot >= 0 && c.slot == -3;
      EXPECT_EQ(rw.rec.snapshots, 1);  // one undo step, a carbonyl addition's too
      // A carbonyl oxygen is a bare slot end until the addition gives it a row. A hydroxyl from
      // reagent 6 needs a row as well, so C=O gains 1 or 2 rows and C=C gains 0 or 1.
      const int added = carbonyl ? (code == 6 ? 2 : 1) : (code == 6 ? 1 : 0);
      EXPECT_EQ(rw.m().RowCount, rows + added);
    }
  }
}

TEST(CarbonylAddition, DirectionsOfTheWorkedExample) {
  ReactionWorld rw;
  World& w = *rw.w;
  w.MoleculeCount = 1;
  Molecule& m = w.Molecules[0];
  m.RowCount = 1;
  Atom& a = m.Rows[0];
  a.Id = 0;
  std::strcpy(a.Name, "C1AAA");
  const double c = std::cos(2 * M_PI / 3), s = std::sin(2 * M_PI / 3);
  // The carbon sits at the origin, so the end of a slot is simply its direction times the length.
  auto slot = [&](int k, int32_t kind, const char* nb, Point3 d, float l, int order, const char* bond) {
    BondSlot& t = a.Slots[k];
    t.Kind = kind;
    std::strcpy(t.NeighbourName, nb);
    set_dir(t, d);
    set_end(t, scale(d, l));
    t.Order = order;
    std::strcpy(t.BondName, bond);
  };
  slot(0, KIND_H, "H1AAB", {1, 0, 0}, 10.7f, 1, "BDAAB1");
  slot(1, KIND_H, "H1AAC", {static_cast<float>(c), static_cast<float>(s), 0}, 10.7f, 1, "BDAAC1");
  slot(2, KIND_O, "O1AAD", {static_cast<float>(c), static_cast<float>(-s), 0}, 12.09f, 2, "BDAAD1");
  rw.scene.RebuildScene();
  ASSERT_TRUE(rw.scene.SelectBond("BDAAD1"));
  // AddAcrossBond is called directly here, so the test has to set the reagent code that a command
  // would otherwise supply. The snapshot count of 0 below shows that this step records none
  // itself.
  w.Reaction.ReagentCode = 1;
  AddAcrossBond(w, "BDAAD1");
  // The two directions mirror each other across the plane z = 0. Each has x = -0.3338, the cosine
  // of 109.5 degrees, and so makes that angle with the hydrogen lying along +x.
  expect_near(dir(a.Slots[2]), -0.3338, -0.4713, 0.8164, 0.0005);
  expect_near(dir(a.Slots[3]), -0.3338, -0.4713, -0.8164, 0.0005);
  EXPECT_EQ(m.RowCount, 2);
  EXPECT_EQ(rw.rec.snapshots, 0);
  EXPECT_SOUND(m);
}

TEST(CarbonylAddition, AcetaldehydeToEthanolAndTheGeminalDiol) {
  for (int code : {1, 6}) {
    ReactionWorld rw;
    acetaldehyde(*rw.w);
    int o = -1;
    for (int k = 0; k < 4; ++k)
      if (rw.row(1).Slots[k].Kind == KIND_O) o = k;
    // The name is kept because the oxygen has no row yet. After the addition its new row is found
    // through this name, which therefore has to survive the reaction.
    const std::string oxygen = str(rw.row(1).Slots[o].NeighbourName);
    // A hydrogen of the carbon picked before: H-OH still gives the diol.
    rw.row(1).Slots[first_h(rw.row(1))].Picked = 1;
    react(rw, 1, o, code);
    const int orow = find_row(rw.m(), oxygen);
    ASSERT_GE(orow, 0);
    EXPECT_NEAR(dist(pos(rw.row(orow)), pos(rw.row(1))), 14.21, 0.001);
    EXPECT_NEAR(dist(end_pos(rw.row(orow).Slots[1]), pos(rw.row(orow))), 9.42, 0.001);
    EXPECT_EQ(rw.m().RowCount, code == 6 ? 4 : 3);
    int oxygens = 0, hydrogens = 0;
    for (const auto& s : rw.row(1).Slots) {
      // An oxygen counts when a row carries the name in the slot, so a slot written without its
      // row, or under another name, fails the test.
      oxygens += s.Kind == KIND_O && find_row(rw.m(), str(s.NeighbourName)) >= 0;
      hydrogens += s.Kind == KIND_H;
    }
    EXPECT_EQ(oxygens, code == 6 ? 2 : 1);
    // The aldehyde carbon starts with one hydrogen. Reagent 1 adds a second one, while reagent 6
    // brings a hydroxyl instead and leaves the count at one.
    EXPECT_EQ(hydrogens, code == 6 ? 1 : 2);
    EXPECT_SOUND(rw.m());
  }
}

TEST(AdditionLimits, FullMoleculesAndSpentSerialsAreRefusedBeforeAnyChange) {
  // H-OH on a carbonyl needs two rows and, past ZZQ, serials beyond ZZZ
  // (its two names and the four each AttachHydroxyl asks for).
  for (int variant = 0; variant < 3; ++variant) {
    ReactionWorld rw;
    acetaldehyde(*rw.w);
    if (variant == 0) rw.m().RowCount = 99;
    else std::memcpy(rw.row(0).Slots[1].NeighbourName, variant == 1 ? "H1ZZX" : "H1ZZR", 6);
    rw.settle();
    const auto before = std::make_unique<World>(*rw.w);
    int o = -1;
    for (int k = 0; k < 4; ++k)
      if (rw.row(1).Slots[k].Kind == KIND_O) o = k;
    react(rw, 1, o, 6);
    // Comparing whole tables shows that the limits are tested up front, with no half-finished
    // hydroxyl left behind.
    EXPECT_TRUE(tables_equal(*rw.w, *before)) << variant;
  }
  // With serials to spare the same addition writes both rows.
  ReactionWorld rw;
  acetaldehyde(*rw.w);
  // ZZQ leaves nine serials, ZZR to ZZZ, one more than the refused ZZR case, and marks the other
  // side of the limit.
  std::memcpy(rw.row(0).Slots[1].NeighbourName, "H1ZZQ", 6);
  int o = -1;
  for (int k = 0; k < 4; ++k)
    if (rw.row(1).Slots[k].Kind == KIND_O) o = k;
  react(rw, 1, o, 6);
  EXPECT_EQ(rw.m().RowCount, 4);
  EXPECT_SOUND(rw.m());
}

TEST(TripleBondAddition, ChainAlongMinusYGetsAPlaneAndKeepsAHalogensLength) {
  for (bool halogen : {false, true}) {
    ReactionWorld rw;
    ethyne(*rw.w);
    Molecule& m = rw.m();
    // Lay the chain along -y from row 0.
    const float l = dist(pos(m.Rows[0]), pos(m.Rows[1]));
    // Every position is written twice, in the row and in the slots that point at it, so both have
    // to be changed together. The hydrogens sit 10.7 beyond their carbons, which keeps the chain
    // straight.
    set_pos(m.Rows[0], {0, 0, 0});
    set_pos(m.Rows[1], {0, -l, 0});
    const int h0 = first_h(m.Rows[0]), h1 = first_h(m.Rows[1]);
    set_end(m.Rows[0].Slots[h0], {0, 10.7f, 0});
    set_end(m.Rows[1].Slots[h1], {0, -l - 10.7f, 0});
    set_end(m.Rows[0].Slots[0], {0, -l, 0});
    set_end(m.Rows[1].Slots[0], {0, 0, 0});
    if (halogen) {
      rw.settle();
      // Picked marks the hydrogen to be replaced. The directions were settled first, since the
      // chain has just been moved and the stored ones no longer fit it.
      m.Rows[1].Slots[h1].Picked = 1;
      ASSERT_TRUE(AttachHalogen(m.Rows, m.RowCount, 1, 1, m.RowCount, 2));
    }
    rw.settle();
    // Makes sure the chain really runs along -y. A straight chain has no atom beside its axis that
    // could fix a plane, so the addition has to choose one without producing NaN.
    ASSERT_NEAR(rw.row(0).Slots[0].DirY, -1.0f, 1e-6);
    react(rw, 0, 0, 1);
    EXPECT_SOUND(m);
    EXPECT_TRUE(finite(*rw.w));
    EXPECT_NEAR(dist(pos(m.Rows[0]), pos(m.Rows[1])), 13.3, 0.001);
    const double sub_length = dist(end_pos(m.Rows[1].Slots[h1]), pos(m.Rows[1]));
    // The substituent keeps the length it had, 17.6 for the halogen, and is not reset to the 10.7
    // of a hydrogen.
    EXPECT_NEAR(sub_length, halogen ? 17.6 : 10.7, 0.001);
    for (int k = 1; k < 4; ++k) {
      if (m.Rows[1].Slots[k].Kind != 0) {
        EXPECT_NEAR(angle_deg(end_pos(m.Rows[1].Slots[k]), pos(m.Rows[1]), pos(m.Rows[0])), 120.0, 0.05);
      }
    }
  }
}

TEST(BranchWalks, APhenylBranchMovesAndTurnsAsOneBody) {
  ReactionWorld rw;
  methane(*rw.w);
  ASSERT_TRUE(build(*rw.w, 0, 0, 0, 8));
  rw.settle();
  Molecule& m = rw.m();
  // The walks take the entry slot counted from 1. If no slot matched, the -1 from slot_to becomes
  // 0, which the next check catches.
  const int entry = slot_to(m, 1, 0) + 1;
  ASSERT_GT(entry, 0);
  const auto before = std::make_unique<Molecule>(m);
  TranslateBranch(*rw.w, m.Rows, 1, entry, 0, 1, 2, 3);
  for (int r = 1; r < m.RowCount; ++r) {
    // The ring can be reached both ways round, so an atom visited twice would move by 2 instead of
    // 1. The exact comparison proves a single move.
    EXPECT_EQ(m.Rows[r].X, before->Rows[r].X + 1.0f) << r;
    EXPECT_EQ(m.Rows[r].Y, before->Rows[r].Y + 2.0f) << r;
    EXPECT_EQ(m.Rows[r].Z, before->Rows[r].Z + 3.0f) << r;
    for (int k = 0; k < 4; ++k) {
      // The entry slot points back to row 0, which stays where it was, so its end must not be
      // shifted along with the branch.
      if (r == 1 && k == entry - 1) continue;
      EXPECT_EQ(m.Rows[r].Slots[k].NeighbourX, before->Rows[r].Slots[k].NeighbourX + 1.0f) << r << " " << k;
    }
  }
  EXPECT_TRUE(m.Rows[0] == before->Rows[0]);

  m = *before;
  // The walks leave Picked marks behind and do not follow marked slots, so a second walk needs
  // them cleared.
  clear_molecule_picks(m);
  RotateBranch(*rw.w, m.Rows, 1, entry, 0, dir(m.Rows[0].Slots[0]), 0.5f, pos(m.Rows[0]));
  // Equal distances between all pairs of ring atoms show that the branch turned as a rigid body.
  for (int r = 1; r < m.RowCount; ++r)
    for (int q = 1; q < m.RowCount; ++q)
      EXPECT_NEAR(dist(pos(m.Rows[r]), pos(m.Rows[q])), dist(pos(before->Rows[r]), pos(before->Rows[q])), 0.001);
  EXPECT_EQ(pos(m.Rows[0]).x, pos(before->Rows[0]).x);
  for (int k = 1; k < 4; ++k) EXPECT_TRUE(m.Rows[0].Slots[k].NeighbourX == before->Rows[0].Slots[k].NeighbourX) << k;
  double moved = 0;
  for (int r = 1; r < m.RowCount; ++r) moved = std::fmax(moved, dist(pos(m.Rows[r]), pos(before->Rows[r])));
  // The distance checks would pass if nothing had turned at all, so at least one atom must have
  // moved by more than 1.
  EXPECT_GT(moved, 1.0);
  // Every slot naming a turned atom holds its new place.
  EXPECT_NEAR(dist(end_pos(m.Rows[0].Slots[0]), pos(m.Rows[1])), 0.0, 1e-4);
}

TEST(BranchWalks, CumuleneReferenceFollowsTheChainAndReadsNoRowForAnEnd) {
  ReactionWorld rw;
  methane(*rw.w);
  ASSERT_TRUE(build(*rw.w, 0, 0, 0, 2));
  Molecule& m = rw.m();
  Point3 r{1, 0, 1};
  // From row 0 through slot 1, counted from 1, the walk reaches row 1 and returns the end of its
  // first single bond.
  CumuleneReference(m.Rows, 0, 1, r, m.RowCount);
  int single = -1;
  for (int k = 0; k < 4 && single < 0; ++k)
    if (m.Rows[1].Slots[k].Order == 1) single = k;
  expect_near(r, end_pos(m.Rows[1].Slots[single]).x, end_pos(m.Rows[1].Slots[single]).y,
              end_pos(m.Rows[1].Slots[single]).z, 0);
  Point3 preset{7, 8, 9};
  // Slot 2 leads to a hydrogen, which has no row to read, so the caller's preset value has to come
  // back untouched.
  CumuleneReference(m.Rows, 0, 2, preset, m.RowCount);  // a hydrogen slot
  expect_near(preset, 7, 8, 9, 0);
}

TEST(Elimination, EthaneToEtheneToEthyne) {
  ReactionWorld rw;
  ethane(*rw.w);
  Molecule& m = rw.m();
  ASSERT_EQ(slot_to(m, 0, 1), 0);
  ASSERT_EQ(slot_to(m, 1, 0), 0);
  rw.settle();
  // A copy by value, because the row changes during the reaction and the old positions are
  // compared afterwards.
  const Atom row0 = m.Rows[0];
  react(rw, 0, 0, 11);
  EXPECT_EQ(rw.rec.snapshots, 1);
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(m.Rows[r].Slots[2].Kind, 0);
    EXPECT_EQ(m.Rows[r].Slots[2].Order, 0);
    EXPECT_EQ(m.Rows[r].Slots[0].Order, 2);
  }
  expect_near(pos(m.Rows[0]), row0.X, row0.Y, row0.Z, 0);
  // Row 0 and the hydrogens it keeps stay in place; the slots with index 2 lost theirs. The other
  // end has to adapt to row 0's plane.
  for (int k : {1, 3})
    expect_near(end_pos(m.Rows[0].Slots[k]), row0.Slots[k].NeighbourX, row0.Slots[k].NeighbourY,
                row0.Slots[k].NeighbourZ, 1e-4);
  EXPECT_NEAR(dist(pos(m.Rows[0]), pos(m.Rows[1])), 13.3, 0.001);
  const Point3 c0 = pos(m.Rows[0]), c1 = pos(m.Rows[1]);
  const Point3 a = end_pos(m.Rows[0].Slots[1]), b = end_pos(m.Rows[0].Slots[3]);
  for (int r = 0; r < 2; ++r)
    for (int k : {1, 3}) EXPECT_LT(off_plane(end_pos(m.Rows[r].Slots[k]), c0, c1, a), 0.01);
  EXPECT_LT(off_plane(b, c0, c1, a), 0.01);
  for (int r = 0; r < 2; ++r) {
    const Point3 c = pos(m.Rows[r]), o = pos(m.Rows[1 - r]);
    const Point3 h1 = end_pos(m.Rows[r].Slots[1]), h2 = end_pos(m.Rows[r].Slots[3]);
    const double hch = angle_deg(h1, c, h2);
    // The double bond points opposite to the bisector of the two hydrogens, so both angles are
    // equal. With H-C-H at 109.5 degrees each would be 180 - 54.75 = 125.25.
    EXPECT_NEAR(angle_deg(h1, c, o), 180.0 - hch / 2, 0.05);
    EXPECT_NEAR(angle_deg(h2, c, o), 180.0 - hch / 2, 0.05);
  }
  EXPECT_SOUND(m);

  // The same command on the double bond removes one more hydrogen per carbon and leaves a triple
  // bond with straight ends.
  react(rw, 0, 0, 11);
  EXPECT_EQ(rw.rec.snapshots, 2);
  EXPECT_EQ(m.Rows[0].Slots[0].Order, 3);
  EXPECT_NEAR(dist(pos(m.Rows[0]), pos(m.Rows[1])), 12.01, 0.001);
  int h0 = first_h(m.Rows[0]), h1 = first_h(m.Rows[1]);
  ASSERT_GE(h0, 0);
  ASSERT_GE(h1, 0);
  EXPECT_NEAR(angle_deg(end_pos(m.Rows[0].Slots[h0]), pos(m.Rows[0]), pos(m.Rows[1])), 180.0, 0.1);
  EXPECT_NEAR(angle_deg(end_pos(m.Rows[1].Slots[h1]), pos(m.Rows[1]), pos(m.Rows[0])), 180.0, 0.1);
  EXPECT_SOUND(m);
}

TEST(Elimination, Propan2olToAcetone) {
  ReactionWorld rw;
  propan2ol(*rw.w);
  Molecule& m = rw.m();
  rw.settle();
  const Atom c = m.Rows[0];
  const int os = slot_to(m, 0, 3);
  const int hs = first_h(c);
  const Point3 C = pos(c), O = pos(m.Rows[3]);
  // Half the sum of the two C-C vectors points between the methyl groups. It is an offset, so C is
  // added wherever angle_deg needs a point.
  const Point3 bis0 = scale(add(sub(pos(m.Rows[1]), C), sub(pos(m.Rows[2]), C)), 0.5f);
  const double before = angle_deg(O, C, add(C, bis0));
  const double ccc = angle_deg(pos(m.Rows[1]), C, pos(m.Rows[2]));
  react(rw, 0, os, 14);
  EXPECT_EQ(rw.rec.snapshots, 1);
  // The hydroxyl's row is released, since the double-bonded oxygen lives on just as a slot end of
  // the carbon.
  EXPECT_EQ(m.Rows[3].Id, -1);
  EXPECT_EQ(m.Rows[3].Name[0], 0);
  const BondSlot& s = m.Rows[0].Slots[os];
  EXPECT_EQ(s.Kind, KIND_O);
  EXPECT_EQ(s.Order, 2);
  EXPECT_NEAR(dist(end_pos(s), C), 12.09, 0.001);
  EXPECT_NEAR(angle_deg(end_pos(s), C, O), 0.0, 0.05);
  EXPECT_EQ(m.Rows[0].Slots[hs].Kind, 0);
  const Point3 bis = scale(add(sub(pos(m.Rows[1]), C), sub(pos(m.Rows[2]), C)), 0.5f);
  // The oxygen's direction is held, as checked above, so the extra 42.34 degrees come from the
  // methyl groups turning. Their own C-C-C angle stays the same, which means they turn together.
  EXPECT_NEAR(angle_deg(end_pos(s), C, add(C, bis)) - before, 42.34, 0.05);
  EXPECT_NEAR(angle_deg(pos(m.Rows[1]), C, pos(m.Rows[2])), ccc, 0.05);
  EXPECT_SOUND(m);
}

TEST(Elimination, EthanolToAcetaldehydeAndToEthene) {
  {
    ReactionWorld rw;
    ethanol(*rw.w);
    Molecule& m = rw.m();
    rw.settle();
    const int os = slot_to(m, 1, 2);
    const int ref = slot_to(m, 1, 0);
    react(rw, 1, os, 14);
    const Atom& p = m.Rows[1];
    EXPECT_EQ(m.Rows[2].Id, -1);
    const Point3 P = pos(p), R = pos(m.Rows[0]), O = end_pos(p.Slots[os]);
    EXPECT_EQ(p.Slots[os].Kind, KIND_O);
    EXPECT_NEAR(angle_deg(O, P, R), 122.5, 0.05);
    int hs = -1, empty = 0;
    for (int k = 0; k < 4; ++k) {
      if (k == os || k == ref) continue;
      if (p.Slots[k].Kind == KIND_H) hs = k;
      if (p.Slots[k].Kind == 0) ++empty;
    }
    ASSERT_GE(hs, 0);
    // Of the two slots besides the oxygen and the C-C bond, one keeps its hydrogen and the other
    // gave its hydrogen away.
    EXPECT_EQ(empty, 1);
    const Point3 H = end_pos(p.Slots[hs]);
    EXPECT_NEAR(angle_deg(H, P, R), 118.9, 0.05);
    // Seen along the C-C bond, the oxygen and the hydrogen are 164.3 degrees apart, which is 15.7
    // short of lying exactly opposite.
    EXPECT_NEAR(180.0 - turn_about(O, H, P, R), 15.7, 0.05);
  }
  {
    ReactionWorld rw;
    ethanol(*rw.w);
    Molecule& m = rw.m();
    // Command 13 acts on the C-C bond: row 0 gives up a hydrogen and row 1 its hydroxyl, whose row
    // 2 is released.
    react(rw, 0, 0, 13);
    EXPECT_EQ(rw.rec.snapshots, 1);
    EXPECT_EQ(m.Rows[2].Id, -1);
    EXPECT_EQ(m.Rows[2].Name[0], 0);
    EXPECT_EQ(m.Rows[0].Slots[1].Kind, 0);
    EXPECT_EQ(m.Rows[0].Slots[0].Order, 2);
    EXPECT_NEAR(dist(pos(m.Rows[0]), pos(m.Rows[1])), 13.3, 0.001);
    EXPECT_SOUND(m);
  }
}

TEST(BranchWalks, ChainWalkMarksTheSlotsItEnters) {
  ReactionWorld rw;
  methane(*rw.w);
  ASSERT_TRUE(build(*rw.w, 0, 0, 0, 1));
  ASSERT_TRUE(build(*rw.w, 0, 1, first_h(rw.row(1)), 1));
  rw.settle();
  Molecule& m = rw.m();
  const int entry = slot_to(m, 1, 0) + 1;
  // A shift by zero moves no atom, so the marks are the one thing left to see. In each visited row
  // the slot through which the walk came in stays unmarked.
  TranslateBranch(*rw.w, m.Rows, 1, entry, 0, 0, 0, 0);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(m.Rows[1].Slots[k].Picked, k == entry - 1 ? 0 : 1) << k;
    EXPECT_EQ(m.Rows[0].Slots[k].Picked, 0) << k;
    EXPECT_EQ(m.Rows[2].Slots[k].Picked, k == slot_to(m, 2, 1) ? 0 : 1) << k;
  }
  // A start row whose three other slots are marked moves nothing.
  const auto before = std::make_unique<Molecule>(m);
  TranslateBranch(*rw.w, m.Rows, 1, entry, 0, 5, 5, 5);
  EXPECT_TRUE(m == *before);
}

TEST(BranchWalks, AdditionBesideAPhenylGroupKeepsTheRing) {
  for (int code = 1; code <= 6; ++code) {
    ReactionWorld rw;
    ethene(*rw.w);
    ASSERT_TRUE(build(*rw.w, 0, 1, first_h(rw.row(1)), 8));
    Molecule& m = rw.m();
    std::vector<double> ring;
    // The ring fills rows 2 to 7, which gives 15 distances. They are read back later in the same
    // loop order, and a row added by reagent 6 comes after the ring.
    for (int r = 2; r < 8; ++r)
      for (int q = r + 1; q < 8; ++q) ring.push_back(dist(pos(m.Rows[r]), pos(m.Rows[q])));
    react(rw, 0, 0, code);
    EXPECT_EQ(rw.rec.snapshots, 1);
    size_t i = 0;
    for (int r = 2; r < 8; ++r)
      for (int q = r + 1; q < 8; ++q) EXPECT_NEAR(dist(pos(m.Rows[r]), pos(m.Rows[q])), ring[i++], 0.001);
    EXPECT_SOUND(m);
  }
}

TEST(LeavingPair, HalogenPairsFollowTheFirstScore) {
  struct Case {
    int hal2[3];
    int k;
  };
  // End 1 holds a hydrogen at index 0; end 2 three halogens of these kinds.
  const Case cases[] = {{{3, 1, 2}, 2}, {{1, 2, 0}, 0}, {{2, 1, 0}, 1}};
  for (const Case& c : cases) {
    const int cls1[3] = {1, 4, 4}, hal1[3] = {0, 0, 0};
    int cls2[3];
    // A nonzero kind is given class 2 and an empty position class 0, so the picker sees the same
    // slots in both arrays.
    for (int i = 0; i < 3; ++i) cls2[i] = c.hal2[i] ? 2 : 0;
    int j = -1, k = -1;
    ASSERT_TRUE(PickHXPair(cls1, cls2, hal1, c.hal2, j, k));
    EXPECT_EQ(j, 0);
    // The lowest kind does not simply win. With {3, 1, 2} the kind 2 at index 2 is chosen, while
    // without a kind 3 the kind 1 wins at either position.
    EXPECT_EQ(k, c.k);
  }
  const int none1[3] = {4, 4, 0}, none2[3] = {1, 1, 1}, zero[3] = {0, 0, 0};
  int j = 0, k = 0;
  // One end has neither class 1 nor class 2, and the other has class 1 alone, so no hydrogen and
  // halogen can be paired.
  EXPECT_FALSE(PickHXPair(none1, none2, zero, zero, j, k));
  // Two halogens make an H-OH pair too.
  const int x1[3] = {2, 1, 0}, x2[3] = {1, 2, 3};
  // The pair chosen is class 2 on both ends, although class 1 at index 1 and class 3 at index 2
  // were also present.
  ASSERT_TRUE(PickHOHPair(x1, x2, j, k));
  EXPECT_EQ(j, 0);
  EXPECT_EQ(k, 1);
}

TEST(Elimination, OppositeKeptDirectionsAreRefused) {
  ReactionWorld rw;
  ethane(*rw.w);
  Molecule& m = rw.m();
  // H-H on slot 1 of both: slot 3 leaves, slots 2 and 4 stay; make them opposite.
  const Point3 C = pos(m.Rows[0]);
  // Mirrors one kept hydrogen through the carbon. The two kept directions then cancel out, so they
  // have no bisector from which the double bond's direction could be found.
  set_end(m.Rows[0].Slots[1], sub(C, sub(end_pos(m.Rows[0].Slots[3]), C)));
  // Only the end position was changed, so the stored directions are refreshed before the copy is
  // taken.
  rw.settle();
  const auto before = std::make_unique<World>(*rw.w);
  react(rw, 0, 0, 11);
  EXPECT_TRUE(tables_equal(*rw.w, *before));
  EXPECT_EQ(rw.rec.snapshots, 0);
}

}  // namespace
}  // namespace molecule::test
