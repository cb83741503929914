// The parts box, the drawing image's pop-up and the tool bar's edit buttons
// worked from the main window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "lenssim/mainwindow/tool_glyphs.h"
#include "lenssim/mainwindow/tool_rows.h"
#include "lenssim/objects/tools.h"
#include "lenssim/tests/test_support.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/menus.h"
#include "platform/win/keys.h"

namespace lenssim {
namespace {

using PartsBox = LensWindowTest;

// Drives the main window's tool buttons, drawing image and pop-up menu through simulated clicks,
// drags and keys, then reads back button states, the scene list and painted pixels. Choosing a
// tool arms the editor and the next drag on the image makes the part; placing at once, giving up
// with Esc and panning are checked as departures from that path. The scene of a new window already
// holds one unit, so a count of 2 means one part was added. Tests that depend on a selection or an
// undo step must first place their mirrors.
TEST_F(PartsBox, ButtonsStandInTwoColumnsUnderTheArrow) {
  EXPECT_EQ(f->ArrowBtn->Hint, AnsiString("取消选取工具"));
  EXPECT_EQ(f->ArrowBtn->Width, 59);
  EXPECT_EQ(f->ArrowBtn->Height, 23);
  EXPECT_LT(f->ArrowBtn->Top, 27);
  EXPECT_TRUE(f->ArrowBtn->Down);
  struct Place {
    const char* name;
    const char* hint;
    int left, top;
  } places[] = {
      {"SpeedButton19", "平行光源", 2, 27},    {"SpeedButton20", "复合光源", 32, 27},
      {"SpeedButton12", "方形介质", 2, 57},    {"SpeedButton13", "三角介质", 32, 57},
      {"SpeedButton14", "真实凸透镜", 2, 87},  {"SpeedButton15", "真实凹透镜", 32, 87},
      {"SpeedButton17", "理想凸透镜", 2, 117}, {"SpeedButton18", "理想凹透镜", 32, 117},
      {"SpeedButton26", "凹面镜", 2, 147},     {"SpeedButton25", "凸面镜", 32, 147},
      {"SpeedButton24", "平面镜", 2, 177},     {"SpeedButton11", "不规则物体", 32, 177},
      {"SpeedButton29", "光导纤维", 2, 207},   {"SpeedButton16", "成像系统", 32, 207},
      {"SpeedButton1", "点光源", 2, 237},      {"SpeedButton2", "物体", 32, 237},
      {"SpeedButton21", "量角器", 2, 267},     {"SpeedButton22", "直尺", 32, 267},
      {"SpeedButton23", "普通线", 2, 297},     {"SpeedButton27", "插入图片", 32, 297},
      {"SpeedButton28", "注释", 2, 327},
  };
  // Stops the test on a wrong count, since the loop below indexes ToolButtons by the position in
  // places.
  ASSERT_EQ(f->ToolButtons.size(), std::size(places));
  // The order counts as well as the place: button i stands at left 2 or 32 and top 27 + 30 * (i /
  // 2), so i = 5 is at (32, 87), and the last, i = 20, stands alone at top 327.
  for (std::size_t i = 0; i < std::size(places); ++i) {
    const Place& p = places[i];
    SCOPED_TRACE(p.hint);
    TSpeedButton* b = f->ToolButtons[i];
    EXPECT_EQ(b->Name, AnsiString(p.name));
    EXPECT_EQ(b->Hint, AnsiString(p.hint));
    EXPECT_EQ(b->Left, p.left);
    EXPECT_EQ(b->Top, p.top);
    EXPECT_EQ(b->Width, 30);
    EXPECT_EQ(b->Height, 30);
    // These two act on the click itself and never stay pressed, so they carry group 0; the others
    // share the arrow's group, where pressing one releases the rest.
    const bool at_once = AnsiString(p.hint) == "成像系统" || AnsiString(p.hint) == "量角器";
    EXPECT_EQ(b->GroupIndex, at_once ? 0 : f->ArrowBtn->GroupIndex);
  }
  // The note's button is told by a letter instead of a picture, so its caption and font are what
  // there is to check.
  TSpeedButton* note = f->ToolButtons.back();
  EXPECT_EQ(note->Caption, AnsiString("A"));
  EXPECT_TRUE(note->Font->Style.Contains(fsBold));
  EXPECT_EQ(note->Font->Color, clNavy);
}

// Each button shows its class as the class draws itself with the program's
// data pictures, whether the start read the strip the build drew or, where
// that strip is missing, damaged or of other classes, drew each class itself.
TEST_F(PartsBox, EachButtonShowsItsClassDrawnWithOrWithoutTheBuildsStrip) {
  const AnsiString home = ::ProgramFolder();
  ASSERT_TRUE(FileExists(home + TOOL_STRIP_FILE)) << "the build draws the strip beside the program";
  FolderPictures pictures(home);
  // A world apart from the window's, fed from the same data pictures, gives the expected drawings
  // without going through the strip.
  World w;
  w.ports.Folder = &pictures;
  w.ports.Images = &pictures;
  std::vector<TBitmap> drawn(std::size(TOOL_ROWS));
  for (std::size_t i = 0; i < std::size(TOOL_ROWS); ++i)
    ASSERT_TRUE(DrawToolGlyph(w, TOOL_ROWS[i].type_name, drawn[i]));
  // Reads f anew on each call, so the same checks serve the window after a restart.
  auto shows_the_classes = [&](const char* start) {
    SCOPED_TRACE(start);
    for (std::size_t i = 0; i + 1 < std::size(TOOL_ROWS); ++i) {  // the last is the note's "A"
      SCOPED_TRACE(TOOL_ROWS[i].hint);
      const TBitmap& g = *f->ToolButtons[i]->Glyph;
      EXPECT_EQ(f->ToolButtons[i]->Caption, AnsiString(""));
      // A fatal assertion in a lambda leaves the lambda alone, so the later starts are still
      // tried; here it also keeps the pixel loops inside the glyph.
      ASSERT_EQ(g.Width(), TOOL_GLYPH_SIZE);
      ASSERT_EQ(g.Height(), TOOL_GLYPH_SIZE);
      int differing = 0, lit = 0;
      for (int y = 0; y < TOOL_GLYPH_SIZE; ++y)
        for (int x = 0; x < TOOL_GLYPH_SIZE; ++x) {
          // The mask drops the top byte, so two pixels differ by their colour and not by what the
          // fourth byte holds.
          differing += (g.Row(y)[x] & 0xFFFFFF) != (drawn[i].Row(y)[x] & 0xFFFFFF);
          lit += (g.Row(y)[x] & 0xFFFFFF) > 0x020202;
        }
      EXPECT_EQ(differing, 0);
      // Two blank pictures would also agree in each pixel, so some pixels must be brighter than
      // near black.
      EXPECT_GT(lit, 4);
    }
    EXPECT_EQ(f->ToolButtons.back()->Caption, AnsiString("A"));
  };
  shows_the_classes("the build's strip");

  // A copy of the program's data pictures, with no strip or a wrong one.
  const AnsiString copy = TempFolder() + "lenssim_tool_strip\\";
  ForceDirectories(copy + "dat");
  ASSERT_TRUE(CopyFile(home + "tool0.bmp", copy + "tool0.bmp", false));
  for (const AnsiString& name : FileNamesIn(home + "dat")) {
    // Left out so that the copied folder has the data pictures but not the strip; each start below
    // then supplies its own.
    if (name == "tools.bmp") continue;
    ASSERT_TRUE(CopyFile(home + "dat\\" + name, copy + "dat\\" + name, false));
  }
  // A sound bitmap of the wrong width: it can be read, but holds two glyphs where the program has
  // a row of tools.
  const std::vector<std::uint8_t> other = TBitmap(2 * TOOL_GLYPH_SIZE, TOOL_GLYPH_SIZE).SaveToBytes();
  const struct {
    const char* start;
    std::string strip;  // empty: none
  } starts[] = {
      {"no strip", ""},
      {"a damaged strip", "BM this is no picture"},
      {"a strip of two classes", std::string(other.begin(), other.end())},
  };
  for (const auto& s : starts) {
    // Clears the strip of the turn before, or of an earlier run, because the temporary folder is
    // not emptied first.
    DeleteFile(copy + TOOL_STRIP_FILE);
    if (!s.strip.empty()) WriteFileAtomically(copy + TOOL_STRIP_FILE, s.strip);
    // The copy stands as the program's folder just for the restart, when the new window gets its
    // button pictures.
    SetProgramFolder(copy);
    restart("");
    SetProgramFolder("");
    // Falling back to drawing the classes must be silent: a missing or bad strip brings up no box.
    EXPECT_EQ(boxes.Count(), 0) << s.start;
    shows_the_classes(s.start);
  }
}

// The click alone adds the object, with no drag, taking the scene from 1 to 2. Nothing stays
// armed, so a following drag does not place a second one.
TEST_F(PartsBox, TheImagingSystemIsPlacedAtOnceAndTheArrowStaysDown) {
  tool("成像系统")->Click();
  EXPECT_EQ(scene_count(), 2);
  EXPECT_EQ(f->world->SceneList.Tail()->Object->TypeName, AnsiString("ImagingSystem"));
  EXPECT_TRUE(f->ArrowBtn->Down);
  EXPECT_FALSE(tool("成像系统")->Down);
  EXPECT_FALSE(f->editor->ToolArmed());
}

TEST_F(PartsBox, ChoosingAToolEndsTheMoveMode) {
  f->SpeedButton7->Click();
  ASSERT_TRUE(f->editor->MoveMode);
  ASSERT_EQ(image()->Cursor, crHandPoint);
  // Move mode and a chosen tool exclude each other, so this click must clear the editor's flag,
  // release the move button and change the cursor together.
  tool("平面镜")->Click();
  EXPECT_FALSE(f->editor->MoveMode);
  EXPECT_FALSE(f->SpeedButton7->Down);
  EXPECT_EQ(image()->Cursor, crCross);
  EXPECT_TRUE(f->editor->ToolArmed());
  // Shows that the drag goes to the tool and no longer pans: one mirror is added to the scene's
  // first unit.
  drag(100, 100, 200, 120);
  EXPECT_EQ(scene_count(), 2);
}

// Esc gives up a chosen tool, as the arrow does: pressed before the drag (the
// drag then makes no part), or while the part is being drawn out (what was
// drawn disappears and the release makes nothing).
TEST_F(PartsBox, EscGivesUpTheChosenTool) {
  TCanvas* picture = image()->Picture->Bitmap->Canvas;
  for (const bool while_drawing : {false, true}) {
    SCOPED_TRACE(while_drawing ? "while drawing" : "before the drag");
    tool("平面镜")->Click();
    if (while_drawing) {
      seam::MousePress(image(), 100, 100);
      seam::MouseMove(image(), 300, 100, ssLeft);
      // The mirror runs level from (100, 100) to (300, 100), so (200, 100) is its middle; without
      // this check the black pixel after Esc would prove nothing.
      ASSERT_NE(TColor(picture->Pixels[200][100]), clBlack);  // the mirror being drawn
    }
    seam::PressKeyWhereFocused(f, VK_ESCAPE);
    EXPECT_TRUE(f->ArrowBtn->Down);
    EXPECT_FALSE(tool("平面镜")->Down);
    EXPECT_FALSE(f->editor->ToolArmed());
    if (while_drawing) {
      EXPECT_EQ(TColor(picture->Pixels[200][100]), clBlack);
      // The mouse button is still held after Esc, so the rest of the drag must neither draw the
      // part again nor add it on release.
      seam::MouseMove(image(), 320, 120, ssLeft);
      seam::MouseRelease(image(), 320, 120);
    } else {
      drag(100, 100, 300, 120);
    }
    EXPECT_EQ(scene_count(), 1);
    EXPECT_EQ(TColor(picture->Pixels[200][100]), clBlack);
  }
}

// A pan drag moves everything, takes no undo step, and selects what then
// lies in the rectangle from the press to the release.
TEST_F(PartsBox, APanSelectsWhatItBringsIntoItsRectangle) {
  place_mirror(100, 100, 200, 120);
  place_mirror(300, 100, 400, 120);
  // The scene's own first unit is skipped; the mirrors follow it in the order they were placed.
  auto* first = dynamic_cast<FlatMirror*>(f->world->SceneList.Head()->Next->Object);
  auto* second = dynamic_cast<FlatMirror*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Taken after both mirrors are placed, so the comparison at the end covers the pan alone.
  const int entries = f->editor->UndoCount();
  f->SpeedButton7->Click();
  // Moves everything by (200, 50). The first mirror lands at (300, 150)-(400, 170), inside the
  // rectangle (250, 130)-(450, 180), and the second at (500, 150), right of it. Neither lay inside
  // before the move, so the selection has to be judged afterwards.
  drag(250, 130, 450, 180);
  EXPECT_POINT_NEAR(first->Points[0], 300, 150, 0.01);
  EXPECT_POINT_NEAR(first->Points[1], 400, 170, 0.01);
  EXPECT_POINT_NEAR(second->Points[0], 500, 150, 0.01);
  EXPECT_POINT_NEAR(second->Points[1], 600, 170, 0.01);
  EXPECT_EQ(f->editor->selection, std::vector<DrawObjectUnit*>{first});
  EXPECT_EQ(f->editor->UndoCount(), entries);
}

TEST_F(PartsBox, ThePopUpHoldsTheEditCommandsGreyedByTheSameRules) {
  std::vector<AnsiString> captions;
  for (int i = 0; i < f->ToolUnitMenu->Items->GetCount(); ++i)
    captions.push_back(f->ToolUnitMenu->Items->Items(i)->Caption);
  EXPECT_EQ(captions,
            (std::vector<AnsiString>{"撤消", "重作", "-", "剪切", "复制", "粘贴", "删除", "-", "属性", "-", "画板"}));
  EXPECT_EQ(f->PopupProperties->ShortCut, TextToShortCut("Ctrl+P"));
  EXPECT_FALSE(f->CutBtn->Enabled);  // 属性 with nothing selected

  place_mirror(100, 100, 200, 120);
  place_mirror(300, 100, 400, 120);
  // (350, 110) is the middle of the second mirror, so the right click selects it and the commands
  // that need a selection come on.
  seam::MousePress(image(), 350, 110, mbRight);
  seam::MouseRelease(image(), 350, 110, mbRight);
  f->ToolUnitMenu->Popup(350, 110);  // as the right click's context menu
  EXPECT_TRUE(f->PopupUndo->Enabled);
  EXPECT_FALSE(f->PopupRedo->Enabled);
  EXPECT_TRUE(f->PopupCut->Enabled);
  EXPECT_TRUE(f->PopupCopy->Enabled);
  EXPECT_TRUE(f->PopupDelete->Enabled);
  // Nothing has been copied yet, so there is nothing to paste, whatever is selected.
  EXPECT_FALSE(f->PopupPaste->Enabled);
  EXPECT_TRUE(f->PopupProperties->Enabled);
  EXPECT_TRUE(f->PopupBoard->Enabled);
  EXPECT_TRUE(f->CutBtn->Enabled);

  seam::ChooseMenuItem(f->PopupUndo);
  EXPECT_EQ(scene_count(), 2);
  // The pop-up is opened again after each change before its items are read, as it would be in use.
  f->ToolUnitMenu->Popup(350, 110);
  EXPECT_TRUE(f->PopupRedo->Enabled);
  seam::ChooseMenuItem(f->PopupRedo);
  EXPECT_EQ(scene_count(), 3);

  // A click on empty canvas: nothing selected, 属性 off again.
  seam::MouseClick(image(), 700, 500);
  EXPECT_TRUE(f->editor->selection.empty());
  EXPECT_FALSE(f->CutBtn->Enabled);
  f->ToolUnitMenu->Popup(700, 500);
  EXPECT_FALSE(f->PopupCopy->Enabled);
  EXPECT_FALSE(f->PopupCut->Enabled);
  EXPECT_FALSE(f->PopupDelete->Enabled);
}

TEST_F(PartsBox, MenuItemsHaveOneNameEach) {
  std::vector<AnsiString> names;
  // Held in a std::function so that the lambda can call itself for submenus at any depth.
  std::function<void(TMenuItem*)> walk = [&](TMenuItem* m) {
    for (int i = 0; i < m->GetCount(); ++i) {
      TMenuItem* item = m->Items(i);
      // Separators are left out of the name check.
      if (item->Caption != "-") names.push_back(item->Name);
      walk(item);
    }
  };
  walk(f->MainMenu->Items);
  walk(f->ToolUnitMenu->Items);
  std::vector<AnsiString> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  // Sorting brings equal names side by side, so no adjacent pair means no duplicate, also between
  // the main menu and the pop-up.
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  for (const char* name : {"N12", "N15", "N16", "N7", "N20", "N24", "N31", "N19", "N11", "N18", "N4"})
    EXPECT_NE(std::find(names.begin(), names.end(), AnsiString(name)), names.end()) << name;
}

}  // namespace
}  // namespace lenssim
