// Each reaction of the Edit menu on a molecule built with the bars, its bond
// picked by a click in the view: F9 then names what the reaction made (a
// halogen reads X there), and 撤消 gives the molecule back; the bonds a
// reaction leaves alone get no new atom and no undo step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "molecule/dialogs/small_dialogs.h"
#include "molecule/mainwindow/main_form.h"
#include "molecule/tests/reaction_fixture.h"
#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

// A halogen from the palette on the first hydrogen end of a row.
void attach_halogen(TForm1& w, int row, int button) {
  ASSERT_TRUE(pick_hydrogen(w, 0, row));
  seam::MouseClick(w.SpeedButton24, 5, 5);  // X
  ASSERT_NE(w.Form6, nullptr);
  seam::MouseClick(w.Form6->Buttons[button], 5, 5);
}

// A click on the middle of the bond between two rows of the first molecule.
void click_bond(TForm1& w, int a, int b) {
  const Molecule& m = w.world->Molecules[0];
  const Atom &p = m.Rows[a], &q = m.Rows[b];
  click_on(w, (p.X + q.X) / 2, (p.Y + q.Y) / 2, (p.Z + q.Z) / 2);
}

std::string formula(TForm1& w) {
  seam::PressKey(&w, VK_F9);  // 计算分子式
  return AnsiString(w.StatusBar1->Panels->Items[0]->Text).str();
}

std::string tables(const TForm1& w) { return document_text(*w.world, w.settings, w.scene, w.structures); }

TEST(MainWindowReactionMenu, EachReactionMakesWhatItsCaptionSaysAndIsUndone) {
  enum Start { ETHENE, ETHYNE, ETHANOL, BROMOETHANE };
  const struct {
    Start start;
    int a, b;  // the rows at the ends of the bond clicked
    const char* item;
    const char* formula;
  } cases[] = {
      {ETHENE, 0, 1, "HBr1", "C2H5X"},     // H-Br   加成
      {ETHENE, 0, 1, "ClCl1", "C2H4X2"},   // Cl-Cl  加成
      {ETHENE, 0, 1, "BrBr1", "C2H4X2"},   // Br-Br  加成
      {ETHYNE, 0, 1, "HH1", "C2H4"},       // H-H    加成 on C≡C
      {ETHYNE, 0, 1, "HH2", "C2H3X"},      // H-Cl   加成 on C≡C
      {ETHYNE, 0, 1, "BrBr1", "C2H2X2"},   // Br-Br  加成 on C≡C
      {ETHANOL, 0, 1, "N82", "C2H4"},      // 消去 → H-OH
      {ETHANOL, 1, 2, "N67", "C2H4O"},     // 羟基脱氢
      {BROMOETHANE, 0, 1, "N69", "C2H4"},  // 消去 → H-X
      {ETHENE, 0, 1, "HH3", "C2H2"},       // 消去 → H-H on C=C
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    auto w = main_window();
    place_methane(*w);
    switch (c.start) {
      case ETHENE: attach(*w, 0, w->SpeedButton4); break;  // =CH2
      case ETHYNE: attach(*w, 0, w->SpeedButton5); break;  // ≡CH
      case ETHANOL:
        attach(*w, 0, w->SpeedButton3);  // -CH3
        attach(*w, 1, w->SpeedButton7);  // -OH
        break;
      case BROMOETHANE:
        attach(*w, 0, w->SpeedButton3);  // -CH3
        attach_halogen(*w, 1, 2);        // bromine
        break;
    }
    if (HasFatalFailure()) return;
    const std::string before = tables(*w);
    idle(*w);
    click_bond(*w, c.a, c.b);
    seam::ChooseMenuItem(menu(*w, c.item));
    EXPECT_SOUND(w->world->Molecules[0]);
    EXPECT_EQ(formula(*w), std::string("当前分子的分子式：") + c.formula);
    idle(*w);
    seam::PressKey(w.get(), VK_F3);  // 撤消
    EXPECT_EQ(tables(*w), before);
  }
}

// A click on the middle of a row's first double bond to an oxygen end.
void click_carbonyl(TForm1& w, int row) {
  const Atom& c = w.world->Molecules[0].Rows[row];
  for (const BondSlot& s : c.Slots)
    if (s.Kind == KIND_O && s.Order == 2) {
      click_on(w, (c.X + s.NeighbourX) / 2, (c.Y + s.NeighbourY) / 2, (c.Z + s.NeighbourZ) / 2);
      return;
    }
  ADD_FAILURE() << "no C=O at row " << row;
}

