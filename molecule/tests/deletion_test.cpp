/*
 * Deletes carbons from small molecules built step by step and checks how the neighbours are
 * mended: their hydrogen count, bond lengths, angles and the names given to new ends. A deleted
 * row stays in the table with Id -1 and RowCount does not shrink, so the row numbers of the other
 * atoms hold after the deletion. Tests that measure against the deleted atom copy the molecule
 * first, since its row is blanked. Refusals are checked by comparing the whole molecule with such
 * a copy. The last test goes through the button command, with a Recorder taking its messages,
 * snapshots and change counts.
 */
#include "molecule/tests/molecule_fixture.h"

namespace molecule::test {
namespace {

bool del(World& w, int row) {
  Molecule& m = w.Molecules[0];
  return DeleteAtom(m.Rows, row, m.RowCount);
}

// Hydrogen ends of a row.
int hydrogens(const Atom& a) {
  int n = 0;
  for (const auto& s : a.Slots) n += s.Kind == KIND_H;
  return n;
}

// The chain is row 0, row 1, row 2, with row 1 in the middle: the first build hangs row 1 on slot
// 0 of row 0, the second hangs row 2 on slot 2 of row 1. EXPECT is used because ASSERT cannot
// return from a function with a result.
std::unique_ptr<World> propane() {
  auto w = fresh_world();
  methane(*w);
  EXPECT_TRUE(build(*w, 0, 0, 0, 1));
  EXPECT_TRUE(build(*w, 0, 1, 2, 1));
  return w;
}

// CH3-CH=CH-CH3: rows 0 and 3 the methyls, 1 and 2 the double bond.
std::unique_ptr<World> but2ene() {
  auto w = fresh_world();
  methane(*w);
  EXPECT_TRUE(build(*w, 0, 0, 0, 1));
  EXPECT_TRUE(build(*w, 0, 1, 2, 2));
  EXPECT_TRUE(build(*w, 0, 2, first_h(w->Molecules[0].Rows[2]), 1));
  return w;
}

TEST(DeleteAtom, PropaneMiddleLeavesTwoMethanes) {
  auto w = propane();
  const Molecule before = w->Molecules[0];
  ASSERT_TRUE(del(*w, 1));
  const Molecule& m = w->Molecules[0];
  EXPECT_EQ(m.RowCount, 3);
  EXPECT_EQ(m.Rows[1].Id, -1);
  for (int r : {0, 2}) {
    EXPECT_EQ(hydrogens(m.Rows[r]), 4);
    // The slot is looked up in the copy, because the deleted carbon's name is gone from the table
    // by now. The hydrogen that replaced it must lie 10.7 away in the direction of the old carbon.
    const int s = find_slot(before.Rows[r], str(before.Rows[1].Name));
    EXPECT_NEAR(dist(end_pos(m.Rows[r].Slots[s]), pos(m.Rows[r])), 10.7, 1e-3);
    EXPECT_NEAR(angle_deg(end_pos(m.Rows[r].Slots[s]), pos(m.Rows[r]), pos(before.Rows[1])), 0.0, 0.1);
  }
  EXPECT_SOUND(m);
}

TEST(DeleteAtom, SingleBondNeighboursByElement) {
  // Ethane: hydrogen name 1 from the highest serial.
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(build(*w, 0, 0, 0, 1));
  ASSERT_TRUE(del(*w, 1));
  // The new end and its bond share one serial: AAI gives H1AAI and BDAAI1.
  EXPECT_EQ(str(w->Molecules[0].Rows[0].Slots[0].NeighbourName), "H1AAI");
  EXPECT_EQ(str(w->Molecules[0].Rows[0].Slots[0].BondName), "BDAAI1");
  EXPECT_SOUND(w->Molecules[0]);
  // Methanol: the oxygen's new hydrogen at 9.42.
  auto o = fresh_world();
  methane(*o);
  ASSERT_TRUE(build(*o, 0, 0, 0, 4));
  ASSERT_TRUE(del(*o, 0));
  const Atom& ox = o->Molecules[0].Rows[1];
  EXPECT_EQ(hydrogens(ox), 2);
  EXPECT_NEAR(dist(end_pos(ox.Slots[0]), pos(ox)), 9.42, 1e-3);
}

TEST(DeleteAtom, FourCarbonNeighboursTakeSerialsAnewPerRow) {
  auto w = fresh_world();
  methane(*w);
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(build(*w, 0, 0, k, 1));
  Molecule& m = w->Molecules[0];
  const Serial h = highest_serial(m.Rows, m.RowCount);
  ASSERT_TRUE(del(*w, 0));
  // How far past the old highest serial each methyl's new name lies: 1, then 1+2, 1+2+3 and
  // 1+2+3+4. The old highest is read before the deletion because the new hydrogens raise it.
  int step[4] = {1, 3, 6, 10};
  for (int r = 1; r <= 4; ++r) {
    Serial want = h;
    for (int i = 0; i < step[r - 1]; ++i) next_serial(want);
    const int s = 0;  // each methyl's slot 0 held the centre
    EXPECT_EQ(str(m.Rows[r].Slots[s].NeighbourName).substr(2, 3), std::string(want.data(), 3)) << r;
  }
  EXPECT_SOUND(m);
}

TEST(DeleteAtom, EtheneEitherCarbonLeavesAMethaneInTheFixedLayout) {
  for (int row : {0, 1}) {
    auto w = fresh_world();
    methane(*w);
    ASSERT_TRUE(build(*w, 0, 0, 0, 2));
    ASSERT_TRUE(del(*w, row));
    const Atom& other = w->Molecules[0].Rows[1 - row];
    // Compared slot by slot with the fixed directions, so a correct tetrahedron turned another
    // way, or with its slots swapped, fails.
    for (int k = 0; k < 4; ++k) {
      const Point3 d = methane_direction(k);
      EXPECT_EQ(other.Slots[k].Kind, KIND_H);
      EXPECT_NEAR(other.Slots[k].DirX, d.x, 1e-6);
      EXPECT_NEAR(other.Slots[k].DirY, d.y, 1e-6);
      EXPECT_NEAR(other.Slots[k].DirZ, d.z, 1e-6);
    }
    EXPECT_SOUND(w->Molecules[0]);
  }
}

TEST(DeleteAtom, But2eneInnerCarbonSaturatesItsPartner) {
  auto w = but2ene();
  ASSERT_TRUE(del(*w, 1));
  const Molecule& m = w->Molecules[0];
  const Atom& partner = m.Rows[2];
  const Atom& methyl = m.Rows[3];
  EXPECT_EQ(hydrogens(m.Rows[0]), 4);
  EXPECT_EQ(hydrogens(partner), 3);
  std::vector<Point3> hs;
  for (const auto& s : partner.Slots)
    if (s.Kind == KIND_H) hs.push_back(end_pos(s));
  // Needed before the loop, which pairs hydrogens 0-1, 1-2 and 2-0 through (i + 1) % 3 and would
  // read past the end of a shorter list.
  ASSERT_EQ(hs.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(dist(hs[i], pos(partner)), 10.704, 2e-3);
    EXPECT_NEAR(angle_deg(hs[i], pos(partner), pos(methyl)), 109.5, 0.1);
    EXPECT_NEAR(dihedral_deg(hs[i], pos(partner), pos(methyl), hs[(i + 1) % 3]), 120.0, 0.1);
  }
  EXPECT_SOUND(m);
}

TEST(DeleteAtom, PropeneMethyleneEndNamesComeFromTheDeletedEnd) {
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(build(*w, 0, 0, 0, 1));
  ASSERT_TRUE(build(*w, 0, 1, 2, 2));  // row 2 is the =CH2 end
  const Molecule before = w->Molecules[0];
  const Atom& r = before.Rows[2];
  ASSERT_TRUE(del(*w, 2));
  const Molecule& m = w->Molecules[0];
  // Of the three hydrogens on the mended carbon two keep the names of the lost end's own
  // hydrogens, and the third takes the deleted carbon's name with H for its first letter, so C1AAB
  // would give H1AAB.
  std::set<std::string> want{str(r.Slots[1].NeighbourName), str(r.Slots[2].NeighbourName), "H" + str(r.Name).substr(1)};
  std::set<std::string> got;
  for (const auto& s : m.Rows[1].Slots)
    if (s.Kind == KIND_H) {
      got.insert(str(s.NeighbourName));
      EXPECT_NEAR(angle_deg(end_pos(s), pos(m.Rows[1]), pos(m.Rows[0])), 109.5, 0.1);
    }
  EXPECT_EQ(got, want);
  EXPECT_SOUND(m);
  // The parent of a vinyl on a methane is a methylene end with its double bond
  // in slot 1: its names still come from its two hydrogens.
  auto v = fresh_world();
  methane(*v);
  ASSERT_TRUE(build(*v, 0, 0, 1, 2));
  ASSERT_TRUE(build(*v, 0, 1, first_h(v->Molecules[0].Rows[1]), 1));  // CH2=CH-CH3
  ASSERT_TRUE(del(*v, 0));
  EXPECT_SOUND(v->Molecules[0]);
}

TEST(DeleteAtom, AlleneMiddleGivesTwoMethanesAndAnEndIsRefused) {
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(build(*w, 0, 0, 0, 2));
  ASSERT_TRUE(build(*w, 0, 1, first_h(w->Molecules[0].Rows[1]), 2));
  // Copied before the first deletion, so that the second part has an untouched allene.
  auto ends = std::make_unique<World>(*w);
  ASSERT_TRUE(del(*w, 1));
  EXPECT_EQ(hydrogens(w->Molecules[0].Rows[0]), 4);
  EXPECT_EQ(hydrogens(w->Molecules[0].Rows[2]), 4);
  EXPECT_SOUND(w->Molecules[0]);
  // An end of the allene: the middle carbon fits no repair, so nothing changes.
  const Molecule before = ends->Molecules[0];
  EXPECT_FALSE(del(*ends, 0));
  EXPECT_EQ(ends->Molecules[0], before);
}

TEST(DeleteAtom, CumulatedNeighbourBecomesAMethyleneEnd) {
  // Buta-1,2-diene CH2=C=CH-CH3, deleting the =CH-: the middle carbon takes
  // the directions of the deleted carbon's bonds to its methyl and hydrogen.
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(build(*w, 0, 0, 0, 2));
  ASSERT_TRUE(build(*w, 0, 1, first_h(w->Molecules[0].Rows[1]), 2));
  ASSERT_TRUE(build(*w, 0, 2, first_h(w->Molecules[0].Rows[2]), 1));
  const Molecule before = w->Molecules[0];
  ASSERT_TRUE(del(*w, 2));
  const Molecule& m = w->Molecules[0];
  // This carbon keeps its double bond to row 0, so it needs two hydrogens; the methyl lost its one
  // carbon neighbour and becomes a methane with four.
  EXPECT_EQ(hydrogens(m.Rows[1]), 2);
  EXPECT_EQ(hydrogens(m.Rows[3]), 4);
  const Atom& r = before.Rows[2];
  const int to_methyl = find_slot(r, str(before.Rows[3].Name));
  // Both directions are laid off from the same carbon, so the angle between the two points is the
  // angle between the directions. One hydrogen within 0.01 degrees of the deleted carbon's bond to
  // its methyl is enough.
  bool along_methyl = false;
  for (const auto& s : m.Rows[1].Slots)
    if (s.Kind == KIND_H &&
        angle_deg(add(pos(m.Rows[1]), dir(s)), pos(m.Rows[1]), add(pos(m.Rows[1]), dir(r.Slots[to_methyl]))) < 0.01)
      along_methyl = true;
  EXPECT_TRUE(along_methyl);
  EXPECT_SOUND(m);
  // Butatriene, deleting a middle carbon: the other middle carbon mirrors the far end.
  auto b = fresh_world();
  methane(*b);
  ASSERT_TRUE(build(*b, 0, 0, 0, 2));
  ASSERT_TRUE(build(*b, 0, 1, first_h(b->Molecules[0].Rows[1]), 2));
  ASSERT_TRUE(build(*b, 0, 2, first_h(b->Molecules[0].Rows[2]), 2));
  ASSERT_TRUE(del(*b, 1));
  EXPECT_EQ(hydrogens(b->Molecules[0].Rows[0]), 4);
  EXPECT_EQ(hydrogens(b->Molecules[0].Rows[2]), 2);
  EXPECT_SOUND(b->Molecules[0]);
}

TEST(DeleteAtom, TripleBondPartnerBecomesAMethane) {
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(build(*w, 0, 0, 0, 3));
  ASSERT_TRUE(del(*w, 0));
  const Atom& c = w->Molecules[0].Rows[1];
  // Slot 1 is the anchor that the other angles are measured from. The remaining three slots take
  // their serials in the order 0, 3, 2: AAI, AAJ, AAK.
  EXPECT_EQ(str(c.Slots[1].NeighbourName), "H1AAH");
  EXPECT_EQ(str(c.Slots[0].NeighbourName), "H1AAI");
  EXPECT_EQ(str(c.Slots[3].NeighbourName), "H1AAJ");
  EXPECT_EQ(str(c.Slots[2].NeighbourName), "H1AAK");
  EXPECT_EQ(str(c.Slots[2].BondName), "BDAAK1");
  for (int k : {0, 2, 3}) {
    EXPECT_NEAR(dist(end_pos(c.Slots[k]), pos(c)), 10.7, 1e-3);
    EXPECT_NEAR(angle_deg(end_pos(c.Slots[k]), pos(c), end_pos(c.Slots[1])), 109.5, 0.1);
  }
  EXPECT_SOUND(w->Molecules[0]);
  // Propyne's middle carbon: the methyl's hydrogen is named after it.
  auto p = fresh_world();
  methane(*p);
  ASSERT_TRUE(build(*p, 0, 0, 0, 1));
  ASSERT_TRUE(build(*p, 0, 1, 3, 3));
  // Read before the deletion, which blanks the row and its name.
  const std::string mid = str(p->Molecules[0].Rows[1].Name);
  ASSERT_TRUE(del(*p, 1));
  EXPECT_EQ(str(p->Molecules[0].Rows[0].Slots[0].NeighbourName), "H" + mid.substr(1));
  EXPECT_EQ(hydrogens(p->Molecules[0].Rows[2]), 4);
  EXPECT_SOUND(p->Molecules[0]);
  // A partner without its anchor cannot be mended: refused, unchanged.
  auto q = fresh_world();
  methane(*q);
  ASSERT_TRUE(build(*q, 0, 0, 0, 3));
  q->Molecules[0].Rows[1].Slots[1] = BondSlot{};
  const Molecule before = q->Molecules[0];
  EXPECT_FALSE(del(*q, 0));
  EXPECT_EQ(q->Molecules[0], before);
}

TEST(DeleteAtom, RefusalsWriteNothing) {
  auto w = fresh_world();
  ASSERT_TRUE(PlaceBenzene(*w, 0, 0));
  methane(*w, 40, 0);
  ASSERT_TRUE(build(*w, 1, 0, 0, 4));
  // One copy serves all the refused calls below: each must leave both molecules as they were, so a
  // single comparison after the last one covers them.
  const auto before = std::make_unique<World>(*w);
  Molecule& ring = w->Molecules[0];
  Molecule& meth = w->Molecules[1];
  EXPECT_FALSE(DeleteAtom(ring.Rows, 2, ring.RowCount));  // ring carbon
  EXPECT_FALSE(DeleteAtom(meth.Rows, 1, meth.RowCount));  // oxygen
  EXPECT_FALSE(DeleteAtom(meth.Rows, -1, meth.RowCount));
  EXPECT_FALSE(DeleteAtom(meth.Rows, 2, meth.RowCount));  // beyond the rows in use
  // A caller's row count larger than the table does not make row 500 valid.
  EXPECT_FALSE(DeleteAtom(meth.Rows, 500, 5000));
  EXPECT_EQ(w->Molecules[0], before->Molecules[0]);
  EXPECT_EQ(w->Molecules[1], before->Molecules[1]);
  // A carbon with an empty slot and single bonds: true, nothing changes.
  meth.Rows[0].Slots[3] = BondSlot{};
  const Molecule odd = meth;
  // True therefore does not prove that an atom went; a caller who needs to know has to compare, as
  // the cross-check test does.
  EXPECT_TRUE(DeleteAtom(meth.Rows, 0, meth.RowCount));
  EXPECT_EQ(meth, odd);
  // A lone methane: the row is blanked, RowCount stays.
  auto l = fresh_world();
  methane(*l);
  ASSERT_TRUE(del(*l, 0));
  EXPECT_EQ(l->Molecules[0].RowCount, 1);
  EXPECT_EQ(l->Molecules[0].Rows[0].Id, -1);
  EXPECT_TRUE(str(l->Molecules[0].Rows[0].Name).empty());
  EXPECT_FALSE(del(*l, 0));  // already deleted
}

TEST(DeleteCommand, MessagesSnapshotsAndChangeCount) {
  auto w = propane();
  Recorder rec;
  // Without a picked row the command gives its message and deletes nothing, though SelectedAtom
  // points to a deletable carbon.
  rec.row_picked = false;
  w->SelectedMolecule = 0;
  w->SelectedAtom = 1;
  rec.install(*w);
  SpeedButton20Click(*w);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0], AnsiString("不能删除该原子").str());
  EXPECT_EQ(rec.snapshots, 0);
  EXPECT_EQ(w->Molecules[0].Rows[1].Id, 1);  // not deleted
  rec.row_picked = true;
  SpeedButton20Click(*w);
  EXPECT_EQ(w->Molecules[0].Rows[1].Id, -1);
  EXPECT_EQ(rec.change_count, 3);
  EXPECT_EQ(rec.snapshots, 1);
  EXPECT_EQ(rec.builds, 1);
  // The selection is dropped, as row 1 no longer holds an atom.
  EXPECT_EQ(w->SelectedAtom, -1);
  // A refusal still rebuilds and snapshots.
  auto r = fresh_world();
  ASSERT_TRUE(PlaceBenzene(*r, 0, 0));
  Recorder ring;
  ring.row_picked = true;
  r->SelectedMolecule = 0;
  r->SelectedAtom = 0;
  ring.install(*r);
  SpeedButton20Click(*r);
  EXPECT_EQ(ring.messages.size(), 1u);
  EXPECT_EQ(ring.snapshots, 1);
  EXPECT_EQ(ring.change_count, 1);
}

}  // namespace
}  // namespace molecule::test
