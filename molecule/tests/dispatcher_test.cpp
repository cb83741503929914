/*
 * Runs the editing commands on small worlds: attaching a group to a picked atom, writing the
 * formula, centring, marking copies of a position and clicking a group tool. An attach test builds
 * its molecules, picks an atom and sets ConnectMode, installs a Recorder and then calls the
 * command. The result is read in two places, the molecule rows in the world and the messages,
 * snapshots, builds and panel text in the Recorder. The counts in a Recorder add up over several
 * commands, so a second call is checked against the running total.
 */
#include "molecule/tests/molecule_fixture.h"

namespace molecule::test {
namespace {

// Scene names in table order: each row's atom, then its slots' ends and bonds.
std::vector<std::string> table_names(const World& w) {
  // Rows without a name, deleted or left by a halogen, give nothing. Bonded rows name each other,
  // so a carbon of ethane appears twice, as itself and as the neighbour's end.
  std::vector<std::string> names;
  for (int i = 0; i < w.MoleculeCount; ++i) {
    const Molecule& m = w.Molecules[i];
    for (int r = 0; r < m.RowCount; ++r) {
      if (str(m.Rows[r].Name).empty()) continue;
      names.push_back(str(m.Rows[r].Name));
      for (const auto& s : m.Rows[r].Slots) {
        if (s.Kind == 0) continue;
        names.push_back(str(s.NeighbourName));
        names.push_back(str(s.BondName));
      }
    }
  }
  return names;
}

TEST(AttachGroup, RowCountGrowsByTheGroupsRows) {
  struct Case {
    uint8_t mode;
    int rows;
  };
  for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{4, 1}, Case{5, 1}, Case{6, 1}, Case{7, 1}, Case{8, 6},
                        Case{9, 2}, Case{10, 0}, Case{11, 1}, Case{12, 1}, Case{13, 1}, Case{14, 1}}) {
    auto w = fresh_world();
    methane(*w);
    Recorder rec;
    pick(*w, 0, 0, 0);
    w->ConnectMode = c.mode;
    rec.install(*w);
    AttachGroup(*w);
    const Molecule& m = w->Molecules[0];
    // The group's rows come on top of methane's one: mode 8 ends at 7 rows, mode 9 at 3 and mode
    // 10, which needs no row, at 1.
    EXPECT_EQ(m.RowCount, 1 + c.rows) << int(c.mode);
    EXPECT_TRUE(rec.messages.empty()) << int(c.mode);
    EXPECT_EQ(rec.snapshots, 1);
    EXPECT_EQ(rec.change_count, 1);
    EXPECT_FALSE(rec.armed);
    for (int r = 0; r < m.RowCount; ++r)
      for (const auto& s : m.Rows[r].Slots) EXPECT_EQ(s.Picked, 0);
    // These modes use up a row that has an Id but no name, so code that walks the rows must test
    // the name as well as Id -1.
    if (c.mode >= 11 && c.mode <= 13) {
      EXPECT_TRUE(str(m.Rows[1].Name).empty());
      EXPECT_EQ(m.Rows[1].Id, 1);
    }
    EXPECT_SOUND(m);
  }
}

TEST(AttachGroup, RefusalShowsMessageOnceAndKeepsTheRows) {
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(attach(*w, 0, 0, 0, 4));  // methanol
  const int o = find_row(w->Molecules[0], "O1AAB");
  Recorder rec;
  pick(*w, 0, o, first_h(w->Molecules[0].Rows[o]));
  w->ConnectMode = 2;  // vinyl on an oxygen
  rec.install(*w);
  AttachGroup(*w);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0], AnsiString("这是一个无效的连接").str());
  EXPECT_EQ(w->Molecules[0].RowCount, 2);
  EXPECT_EQ(rec.snapshots, 1);
}

TEST(AttachGroup, NothingPickedOrNotArmed) {
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(attach(*w, 0, 0, 0, 1));
  const Molecule before = w->Molecules[0];
  Recorder rec;
  w->ConnectMode = 1;
  w->SelectedAtom = -1;
  w->SelectedMolecule = 0;
  rec.install(*w);
  AttachGroup(*w);
  EXPECT_EQ(rec.snapshots, 0);
  EXPECT_EQ(rec.change_count, 0);
  EXPECT_GE(rec.releases, 1);
  EXPECT_EQ(w->Molecules[0], before);  // not centred either
  // A skeleton atom picked: nothing attached, no message, but centred and snapshot.
  Recorder row;
  row.armed = false;
  w->SelectedAtom = 0;
  row.install(*w);
  AttachGroup(*w);
  EXPECT_TRUE(row.messages.empty());
  EXPECT_EQ(row.snapshots, 1);
  EXPECT_EQ(w->Molecules[0].RowCount, before.RowCount);
}

