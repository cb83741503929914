// The drawing board as a teacher uses it from the main window: opened from
// the pop-up menu, the width box, the colour button, 显示笔迹, the cursors,
// strokes that stay over the scene after the board is closed and through an
// open that does not happen.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/dialogs/drawing_board.h"
#include "lenssim/dialogs/properties_window.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/frame_buttons.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/win/keys.h"

namespace lenssim {
namespace {

class DrawingBoardFromTheWindow : public LensWindowTest {
protected:
  common::TForm43* open_board(TMenuItem* item) {
    seam::ChooseMenuItem(item);
    common::TForm43* b = f->DrawingBoard;
    EXPECT_TRUE(b && b->Visible);
    return b;
  }
  TColor pixel(int x, int y) const { return image()->Picture->Bitmap->Canvas->Pixels[x][y]; }
  // How many pixels of the colour a column holds around a stroke's height.
  int thickness(int x, int y, TColor colour) const {
    int n = 0;
    for (int yy = y - 15; yy <= y + 15; ++yy) n += pixel(x, yy) == colour ? 1 : 0;
    return n;
  }
  // A horizontal stroke from x0 to x1 in steps of `step` pixels.
  void stroke(int x0, int x1, int y, int step) {
    seam::MousePress(image(), x0, y);
    for (int x = x0 + step; x <= x1; x += step) seam::MouseMove(image(), x, y, ssLeft);
    seam::MouseRelease(image(), x1, y);
  }
};

// From the pop-up menu the board stands beside the window's corner with its
// pen armed; the width box and the colour button change the strokes that
// follow, the eraser box sets the eraser's size, and choosing the eraser
// and the pen again keeps the colour.
TEST_F(DrawingBoardFromTheWindow, WidthBoxAndColourButtonShapeTheStrokes) {
  common::TForm43* board = open_board(f->PopupBoard);
  EXPECT_EQ(board->Left, f->Left + 69);
  EXPECT_EQ(board->Top, f->Top + 86);
  const seam::FrameButtons frame = seam::FrameButtonsOf(*board);  // a small tool window
  EXPECT_TRUE(frame.close);
  EXPECT_FALSE(frame.minimise || frame.maximise || frame.resizable);
  EXPECT_EQ(board->ComboBox2->Text(), AnsiString("粗2"));

  stroke(300, 500, 150, 20);
  EXPECT_EQ(thickness(400, 150, clRed), 5);
  EXPECT_EQ(image()->Cursor, common::PEN_CURSOR_ID);

  seam::PressKey(board->ComboBox2, VK_DOWN);  // 粗3
  stroke(300, 500, 250, 20);
  EXPECT_EQ(thickness(400, 250, clRed), 7);
  for (int i = 0; i < 3; ++i) seam::PressKey(board->ComboBox2, VK_UP);  // 细
  EXPECT_EQ(board->ComboBox2->Text(), AnsiString("细"));
  stroke(300, 500, 350, 20);
  EXPECT_EQ(thickness(400, 350, clRed), 1);

  {
    seam::DialogResponder dialogs;
    dialogs.Color(clBlue);
    board->SpeedButton3->Click();
  }
  stroke(300, 500, 450, 20);
  EXPECT_EQ(thickness(400, 450, clBlue), 1);
  board->SpeedButton2->Click();
  seam::MousePress(image(), 600, 600);
  EXPECT_EQ(image()->Cursor, common::FIRST_ERASER_CURSOR_ID + 1);  // 中
  seam::MouseRelease(image(), 600, 600);
  // 大 wipes a square of 32 from the point: across the first stroke from
  // x = 400 it reaches x = 430.
  seam::PressKey(board->ComboBox1, VK_DOWN);
  EXPECT_EQ(board->ComboBox1->Text(), AnsiString("大"));
  seam::MousePress(image(), 400, 130);
  EXPECT_EQ(image()->Cursor, common::FIRST_ERASER_CURSOR_ID + 2);
  seam::MouseMove(image(), 400, 131, ssLeft);
  seam::MouseRelease(image(), 400, 131);
  EXPECT_NE(pixel(425, 150), clRed);
  EXPECT_EQ(pixel(440, 150), clRed);
  board->SpeedButton1->Click();
  stroke(300, 500, 550, 20);
  EXPECT_EQ(thickness(400, 550, clBlue), 1);
  EXPECT_EQ(pixel(350, 150), clRed);  // the earlier strokes keep theirs
  EXPECT_EQ(scene_count(), 1);

  // A width typed into the box names no item: the pen keeps its width, and
  // the board shown again offers 粗2 and draws with it.
  seam::TypeText(board->ComboBox2, "9");
  EXPECT_EQ(board->ComboBox2->ItemIndex, -1);
  stroke(300, 500, 650, 20);
  EXPECT_EQ(thickness(400, 650, clBlue), 1);
  board->Close();
  board = open_board(f->EditBoard);
  EXPECT_EQ(board->ComboBox2->Text(), AnsiString("粗2"));
  stroke(300, 500, 750, 20);
  EXPECT_EQ(thickness(400, 750, clBlue), 5);
}

// With 显示笔迹 the width box is off and a stroke's width follows the
// mouse's speed: slow short steps draw wide, quick long ones thin.
TEST_F(DrawingBoardFromTheWindow, ShowStrokesMakesSlowStrokesWideAndQuickOnesThin) {
  common::TForm43* board = open_board(f->EditBoard);
  seam::MouseClick(board->CheckBox1, 5, 8);
  ASSERT_TRUE(board->CheckBox1->Checked);
  EXPECT_FALSE(board->ComboBox2->Enabled());

  struct Case {
    int step, width;
  };
  // Steps of 25 draw one pixel wide; longer ones keep the width the stroke
  // had, here the box's 粗2 from the press.
  const Case cases[] = {{2, 9}, {10, 6}, {25, 1}, {50, 5}};
  int y = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    stroke(300, 500, y, c.step);
    EXPECT_EQ(thickness(400, y, clRed), c.width);
    y += 80;
  }
  seam::MouseClick(board->CheckBox1, 5, 8);
  EXPECT_TRUE(board->ComboBox2->Enabled());
}

// Closing the board leaves its strokes over the scene through later
// redraws, gives the drawing its own cursor back and lets the mouse edit
// again; opening it again brings the same strokes back under its pen,
// also when it was closed with the eraser chosen, until 新建.
TEST_F(DrawingBoardFromTheWindow, StrokesOutliveTheBoardsClosingAndComeBackWithIt) {
  common::TForm43* board = open_board(f->EditBoard);
  stroke(300, 500, 600, 20);
  ASSERT_EQ(pixel(400, 600), clRed);
  board->SpeedButton2->Click();  // left with the eraser chosen
  board->Close();
  EXPECT_FALSE(board->Visible);
  EXPECT_EQ(image()->Cursor, crDefault);

  place_mirror(100, 100, 300, 140);  // the mouse edits again, the scene redraws
  EXPECT_EQ(scene_count(), 2);
  EXPECT_EQ(pixel(400, 600), clRed);
  seam::PressKey(f, VK_F9);  // run mode redraws with the rays
  EXPECT_EQ(pixel(400, 600), clRed);

  board = open_board(f->EditBoard);
  EXPECT_TRUE(board->SpeedButton1->Down);  // the pen again
  EXPECT_EQ(pixel(400, 600), clRed);
  stroke(300, 500, 700, 20);
  EXPECT_EQ(pixel(400, 700), clRed);
  EXPECT_EQ(pixel(400, 600), clRed);
  EXPECT_EQ(scene_count(), 2);
  new_page();  // a new document starts with a clean board
  EXPECT_NE(pixel(400, 600), clRed);
  EXPECT_NE(pixel(400, 700), clRed);
}

// An open that does not happen leaves the strokes: the dialog cancelled, a
// file that is not there, or one whose header gives another size.
TEST_F(DrawingBoardFromTheWindow, AnOpenThatDoesNotHappenKeepsTheStrokes) {
  const AnsiString dir = TempFolder() + "lenssim_board_open\\";
  ForceDirectories(dir);
  const AnsiString damaged = dir + "短了.exo";
  {
    place_mirror(100, 100, 300, 140);
    seam::DialogResponder dialogs;
    dialogs.FileName(damaged);
    seam::ChooseMenuItem(f->FileSaveAs);
    const std::string bytes = ReadFileBytes(damaged);
    WriteFileAtomically(damaged, bytes.substr(0, bytes.size() - 1));
  }
  open_board(f->EditBoard);
  stroke(300, 500, 600, 20);
  ASSERT_EQ(pixel(400, 600), clRed);
  const struct {
    const char* name;
    AnsiString file;  // empty: the dialog is cancelled
    std::vector<AnsiString> messages;
  } cases[] = {{"cancelled", "", {}},
               {"missing", dir + "没有.exo", {"打开文件失败."}},
               {"damaged", damaged, {"文件格已经损,不能打开."}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.Clear();
    seam::DialogResponder dialogs;
    if (c.file.IsEmpty()) dialogs.Cancel();
    else dialogs.FileName(c.file);
    seam::ChooseMenuItem(f->FileOpen);
    EXPECT_EQ(messages(), c.messages);
    EXPECT_EQ(scene_count(), 2);
    EXPECT_EQ(pixel(400, 600), clRed);
  }
  DeleteFile(damaged);
}

// While the board is shown a double click on the drawing is the pen's and
// opens no property form, of the page or of the selected part; once the
// board is closed the double click opens the form again.
TEST_F(DrawingBoardFromTheWindow, ADoubleClickWhileDrawingOpensNoPropertyForm) {
  place_mirror(300, 300, 500, 320);
  for (const bool on_the_part : {false, true}) {
    SCOPED_TRACE(on_the_part ? "on the part" : "on empty canvas");
    common::TForm43* board = open_board(f->PopupBoard);
    const int x = on_the_part ? 400 : 700, y = on_the_part ? 310 : 600;
    seam::ModalDriver driver([&](TForm&) { f->properties().CancelButton()->Click(); });
    seam::MouseDoubleClick(image(), x, y);
    EXPECT_EQ(driver.Count(), 0);
    board->Close();
    seam::MouseDoubleClick(image(), x, y);
    EXPECT_EQ(driver.Count(), 1);
  }
}

}  // namespace
}  // namespace lenssim
