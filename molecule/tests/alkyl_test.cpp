/*
 * Checks the groups that build puts in place of a molecule's hydrogens, by names, slots, distances
 * and angles. The calls give molecule, row, slot and mode: 1 adds a methyl, 2 a vinyl and 3 an
 * ethynyl group, 4 oxygen and 6 nitrogen. Building tests start from methane in row 0 and new atoms
 * take the next row, so later row and slot numbers depend on the steps before. The last two tests
 * call AttachAlkyl and IsOppositeDirection directly.
 */
#include "molecule/tests/molecule_fixture.h"

namespace molecule::test {
namespace {

int hydrogens_of(const Atom& a) {
  int n = 0;
  for (const auto& s : a.Slots) n += s.Kind == KIND_H;
  return n;
}

TEST(Methyl, EthaneIsStaggeredWithTetrahedralAngles) {
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(build(*w, 0, 0, 0, 1));
  const Molecule& m = w->Molecules[0];
  ASSERT_EQ(m.RowCount, 2);
  const Atom &c1 = m.Rows[0], &c2 = m.Rows[1];
  // The new atom takes over the letters of the hydrogen it replaces: methane's slot 0 held H1AAB,
  // so the carbon is C1AAB.
  EXPECT_EQ(str(c2.Name), "C1AAB");
  EXPECT_EQ(c2.SlotCount, 4);
  EXPECT_NEAR(c2.Y, 15.3, 1e-4);
  EXPECT_EQ(str(c1.Slots[0].BondName), "BDAAA1");
  EXPECT_EQ(str(c2.Slots[0].BondName), "BDAAA1");
  // The new hydrogens' names and slots.
  EXPECT_EQ(str(c2.Slots[1].NeighbourName), "H1AAH");
  EXPECT_EQ(str(c2.Slots[2].NeighbourName), "H1AAF");
  EXPECT_EQ(str(c2.Slots[3].NeighbourName), "H1AAG");
  EXPECT_EQ(str(c2.Slots[3].BondName), "BDAAG1");
  for (int k = 1; k < 4; ++k) {
    EXPECT_NEAR(dist(end_pos(c2.Slots[k]), pos(c2)), 10.7, 1e-3);
    EXPECT_NEAR(angle_deg(end_pos(c2.Slots[k]), pos(c2), pos(c1)), 109.5, 0.1);
    EXPECT_NEAR(angle_deg(end_pos(c1.Slots[k]), pos(c1), pos(c2)), 109.5, 0.1);
    // Staggered, the nine hydrogen pairs give three angles of 180 and six of 60 degrees; an
    // eclipsed ethane would give 0 and 120 and fail.
    for (int j = 1; j < 4; ++j) {
      const double t = dihedral_deg(end_pos(c1.Slots[j]), pos(c1), pos(c2), end_pos(c2.Slots[k]));
      EXPECT_TRUE(std::fabs(t - 60) < 0.1 || std::fabs(t - 180) < 0.1) << t;
    }
  }
  EXPECT_SOUND(m);
}

TEST(Methyl, OnOxygenAndSulphurParents) {
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(build(*w, 0, 0, 1, 4));  // methanol: O1AAC
  const int o = find_row(w->Molecules[0], "O1AAC");
  ASSERT_GE(o, 0);
  const int h = first_h(w->Molecules[0].Rows[o]);
  ASSERT_TRUE(build(*w, 0, o, h, 1));  // dimethyl ether
  const Molecule& m = w->Molecules[0];
  const Atom& c = m.Rows[m.RowCount - 1];
  EXPECT_EQ(c.Slots[0].Kind, KIND_O);
  EXPECT_NEAR(dist(pos(c), pos(m.Rows[o])), 14.2, 1e-3);
  for (int k = 1; k < 4; ++k) EXPECT_NEAR(angle_deg(end_pos(c.Slots[k]), pos(c), pos(m.Rows[o])), 109.5, 0.1);
  EXPECT_SOUND(m);
}

TEST(Methyl, OnANitrogenParent) {
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(build(*w, 0, 0, 0, 6));  // methylamine, N1AAB with hydrogens in slots 2 and 1
  // Row 1 is the nitrogen and slot 1 one of its two hydrogens; the carbon then becomes row 2.
  ASSERT_TRUE(build(*w, 0, 1, 1, 1));
  const Molecule& m = w->Molecules[0];
  const Atom& c = m.Rows[2];
  EXPECT_EQ(c.Slots[0].Kind, KIND_N);
  EXPECT_NEAR(dist(pos(c), pos(m.Rows[1])), 14.2, 1e-3);
  for (int k = 1; k < 4; ++k) EXPECT_NEAR(angle_deg(end_pos(c.Slots[k]), pos(c), pos(m.Rows[1])), 109.5, 0.1);
  EXPECT_SOUND(m);
}

TEST(Methyl, PickOnAHeavyNeighbourMovesToTheLastHydrogen) {
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(build(*w, 0, 0, 0, 1));
  // Pick C1AAA's slot 0 (the carbon neighbour): the order 2, 3, 1 ends at slot 1.
  ASSERT_TRUE(build(*w, 0, 0, 0, 1));
  const Molecule& m = w->Molecules[0];
  // Slot 0 is taken by a carbon, so the group moves to a hydrogen instead of being refused, and
  // propane's third carbon becomes row 2.
  EXPECT_EQ(m.Rows[0].Slots[1].Kind, KIND_C);
  EXPECT_EQ(str(m.Rows[2].Name), "C1AAC");
  EXPECT_SOUND(m);
}

TEST(Vinyl, EtheneIsPlanarWithTrigonalAngles) {
  // Either pick has to give the same names and places, with slot 3 the one emptied even when slot
  // 0 was picked.
  for (int picked : {0, 3}) {
    auto w = fresh_world();
    methane(*w);
    ASSERT_TRUE(build(*w, 0, 0, picked, 2));
    const Molecule& m = w->Molecules[0];
    const Atom &a = m.Rows[0], &b = m.Rows[1];
    EXPECT_EQ(str(b.Name), "C1AAB");
    EXPECT_NEAR(dist(pos(a), pos(b)), 13.4, 1e-3);
    EXPECT_NEAR(b.X, -13.4, 1e-4);
    EXPECT_EQ(a.Slots[3].Kind, 0);
    EXPECT_EQ(str(a.Slots[3].BondName), "BDAAD1");  // emptying keeps the rest of the slot
    EXPECT_EQ(str(b.Slots[2].NeighbourName), "H1AAF");
    EXPECT_EQ(str(b.Slots[1].NeighbourName), "H1AAH");
    EXPECT_EQ(b.SlotCount, 4);
    std::vector<Point3> atoms{pos(a), pos(b)};
    for (const Atom* r : {&a, &b})
      for (int k : end_slots(m, *r, KIND_H)) {
        atoms.push_back(end_pos(r->Slots[k]));
        EXPECT_NEAR(dist(end_pos(r->Slots[k]), pos(*r)), 10.7, 1e-3);
        EXPECT_NEAR(angle_deg(end_pos(r->Slots[k]), pos(*r), pos(r == &a ? b : a)), 120.0, 0.01);
      }
    // Two carbons and four hydrogens: without this count a missing hydrogen would go unnoticed, as
    // the loop above would merely run fewer times.
    ASSERT_EQ(atoms.size(), 6u);
    for (const Point3& p : atoms) EXPECT_LT(std::fabs(p.y), 1e-4);
    const auto ha = end_slots(m, a, KIND_H);
    EXPECT_NEAR(angle_deg(end_pos(a.Slots[ha[0]]), pos(a), end_pos(a.Slots[ha[1]])), 120.0, 0.01);
    EXPECT_SOUND(m);
  }
}

TEST(Vinyl, OnMethylStaysInThePlaneOfItsBonds) {
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(build(*w, 0, 0, 0, 1));
  ASSERT_TRUE(build(*w, 0, 1, 2, 2));  // propene
  const Molecule& m = w->Molecules[0];
  const Atom& mid = m.Rows[1];
  const Atom& end = m.Rows[2];
  EXPECT_NEAR(dist(pos(mid), pos(end)), 13.4, 1e-3);
  EXPECT_NEAR(angle_deg(pos(m.Rows[0]), pos(mid), pos(end)), 120.0, 0.01);
  for (int k : end_slots(m, end, KIND_H))
    EXPECT_LT(off_plane(end_pos(end.Slots[k]), pos(m.Rows[0]), pos(mid), pos(end)), 1e-3);
  EXPECT_SOUND(m);
  // Propadiene from ethene: straight on past the double bond.
  auto e = fresh_world();
  methane(*e);
  ASSERT_TRUE(build(*e, 0, 0, 0, 2));
  const int h = first_h(e->Molecules[0].Rows[1]);
  ASSERT_TRUE(build(*e, 0, 1, h, 2));
  const Molecule& p = e->Molecules[0];
  // The middle carbon now has a double bond on each side and no hydrogen, so the three carbons lie
  // in line.
  EXPECT_NEAR(angle_deg(pos(p.Rows[0]), pos(p.Rows[1]), pos(p.Rows[2])), 180.0, 0.01);
  EXPECT_SOUND(p);
}

TEST(Vinyl, OnAMethyleneBetweenTwoCarbons) {
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(build(*w, 0, 0, 0, 1));
  ASSERT_TRUE(build(*w, 0, 1, 2, 1));  // propane
  // Two hydrogens are left on the middle carbon and the double bond uses both, which the zero
  // count below confirms.
  ASSERT_TRUE(build(*w, 0, 1, first_h(w->Molecules[0].Rows[1]), 2));
  const Molecule& m = w->Molecules[0];
  const Atom& mid = m.Rows[1];
  const Atom& end = m.Rows[3];
  EXPECT_EQ(hydrogens_of(mid), 0);
  EXPECT_NEAR(dist(pos(mid), pos(end)), 13.4, 1e-3);
  // The new double bond lies in the plane of the two kept bonds.
  EXPECT_LT(off_plane(pos(end), pos(m.Rows[0]), pos(mid), pos(m.Rows[2])), 1e-3);
  const double u = angle_deg(pos(m.Rows[0]), pos(mid), pos(end)), v = angle_deg(pos(m.Rows[2]), pos(mid), pos(end));
  // Tetrahedral bonds 109.5 degrees apart leave 360 - 109.5 = 250.5 degrees for the two angles
  // beside the new bond, so the smaller is at most 125.25 and is expected at 125.
  EXPECT_NEAR(std::fmin(u, v), 125.0, 0.1);
  EXPECT_SOUND(m);
}

TEST(Vinyl, RefusalsLeaveTheMoleculeAsItWas) {
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(build(*w, 0, 0, 0, 1));
  ASSERT_TRUE(build(*w, 0, 1, 2, 2));  // propene, =CH- in row 1
  ASSERT_TRUE(build(*w, 0, 0, 1, 4));  // an oxygen row
  // A copy, not a reference, since build changes the world in place and the rows are compared with
  // it after each refusal.
  const Molecule before = w->Molecules[0];
  const int o = find_row(before, "O1AAC");
  ASSERT_GE(o, 0);
  struct Case {
    int row;
    int slot;
    uint8_t mode;
  };
  // Each of the two atoms tried has one hydrogen left, while a double bond takes the place of two
  // and a triple bond of three.
  const int mid_h = first_h(before.Rows[1]);
  for (const Case& c : {Case{1, mid_h, 2}, Case{o, first_h(before.Rows[o]), 2}, Case{o, first_h(before.Rows[o]), 3},
                        Case{1, mid_h, 3}}) {
    EXPECT_FALSE(build(*w, 0, c.row, c.slot, c.mode)) << c.row << " " << int(c.mode);
    EXPECT_EQ(w->Molecules[0].RowCount, before.RowCount);
    for (int r = 0; r < before.RowCount; ++r) EXPECT_EQ(w->Molecules[0].Rows[r], before.Rows[r]) << r;
  }
}

TEST(Ethynyl, EthyneIsStraightAndClearsTheFreedSlots) {
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(build(*w, 0, 0, 0, 3));
  const Molecule& m = w->Molecules[0];
  const Atom &a = m.Rows[0], &b = m.Rows[1];
  EXPECT_NEAR(dist(pos(a), pos(b)), 12.1, 1e-3);
  EXPECT_EQ(a.Slots[0].Order, 3);
  const Point3 ha = end_pos(a.Slots[1]), hb = end_pos(b.Slots[1]);
  EXPECT_NEAR(angle_deg(ha, pos(a), pos(b)), 180.0, 0.01);
  EXPECT_NEAR(angle_deg(pos(a), pos(b), hb), 180.0, 0.01);
  // Here the freed slots must equal an empty BondSlot, unlike the vinyl case, where the emptied
  // slot keeps its bond name.
  for (int k : {2, 3}) {
    BondSlot cleared{};
    EXPECT_EQ(a.Slots[k], cleared) << k;
  }
  EXPECT_EQ(str(b.Slots[1].NeighbourName), "H1AAH");
  EXPECT_SOUND(m);
  // Propyne from ethane: on the line of the C-C bond.
  auto p = fresh_world();
  methane(*p);
  ASSERT_TRUE(build(*p, 0, 0, 0, 1));
  ASSERT_TRUE(build(*p, 0, 1, 3, 3));
  // A reference to the live molecule, so the checks further down see the row that the next build
  // adds.
  const Molecule& q = p->Molecules[0];
  EXPECT_NEAR(angle_deg(pos(q.Rows[0]), pos(q.Rows[1]), pos(q.Rows[2])), 180.0, 0.01);
  EXPECT_SOUND(q);
  // Methyl on its terminal hydrogen: 2-butyne, with the far methyl's directions mirrored.
  const int h = first_h(q.Rows[2]);
  ASSERT_TRUE(build(*p, 0, 2, h, 1));
  const Atom& c4 = q.Rows[3];
  EXPECT_NEAR(angle_deg(pos(q.Rows[1]), pos(q.Rows[2]), pos(c4)), 180.0, 0.01);
  for (int k = 1; k < 4; ++k) EXPECT_NEAR(angle_deg(end_pos(c4.Slots[k]), pos(c4), pos(q.Rows[2])), 109.5, 0.1);
  EXPECT_SOUND(q);
}

TEST(Alkyl, RefusesWithoutPickRowsOrOrder) {
  auto w = fresh_world();
  methane(*w);
  Molecule& m = w->Molecules[0];
  // Row 1 lies past the molecule's single row and plays the group to attach; its slot 0 must carry
  // a bond order.
  m.Rows[1].Slots[0].Order = 1;
  EXPECT_FALSE(AttachAlkyl(m.Rows, 1, 0, 1, 1));  // nothing picked
  m.Rows[0].Slots[0].Picked = 1;
  EXPECT_FALSE(AttachAlkyl(m.Rows, 1, 5, 1, 1));    // parent outside the molecule
  EXPECT_FALSE(AttachAlkyl(m.Rows, 100, 0, 1, 1));  // no room
  m.Rows[1].Slots[0].Order = 0;
  EXPECT_FALSE(AttachAlkyl(m.Rows, 1, 0, 1, 1));  // no group order
  // The pick set above is gone after the refused calls, while the hydrogen still fills the slot.
  EXPECT_EQ(m.Rows[0].Slots[0].Picked, 0);
  EXPECT_EQ(str(m.Rows[0].Slots[0].NeighbourName), "H1AAB");
}

TEST(Alkyl, OppositeDirectionTolerance) {
  EXPECT_TRUE(IsOppositeDirection(0.5f, -0.5f, 0.7f, -0.5f, 0.5f, -0.7f));
  // The components may miss cancelling by about 0.01: 0.5 against -0.509 is off by 0.009 and
  // passes, against -0.511 it is off by 0.011 and fails.
  EXPECT_TRUE(IsOppositeDirection(0.5f, 0, 0, -0.509f, 0, 0));
  EXPECT_FALSE(IsOppositeDirection(0.5f, 0, 0, -0.511f, 0, 0));
  EXPECT_FALSE(IsOppositeDirection(0.5f, 0, 0, 0.5f, 0, 0));
}

}  // namespace
}  // namespace molecule::test