TEST(AttachGroup, GroupsThatDoNotFitAreRefusedUntouched) {
  struct Case {
    int rows;
    uint8_t mode;
    bool fits;
  };
  // The limit is 100 rows: 95 + 6 is 101 and refused, 94 + 6 just fits, 99 + 2 is refused, 99 + 1
  // fits. Mode 10 adds no row and so works on a full table.
  for (const Case& c : {Case{95, 8, false}, Case{94, 8, true}, Case{99, 9, false}, Case{99, 11, true},
                        Case{100, 11, false}, Case{100, 10, true}, Case{100, 1, false}}) {
    auto w = fresh_world();
    methane(*w);
    Molecule& m = w->Molecules[0];
    for (int r = 1; r < c.rows; ++r) {
      m.Rows[r].Id = -1;  // deleted rows fill the table
    }
    m.RowCount = c.rows;
    const Molecule before = m;
    Recorder rec;
    pick(*w, 0, 0, 0);
    w->ConnectMode = c.mode;
    rec.install(*w);
    AttachGroup(*w);
    EXPECT_EQ(rec.messages.size(), c.fits ? 0u : 1u) << c.rows << " " << int(c.mode);
    EXPECT_LE(m.RowCount, MAX_ROWS);
    if (!c.fits) {
      EXPECT_EQ(m.RowCount, before.RowCount);
      for (int r = 0; r < before.RowCount; ++r)
        for (int k = 0; k < 4; ++k)
          EXPECT_EQ(str(m.Rows[r].Slots[k].NeighbourName), str(before.Rows[r].Slots[k].NeighbourName));
      if (c.rows < MAX_ROWS) { EXPECT_EQ(m.Rows[c.rows], before.Rows[c.rows]); }
    }
  }
}

TEST(AttachGroup, OutOfRangeRowIsRefused) {
  auto w = fresh_world();
  methane(*w);
  Recorder rec;
  w->SelectedMolecule = 0;
  w->SelectedAtom = 7;
  w->ConnectMode = 4;
  rec.install(*w);
  AttachGroup(*w);
  EXPECT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(w->Molecules[0].RowCount, 1);
  rec.armed = true;
  w->SelectedMolecule = 5;  // no such molecule in use
  AttachGroup(*w);
  EXPECT_EQ(rec.messages.size(), 2u);
}

TEST(AttachGroup, ExhaustedSerialsAreRefused) {
  auto w = fresh_world();
  methane(*w);
  // After ZZX just ZZY and ZZZ are left, one fewer than the hydroxyl group needs. The refusal must
  // come before a new name is written.
  std::strcpy(w->Molecules[0].Rows[0].Slots[3].NeighbourName, "H1ZZX");
  const Molecule before = w->Molecules[0];
  EXPECT_FALSE(attach(*w, 0, 0, 0, 4));  // needs three new serials
  EXPECT_EQ(w->Molecules[0].RowCount, 1);
  EXPECT_EQ(str(w->Molecules[0].Rows[0].Slots[0].NeighbourName), str(before.Rows[0].Slots[0].NeighbourName));
}

TEST(Formula, EthanolAndSeparatedMolecules) {
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(attach(*w, 0, 0, 0, 1));
  ASSERT_TRUE(attach(*w, 0, 1, first_h(w->Molecules[0].Rows[1]), 4));
  Recorder rec;
  // The formula is made from the scene names handed over here, not from the table, so the list has
  // to be taken again after a change to the world.
  rec.names = table_names(*w);
  rec.install(*w);
  N111Click(*w);
  EXPECT_EQ(rec.panel1, AnsiString("当前分子的分子式：C2H6O").str());
  // A chloromethane as a second molecule reads CH3X after three spaces.
  methane(*w, 60, 0);
  ASSERT_TRUE(attach(*w, 1, 0, 2, 11));
  rec.names = table_names(*w);
  N111Click(*w);
  EXPECT_EQ(rec.panel1, AnsiString("当前分子的分子式：C2H6O   CH3X").str());
  // A name below 'A' ends the walk.
  EXPECT_EQ(molecular_formula({"C1AAA", "H1AAB", "BDAAA1", "", "O1AAC"}), "CH");
}

TEST(Formula, ManyKindsAndLibraryStructures) {
  std::vector<std::string> names;
  std::string want;
  // The character after the element letter tells molecules apart. It runs from '1' past '9' to 'N'
  // here, so it must not be read as a decimal digit.
  for (int i = 0; i < 30; ++i) {  // thirty one-atom molecules, digits from '1' on
    names.push_back(std::string("C") + static_cast<char>('1' + i) + "AAA");
    want += (i ? "   C" : "C");
  }
  EXPECT_EQ(molecular_formula(names), want);
  Recorder rec;
  // For library structures, letters stand in the order they first appear, a count of one is left
  // out, and two spaces follow each structure: C, C, O, H, H gives C2OH2.
  rec.library = {{"C(1)", "C(2)", "O(3)", "H(4)", "H(5)"}, {"N(1)", "H", "H(2)"}};
  auto w = fresh_world();
  rec.install(*w);
  N111Click(*w);
  EXPECT_EQ(rec.panel1, AnsiString("当前分子的分子式：C2OH2  NH  ").str());
}

