/*
 * Checks how serial names count up, what the methane and benzene templates write into the tables,
 * and how a click becomes model coordinates. The template tests place a molecule in a fresh world
 * and read the names, lengths and angles back from its rows. Names and geometry are tied together
 * by the slots: a slot carries its neighbour's name, the bond's name and the end position. The
 * later names depend on the neighbour names already present, so the tests change those to reach
 * the limits.
 */
#include "molecule/tests/molecule_fixture.h"

namespace molecule::test {
namespace {

TEST(Naming, SerialSuccessorCarriesAndStopsAtZZZ) {
  struct Case {
    const char* from;
    const char* to;
  };
  for (const Case& c : {Case{"AAA", "AAB"}, Case{"AAZ", "ABA"}, Case{"AZZ", "BAA"}, Case{"BZY", "BZZ"}}) {
    // The serial counts in place like a three-digit number in base 26: AAZ carries into the middle
    // letter and gives ABA, and AZZ carries twice and gives BAA.
    Serial s{c.from[0], c.from[1], c.from[2]};
    ASSERT_TRUE(next_serial(s)) << c.from;
    EXPECT_EQ(std::string(s.data(), 3), c.to) << c.from;
  }
  Serial last{'Z', 'Z', 'Z'};
  EXPECT_FALSE(next_serial(last));
}

TEST(Naming, NewNamesFollowTheHighestNeighbourSerial) {
  auto w = fresh_world();
  methane(*w);
  NameSet names;
  // Methane's hydrogens end at AAE, so four new names start at AAF, and a hydrogen and its bond
  // share one serial.
  ASSERT_TRUE(form_molecule_names(w->Molecules[0].Rows, 1, '1', 4, names));
  const char* h[4] = {"H1AAF", "H1AAG", "H1AAH", "H1AAI"};
  const char* b[4] = {"BDAAF1", "BDAAG1", "BDAAH1", "BDAAI1"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(str(names.H[k]), h[k]);
    EXPECT_EQ(str(names.B[k]), b[k]);
  }
  // Row names and bond names do not count, only neighbour names.
  Rows& rows = w->Molecules[0].Rows;
  std::strcpy(rows[0].Name, "C1ZZZ");
  std::strcpy(rows[0].Slots[0].BondName, "BDZZZ1");
  EXPECT_EQ(std::string(highest_serial(rows, 1).data(), 3), "AAE");
  // Serials that would pass ZZZ are refused.
  std::strcpy(rows[0].Slots[2].NeighbourName, "H1ZZY");
  // After ZZY one serial, ZZZ, is left, so one name fits and a request for two fails.
  EXPECT_TRUE(form_molecule_names(rows, 1, '1', 1, names));
  EXPECT_FALSE(form_molecule_names(rows, 1, '1', 2, names));
}

TEST(Methane, NamesBondsAndTetrahedralGeometry) {
  auto w = fresh_world();
  ASSERT_TRUE(PlaceMethane(*w, 5, -3));
  const Molecule& m = w->Molecules[0];
  const Atom& c = m.Rows[0];
  EXPECT_EQ(m.RowCount, 1);
  EXPECT_EQ(str(c.Name), "C1AAA");
  EXPECT_EQ(c.SlotCount, 4);
  const char* h[4] = {"H1AAB", "H1AAC", "H1AAD", "H1AAE"};
  // The bond serials run from AAA, one behind the hydrogens, because the carbon itself takes AAA
  // among the atoms.
  const char* b[4] = {"BDAAA1", "BDAAB1", "BDAAC1", "BDAAD1"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(str(c.Slots[k].NeighbourName), h[k]);
    EXPECT_EQ(str(c.Slots[k].BondName), b[k]);
    EXPECT_NEAR(dist(end_pos(c.Slots[k]), pos(c)), 10.7, 1e-3);
    for (int j = k + 1; j < 4; ++j)
      EXPECT_NEAR(angle_deg(end_pos(c.Slots[k]), pos(c), end_pos(c.Slots[j])), 109.5, 0.1);
  }
  EXPECT_NEAR(c.Slots[0].NeighbourY, -3 + 10.7, 1e-4);
  EXPECT_SOUND(m);
  EXPECT_FALSE(NewMethane(0, 0, 0, w->Molecules[1].Rows, 1, 2));
  EXPECT_EQ(w->Molecules[1].Rows[0], Atom{});
}

TEST(Methane, TenthMoleculeUsesColonAndEleventhIsRefused) {
  auto w = fresh_world();
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(PlaceMethane(*w, 20.0f * i, 0));
  // The molecule mark is a character counted up from '1', and the tenth one is ':', which follows
  // '9' in ASCII.
  EXPECT_EQ(str(w->Molecules[9].Rows[0].Name), "C:AAA");
  EXPECT_EQ(str(w->Molecules[9].Rows[0].Slots[0].BondName), "BDAAA:");
  EXPECT_FALSE(PlaceMethane(*w, 0, 0));
  EXPECT_FALSE(PlaceBenzene(*w, 0, 0));
  EXPECT_EQ(w->MoleculeCount, 10);
}

TEST(Benzene, RegularFlatRingWithAlternatingBonds) {
  auto w = fresh_world();
  ASSERT_TRUE(PlaceBenzene(*w, 10, 20));
  const Molecule& m = w->Molecules[0];
  EXPECT_EQ(m.RowCount, 6);
  std::map<std::string, int> bond_uses;
  for (int k = 0; k < 6; ++k) {
    const Atom& a = m.Rows[k];
    EXPECT_EQ(a.Id, k);
    EXPECT_EQ(a.SlotCount, 4);
    EXPECT_EQ(a.Name[5], '*');
    EXPECT_EQ(a.Z, 0.0f);
    const Atom& next = m.Rows[(k + 1) % 6];
    EXPECT_NEAR(dist(pos(a), pos(next)), 14.0, 1e-3);
    EXPECT_NEAR(dist(pos(a), end_pos(a.Slots[1])), 10.7, 1e-3);
    EXPECT_EQ(a.Slots[0].Order, k % 2 == 0 ? 1 : 2);
    EXPECT_EQ(a.Slots[3].Kind, 0);
    for (const auto& s : a.Slots)
      if (s.Kind) ++bond_uses[str(s.BondName)];
  }
  // Both end rows of a ring bond hold its name, while a hydrogen has no row, so a C-H bond is met
  // once. For a six-letter name, bond[6] reads the string's terminator.
  for (const auto& [bond, uses] : bond_uses) EXPECT_EQ(uses, bond[6] == '*' ? 2 : 1) << bond;
  EXPECT_EQ(str(m.Rows[0].Slots[2].BondName), "BDAAB1*");
  EXPECT_EQ(str(m.Rows[5].Slots[0].BondName), "BDAAB1*");
  EXPECT_EQ(str(m.Rows[5].Slots[1].NeighbourName), "H1AAM");
  EXPECT_SOUND(m);
}

TEST(Benzene, ClickConversionFollowsTheWindowSize) {
  float x, y;
  click_to_model(400, 290, 800, 600, x, y);  // the middle of the drawing area
  EXPECT_NEAR(x, 0.0f, 1e-6);
  EXPECT_NEAR(y, 0.0f, 1e-6);
  click_to_model(800, 0, 800, 600, x, y);
  // The right edge gives 80 * 0.5 = 40, and the top edge gives 58 * 290 / 600, about 28.03, so y
  // grows upwards.
  EXPECT_NEAR(x, 2.0 * 800 / 20 * 400 / 800, 1e-4);
  EXPECT_NEAR(y, 2.0 * 580 / 20 * 290 / 600, 1e-4);
  // A window of zero size must give the origin instead of a division by zero.
  click_to_model(10, 10, 0, 0, x, y);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
}

}  // namespace
}  // namespace molecule::test
