// The main window's 剪切, 复制 and 粘贴 (Edit menu and context menu) and the
// drawing board over the canvas.
#include <gtest/gtest.h>

#include "common/dialogs/drawing_board.h"
#include "geomsim/commands/clipboard.h"
#include "geomsim/dialogs/labels/text_dialogs.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/labels.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

// Drives copy, cut, paste and the drawing board through the form's menu items and simulated
// presses, then checks the object list, the undo state and the canvas pixels. Tests that need a
// figure call segment() first, which leaves two points and then their segment at the end of the
// object list, so that select_last() picks the segment. The shift of a paste is the way editing's
// pointer has moved since the copy, which is why tests set pointer_x and pointer_y by hand between
// the two. Undo puts another world in place, so f->world and object pointers must be read again
// after it.
class MainWindowClipboard : public MainWindowFixture {
protected:
  // Points at (100,100) and (200,100) and the segment between them.
  void segment() {
    f->ToolButtons[TOOL_SEGMENT]->Click();
    for (int x : {100, 200}) {
      seam::MousePress(f->Image1, x, 100, mbLeft);
      seam::MouseRelease(f->Image1, x, 100, mbLeft);
    }
    f->ToolButtons[TOOL_SELECT]->Click();
    seam::MouseClick(f->Image1, 300, 300);  // empty canvas: nothing selected
    // Reopening drops the undo steps that drawing the segment left, so a test can take an enabled
    // Undo1 as the effect of its own command. Objects must be looked up after this call.
    save_and_reopen();
  }
  void select_last() { select_by_presses(f, {f->world->object_list.back()}); }
  TMenuItem* item(TMenuItem* root, const char* name) {
    TMenuItem* it = menu_item(root, name);
    // ASSERT_NE would not compile in a function that returns a value, so a missing item is
    // reported by name and null still goes back to the caller.
    EXPECT_NE(it, nullptr) << name;
    return it;
  }
};

TEST_F(MainWindowClipboard, CopyThenPasteAtAnotherPressIsOneUndoStep) {
  segment();
  World& w = *f->world;
  const std::size_t before = w.object_list.size();
  TMenuItem* edit = item(f->MainMenu1->Items, "E1");
  edit->Click();
  EXPECT_FALSE(f->N57->Enabled) << "nothing to paste yet";
  EXPECT_FALSE(f->N55->Enabled) << "nothing selected";
  select_last();
  f->editing.pointer_x = 150;
  f->editing.pointer_y = 100;
  // The menu is opened again because the items' Enabled state is brought up to date on opening,
  // and the selection has changed since.
  edit->Click();
  ASSERT_TRUE(f->N55->Enabled);
  f->N55->Click();
  EXPECT_EQ(w.object_list.size(), before) << "a copy changes nothing";
  EXPECT_FALSE(f->Undo1->Enabled);
  f->PopupMenu1->OnPopup(nullptr);
  EXPECT_TRUE(f->PopupPaste->Enabled);
  EXPECT_TRUE(f->PopupCopy->Enabled);
  // The popup's paste lands where the menu was opened: 100 px lower.
  f->editing.pointer_y = 200;
  f->PopupPaste->Click();
  World& after = *f->world;
  // The copied segment brings its two points along, hence three new objects. The originals now sit
  // at before - 3 to before - 1, the first point foremost, and the copies follow in the same
  // order.
  ASSERT_EQ(after.object_list.size(), before + 3);
  Base_Transfer* pasted = after.object_list.back();
  EXPECT_EQ(after.selected_list, BASE_Transfer_LIST{pasted});
  ASSERT_FALSE(pasted->parents.empty());
  // The pointer went from y 100 to y 200, and 100 px / 50 px per unit = 2. World y grows upwards
  // while pixels grow downwards, so the pasted point has the smaller y.
  EXPECT_NEAR(pasted->parents[0]->values[1], after.object_list[before - 3]->values[1] - 2, 1e-9)
      << "two units lower at 50 px per unit";
  EXPECT_TRUE(after.document_modified);
  ASSERT_TRUE(f->Undo1->Enabled);
  f->Undo1->Click();
  EXPECT_EQ(f->world->object_list.size(), before);
  // The clipboard outlives the world undo replaced: a second paste, at the
  // same place as the first, since the pointer has not moved.
  open_and_choose(menu_item(f->MainMenu1->Items, "N57"));
  ASSERT_EQ(f->world->object_list.size(), before + 3);
  Base_Transfer* again = f->world->object_list.back();
  ASSERT_FALSE(again->parents.empty());
  EXPECT_NEAR(again->parents[0]->values[1], f->world->object_list[before - 3]->values[1] - 2, 1e-9);
}