TEST(Centring, BoxStartsAtTheOriginAndZMinimumByStyle) {
  auto w = fresh_world();
  methane(*w, 50, 0);
  const Molecule lone = w->Molecules[0];
  CentreMolecules(*w, 0);
  EXPECT_EQ(w->Molecules[0], lone);  // four slots: never centred
  ASSERT_TRUE(attach(*w, 0, 0, 0, 1));
  const Atom& c = w->Molecules[0].Rows[0];
  EXPECT_GT(c.X, 0.0f);  // only part of the way to the origin
  EXPECT_LT(c.X, 50.0f);
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(w->Molecules[0].Rows[r].Moved, 1);
    for (const auto& s : w->Molecules[0].Rows[r].Slots) EXPECT_EQ(s.Moved, 1);
  }
  EXPECT_SOUND(w->Molecules[0]);
  // Two methanes at negative z: the z minimum counts only with style 2.
  for (int style : {0, 2}) {
    auto z = fresh_world();
    PlaceMethane(*z, 0, 0);
    PlaceMethane(*z, 30, 0);
    for (int i = 0; i < 2; ++i) {
      Atom& a = z->Molecules[i].Rows[0];
      // The ends carry positions of their own, so they are lowered together with the atom;
      // otherwise the bonds would stretch by 100.
      a.Z -= 100;
      for (auto& s : a.Slots) s.NeighbourZ -= 100;
    }
    float zmin = 1e9f, zmax = -1e9f;
    for (int i = 0; i < 2; ++i)
      for (const auto& s : z->Molecules[i].Rows[0].Slots) {
        zmin = std::fmin(zmin, s.NeighbourZ);
        zmax = std::fmax(zmax, s.NeighbourZ);
      }
    CentreMolecules(*z, style);
    // The shift is the middle of the box from zmin to 0. If zmin were -110, style 2 would shift by
    // -55 and bring the carbon from -100 to -45; style 0 leaves it at -100.
    const float shift = style == 2 ? zmin * 0.5f : 0.0f;  // the box's z maximum stays 0
    EXPECT_LT(zmax, 0.0f);
    EXPECT_NEAR(z->Molecules[0].Rows[0].Z, -100 - shift, 1e-3) << style;
  }
}

TEST(Marks, MarkDrawnFindsEveryCopyOfAPosition) {
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(attach(*w, 0, 0, 0, 1));
  const Molecule& m = w->Molecules[0];
  ClearMarks(*w);
  // Row 1's position is stored twice, in the row and in slot 0 of row 0, and both copies must be
  // marked.
  MarkDrawn(*w, 0, m.Rows[1].X, m.Rows[1].Y, m.Rows[1].Z);
  EXPECT_EQ(m.Rows[1].Drawn, 1);
  EXPECT_EQ(m.Rows[0].Slots[0].Drawn, 1);
  EXPECT_EQ(m.Rows[0].Drawn, 0);
  EXPECT_EQ(m.Rows[0].Slots[1].Drawn, 0);
  MarkMoved(*w, 0, m.Rows[0].X + 0.00002f, m.Rows[0].Y, m.Rows[0].Z);
  EXPECT_EQ(m.Rows[0].Moved, 0);
  MarkMoved(*w, 0, m.Rows[0].X, m.Rows[0].Y, m.Rows[0].Z);
  EXPECT_EQ(m.Rows[0].Moved, 1);
  EXPECT_EQ(m.Rows[1].Slots[0].Moved, 1);
  MarkDrawn(*w, 12, 0, 0, 0);  // no such molecule: nothing happens
}

TEST(GroupToolClick, VinylRefusesAHalogenEndFirst) {
  auto w = fresh_world();
  methane(*w);
  Recorder rec;
  pick(*w, 0, 0, 0);
  rec.install(*w);
  // The end's name passed in decides, not the table, whose slot still holds a hydrogen. The pick
  // survives the refusal, so the next click can attach a methyl there.
  GroupToolClick(*w, 2, "X1AAB--Cl");
  EXPECT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(w->Molecules[0].RowCount, 1);
  GroupToolClick(*w, 1, "H1AAB");
  EXPECT_EQ(w->Molecules[0].RowCount, 2);
  EXPECT_EQ(rec.builds, 1);
  EXPECT_EQ(w->SelectedAtom, -1);
}

}  // namespace
}  // namespace molecule::test
