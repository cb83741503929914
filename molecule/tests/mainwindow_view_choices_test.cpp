// How the molecule is shown is the teacher's choice of the moment, not part
// of the document: a model style chosen from the menu, the pop-up menu or
// the model box leaves a saved document saved, and the model box's arrows
// choose a style without turning the molecule.
#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

// Ethane saved, the window shown with the keys on the view.
struct SavedEthane {
  ProgramCopy folder{"view-choices"};
  std::unique_ptr<TForm1> w = main_window();
  std::string saved;
  SavedEthane() {
    build_ethane(*w);
    save_as(*w, folder.at("ethane.mzd"));
    saved = bytes_of(folder.on_disk("ethane.mzd"));
    w->Show();
    seam::ActivateWindow(w.get());
  }
};

TEST(MainWindowViewChoices, AModelStyleLeavesASavedDocumentSaved) {
  SavedEthane e;
  TForm1& w = *e.w;
  ASSERT_EQ(w.ChangeCount, 0);
  // Every style from the menu and from the pop-up menu, the one on show
  // first and last, then the model box's choices.
  const char* const menu_items[] = {"N89", "N106", "N37", "N34", "N39", "N75", "N89"};
  const char* const popup_items[] = {"N107", "N108", "N51", "N48", "N58", "N76", "N107"};
  const int shown[] = {0, 1, 2, 3, 4, 5, 0};
  for (int popup = 0; popup < 2; ++popup)
    for (int i = 0; i < 7; ++i) {
      SCOPED_TRACE(popup ? popup_items[i] : menu_items[i]);
      seam::ChooseMenuItem(menu(w, popup ? popup_items[i] : menu_items[i]));
      idle(w);
      EXPECT_EQ(w.ComboBox1->ItemIndex, shown[i]);
      EXPECT_EQ(w.ChangeCount, 0);
    }
  for (int i : {3, 3, 0}) {
    w.ComboBox1->ItemIndex = i;
    w.ComboBox1->OnChange(w.ComboBox1);
    idle(w);
    EXPECT_EQ(w.settings.ModelStyle, i == 3 ? STYLE_CHARACTERS : STYLE_BALL_STICK);
    EXPECT_EQ(w.ChangeCount, 0) << "model box item " << i;
  }
  {
    // Leaving the document asks nothing.
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDCANCEL);
    seam::ChooseMenuItem(menu(w, "N9"));  // 退出
    EXPECT_EQ(boxes.Count(), 0) << "退出 asks to save a document only its style changed";
  }
  // And the document holds no style: saved again, it is the same file.
  seam::ChooseMenuItem(menu(w, "N37"));  // 比例模型
  seam::ChooseMenuItem(menu(w, "N4"));   // 保存
  EXPECT_EQ(bytes_of(e.folder.on_disk("ethane.mzd")), e.saved);
}

TEST(MainWindowViewChoices, TheModelBoxArrowsChooseAStyleAndDoNotTurnTheMolecule) {
  SavedEthane e;
  TForm1& w = *e.w;
  const float tilt = w.scene.rotX, turn = w.scene.rotY;
  // Down through the box past its last item, then up past its first.
  for (int step = 0; step < 14; ++step) {
    const bool down = step < 7;
    SCOPED_TRACE(testing::Message() << (down ? "down " : "up ") << step);
    w.ComboBox1->SetFocus();
    ASSERT_EQ(seam::ControlWithKeys(&w), w.ComboBox1);
    seam::PressKeyWhereFocused(&w, down ? VK_DOWN : VK_UP);
    idle(w);
    const int index = down ? std::min(step + 1, 5) : std::max(11 - step, 0);
    EXPECT_EQ(w.ComboBox1->ItemIndex, index);
    EXPECT_EQ(w.StyleItems[index]->Checked, true);
    EXPECT_FLOAT_EQ(w.scene.rotX, tilt) << "the box's arrow turned the molecule";
    EXPECT_FLOAT_EQ(w.scene.rotY, turn);
  }
  EXPECT_EQ(w.ChangeCount, 0);
  // Once a style is chosen the keys are the view's again.
  w.ComboBox1->SetFocus();
  seam::PressKeyWhereFocused(&w, VK_DOWN);
  ASSERT_EQ(w.ComboBox1->ItemIndex, 1);
  seam::PressKeyWhereFocused(&w, VK_DOWN);
  EXPECT_EQ(w.ComboBox1->ItemIndex, 1);
  EXPECT_FLOAT_EQ(w.scene.rotX, tilt + w.scene.rotStep);
}

}  // namespace
}  // namespace molecule::test
