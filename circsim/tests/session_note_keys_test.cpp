// The annotation box by the keyboard alone: the arrows look through the
// variables without writing, Enter puts the chosen one in at the caret.
#include <gtest/gtest.h>

#include <string>

#include "circsim/mainwindow/box_forms.h"
#include "circsim/tests/session_fixture.h"
#include "platform/testing/input.h"
#include "platform/win/keys.h"

namespace circsim::testing {
namespace {

TEST_F(Session, TheNotesVariableListIsBrowsedByArrowsAndChosenByEnter) {
  place("电源", "1.5 V 干电池", 400, 300);
  place("电阻", "普通电阻", 600, 300);
  ASSERT_GE(w().bl_tab.count, 4);
  // The fourth item of the list: 选择变量 stands first, then the table.
  const std::string third = w().bl_tab.items[2].name.str();
  std::string while_browsing, chosen;
  bool memo_focused = false;
  seam::ModalDriver note([&](TForm& form) {
    auto& d = dynamic_cast<TForm6&>(form);
    seam::ActivateWindow(&form);
    ASSERT_EQ(seam::ControlWithKeys(&d), d.Memo1) << "the text box has the keys first";
    seam::TypeText(d.Memo1, "V=");
    seam::PressKeyWhereFocused(&d, VK_TAB);
    TControl* k = seam::ControlWithKeys(&d);
    ASSERT_EQ(k, d.ComboBox1) << (k ? AnsiString(k->Name).str() : "none");
    for (int k = 0; k < 3; ++k) seam::PressKeyWhereFocused(&d, VK_DOWN);
    seam::PressKeyWhereFocused(&d, VK_DOWN);
    seam::PressKeyWhereFocused(&d, VK_UP);
    while_browsing = d.Memo1->Lines->Text().str();
    seam::PressKeyWhereFocused(&d, VK_RETURN);
    chosen = d.Memo1->Lines->Text().str();
    memo_focused = seam::ControlWithKeys(&d) == d.Memo1;
    seam::PressKeyWhereFocused(&d, VK_ESCAPE);
    if (d.ModalResult == mrNone) d.BitBtn3->Click();
  });
  f->SpeedButton_note->Click();
  click(200, 150);
  ASSERT_EQ(note.Count(), 1);
  EXPECT_EQ(while_browsing.find('{'), std::string::npos) << while_browsing;
  EXPECT_NE(chosen.find("V={" + third + "}"), std::string::npos) << chosen;
  EXPECT_EQ(chosen.find('{'), chosen.rfind('{')) << "one placeholder only: " << chosen;
  EXPECT_TRUE(memo_focused);
  EXPECT_EQ(zhu_shi_s_count(w()), 0) << "Esc placed the note";
}

}  // namespace
}  // namespace circsim::testing
