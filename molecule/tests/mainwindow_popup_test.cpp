// The view's pop-up menu as the teacher reaches it: a right click on what
// the command is meant for, then the item.
#include <cmath>

#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

// A hydrogen end of the methane's carbon that no other end hides in the
// view (the view looks down z), other than `besides`; -1 if none.
int lone_hydrogen(const Atom& c, int besides) {
  for (int k = 3; k >= 0; --k) {
    if (k == besides || c.Slots[k].Kind != KIND_H) continue;
    bool alone = true;
    for (int j = 0; j < 4; ++j)
      if (j != k && std::fabs(c.Slots[j].NeighbourX - c.Slots[k].NeighbourX) +
                            std::fabs(c.Slots[j].NeighbourY - c.Slots[k].NeighbourY) <
                        3)
        alone = false;
    if (alone) return k;
  }
  return -1;
}

int picked_slot(const Atom& c) {
  for (int k = 0; k < 4; ++k)
    if (c.Slots[k].Picked) return k;
  return -1;
}

// One hydrogen picked, then a right click on another and the pop-up's
// 连接 item: the group goes where the right click was, not onto the
// hydrogen picked before. A right click on the empty page keeps the pick.
TEST(MainWindowPopup, TheConnectItemsTakeTheHydrogenRightClicked) {
  const struct {
    const char* item;
    int32_t kind;        // what takes the hydrogen's place
    bool on_empty_page;  // the right click lands beside the molecule
  } cases[] = {{"CC3", KIND_C, false}, {"N70", KIND_O, false}, {"N78", KIND_F, false}, {"N70", KIND_O, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + (c.on_empty_page ? " on the empty page" : ""));
    auto w = main_window();
    place_methane(*w);
    ASSERT_TRUE(pick_hydrogen(*w, 0, 0));
    const Atom& carbon = w->world->Molecules[0].Rows[0];
    const int first = picked_slot(carbon);
    ASSERT_GE(first, 0);
    const int other = lone_hydrogen(carbon, first);
    ASSERT_GE(other, 0);
    const BondSlot target = carbon.Slots[c.on_empty_page ? first : other];
    const BondSlot right_clicked = carbon.Slots[other];
    float eye[3], px = 5, py = 5;
    if (!c.on_empty_page) {
      const float p[3] = {right_clicked.NeighbourX, right_clicked.NeighbourY, right_clicked.NeighbourZ};
      ViewTransform(w->scene, p, eye);
      EyeToPixel(w->scene, eye, px, py);
    }
    seam::MouseClick(w->View, int(px), int(py), mbRight);
    seam::ChooseMenuItem(menu(*w, c.item));
    const Molecule& m = w->world->Molecules[0];
    ASSERT_EQ(m.RowCount, c.kind == KIND_F ? 1 : 2);
    // Centring moved everything by one shift: the new bond points where the
    // hydrogen it replaced did.
    int to_group = -1;
    for (int k = 0; k < 4; ++k)
      if (m.Rows[0].Slots[k].Kind == c.kind) to_group = k;
    ASSERT_GE(to_group, 0);
    EXPECT_NEAR(m.Rows[0].Slots[to_group].DirX, target.DirX, 1e-4);
    EXPECT_NEAR(m.Rows[0].Slots[to_group].DirY, target.DirY, 1e-4);
    EXPECT_NEAR(m.Rows[0].Slots[to_group].DirZ, target.DirZ, 1e-4);
  }
}

// In an ethane with its first carbon picked, a right click on the second
// and the pop-up's 删除 take away the carbon right-clicked: the tables are
// those the 删除 button leaves with that carbon picked by the left button.
TEST(MainWindowPopup, DeleteTakesTheCarbonRightClicked) {
  auto carbon_at = [](TForm1& w, int row, TMouseButton b) {
    const Atom& a = w.world->Molecules[0].Rows[row];
    const float p[3] = {a.X, a.Y, a.Z};
    float eye[3], px, py;
    ViewTransform(w.scene, p, eye);
    EyeToPixel(w.scene, eye, px, py);
    seam::MouseClick(w.View, int(px), int(py), b);
  };
  auto by_button = main_window();
  build_ethane(*by_button);
  carbon_at(*by_button, 1, mbLeft);
  ASSERT_EQ(by_button->world->SelectedAtom, 1);
  seam::MouseClick(by_button->SpeedButton20, 5, 5);  // 删除
  auto formula = [](TForm1& w) {
    seam::PressKey(&w, VK_F9);  // 计算分子式
    return AnsiString(w.StatusBar1->Panels->Items[0]->Text).str();
  };
  ASSERT_EQ(formula(*by_button), "当前分子的分子式：CH4");

  auto w = main_window();
  build_ethane(*w);
  carbon_at(*w, 0, mbLeft);
  ASSERT_EQ(w->world->SelectedAtom, 0);
  carbon_at(*w, 1, mbRight);
  seam::ChooseMenuItem(menu(*w, "N55"));  // the pop-up's 删除
  EXPECT_EQ(formula(*w), "当前分子的分子式：CH4");
  const Molecule& left = w->world->Molecules[0];
  const Molecule& expected = by_button->world->Molecules[0];
  ASSERT_EQ(left.RowCount, expected.RowCount);
  for (int r = 0; r < left.RowCount; ++r) {
    EXPECT_EQ(std::string(left.Rows[r].Name, 10), std::string(expected.Rows[r].Name, 10)) << r;
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(left.Rows[r].Slots[k].Kind, expected.Rows[r].Slots[k].Kind) << r << " " << k;
      EXPECT_NEAR(left.Rows[r].Slots[k].DirX, expected.Rows[r].Slots[k].DirX, 1e-4) << r << " " << k;
      EXPECT_NEAR(left.Rows[r].Slots[k].DirY, expected.Rows[r].Slots[k].DirY, 1e-4) << r << " " << k;
    }
  }
}

}  // namespace
}  // namespace molecule::test