TEST_F(MainWindowClipboard, CutRemovesTheSelectionIntoTheClipboard) {
  segment();
  const std::size_t before = f->world->object_list.size();
  select_last();
  f->T1->Click();
  // Only the segment leaves the page and its two points stay, yet the clipboard holds all three,
  // since the segment cannot be rebuilt without its parents.
  EXPECT_EQ(f->world->object_list.size(), before - 1);
  EXPECT_EQ(f->clipboard->size(), 3u);
  EXPECT_TRUE(f->Undo1->Enabled);
}

TEST_F(MainWindowClipboard, TheBoardDrawsOverThePageAndChangesNoDocument) {
  segment();
  const std::size_t before = f->world->object_list.size();
  item(f->MainMenu1->Items, "N291")->Click();
  ASSERT_TRUE(f->Form29->Visible);
  EXPECT_TRUE(f->Form29->is_armed());
  TBitmap* bm = f->Image1->Picture->Bitmap;
  // The colour is sampled before the stroke at a spot in its middle: the pen runs from x 280 to
  // 320 at y 300.
  const TColor under = bm->Canvas->Pixels[300][300];
  seam::MousePress(f->Image1, 280, 300, mbLeft);
  seam::MouseMove(f->Image1, 320, 300, ssLeft);
  seam::MouseRelease(f->Image1, 320, 300, mbLeft);
  EXPECT_NE(bm->Canvas->Pixels[300][300], under) << "the stroke shows";
  f->redraw_all();
  EXPECT_NE(bm->Canvas->Pixels[300][300], under) << "and stays over a repaint";
  EXPECT_EQ(f->world->object_list.size(), before) << "the pen made no point";
  EXPECT_FALSE(f->Undo1->Enabled);
  EXPECT_FALSE(f->world->document_modified);
  f->Form29->Close();

  // The canvas's pop-up menu opens it too.
  open_and_choose(menu_item(f->PopupMenu1->Items, "N1101"));
  EXPECT_TRUE(f->Form29->Visible);
  EXPECT_TRUE(f->Form29->is_armed());
  f->Form29->Close();

  // While an action button runs the board does not open.
  f->run_panel->Timer2->Enabled = true;
  open_and_choose(menu_item(f->MainMenu1->Items, "N291"));
  EXPECT_FALSE(f->Form29->Visible);
  f->run_panel->Timer2->Enabled = false;
}

// A text label pasted keeps the font the teacher gave it (face, size and
// style), and so is drawn as wide as the one copied.
TEST_F(MainWindowClipboard, APastedTextLabelKeepsItsFont) {
  f->ToolButtons[kTextTool]->Click();
  TFont chosen;
  chosen.Name = "宋体";
  chosen.Height = -28;
  chosen.Style = TFontStyles() << fsBold << fsItalic;
  // The answer to the font dialog has to be in place before the canvas is clicked, because that
  // dialog opens from within the text form.
  seam::DialogResponder dialogs;
  dialogs.Font(chosen);
  {
    // Runs while the text form is open: the font is chosen through Button3 before Button1 closes
    // the form.
    seam::ModalDriver driver([&](TForm& form) {
      auto& t = dynamic_cast<TTextForm&>(form);
      t.Memo1->Text = "三角形的内角和";
      seam::MouseClick(t.Button3, 5, 5);
      seam::MouseClick(t.Button1, 5, 5);
    });
    seam::MouseClick(f->Image1, 140, 90);
    ASSERT_EQ(driver.Count(), 1);
  }
  const std::size_t before = f->world->object_list.size();
  select_last();
  f->editing.pointer_x = 150;
  f->editing.pointer_y = 100;
  open_and_choose(menu_item(f->MainMenu1->Items, "N55"));
  f->editing.pointer_y = 250;
  open_and_choose(menu_item(f->MainMenu1->Items, "N57"));
  World& w = *f->world;
  ASSERT_EQ(w.object_list.size(), before + 1);
  // The label was the last object when before was taken, so the original is at before - 1 and its
  // copy at the back.
  auto* copied = dynamic_cast<Labels*>(w.object_list[before - 1]);
  auto* pasted = dynamic_cast<Labels*>(w.object_list.back());
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(pasted->text, AnsiString("三角形的内角和"));
  EXPECT_EQ(pasted->font->Name, AnsiString("宋体"));
  EXPECT_EQ(pasted->font->Height, -28);
  EXPECT_TRUE(pasted->font->Style.Contains(fsBold));
  EXPECT_TRUE(pasted->font->Style.Contains(fsItalic));
  // The chosen font sets no colour, so the copy is compared with the original instead of a fixed
  // value.
  EXPECT_EQ(pasted->font->Color, copied->font->Color);
  f->redraw_all();
  EXPECT_EQ(pasted->width, copied->width) << "drawn in the same font";
  EXPECT_EQ(pasted->height, copied->height);
}

}  // namespace
}  // namespace geomsim
