// A list box's OnClick runs when the user chooses an entry with the keyboard
// as with the mouse, and not when the program sets the entry itself.
#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/input.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/win/keys.h"

TEST(ListBoxKeys, AnEntryChosenWithTheKeysRunsOnClickOnceAndOneSetByTheProgramNone) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 200);
  auto* list = new TListBox(&form);
  list->Parent = &form;
  list->SetBounds(4, 4, 120, 160);
  for (const char* name : {"运动对象1", "运动对象2", "运动对象3"}) list->Items->Add(name);
  std::vector<int> clicked;
  list->OnClick = [&](TObject*) { clicked.push_back(list->ItemIndex); };
  form.Show();
  seam::ActivateWindow(&form);
  list->ItemIndex = 0;
  EXPECT_TRUE(clicked.empty());
  list->SetFocus();
  seam::PressKeyWhereFocused(&form, VK_DOWN);
  seam::PressKeyWhereFocused(&form, VK_END);
  seam::PressKeyWhereFocused(&form, VK_DOWN);  // already on the last entry: no change, no click
  seam::ProcessEvents();
  EXPECT_EQ(clicked, (std::vector<int>{1, 2}));

  // A list with nothing chosen: the focus marks an entry without choosing
  // it, and Space chooses that entry.
  auto* other = new TListBox(&form);
  other->Parent = &form;
  other->SetBounds(130, 4, 60, 160);
  other->Items->Add("运动对象1");
  std::vector<int> chosen;
  other->OnClick = [&](TObject*) { chosen.push_back(other->ItemIndex); };
  other->SetFocus();
  seam::PressKeyWhereFocused(&form, VK_SPACE);
  seam::ProcessEvents();
  EXPECT_EQ(chosen, std::vector<int>{0});
}
