// The keys a dialog is worked with: Esc cancels it from a grid's cell too,
// Tab moves on from a memo and reaches a scroll bar, which then takes the
// arrows.
#include <gtest/gtest.h>

#include "platform/testing/input.h"
#include "platform/tests/value_list_clicks.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/valuelist.h"
#include "platform/win/keys.h"

namespace {

void Press(TForm& form, unsigned short key) {
  seam::PressKeyWhereFocused(&form, key);
  seam::ProcessEvents();
}

}  // namespace

// Esc on a dialog cancels it from a grid's cell being typed in too, as it
// does from every other control.
TEST(DialogKeys, EscInAGridCellCancelsTheDialog) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 320, 220);
  auto* v = new TValueListEditor(&form);
  v->Parent = &form;
  v->SetBounds(0, 0, 300, 120);
  v->InsertRow("width", "3", true);
  v->InsertRow("height", "4", true);
  auto* cancel = new TButton(&form);
  cancel->Parent = &form;
  cancel->SetBounds(200, 150, 80, 26);
  cancel->Caption = "取消";
  cancel->Cancel = true;
  int cancelled = 0;
  cancel->OnClick = [&](TObject*) { ++cancelled; };
  form.Show();
  seam::ActivateWindow(&form);
  for (const char* typed : {"", "7"}) {
    SCOPED_TRACE(*typed ? "after typing" : "on a cell clicked");
    cancelled = 0;
    ClickValue(v, "height");
    if (*typed) Press(form, static_cast<unsigned short>(*typed));
    Press(form, VK_ESCAPE);
    EXPECT_EQ(cancelled, 1);
  }
}

TEST(DialogKeys, TabMovesOnFromAMemoUnlessItWantsTabs) {
  for (const bool wants_tabs : {false, true}) {
    SCOPED_TRACE(wants_tabs ? "WantTabs" : "by default");
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto* memo = new TMemo(&form);
    memo->Parent = &form;
    memo->SetBounds(10, 10, 200, 100);
    if (wants_tabs) memo->WantTabs = true;
    auto* ok = new TButton(&form);
    ok->Parent = &form;
    ok->SetBounds(10, 130, 80, 26);
    form.Show();
    seam::ActivateWindow(&form);
    memo->SetFocus();
    seam::ProcessEvents();
    Press(form, VK_TAB);
    EXPECT_EQ(ok->Focused(), !wants_tabs);
    EXPECT_EQ(memo->Text(), wants_tabs ? AnsiString("\t\r\n") : AnsiString());
  }
}

TEST(DialogKeys, TabReachesAScrollBarWhichThenTakesTheArrows) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 120);
  auto* name = new TEdit(&form);
  name->Parent = &form;
  name->SetBounds(10, 10, 120, 22);
  auto* bar = new TScrollBar(&form);
  bar->Parent = &form;
  bar->SetBounds(10, 50, 200, 16);
  bar->Max = 255;
  form.Show();
  seam::ActivateWindow(&form);
  name->SetFocus();
  seam::ProcessEvents();
  Press(form, VK_TAB);
  ASSERT_TRUE(bar->Focused());
  Press(form, VK_RIGHT);
  Press(form, VK_RIGHT);
  EXPECT_EQ(bar->Position, 2);
  Press(form, VK_END);
  EXPECT_EQ(bar->Position, 255);
}

// Tab reaches a set of options at the chosen one and moves on past the
// others; the arrows then go from option to option. With nothing chosen yet
// the set is reached at its first option.
TEST(DialogKeys, TabReachesTheChosenOptionOfASetAndTheArrowsTheOthers) {
  for (const bool chosen : {true, false}) {
    SCOPED_TRACE(chosen ? "the second chosen" : "none chosen");
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 160);
    auto* name = new TEdit(&form);
    name->Parent = &form;
    name->SetBounds(10, 10, 120, 22);
    auto* plain = new TRadioButton(&form);
    plain->Parent = &form;
    plain->SetBounds(10, 40, 100, 20);
    plain->Caption = "黑白贴图";
    auto* shaded = new TRadioButton(&form);
    shaded->Parent = &form;
    shaded->SetBounds(120, 40, 100, 20);
    shaded->Caption = "光影贴图";
    if (chosen) shaded->Checked = true;
    auto* ok = new TButton(&form);
    ok->Parent = &form;
    ok->SetBounds(10, 100, 80, 26);
    form.Show();
    seam::ActivateWindow(&form);
    name->SetFocus();
    seam::ProcessEvents();
    Press(form, VK_TAB);
    if (chosen) {
      EXPECT_TRUE(shaded->Focused());
      Press(form, VK_TAB);
      EXPECT_TRUE(ok->Focused());
      shaded->SetFocus();
      seam::ProcessEvents();
      Press(form, VK_LEFT);
      EXPECT_TRUE(plain->Focused());
      EXPECT_TRUE(plain->Checked);
      // The chosen option is now the one Tab reaches.
      ok->SetFocus();
      seam::ProcessEvents();
      seam::PressKeyWhereFocused(&form, VK_TAB, ssShift);
      seam::ProcessEvents();
      EXPECT_TRUE(plain->Focused());
    } else {
      // The set is reached at its first option, the arrows go on to the next.
      EXPECT_TRUE(plain->Focused());
      Press(form, VK_RIGHT);
      EXPECT_TRUE(shaded->Focused());
      Press(form, VK_TAB);
      EXPECT_TRUE(ok->Focused());
    }
  }
}