// The rest of the Edit menu's bond reactions, on the bonds a teacher shows
// them on: additions to C=O, to a ketene and to cumulated C=C, H-OH,
// breaking, a ketone and a triple bond made by elimination; and the bonds
// they leave alone (a single bond for an addition, a double bond or C=O for
// breaking, a bond of the benzene ring for anything): no atom comes or goes
// and no undo step is written.
TEST(MainWindowReactionMenu, AdditionsToCarbonylAndKeteneBreakingAndTheBondsLeftAlone) {
  enum Start { ETHENE, ETHYNE, ETHANE, ACETALDEHYDE, KETENE, BENZENE, PROPAN2OL, VINYL_BROMIDE, ALLENE, BUTATRIENE };
  const struct {
    Start start;
    int a, b;  // the rows at the ends of the bond clicked; b < 0: the C=O of row a
    const char* item;
    const char* formula;  // nullptr: the bond is left alone
  } cases[] = {
      {ETHENE, 0, 1, "HH2", "C2H5X"},           // H-Cl   加成
      {ETHENE, 0, 1, "HOH1", "C2H6O"},          // H-OH   加成
      {ETHYNE, 0, 1, "HOH1", "C2H4O"},          // H-OH   加成 on C≡C
      {ETHANE, 0, 1, "N32", "CH4   CH4"},       // 断裂: two methanes
      {ACETALDEHYDE, 1, -1, "HH1", "C2H6O"},    // ethanol
      {ACETALDEHYDE, 1, -1, "HOH1", "C2H6O2"},  // the geminal diol
      {ACETALDEHYDE, 1, -1, "ClCl1", "C2H4OX2"},
      {KETENE, 1, -1, "HH1", "C2H4O"},        // on the C=O: vinyl alcohol
      {KETENE, 0, 1, "HH1", "C2H4O"},         // on the C=C: acetaldehyde
      {ALLENE, 0, 1, "HOH1", "C3H6O"},        // on an outer C=C of CH2=C=CH2
      {BUTATRIENE, 0, 2, "HH1", "C4H6"},      // on the middle C=C: buta-1,3-diene
      {PROPAN2OL, 0, 3, "N67", "C3H6O"},      // 羟基脱氢: acetone
      {VINYL_BROMIDE, 0, 1, "N69", "C2H2"},   // 消去 → H-X on C=C: ethyne
      {ETHANE, 0, 1, "HH1", nullptr},         // no addition to a single bond
      {ETHENE, 0, 1, "N32", nullptr},         // no breaking of a double bond
      {ACETALDEHYDE, 1, -1, "N32", nullptr},  // nor of a C=O
      {BENZENE, 0, 1, "HH1", nullptr},        // nor anything on the ring
      {BENZENE, 0, 1, "N32", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " on start " + std::to_string(c.start));
    auto w = main_window();
    if (c.start == BENZENE) {
      seam::MouseClick(w->SpeedButton6, 5, 5);  // 苯环
      seam::MouseClick(w->View, 200, 150);
    } else {
      place_methane(*w);
    }
    switch (c.start) {
      case ETHENE: attach(*w, 0, w->SpeedButton4); break;        // =CH2
      case ETHYNE: attach(*w, 0, w->SpeedButton5); break;        // ≡CH
      case ETHANE: attach(*w, 0, w->SpeedButton3); break;        // -CH3
      case ACETALDEHYDE: attach(*w, 0, w->SpeedButton8); break;  // -CHO
      case KETENE:
        attach(*w, 0, w->SpeedButton4);  // =CH2
        attach(*w, 1, w->SpeedButton7);  // -OH: the enol
        if (HasFatalFailure()) return;
        idle(*w);
        click_bond(*w, 1, 2);
        seam::ChooseMenuItem(menu(*w, "N67"));  // 羟基脱氢: CH2=C=O
        ASSERT_NE(formula(*w).find("C2H2O"), std::string::npos) << formula(*w);
        break;
      case PROPAN2OL:
        attach(*w, 0, w->SpeedButton3);  // -CH3
        attach(*w, 0, w->SpeedButton3);  // -CH3
        attach(*w, 0, w->SpeedButton7);  // -OH
        break;
      case VINYL_BROMIDE:
        attach(*w, 0, w->SpeedButton4);  // =CH2
        attach_halogen(*w, 1, 2);        // bromine
        break;
      case ALLENE:
      case BUTATRIENE:
        attach(*w, 0, w->SpeedButton4);                             // =CH2
        attach(*w, 0, w->SpeedButton4);                             // =CH2: CH2=C=CH2
        if (c.start == BUTATRIENE) attach(*w, 2, w->SpeedButton4);  // CH2=C=C=CH2
        break;
      case BENZENE: break;
    }
    if (HasFatalFailure()) return;
    ASSERT_EQ(molecules(*w), 1);
    const std::string before = tables(*w), made = formula(*w);
    const std::size_t steps = w->snapshots->Listing().size();
    idle(*w);
    if (!w->SelectMode) seam::MouseClick(w->SpeedButton1, 5, 5);  // 选取
    if (c.b < 0) click_carbonyl(*w, c.a);
    else click_bond(*w, c.a, c.b);
    int picked = 0;
    for (const TOGLObject& o : w->scene.objects) picked += o.selected && o.kind == OBJ_CYLINDER;
    ASSERT_GE(picked, 1) << "the click picks a bond";
    seam::ChooseMenuItem(menu(*w, c.item));
    EXPECT_SOUND(w->world->Molecules[0]);
    if (!c.formula) {  // only the directions are worked out again
      EXPECT_EQ(formula(*w), made);
      EXPECT_EQ(w->snapshots->Listing().size(), steps);
      continue;
    }
    EXPECT_EQ(formula(*w), std::string("当前分子的分子式：") + c.formula);
    idle(*w);
    seam::PressKey(w.get(), VK_F3);  // 撤消
    EXPECT_EQ(tables(*w), before);
  }
}

