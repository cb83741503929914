// The classic molecules of the chemistry lesson, built with the bars and
// the reactions of the Edit menu as a teacher builds them: what 计算分子式
// (F9) shows is the formula the textbook writes for each.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "molecule/dialogs/small_dialogs.h"
#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

std::string formula(TForm1& w) {
  seam::PressKey(&w, VK_F9);  // 计算分子式
  return AnsiString(w.StatusBar1->Panels->Items[0]->Text).str();
}

// Carbon first, hydrogen next, then the other elements alphabetically, as
// the textbook writes a molecular formula (a halogen reads X): ethanol and
// dimethyl ether are isomers and read alike, methanol is CH4O (CH3OH).
TEST(MainWindowTextbook, TheFormulaOfEachClassicMoleculeIsWrittenAsTheTextbookWritesIt) {
  const struct {
    const char* what;
    std::function<void(TForm1&)> build;  // on a methane
    const char* formula;
  } cases[] = {
      {"甲醇 CH3OH", [](TForm1& w) { attach(w, 0, w.SpeedButton7); }, "CH4O"},
      {"乙醇 CH3CH2OH",
       [](TForm1& w) {
         attach(w, 0, w.SpeedButton3);
         attach(w, 1, w.SpeedButton7);
       },
       "C2H6O"},
      {"甲醚 CH3OCH3",
       [](TForm1& w) {
         attach(w, 0, w.SpeedButton7);
         attach(w, 1, w.SpeedButton3);  // on the hydroxyl's hydrogen
       },
       "C2H6O"},
      {"甲胺 CH3NH2", [](TForm1& w) { attach(w, 0, w.SpeedButton21); }, "CH5N"},
      {"硝基甲烷 CH3NO2", [](TForm1& w) { attach(w, 0, w.SpeedButton22); }, "CH3NO2"},
      {"甲磺酸 CH3SO3H", [](TForm1& w) { attach(w, 0, w.SpeedButton23); }, "CH4O3S"},
      {"乙腈 CH3CN", [](TForm1& w) { attach(w, 0, w.SpeedButton26); }, "C2H3N"},
      {"乙醛 CH3CHO", [](TForm1& w) { attach(w, 0, w.SpeedButton8); }, "C2H4O"},
      {"一氯甲烷 CH3Cl",
       [](TForm1& w) {
         ASSERT_TRUE(pick_hydrogen(w, 0, 0));
         seam::MouseClick(w.SpeedButton24, 5, 5);  // X
         ASSERT_NE(w.Form6, nullptr);
         seam::MouseClick(w.Form6->Buttons[1], 5, 5);  // chlorine
       },
       "CH3X"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = main_window();
    place_methane(*w);
    c.build(*w);
    idle(*w);
    EXPECT_EQ(formula(*w), std::string("当前分子的分子式：") + c.formula);
  }
}

// Two molecules side by side each read their own formula, in the order
// they were placed: methanol, then a methane.
TEST(MainWindowTextbook, EachMoleculeOfTwoReadsItsOwnFormula) {
  auto w = main_window();
  place_methane(*w);
  attach(*w, 0, w->SpeedButton7);           // -OH: methanol
  seam::MouseClick(w->SpeedButton2, 5, 5);  // CH4
  seam::MouseClick(w->View, 40, 40);
  ASSERT_EQ(molecules(*w), 2);
  idle(*w);
  EXPECT_EQ(formula(*w), "当前分子的分子式：CH4O   CH4");
}

// 断裂 on a C-C bond caps each end with a hydrogen: the two pieces are
// two molecules, each read by itself in the order the view draws them.
// Ethane gives 2 CH4; propane broken beside its last carbon gives C2H6
// (the piece with the first carbon) and CH4.
TEST(MainWindowTextbook, ABrokenBondLeavesTwoMoleculesEachWithItsOwnFormula) {
  const struct {
    const char* what;
    int methyls;  // -CH3 on the methane, then on the carbon before
    int a, b;     // the rows at the ends of the bond broken
    const char* formula;
  } cases[] = {
      {"乙烷", 1, 0, 1, "CH4   CH4"},
      {"丙烷", 2, 1, 2, "C2H6   CH4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = main_window();
    place_methane(*w);
    for (int i = 0; i < c.methyls; ++i) attach(*w, i, w->SpeedButton3);
    const Atom &p = w->world->Molecules[0].Rows[c.a], &q = w->world->Molecules[0].Rows[c.b];
    click_on(*w, (p.X + q.X) / 2, (p.Y + q.Y) / 2, (p.Z + q.Z) / 2);
    seam::ChooseMenuItem(menu(*w, "N32"));  // 断裂
    idle(*w);
    EXPECT_EQ(formula(*w), std::string("当前分子的分子式：") + c.formula);
  }
}

}  // namespace
}  // namespace molecule::test
