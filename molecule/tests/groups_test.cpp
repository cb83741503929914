/*
 * Builds substituents on a methane or a benzene and checks the names, bond lengths, angles and row
 * counts that result. A test places the parent in a fresh world, calls build with molecule, row,
 * slot and mode, then reads the new atoms back. Modes 4 to 9 add hydroxyl, aldehyde, amino, nitro,
 * phenyl and sulfo, 10 to 13 the halogens from F to I, and 14 cyano. The parent is row 0 and new
 * atoms follow it, while end atoms such as hydrogens live only in the slots of their neighbour.
 * Refused builds must return false, and some tests also check that the rows are unchanged.
 */
#include "molecule/tests/molecule_fixture.h"

namespace molecule::test {
namespace {

// A methane at the origin with one group on the hydrogen of `slot`.
std::unique_ptr<World> methane_with(uint8_t mode, int slot) {
  auto w = fresh_world();
  methane(*w);
  // EXPECT, because ASSERT needs a function returning void. A failed build therefore still returns
  // the bare methane, and tests that go on to read Rows[1] rely on the build having worked.
  EXPECT_TRUE(build(*w, 0, 0, slot, mode));
  return w;
}

TEST(Groups, HydroxylNamesAndGeometry) {
  auto w = methane_with(4, 1);
  const Molecule& m = w->Molecules[0];
  ASSERT_EQ(m.RowCount, 2);
  const Atom& o = m.Rows[1];
  // The new atom takes its letters from the slot it fills: slot 1 gives AAC here, while slot 0
  // gives AAB and slot 3 AAE in the tests below.
  EXPECT_EQ(str(o.Name), "O1AAC");
  EXPECT_EQ(str(o.Slots[0].BondName), "BDAAB1");
  EXPECT_EQ(str(o.Slots[1].NeighbourName), "H1AAH");
  EXPECT_EQ(str(o.Slots[1].BondName), "BDAAH1");
  EXPECT_NEAR(dist(pos(o), pos(m.Rows[0])), 14.21, 1e-3);
  EXPECT_NEAR(dist(end_pos(o.Slots[1]), pos(o)), 9.42, 1e-3);
  EXPECT_NEAR(angle_deg(pos(m.Rows[0]), pos(o), end_pos(o.Slots[1])), 107.0, 0.1);
  EXPECT_SOUND(m);
}

TEST(Groups, SubstituentAnglesOnAMethane) {
  // Slot 2 comes first in the fields because it is named first: its end atom gets AAF, the one in
  // slot 1 gets AAG.
  struct Case {
    uint8_t mode;
    double first, second;  // parent-X-substituent angles of slots 2 and 1
    double len2, len1;
    const char* name2;
    const char* name1;
  };
  for (const Case& c :
       {Case{5, 122.5, 118.9, 12.09, 11.09, "O1AAF", "H1AAG"}, Case{6, 110.5, 110.5, 10.2, 10.2, "H1AAF", "H1AAG"},
        Case{7, 120.0, 119.5, 13.2, 13.2, "O1AAF", "O1AAG"}}) {
    auto w = methane_with(c.mode, 0);
    const Molecule& m = w->Molecules[0];
    const Atom& x = m.Rows[1];
    // The aldehyde's centre is a carbon; the amino and nitro groups both centre on nitrogen.
    EXPECT_EQ(x.Name[0], c.mode == 5 ? 'C' : 'N');
    EXPECT_NEAR(angle_deg(pos(m.Rows[0]), pos(x), end_pos(x.Slots[2])), c.first, 0.1) << int(c.mode);
    EXPECT_NEAR(angle_deg(pos(m.Rows[0]), pos(x), end_pos(x.Slots[1])), c.second, 0.1) << int(c.mode);
    EXPECT_NEAR(dist(pos(x), end_pos(x.Slots[2])), c.len2, 1e-3);
    EXPECT_NEAR(dist(pos(x), end_pos(x.Slots[1])), c.len1, 1e-3);
    EXPECT_EQ(str(x.Slots[2].NeighbourName), c.name2);
    EXPECT_EQ(str(x.Slots[1].NeighbourName), c.name1);
    // The centre atom has three neighbours, so its last slot must stay empty.
    EXPECT_EQ(x.Slots[3].Kind, 0);
    EXPECT_SOUND(m);
  }
}

TEST(Groups, SulfonicAcidAddsTwoRowsOnACone) {
  auto w = methane_with(9, 0);
  const Molecule& m = w->Molecules[0];
  // Only sulfur and the oxygen that carries the hydrogen get rows; the other two oxygens are end
  // atoms in sulfur's slots 2 and 3.
  ASSERT_EQ(m.RowCount, 3);
  const Atom &s = m.Rows[1], &o = m.Rows[2];
  EXPECT_EQ(str(s.Name), "S1AAB");
  EXPECT_EQ(str(o.Name), "O1AAH");
  EXPECT_EQ(str(s.Slots[2].NeighbourName), "O1AAF");
  EXPECT_EQ(str(s.Slots[3].NeighbourName), "O1AAG");
  EXPECT_EQ(str(o.Slots[1].NeighbourName), "H1AAI");
  EXPECT_EQ(str(o.Slots[0].BondName), "BDAAH1");
  // The angle is measured from one oxygen and then demanded of the other two, so the test fixes
  // that they share a cone about the parent bond, not how wide it is.
  const double cone = angle_deg(pos(m.Rows[0]), pos(s), end_pos(s.Slots[2]));
  EXPECT_NEAR(angle_deg(pos(m.Rows[0]), pos(s), end_pos(s.Slots[3])), cone, 0.01);
  EXPECT_NEAR(angle_deg(pos(m.Rows[0]), pos(s), pos(o)), cone, 0.01);
  EXPECT_NEAR(angle_deg(pos(s), pos(o), end_pos(o.Slots[1])), 109.5, 0.1);
  EXPECT_SOUND(m);
}

TEST(Groups, CyanoStraightOnAndRefusedOnAnUnknownParent) {
  auto w = methane_with(14, 3);
  const Molecule& m = w->Molecules[0];
  const Atom& c = m.Rows[1];
  EXPECT_EQ(str(c.Name), "C1AAE");
  EXPECT_EQ(str(c.Slots[1].NeighbourName), "N1AAF");
  EXPECT_EQ(c.Slots[1].Order, 3);
  EXPECT_NEAR(dist(pos(c), pos(m.Rows[0])), 15.3, 1e-3);
  EXPECT_NEAR(angle_deg(pos(m.Rows[0]), pos(c), end_pos(c.Slots[1])), 180.0, 0.01);
  EXPECT_SOUND(m);
  auto z = fresh_world();
  methane(*z);
  // Changing just the first letter of the parent's name is enough for a refusal, and no row may be
  // added.
  z->Molecules[0].Rows[0].Name[0] = 'Q';
  EXPECT_FALSE(build(*z, 0, 0, 0, 14));
  EXPECT_EQ(z->Molecules[0].RowCount, 1);
}

TEST(Groups, ReferenceAlongTheBondStillGivesFiniteGeometry) {
  for (uint8_t mode : {4, 5, 6, 7, 8}) {
    auto w = fresh_world();
    methane(*w);
    // Slot 0 points along +y. Turning slot 1 to -y leaves the two directions in one line, so
    // together they define no plane from which to place substituents.
    BondSlot& ref = w->Molecules[0].Rows[0].Slots[1];
    ref.DirX = 0;
    ref.DirY = -1;
    ref.DirZ = 0;  // opposite the picked slot 0
    ASSERT_TRUE(build(*w, 0, 0, 0, mode));
    const Molecule& m = w->Molecules[0];
    // Starts at row 1, since the parent's own slots were altered by hand.
    for (int r = 1; r < m.RowCount; ++r)
      for (const auto& s : m.Rows[r].Slots) {
        EXPECT_TRUE(std::isfinite(s.NeighbourX) && std::isfinite(s.NeighbourY) && std::isfinite(s.NeighbourZ));
        EXPECT_TRUE(std::isfinite(s.DirX) && std::isfinite(s.DirY) && std::isfinite(s.DirZ));
        // The shortest bond these groups should make is the hydroxyl's 9.42, so 9.0 catches an end
        // atom that has collapsed onto its neighbour.
        if (s.Kind) { EXPECT_GT(dist(end_pos(s), pos(m.Rows[r])), 9.0); }
      }
  }
}

TEST(Groups, NoPickedSlotIsRefused) {
  auto w = fresh_world();
  methane(*w);
  Molecule& m = w->Molecules[0];
  const Atom before = m.Rows[0];
  // The list compiles only while these functions share one signature, as they must all deduce to
  // the same pointer type.
  for (auto f : {AttachHydroxyl, AttachAldehyde, AttachAmino, AttachNitro, AttachSulfo, AttachCyano, AttachPhenyl}) {
    EXPECT_FALSE(f(m.Rows, 1, 0, 1, 1));
    // A refusal must come before the first write, leaving the whole row equal to its copy.
    EXPECT_EQ(m.Rows[0], before);
  }
}

TEST(Halogen, CarbonParentLengthsAndNames) {
  struct Case {
    uint8_t mode;
    float y;
    int32_t kind;
    const char* name;
  };
  for (const Case& c : {Case{10, 13.9f, KIND_F, "X1AAB--F "}, Case{11, 17.6f, KIND_CL, "X1AAB--Cl"},
                        Case{12, 19.4f, KIND_BR, "X1AAB--Br"}, Case{13, 21.4f, KIND_I, "X1AAB--I "}}) {
    auto w = methane_with(c.mode, 0);
    const BondSlot& s = w->Molecules[0].Rows[0].Slots[0];
    EXPECT_EQ(str(s.NeighbourName), c.name);
    EXPECT_EQ(s.Kind, c.kind);
    // The carbon sits at the origin and slot 0 points along +y, so y is the bond length itself.
    EXPECT_NEAR(s.NeighbourY, c.y, 1e-4);
    // Fluorine stays an end atom in the carbon's slot; the heavier halogens also get a row of
    // their own.
    EXPECT_EQ(w->Molecules[0].RowCount, c.mode == 10 ? 1 : 2);
    EXPECT_SOUND(w->Molecules[0]);
  }
}

TEST(Halogen, RingCarbonTiltsOutOfThePlane) {
  struct Case {
    uint8_t mode;
    Point3 at;
    const char* name;
    double tilt;
  };
  // The ring carbon is at y = -14, so fluorine at -27.9 is 13.9 away in the plane. Chlorine is off
  // by 16.2081 in y and 6.8599 in z: length 17.6 as on methane, tilt asin(6.8599 / 17.6) ≈ 22.94°.
  for (const Case& c :
       {Case{10, {0, -27.9f, 0}, "X1AAG--F ", 0.0}, Case{11, {0, -30.2081f, -6.8599f}, "X1AAG--C*", 22.94},
        Case{12, {0, -31.5072f, -8.3580f}, "X1AAG--B*", 25.52},
        Case{13, {0, -33.2342f, -9.3811f}, "X1AAG--I*", 26.0}}) {
    auto w = fresh_world();
    ASSERT_TRUE(PlaceBenzene(*w, 0, 0));
    ASSERT_TRUE(build(*w, 0, 0, 1, c.mode));
    const Atom& a = w->Molecules[0].Rows[0];
    const BondSlot& s = a.Slots[1];
    EXPECT_EQ(str(s.NeighbourName), c.name);
    EXPECT_NEAR(s.NeighbourX, c.at.x, 1e-3);
    EXPECT_NEAR(s.NeighbourY, c.at.y, 1e-3);
    EXPECT_NEAR(s.NeighbourZ, c.at.z, 1e-3);
    EXPECT_NEAR(std::asin(std::fabs(s.DirZ)) * RAD, c.tilt, 0.1);
    EXPECT_NEAR(norm(dir(s)), 1.0, 1e-5);
  }
}

TEST(Halogen, RefusesAHalogenEndAndSlotsOutsideTheParentsList) {
  auto w = methane_with(11, 0);
  // Slot 0 already ends in chlorine, and bromine may not replace it.
  EXPECT_FALSE(build(*w, 0, 0, 0, 12));
  auto o = methane_with(4, 0);  // O1AAB with its hydrogen in slot 1
  Molecule& m = o->Molecules[0];
  EXPECT_TRUE(build(*o, 0, 1, 1, 11));
  EXPECT_NEAR(dist(end_pos(m.Rows[1].Slots[1]), pos(m.Rows[1])), 16.3, 1e-3);
  // Moving the hydroxyl's hydrogen to slot 2, outside an oxygen's list, refuses.
  auto q = methane_with(4, 0);
  Molecule& n = q->Molecules[0];
  std::swap(n.Rows[1].Slots[1], n.Rows[1].Slots[2]);
  EXPECT_FALSE(build(*q, 0, 1, 2, 11));
}

TEST(Phenyl, RingOnMethaneMatchesTheTable) {
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(build(*w, 0, 0, 0, 8));
  const Molecule& m = w->Molecules[0];
  ASSERT_EQ(m.RowCount, 7);
  // A regular hexagon of side 14 centred on (0, 28, 0). Its side atoms lie 14 sin 60° ≈ 12.124 off
  // the y axis, which is the length of (6.0622, 10.5).
  const Point3 ring[6] = {{0, 14, 0}, {-6.0622f, 21, -10.5f}, {-6.0622f, 35, -10.5f},
                          {0, 42, 0}, {6.0622f, 35, 10.5f},   {6.0622f, 21, 10.5f}};
  const char* names[6] = {"C1AAB*", "C1AAF*", "C1AAI*", "C1AAK*", "C1AAM*", "C1AAG*"};
  // The hydrogens are 24.7 from the ring centre, 10.7 beyond their carbons. There are five, as the
  // first ring carbon bonds to the methane instead; hence the k - 1 below.
  const Point3 hs[5] = {{-10.6954f, 15.65f, -18.525f},
                        {-10.6954f, 40.35f, -18.525f},
                        {0, 52.7f, 0},
                        {10.6954f, 40.35f, 18.525f},
                        {10.6954f, 15.65f, 18.525f}};
  const char* hnames[5] = {"H1AAH", "H1AAJ", "H1AAL", "H1AAN", "H1AAP"};
  for (int k = 0; k < 6; ++k) {
    const Atom& a = m.Rows[1 + k];
    EXPECT_EQ(str(a.Name), names[k]);
    EXPECT_EQ(a.Id, 1 + k);
    EXPECT_EQ(a.SlotCount, 4);
    EXPECT_LT(dist(pos(a), ring[k]), 2e-3) << k;
    if (k > 0) {
      EXPECT_LT(dist(end_pos(a.Slots[2]), hs[k - 1]), 2e-3) << k;
      EXPECT_EQ(str(a.Slots[2].NeighbourName), hnames[k - 1]);
    }
    // The modulo takes the last atom back to the first, so the closing bond is measured too.
    EXPECT_NEAR(dist(pos(a), pos(m.Rows[1 + (k + 1) % 6])), 14.0, 1e-3);
  }
  // Bonds are looked up by atom name, since the letters do not run in ring order: the last atom
  // round is C1AAG*.
  const char* bonds[6][2] = {{"C1AAB*", "BDAAF1*"}, {"C1AAF*", "BDAAI1*"}, {"C1AAI*", "BDAAK1*"},
                             {"C1AAK*", "BDAAM1*"}, {"C1AAM*", "BDAAO1*"}, {"C1AAG*", "BDAAG1*"}};
  for (int k = 0; k < 6; ++k) {
    const Atom& a = m.Rows[find_row(m, bonds[k][0])];
    const Atom& b = m.Rows[find_row(m, names[(k + 1) % 6])];
    EXPECT_EQ(str(a.Slots[find_slot(a, str(b.Name))].BondName), bonds[k][1]);
  }
  // No star here, as the methane carbon is not a ring atom. The bond between two rings in the next
  // test does carry one.
  EXPECT_EQ(str(m.Rows[0].Slots[0].BondName), "BDAAA1");
  EXPECT_SOUND(m);
}

TEST(Phenyl, OnARingCarbonMarksTheBondAndTakesOverAHalogenName) {
  auto w = fresh_world();
  ASSERT_TRUE(PlaceBenzene(*w, 0, 0));
  ASSERT_TRUE(build(*w, 0, 0, 1, 8));  // biphenyl
  const Molecule& m = w->Molecules[0];
  // Benzene fills rows 0 to 5, so the new ring starts at row 6. Both ends of the joining bond must
  // hold the same name.
  EXPECT_EQ(str(m.Rows[6].Name), "C1AAG*");
  EXPECT_EQ(str(m.Rows[6].Slots[0].BondName), "BDAAC1*");
  EXPECT_EQ(str(m.Rows[0].Slots[1].BondName), "BDAAC1*");
  EXPECT_SOUND(m);
  auto x = methane_with(11, 0);
  ASSERT_TRUE(build(*x, 0, 0, 0, 8));
  // The chlorine took row 1, so the ring starts at row 2. Its first carbon keeps the tail of
  // X1AAB--Cl, with C in place of X and the star in place of the first dash.
  EXPECT_EQ(str(x->Molecules[0].Rows[2].Name), "C1AAB*-Cl");
}

TEST(DoubleBondTest, MatchesTheFirstSlotInDirection) {
  Atom a{};
  const float d[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}};
  for (int k = 0; k < 4; ++k) {
    a.Slots[k].DirX = d[k][0];
    a.Slots[k].DirY = d[k][1];
    a.Slots[k].DirZ = d[k][2];
  }
  struct Case {
    int o0, o1, o2, o3;
    int slot;
    bool want;
  };
  // The answer is not just the matched slot's own order: 2, 1, 1, 0 is true at slot 1, whose order
  // is 1, while 2, 2, 0, 0 is false at both double bonds.
  for (const Case& c : {Case{1, 1, 1, 1, 0, false}, Case{2, 1, 1, 0, 0, true}, Case{2, 1, 1, 0, 1, true},
                        Case{2, 2, 0, 0, 0, false}, Case{2, 2, 0, 0, 1, false}, Case{2, 0, 0, 1, 2, true}}) {
    a.Slots[0].Order = c.o0;
    a.Slots[1].Order = c.o1;
    a.Slots[2].Order = c.o2;
    a.Slots[3].Order = c.o3;
    EXPECT_EQ(HasDoubleBondAt(a, d[c.slot][0], d[c.slot][1], d[c.slot][2]), c.want) << c.o0 << c.o1 << c.o2 << c.o3;
  }
  a.Slots[0].Order = 2;
  a.Slots[1].Order = 1;
  // A direction matches when it is off by less than about 0.0001: 1.00009 still finds slot 0, and
  // 1.0001f, which rounds to slightly more than 1.0001, does not. Slots 2 and 3 keep their orders
  // 0 and 1 from the last case.
  EXPECT_TRUE(HasDoubleBondAt(a, 1.00009f, 0, 0));
  EXPECT_FALSE(HasDoubleBondAt(a, 1.0001f, 0, 0));
  // Two slots in one direction: the first in the order 0, 2, 3, 1 decides.
  a.Slots[2].DirX = 0;
  a.Slots[2].DirY = 1;
  a.Slots[2].DirZ = 0;  // as slot 1
  a.Slots[0].Order = 0;
  a.Slots[1].Order = 1;
  a.Slots[2].Order = 2;
  a.Slots[3].Order = 0;
  EXPECT_TRUE(HasDoubleBondAt(a, 0, 1, 0));  // slot 2 decides; slot 1 would have answered false
}

}  // namespace
}  // namespace molecule::test
