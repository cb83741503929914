// Tab leaves a grid for the next control of its form, as it leaves an edit
// box: a grid moves between its cells with the arrow keys, and a dialog
// that opens with the focus in its grid still lets the keyboard reach the
// fields after it. With a cell's editor open, the cell keeps what was typed.
#include <gtest/gtest.h>

#include "platform/testing/input.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/valuelist.h"
#include "platform/win/keys.h"

namespace {

struct GridThenEdit {
  explicit GridThenEdit(bool editing) {
    form.SetBounds(0, 0, 360, 240);
    grid = new TStringGrid(&form);
    grid->Parent = &form;
    grid->SetBounds(10, 10, 300, 120);
    grid->ColCount = 3;
    grid->RowCount = 4;
    grid->FixedRows = 1;
    grid->FixedCols = 1;
    grid->Editing = editing;
    grid->AlwaysShowEditor = editing;
    edit = new TEdit(&form);
    edit->Parent = &form;
    edit->SetBounds(10, 150, 120, 22);
    form.Show();
    seam::ActivateWindow(&form);
    grid->SetFocus();
    seam::ProcessEvents();
  }
  TForm form{nullptr};
  TStringGrid* grid;
  TEdit* edit;
};

}  // namespace

TEST(GridFocus, TabLeavesTheGridForTheNextFieldAndShiftTabComesBack) {
  for (const bool editing : {false, true}) {
    SCOPED_TRACE(editing ? "cells edited in place" : "cells read only");
    GridThenEdit f(editing);
    ASSERT_TRUE(f.grid->Focused());
    if (editing) {
      // A click on a cell other than the current one opens its editor at once.
      const TRect r = f.grid->CellRect(2, 1);
      seam::MouseClick(f.grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
      seam::ProcessEvents();
      seam::PressKeyWhereFocused(&f.form, '7');
    }
    seam::PressKeyWhereFocused(&f.form, VK_TAB);
    seam::ProcessEvents();
    EXPECT_TRUE(f.edit->Focused());
    EXPECT_EQ(f.grid->Col(), editing ? 2 : 1);
    EXPECT_EQ(f.grid->Row(), 1);
    if (editing) EXPECT_EQ(f.grid->Cells(2, 1), AnsiString("7"));
    seam::PressKeyWhereFocused(&f.form, VK_TAB, ssShift);
    seam::ProcessEvents();
    EXPECT_FALSE(f.edit->Focused());
    if (editing) {
      // Back in the cell's editor, with its text chosen: a key replaces it.
      seam::PressKeyWhereFocused(&f.form, '8');
      seam::ProcessEvents();
      EXPECT_EQ(f.grid->Cells(2, 1), AnsiString("8"));
    } else {
      EXPECT_TRUE(f.grid->Focused());
    }
  }
}

// The keyboard's way to a row's "..." (a colour, a font, a picture's file):
// Ctrl+Enter in the row's editor presses its button, as a click does, and
// does not reach the dialog's default button.
TEST(GridFocus, CtrlEnterPressesTheEllipsisOfTheRowReachedWithTheArrows) {
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "a row that also takes typing" : "a read-only row");
    TForm form(nullptr);
    form.SetBounds(0, 0, 360, 240);
    auto* v = new TValueListEditor(&form);
    v->Parent = &form;
    v->SetBounds(0, 0, 300, 150);
    v->InsertRow("x", "1", true);
    v->InsertRow("colour", "255", true);
    v->ItemProps("colour")->EditStyle = esEllipsis;
    v->ItemProps("colour")->ReadOnly = !typed;
    int pressed = 0;
    v->OnEditButtonClick = [&](TObject*) {
      ++pressed;
      v->SetValues("colour", "65280");
    };
    auto* ok = new TButton(&form);
    ok->Parent = &form;
    ok->SetBounds(10, 170, 75, 25);
    ok->Default = true;
    int oks = 0;
    ok->OnClick = [&](TObject*) { ++oks; };
    form.Show();
    seam::ActivateWindow(&form);
    v->SetFocus();
    seam::ProcessEvents();
    seam::PressKeyWhereFocused(&form, VK_DOWN);
    seam::ProcessEvents();
    ASSERT_EQ(v->Row, v->FindRow("colour"));
    seam::PressKeyWhereFocused(&form, VK_RETURN, ssCtrl);
    seam::ProcessEvents();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(v->Values("colour"), AnsiString("65280"));
  }
}
