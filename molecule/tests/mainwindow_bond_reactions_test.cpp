// 羟基脱氢 and the 消去 items on the bonds a teacher shows them work or fail
// on, each molecule built with the bars and its bond picked by a click in
// the view: F9 names what is left, and a bond the command leaves alone
// keeps its molecule and writes no undo step. A model-library structure's
// bond, clicked, takes no reaction. The additions leave the shapes they
// make: two tetrahedral carbons from ethene, a flat diene from butatriene,
// and ketene takes each reagent on either double bond.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "molecule/dialogs/library_form.h"
#include "molecule/dialogs/small_dialogs.h"
#include "molecule/mainwindow/main_form.h"
#include "molecule/tests/reaction_fixture.h"
#include "molecule/tests/window_fixture.h"
#include "platform/testing/modal.h"

namespace molecule::test {
namespace {

// A hydrogen end of a row picked; the view is turned with the arrow keys
// until one of the row's hydrogens is in front.
void pick_any_hydrogen(TForm1& w, int row) {
  if (!w.SelectMode) seam::MouseClick(w.SpeedButton1, 5, 5);  // 选取
  bool armed = false;
  for (int turn = 0; turn < 12 && !armed; ++turn) {
    for (const BondSlot& s : w.world->Molecules[0].Rows[row].Slots)
      if (!armed && s.Kind == KIND_H) {
        click_on(w, s.NeighbourX, s.NeighbourY, s.NeighbourZ);
        armed = w.AttachArmed;
      }
    if (!armed) seam::PressKey(&w, VK_LEFT);
  }
  ASSERT_TRUE(armed);
}

// A group from the bars on a hydrogen end of a row.
void attach_on_any_hydrogen(TForm1& w, int row, TSpeedButton* button) {
  const int rows = w.world->Molecules[0].RowCount;
  pick_any_hydrogen(w, row);
  seam::MouseClick(button, 5, 5);
  ASSERT_GT(w.world->Molecules[0].RowCount, rows);
}

// Bromine from the palette on a hydrogen end of a row.
void attach_bromine(TForm1& w, int row) {
  pick_any_hydrogen(w, row);
  seam::MouseClick(w.SpeedButton24, 5, 5);  // X
  ASSERT_NE(w.Form6, nullptr);
  seam::MouseClick(w.Form6->Buttons[2], 5, 5);
}

// A click on the middle of the bond between two rows of the first molecule;
// the view is turned with the arrow keys until the bond is in front.
// Whether a bond is picked.
bool click_bond(TForm1& w, int a, int b) {
  for (int turn = 0; turn < 12; ++turn) {
    const Molecule& m = w.world->Molecules[0];
    const Atom &p = m.Rows[a], &q = m.Rows[b];
    click_on(w, (p.X + q.X) / 2, (p.Y + q.Y) / 2, (p.Z + q.Z) / 2);
    for (const TOGLObject& o : w.scene.objects)
      if (o.selected && o.kind == OBJ_CYLINDER) return true;
    seam::PressKey(&w, VK_LEFT);
  }
  return false;
}

std::string formula(TForm1& w) {
  seam::PressKey(&w, VK_F9);  // 计算分子式
  return AnsiString(w.StatusBar1->Panels->Items[0]->Text).str();
}

std::string tables(const TForm1& w) { return document_text(*w.world, w.settings, w.scene, w.structures); }

TEST(MainWindowElimination, EachCommandTakesTheBondsItCanAndLeavesTheRest) {
  enum Start {
    ETHER,
    ENOL_METHYL,
    ACID,
    YNOL,
    AMINE,
    METHANOL,
    ETHANOL,
    PROPENE,
    ETHANE,
    DIBROMOETHANE,
    VINYL_ALCOHOL,
    ISOBUTENE,
    ALLENE,
    TERT_BUTANOL,
    GEM_DIOL,
    SULFONIC,
    PEROXIDE
  };
  const struct {
    Start start;
    int a, b;  // the rows at the ends of the bond clicked
    const char* item;
    const char* formula;  // nullptr: the molecule stays as it was
    int steps;            // undo steps written
  } cases[] = {
      {ETHER, 0, 1, "N67", nullptr, 0},        // 羟基脱氢: no hydrogen on the oxygen
      {ENOL_METHYL, 0, 3, "N67", nullptr, 0},  // nor on CH2=C(CH3)-OH
      {ACID, 1, 2, "N67", nullptr, 0},         // nor on the acid's C-OH
      {YNOL, 1, 2, "N67", nullptr, 0},         // nor next to a triple bond
      {AMINE, 0, 1, "HH3", nullptr, 1},        // C-N: nothing to take, yet a step
      {AMINE, 0, 1, "N69", nullptr, 1},
      {METHANOL, 0, 1, "N69", nullptr, 0},  // H-X and H-OH take no C-O bond
      {METHANOL, 0, 1, "N82", nullptr, 0},
      {ETHANOL, 1, 2, "HH3", "C2H4O", 1},  // H-H on C-O: as 羟基脱氢
      {PROPENE, 0, 2, "HH3", nullptr, 0},  // a carbon with a double bond already
      {ETHANE, 0, 1, "N69", nullptr, 0},   // no halogen to take
      {ETHANE, 0, 1, "N82", nullptr, 0},   // no hydroxyl to take
      {ETHANE, 0, 1, "HH3", "C2H4", 1},
      {DIBROMOETHANE, 0, 1, "N69", "C2H3X", 1},  // CH3-CHBr2: CH2=CHBr
      {DIBROMOETHANE, 0, 1, "HH3", "C2H2X2", 1},
      {VINYL_ALCOHOL, 0, 1, "N82", "C2H2", 1},  // C=C with -OH: ethyne
      {VINYL_ALCOHOL, 0, 1, "N69", nullptr, 0},
      {ISOBUTENE, 0, 3, "HH3", nullptr, 0},     // two carbons on one end of the C=C
      {ALLENE, 0, 1, "HH3", nullptr, 0},        // cumulated double bonds
      {METHANOL, 0, 1, "N67", "CH2O", 1},       // formaldehyde
      {TERT_BUTANOL, 0, 4, "N67", nullptr, 0},  // three carbons on the C-OH
      {GEM_DIOL, 1, 2, "N67", "C2H4O2", 1},     // CH3-CH(OH)2: acetic acid
      {SULFONIC, 0, 1, "N67", nullptr, 1},      // C-S: nothing to take, yet a step
      {SULFONIC, 1, 2, "N67", nullptr, 0},      // the S-OH of -SO3H stays
      {PEROXIDE, 1, 2, "N67", nullptr, 0},      // CH3-O-OH: the inner oxygen has no hydrogen
      {PEROXIDE, 0, 1, "N67", nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " on start " + std::to_string(c.start));
    auto w = main_window();
    place_methane(*w);
    switch (c.start) {
      case ETHER:
        attach_on_any_hydrogen(*w, 0, w->SpeedButton7);  // -OH
        attach_on_any_hydrogen(*w, 1, w->SpeedButton3);  // -CH3 on its hydrogen
        break;
      case ENOL_METHYL:
        attach_on_any_hydrogen(*w, 0, w->SpeedButton3);  // -CH3
        attach_on_any_hydrogen(*w, 0, w->SpeedButton4);  // =CH2
        attach_on_any_hydrogen(*w, 0, w->SpeedButton7);  // -OH
        break;
      case ACID:
        attach_on_any_hydrogen(*w, 0, w->SpeedButton8);  // -CHO
        attach_on_any_hydrogen(*w, 1, w->SpeedButton7);  // -OH
        break;
      case YNOL:
        attach_on_any_hydrogen(*w, 0, w->SpeedButton5);  // ≡CH
        attach_on_any_hydrogen(*w, 1, w->SpeedButton7);  // -OH
        break;
      case AMINE: attach_on_any_hydrogen(*w, 0, w->SpeedButton21); break;    // -NH2
      case METHANOL: attach_on_any_hydrogen(*w, 0, w->SpeedButton7); break;  // -OH
      case ETHANOL:
        attach_on_any_hydrogen(*w, 0, w->SpeedButton3);  // -CH3
        attach_on_any_hydrogen(*w, 1, w->SpeedButton7);  // -OH
        break;
      case PROPENE:
        attach_on_any_hydrogen(*w, 0, w->SpeedButton4);  // =CH2
        attach_on_any_hydrogen(*w, 0, w->SpeedButton3);  // -CH3
        break;
      case ETHANE: attach_on_any_hydrogen(*w, 0, w->SpeedButton3); break;  // -CH3
      case DIBROMOETHANE:
        attach_on_any_hydrogen(*w, 0, w->SpeedButton3);  // -CH3
        for (int i = 0; i < 2 && !HasFatalFailure(); ++i) {
          idle(*w);
          attach_bromine(*w, 1);
        }
        break;
      case VINYL_ALCOHOL:
        attach_on_any_hydrogen(*w, 0, w->SpeedButton4);  // =CH2
        attach_on_any_hydrogen(*w, 1, w->SpeedButton7);  // -OH
        break;
      case ISOBUTENE:
        attach_on_any_hydrogen(*w, 0, w->SpeedButton3);  // -CH3
        attach_on_any_hydrogen(*w, 0, w->SpeedButton3);  // -CH3
        attach_on_any_hydrogen(*w, 0, w->SpeedButton4);  // =CH2
        break;
      case ALLENE:
        attach_on_any_hydrogen(*w, 0, w->SpeedButton4);  // =CH2
        attach_on_any_hydrogen(*w, 0, w->SpeedButton4);  // =CH2
        break;
      case TERT_BUTANOL:
        for (int i = 0; i < 3; ++i) attach_on_any_hydrogen(*w, 0, w->SpeedButton3);  // -CH3
        attach_on_any_hydrogen(*w, 0, w->SpeedButton7);                              // -OH
        break;
      case GEM_DIOL:
        attach_on_any_hydrogen(*w, 0, w->SpeedButton3);  // -CH3
        attach_on_any_hydrogen(*w, 1, w->SpeedButton7);  // -OH
        attach_on_any_hydrogen(*w, 1, w->SpeedButton7);  // -OH
        break;
      case SULFONIC: attach_on_any_hydrogen(*w, 0, w->SpeedButton23); break;  // -SO3H
      case PEROXIDE:
        attach_on_any_hydrogen(*w, 0, w->SpeedButton7);  // -OH
        attach_on_any_hydrogen(*w, 1, w->SpeedButton7);  // -OH on its hydrogen
        break;
    }
    if (HasFatalFailure()) return;
    const std::string before = tables(*w), made = formula(*w);
    const std::size_t steps = w->snapshots->Listing().size();
    idle(*w);
    if (!w->SelectMode) seam::MouseClick(w->SpeedButton1, 5, 5);  // 选取
    ASSERT_TRUE(click_bond(*w, c.a, c.b));
    seam::ChooseMenuItem(menu(*w, c.item));
    EXPECT_SOUND(w->world->Molecules[0]);
    EXPECT_EQ(w->snapshots->Listing().size(), steps + c.steps);
    if (!c.formula) {
      EXPECT_EQ(formula(*w), made);
      continue;
    }
    const std::string text = formula(*w);
    EXPECT_NE(text.find(c.formula), std::string::npos) << text;
    idle(*w);
    seam::PressKey(w.get(), VK_F3);  // 撤消
    EXPECT_EQ(tables(*w), before);
  }
}

// Ammonia from the model library, 选取 and a click on one of its bonds:
// neither breaking, an addition nor an elimination changes the structure
// or writes an undo step.
TEST(MainWindowElimination, ALibraryStructuresBondTakesNoReaction) {
  ProgramCopy folder("lib-react");
  fs::create_directories(folder.native / "res" / "3d model");
  fs::copy(fs::path(LAB_RES_DIR) / "3d model" / u8"氨.txt", folder.native / "res" / "3d model" / "a.txt");
  for (const char* item : {"N32", "HH1", "HOH1", "N67", "N69", "N82", "HH3"}) {
    SCOPED_TRACE(item);
    auto w = main_window();
    {
      seam::ModalDriver driver([](TForm& form) {
        if (auto* d = dynamic_cast<TForm8*>(&form)) seam::MouseDoubleClick(d->FileListBox1, 10, 6);
      });
      seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton25")), 5, 5);  // 模型库
    }
    ASSERT_EQ(w->structures.structures.size(), 1u);
    const StructureTable shown = w->structures;
    ASSERT_FALSE(shown.structures[0].bonds.empty());
    idle(*w);
    seam::MouseClick(w->SpeedButton1, 5, 5);  // 选取
    const StructureBond& b = shown.structures[0].bonds[0];
    click_on(*w, (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2, (b.z1 + b.z2) / 2);
    int picked = 0;
    for (const TOGLObject& o : w->scene.objects) picked += o.selected && o.kind == OBJ_CYLINDER;
    ASSERT_GE(picked, 1) << "the click picks a bond";
    const std::size_t steps = w->snapshots->Listing().size();
    seam::ChooseMenuItem(menu(*w, item));
    EXPECT_EQ(w->structures, shown);
    EXPECT_EQ(w->snapshots->Listing().size(), steps);
    EXPECT_EQ(formula(*w), "当前分子的分子式：NH3  ");
  }
}

double gap(const Atom& a, float x, float y, float z) { return std::hypot(a.X - x, a.Y - y, a.Z - z); }

// How far a point stands off the line through two atoms.
double off_line(const Atom& a, const Atom& b, float x, float y, float z) {
  const double ux = b.X - a.X, uy = b.Y - a.Y, uz = b.Z - a.Z, vx = x - a.X, vy = y - a.Y, vz = z - a.Z;
  const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
  return std::hypot(cx, cy, cz) / std::hypot(ux, uy, uz);
}

// Ethane and butane built with the bars, 消去 → H-H twice on the bond
// clicked: ethyne and but-2-yne, drawn straight: every carbon and the
// hydrogen left on a triple-bonded carbon on the line of the C≡C, 1.201 Å
// long.
TEST(MainWindowElimination, TwoHydrogenEliminationsLeaveTheTripleBondStraight) {
  for (const int carbons : {2, 4}) {
    SCOPED_TRACE(carbons);
    auto w = main_window();
    place_methane(*w);
    attach_on_any_hydrogen(*w, 0, w->SpeedButton3);  // -CH3
    if (carbons == 4) {
      attach_on_any_hydrogen(*w, 0, w->SpeedButton3);  // -CH3
      attach_on_any_hydrogen(*w, 1, w->SpeedButton3);  // -CH3
    }
    if (HasFatalFailure()) return;
    for (const char* made : {carbons == 2 ? "C2H4" : "C4H8", carbons == 2 ? "C2H2" : "C4H6"}) {
      idle(*w);
      if (!w->SelectMode) seam::MouseClick(w->SpeedButton1, 5, 5);  // 选取
      ASSERT_TRUE(click_bond(*w, 0, 1));
      seam::ChooseMenuItem(menu(*w, "HH3"));  // 消去 → H-H
      const std::string text = formula(*w);
      ASSERT_NE(text.find(made), std::string::npos) << text;
    }
    const Molecule& m = w->world->Molecules[0];
    const Atom &a = m.Rows[0], &b = m.Rows[1];
    EXPECT_NEAR(gap(a, b.X, b.Y, b.Z), 12.01, 1e-3);
    for (int r = 0; r < m.RowCount; ++r) {
      const Atom& x = m.Rows[r];
      EXPECT_LT(off_line(a, b, x.X, x.Y, x.Z), 1e-3) << r;
      if (r < 2)
        for (const BondSlot& s : x.Slots)
          if (s.Kind) EXPECT_LT(off_line(a, b, s.NeighbourX, s.NeighbourY, s.NeighbourZ), 1e-3) << r;
    }
  }
}

// Ethene built with the bars, each 加成 item on its double bond clicked in
// the view: the C-C bond is drawn 1.55 Å long, and each carbon carries its
// four ends at their bond lengths in a tetrahedron.
TEST(MainWindowAddition, EachAdditionToEtheneDrawsTwoTetrahedralCarbons) {
  const struct {
    const char* item;
    int kind0, kind1;  // the atom added to each carbon
  } cases[] = {
      {"HH1", KIND_H, KIND_H},     {"HH2", KIND_H, KIND_CL},    {"HBr1", KIND_H, KIND_BR},
      {"ClCl1", KIND_CL, KIND_CL}, {"BrBr1", KIND_BR, KIND_BR}, {"HOH1", KIND_H, KIND_O},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    auto w = main_window();
    place_methane(*w);
    attach_on_any_hydrogen(*w, 0, w->SpeedButton4);  // =CH2
    if (HasFatalFailure()) return;
    idle(*w);
    ASSERT_TRUE(click_bond(*w, 0, 1));
    seam::ChooseMenuItem(menu(*w, c.item));
    const Molecule& m = w->world->Molecules[0];
    EXPECT_NEAR(gap(m.Rows[0], m.Rows[1].X, m.Rows[1].Y, m.Rows[1].Z), 15.5, 1e-3);
    for (int r = 0; r < 2; ++r) {
      const Atom& a = m.Rows[r];
      int added = 0;
      for (const BondSlot& s : a.Slots) {
        ASSERT_EQ(s.Order, 1) << r;
        added += s.Kind == (r ? c.kind1 : c.kind0);
        const float length = s.Kind == KIND_H    ? 10.7f
                             : s.Kind == KIND_CL ? 17.6f
                             : s.Kind == KIND_BR ? 19.4f
                             : s.Kind == KIND_O  ? 14.21f
                                                 : 15.5f;
        EXPECT_NEAR(gap(a, s.NeighbourX, s.NeighbourY, s.NeighbourZ), length, 1e-3) << r;
      }
      EXPECT_GE(added, 1) << r;
      for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
          const BondSlot &p = a.Slots[i], &q = a.Slots[j];
          const double ux = p.NeighbourX - a.X, uy = p.NeighbourY - a.Y, uz = p.NeighbourZ - a.Z;
          const double vx = q.NeighbourX - a.X, vy = q.NeighbourY - a.Y, vz = q.NeighbourZ - a.Z;
          const double cosine = (ux * vx + uy * vy + uz * vz) / (std::hypot(ux, uy, uz) * std::hypot(vx, vy, vz));
          EXPECT_NEAR(std::acos(cosine) * 180 / M_PI, 109.47, 0.1) << r << ": " << i << ", " << j;
        }
    }
  }
}

// Butatriene built with the bars, H-H 加成 on its middle bond clicked in the
// view: buta-1,3-diene, flat, its two new hydrogens on opposite sides of
// the middle bond.
TEST(MainWindowAddition, HydrogenOnTheMiddleOfButatrieneGivesAFlatDieneWithTransHydrogens) {
  auto w = main_window();
  place_methane(*w);
  attach_on_any_hydrogen(*w, 0, w->SpeedButton4);  // =CH2
  attach_on_any_hydrogen(*w, 0, w->SpeedButton4);  // =CH2: CH2=C=CH2
  attach_on_any_hydrogen(*w, 2, w->SpeedButton4);  // =CH2: CH2=C=C=CH2
  if (HasFatalFailure()) return;
  const Molecule& m = w->world->Molecules[0];
  const int hydrogens_of_a = [&] {
    int n = 0;
    for (const BondSlot& s : m.Rows[0].Slots) n += s.Kind == KIND_H;
    return n;
  }();
  ASSERT_EQ(hydrogens_of_a, 0);
  idle(*w);
  ASSERT_TRUE(click_bond(*w, 0, 2));
  seam::ChooseMenuItem(menu(*w, "HH1"));  // H-H    加成
  EXPECT_NE(formula(*w).find("C4H6"), std::string::npos);
  const Atom &a = m.Rows[0], &b = m.Rows[2];
  // The plane of the middle bond and the first end's double bond.
  const BondSlot* outer = nullptr;
  for (const BondSlot& s : a.Slots)
    if (s.Order == 2) outer = &s;
  ASSERT_NE(outer, nullptr);
  const double ux = b.X - a.X, uy = b.Y - a.Y, uz = b.Z - a.Z;
  const double vx = outer->NeighbourX - a.X, vy = outer->NeighbourY - a.Y, vz = outer->NeighbourZ - a.Z;
  const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx, nl = std::hypot(nx, ny, nz);
  const auto off_plane = [&](float x, float y, float z) {
    return ((x - a.X) * nx + (y - a.Y) * ny + (z - a.Z) * nz) / nl;
  };
  for (int r = 0; r < m.RowCount; ++r) {
    EXPECT_NEAR(off_plane(m.Rows[r].X, m.Rows[r].Y, m.Rows[r].Z), 0, 1e-3) << r;
    for (const BondSlot& s : m.Rows[r].Slots)
      if (s.Kind) EXPECT_NEAR(off_plane(s.NeighbourX, s.NeighbourY, s.NeighbourZ), 0, 1e-3) << r;
  }
  // Each middle carbon got one hydrogen; they stand on opposite sides.
  double side[2] = {0, 0};
  for (int e = 0; e < 2; ++e) {
    const Atom& c = e ? b : a;
    int found = 0;
    for (const BondSlot& s : c.Slots)
      if (s.Kind == KIND_H) {
        ++found;
        const double hx = s.NeighbourX - a.X, hy = s.NeighbourY - a.Y, hz = s.NeighbourZ - a.Z;
        const double cx = uy * hz - uz * hy, cy = uz * hx - ux * hz, cz = ux * hy - uy * hx;
        side[e] = cx * nx + cy * ny + cz * nz;
      }
    EXPECT_EQ(found, 1) << e;
  }
  EXPECT_LT(side[0] * side[1], 0) << "the new hydrogens are trans";
}

// A click on the middle of a row's first double bond to an oxygen end.
bool click_carbonyl(TForm1& w, int row) {
  const Atom& c = w.world->Molecules[0].Rows[row];
  for (const BondSlot& s : c.Slots)
    if (s.Kind == KIND_O && s.Order == 2) {
      click_on(w, (c.X + s.NeighbourX) / 2, (c.Y + s.NeighbourY) / 2, (c.Z + s.NeighbourZ) / 2);
      for (const TOGLObject& o : w.scene.objects)
        if (o.selected && o.kind == OBJ_CYLINDER) return true;
    }
  return false;
}

// Ketene made from the enol with 羟基脱氢, then each reagent on its C=O or
// its C=C clicked in the view: F9 names what was made, the C=O takes one
// new oxygen row (two with H-OH), and 撤消 gives the ketene back.
TEST(MainWindowAddition, KeteneTakesTheReagentsOnEitherDoubleBond) {
  const struct {
    bool carbonyl;  // the C=O clicked, else the C=C
    const char* item;
    const char* formula;
    int rows;  // atom rows added
  } cases[] = {
      {true, "HH2", "C2H3OX", 1},  {true, "HBr1", "C2H3OX", 1},  {true, "ClCl1", "C2H2OX2", 1},
      {true, "HOH1", "C2H4O2", 2}, {false, "HOH1", "C2H4O2", 1}, {false, "ClCl1", "C2H2OX2", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + (c.carbonyl ? " on C=O" : " on C=C"));
    auto w = main_window();
    place_methane(*w);
    attach_on_any_hydrogen(*w, 0, w->SpeedButton4);  // =CH2
    attach_on_any_hydrogen(*w, 1, w->SpeedButton7);  // -OH: the enol
    if (HasFatalFailure()) return;
    idle(*w);
    ASSERT_TRUE(click_bond(*w, 1, 2));
    seam::ChooseMenuItem(menu(*w, "N67"));  // 羟基脱氢: CH2=C=O
    ASSERT_NE(formula(*w).find("C2H2O"), std::string::npos) << formula(*w);
    const Molecule& m = w->world->Molecules[0];
    int live = 0;
    for (int r = 0; r < m.RowCount; ++r) live += m.Rows[r].Id >= 0;
    const std::string before = tables(*w);
    idle(*w);
    ASSERT_TRUE(c.carbonyl ? click_carbonyl(*w, 1) : click_bond(*w, 0, 1));
    seam::ChooseMenuItem(menu(*w, c.item));
    EXPECT_SOUND(m);
    const std::string text = formula(*w);
    EXPECT_NE(text.find(c.formula), std::string::npos) << text;
    int now = 0;
    for (int r = 0; r < m.RowCount; ++r) now += m.Rows[r].Id >= 0;
    EXPECT_EQ(now, live + c.rows);
    idle(*w);
    seam::PressKey(w.get(), VK_F3);  // 撤消
    EXPECT_EQ(tables(*w), before);
  }
}

double angle_at(const Atom& a, const BondSlot& p, const BondSlot& q) {
  const double ux = p.NeighbourX - a.X, uy = p.NeighbourY - a.Y, uz = p.NeighbourZ - a.Z;
  const double vx = q.NeighbourX - a.X, vy = q.NeighbourY - a.Y, vz = q.NeighbourZ - a.Z;
  return std::acos((ux * vx + uy * vy + uz * vz) / (std::hypot(ux, uy, uz) * std::hypot(vx, vy, vz))) * 180 / M_PI;
}

// Propane built with the bars, then bromine or a hydroxyl on an end carbon:
// each 消去 item on that end's C-C bond makes propene, drawn flat about its
// C=C, 1.33 Å long: the kept ends of both carbons stand 125.28° from the
// double bond and lie in one plane with it, and the methyl group has come
// with its carbon.
TEST(MainWindowElimination, EachEliminationFromAPropaneDrawsAFlatPropene) {
  for (const char* item : {"N69", "HH3", "N82"}) {
    SCOPED_TRACE(item);
    auto w = main_window();
    place_methane(*w);
    attach_on_any_hydrogen(*w, 0, w->SpeedButton3);                                  // -CH3
    attach_on_any_hydrogen(*w, 1, w->SpeedButton3);                                  // -CH3: propane
    if (std::string(item) == "N69") attach_bromine(*w, 0);                           // 1-bromopropane
    if (std::string(item) == "N82") attach_on_any_hydrogen(*w, 0, w->SpeedButton7);  // propan-1-ol
    if (HasFatalFailure()) return;
    idle(*w);
    ASSERT_TRUE(click_bond(*w, 0, 1));
    seam::ChooseMenuItem(menu(*w, item));
    EXPECT_NE(formula(*w).find("C3H6"), std::string::npos) << formula(*w);
    const Molecule& m = w->world->Molecules[0];
    const Atom &a = m.Rows[0], &b = m.Rows[1], &methyl = m.Rows[2];
    EXPECT_NEAR(gap(a, b.X, b.Y, b.Z), 13.3, 1e-3);
    std::vector<std::array<float, 3>> flat = {{a.X, a.Y, a.Z}, {b.X, b.Y, b.Z}};
    for (const Atom* c : {&a, &b}) {
      const BondSlot* bond = nullptr;
      for (const BondSlot& s : c->Slots)
        if (s.Order == 2) bond = &s;
      ASSERT_NE(bond, nullptr);
      int kept = 0;
      for (const BondSlot& s : c->Slots)
        if (s.Kind && &s != bond) {
          ++kept;
          EXPECT_NEAR(angle_at(*c, *bond, s), 125.28, 0.05) << str(s.NeighbourName);
          flat.push_back({s.NeighbourX, s.NeighbourY, s.NeighbourZ});
          if (str(s.NeighbourName) == str(methyl.Name))
            EXPECT_LT(gap(methyl, s.NeighbourX, s.NeighbourY, s.NeighbourZ), 1e-3);
        }
      EXPECT_EQ(kept, 2);
    }
    // Every kept end in the plane of the first carbon's three ends.
    const auto& p = flat[0];
    const double ux = flat[1][0] - p[0], uy = flat[1][1] - p[1], uz = flat[1][2] - p[2];
    const double vx = flat[2][0] - p[0], vy = flat[2][1] - p[1], vz = flat[2][2] - p[2];
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx, nl = std::hypot(nx, ny, nz);
    for (const auto& q : flat)
      EXPECT_NEAR(((q[0] - p[0]) * nx + (q[1] - p[1]) * ny + (q[2] - p[2]) * nz) / nl, 0, 1e-3);
  }
}

// Methanol and ethanol built with the bars, 羟基脱氢 on the C-OH clicked in
// the view: formaldehyde and acetaldehyde, the =O 1.209 Å from its carbon
// and the aldehyde group trigonal about it.
TEST(MainWindowElimination, AHydroxylDehydrogenatedIsDrawnAsAnAldehydeGroup) {
  for (const bool ethanol : {false, true}) {
    SCOPED_TRACE(ethanol ? "ethanol" : "methanol");
    auto w = main_window();
    place_methane(*w);
    if (ethanol) attach_on_any_hydrogen(*w, 0, w->SpeedButton3);  // -CH3
    const int c = ethanol ? 1 : 0;
    attach_on_any_hydrogen(*w, c, w->SpeedButton7);  // -OH
    if (HasFatalFailure()) return;
    const int o = w->world->Molecules[0].RowCount - 1;
    idle(*w);
    ASSERT_TRUE(click_bond(*w, c, o));
    seam::ChooseMenuItem(menu(*w, "N67"));  // 羟基脱氢
    EXPECT_NE(formula(*w).find(ethanol ? "C2H4O" : "CH2O"), std::string::npos) << formula(*w);
    const Atom& a = w->world->Molecules[0].Rows[c];
    const BondSlot* carbonyl = nullptr;
    std::vector<const BondSlot*> others;
    for (const BondSlot& s : a.Slots)
      if (s.Kind == KIND_O) carbonyl = &s;
      else if (s.Kind) others.push_back(&s);
    ASSERT_NE(carbonyl, nullptr);
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(carbonyl->Order, 2);
    EXPECT_NEAR(gap(a, carbonyl->NeighbourX, carbonyl->NeighbourY, carbonyl->NeighbourZ), 12.09, 1e-3);
    // The end kept in place stands 122.5° from the =O and 118.9° from the
    // hydrogen the two old hydrogens became.
    const BondSlot* kept = std::abs(angle_at(a, *carbonyl, *others[0]) - 122.5) < 0.05 ? others[0] : others[1];
    const BondSlot* merged = kept == others[0] ? others[1] : others[0];
    EXPECT_NEAR(angle_at(a, *carbonyl, *kept), 122.5, 0.05);
    EXPECT_NEAR(angle_at(a, *kept, *merged), 118.9, 0.05);
    EXPECT_NEAR(gap(a, merged->NeighbourX, merged->NeighbourY, merged->NeighbourZ), 10.7, 1e-3);
    if (ethanol) EXPECT_EQ(kept->Kind, KIND_C);
  }
}

}  // namespace
}  // namespace molecule::test