// 羟基脱氢 turns acetone's methyl groups towards the trigonal shape; a
// methyl then attached in place of one of their hydrogens lies where that
// hydrogen was drawn, on the line of its bond.
TEST(MainWindowReactionMenu, AGroupOnAcetoneTakesThePlaceOfTheHydrogenClicked) {
  auto w = main_window();
  place_methane(*w);
  attach(*w, 0, w->SpeedButton3);  // -CH3
  attach(*w, 0, w->SpeedButton3);  // -CH3
  attach(*w, 0, w->SpeedButton7);  // -OH: propan-2-ol
  if (HasFatalFailure()) return;
  idle(*w);
  click_bond(*w, 0, 3);
  seam::ChooseMenuItem(menu(*w, "N67"));  // 羟基脱氢
  const Molecule& m = w->world->Molecules[0];
  ASSERT_EQ(m.Rows[3].Id, -1) << "acetone";
  for (const int methyl : {1, 2}) {
    SCOPED_TRACE("a hydrogen of row " + std::to_string(methyl));
    idle(*w);
    const Atom& c = m.Rows[methyl];
    const int k = first_h(c);
    ASSERT_GE(k, 0);
    const Point3 drawn = sub(end_pos(c.Slots[k]), pos(c));
    const int rows = m.RowCount;
    attach(*w, methyl, w->SpeedButton3);  // -CH3
    if (HasFatalFailure()) return;
    const Point3 added = sub(pos(m.Rows[rows]), pos(m.Rows[methyl]));
    EXPECT_LT(angle_deg(drawn, {0, 0, 0}, added), 0.1);
    EXPECT_SOUND(m);
  }
}

// 断裂 on ethane's C-C bond clicked in the view: the carbon of the lower row
// moves with its hydrogens one bond length away from the other, both
// carbons take a hydrogen on the old bond's line, and the view draws the
// two new hydrogens, 9.2 apart; the rows stay one molecule.
TEST(MainWindowReactionMenu, BreakingPullsTheLowerRowsFragmentOneBondAway) {
  auto w = main_window();
  place_methane(*w);
  attach(*w, 0, w->SpeedButton3);  // -CH3
  if (HasFatalFailure()) return;
  const Molecule& m = w->world->Molecules[0];
  const Point3 A = pos(m.Rows[0]), B = pos(m.Rows[1]);
  const Point3 hydrogen = sub(end_pos(m.Rows[0].Slots[1]), A);
  idle(*w);
  click_bond(*w, 0, 1);
  seam::ChooseMenuItem(menu(*w, "N32"));  // 断裂
  EXPECT_SOUND(m);
  ASSERT_EQ(molecules(*w), 1);
  ASSERT_EQ(m.RowCount, 2);
  const Point3 A2 = pos(m.Rows[0]), B2 = pos(m.Rows[1]);
  EXPECT_NEAR(dist(A2, B2), 2 * dist(A, B), 0.01);
  EXPECT_NEAR(angle_deg(sub(A, B), {0, 0, 0}, sub(A2, B2)), 0, 0.05);
  EXPECT_NEAR(dist(sub(end_pos(m.Rows[0].Slots[1]), A2), hydrogen), 0, 0.01) << "its hydrogens move with it";
  const BondSlot &h1 = m.Rows[0].Slots[0], &h2 = m.Rows[1].Slots[0];
  ASSERT_EQ(h1.Kind, KIND_H);
  ASSERT_EQ(h2.Kind, KIND_H);
  EXPECT_NEAR(dist(end_pos(h1), A2), 10.7, 0.01);
  EXPECT_NEAR(dist(end_pos(h2), B2), 10.7, 0.01);
  EXPECT_NEAR(dist(end_pos(h1), end_pos(h2)), 9.2, 0.01);
  int drawn = 0;
  for (const TOGLObject& o : w->scene.objects)
    if (o.kind == OBJ_SPHERE && (str(o.name) == str(h1.NeighbourName) || str(o.name) == str(h2.NeighbourName))) ++drawn;
  EXPECT_EQ(drawn, 2);
}

