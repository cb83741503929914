// Each reaction of the Edit menu on a molecule built with the bars, its bond
// picked by a click in the view: F9 then names what the reaction made (a
// halogen reads X there), and 撤消 gives the molecule back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "molecule/dialogs/small_dialogs.h"
#include "molecule/mainwindow/main_form.h"
#include "molecule/tests/reaction_fixture.h"
#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

// A group from the bars on the first hydrogen end of a row.
void attach(TForm1& w, int row, TSpeedButton* button) {
  const int rows = w.world->Molecules[0].RowCount;
  ASSERT_TRUE(pick_hydrogen(w, 0, row));
  seam::MouseClick(button, 5, 5);
  ASSERT_GT(w.world->Molecules[0].RowCount, rows);
}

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
    const std::string text = formula(*w);
    EXPECT_NE(text.find(c.formula), std::string::npos) << text;
    EXPECT_EQ(text.find("   "), std::string::npos) << "one molecule: " << text;
    idle(*w);
    seam::PressKey(w.get(), VK_F3);  // 撤消
    EXPECT_EQ(tables(*w), before);
  }
}

}  // namespace
}  // namespace molecule::test