// The atoms and bonds of a molecule: names, kinds, orders and positions
// (the directions are worked out again after every reaction command).
std::string atoms(const Molecule& m) {
  std::string out;
  auto place = [&](float x, float y, float z) {
    out += " " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z);
  };
  for (int r = 0; r < m.RowCount; ++r) {
    const Atom& a = m.Rows[r];
    out += str(a.Name);
    place(a.X, a.Y, a.Z);
    for (const BondSlot& s : a.Slots) {
      out += " " + str(s.NeighbourName) + "/" + str(s.BondName) + "/" + std::to_string(s.Kind) + "/" +
             std::to_string(s.Order);
      place(s.NeighbourX, s.NeighbourY, s.NeighbourZ);
    }
    out += "\n";
  }
  return out;
}

// A reaction chosen with no bond picked (nothing, or a hydrogen) changes
// no atom and writes no undo step; the view is drawn again.
TEST(MainWindowReactionMenu, AReactionWithoutAPickedBondChangesNothing) {
  for (const char* item : {"N32", "HH1", "HH3", "N67"}) {
    for (const bool hydrogen : {false, true}) {
      SCOPED_TRACE(std::string(item) + (hydrogen ? " on a hydrogen" : " with nothing picked"));
      auto w = main_window();
      place_methane(*w);
      attach(*w, 0, w->SpeedButton4);  // =CH2: ethene
      if (HasFatalFailure()) return;
      if (hydrogen) { ASSERT_TRUE(pick_hydrogen(*w, 0, 1)); }
      idle(*w);
      const std::string before = atoms(w->world->Molecules[0]);
      const std::size_t steps = w->snapshots->Listing().size();
      seam::ChooseMenuItem(menu(*w, item));
      EXPECT_EQ(atoms(w->world->Molecules[0]), before);
      EXPECT_EQ(w->snapshots->Listing().size(), steps);
      EXPECT_TRUE(w->RedrawPending);
    }
  }
}

// The tenth molecule, whose names carry ':' as their molecule digit: nine
// methanes placed and their carbons deleted again, then a methane made
// ethene with the bars; H-H 加成 on its double bond clicked in the view makes
// ethane, and F9 names it.
TEST(MainWindowReactionMenu, TheTenthMoleculeTakesAnAdditionAsTheFirstDoes) {
  auto w = main_window();
  for (int i = 0; i < 9; ++i) {
    place_methane(*w);
    const Atom& c = w->world->Molecules[i].Rows[0];
    seam::MouseClick(w->SpeedButton1, 5, 5);  // 选取
    click_on(*w, c.X, c.Y, c.Z);
    seam::MouseClick(w->SpeedButton20, 5, 5);  // 删除
    ASSERT_EQ(c.Id, -1) << i;
    seam::MouseClick(w->SpeedButton1, 5, 5);  // 选取 off
  }
  place_methane(*w);
  ASSERT_EQ(molecules(*w), 10);
  const Molecule& m = w->world->Molecules[9];
  ASSERT_TRUE(pick_hydrogen(*w, 9, 0));
  seam::MouseClick(w->SpeedButton4, 5, 5);  // =CH2
  ASSERT_EQ(m.RowCount, 2);
  EXPECT_EQ(str(m.Rows[1].Name)[1], ':');
  idle(*w);
  const Atom &p = m.Rows[0], &q = m.Rows[1];
  click_on(*w, (p.X + q.X) / 2, (p.Y + q.Y) / 2, (p.Z + q.Z) / 2);
  seam::ChooseMenuItem(menu(*w, "HH1"));  // H-H    加成
  EXPECT_SOUND(m);
  for (int r = 0; r < 2; ++r)
    for (const BondSlot& s : m.Rows[r].Slots) EXPECT_EQ(s.Order, 1) << r;
  EXPECT_EQ(formula(*w), "当前分子的分子式：C2H6");
}

}  // namespace
}  // namespace molecule::test
