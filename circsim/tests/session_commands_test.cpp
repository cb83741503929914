// What the menus, the placing tools and the live handles do, as the user
// meets them: the commands a right click leaves enabled, the files the
// picture tool takes, and a slider's drag re-solving without the programs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "circsim/dialogs/warning_form.h"
#include "circsim/documents/ele_document.h"
#include "circsim/editing/wire_tool.h"
#include "circsim/model/maintenance.h"
#include "circsim/tests/session_fixture.h"
#include "common/dialogs/drawing_board.h"
#include "platform/vcl/jpeg.h"
#include "platform/vcl/stringlist.h"
#include "platform/win/keys.h"

namespace circsim::testing {
namespace {

TEST_F(Session, HidingTheToolBarOrTheStatusBarGivesTheCanvasTheirPlace) {
  EXPECT_EQ(f->StatusBar1->Panels->Count(), 0);  // a plain bar
  struct Case {
    const char* item;
    TControl* bar;
  };
  const Case cases[] = {{"工具栏", f->ToolBar1}, {"状态栏", f->StatusBar1}};
  for (const Case& c : cases) {
    TMenuItem* item = menu_item({"视图(&V)", c.item});
    const int tall = f->Image1->Height;
    for (const bool shown : {false, true}) {
      choose({"视图(&V)", c.item});
      seam::ProcessEvents();
      EXPECT_EQ(item->Checked, shown) << c.item;
      EXPECT_EQ(c.bar->Visible, shown) << c.item;
      if (!shown) { EXPECT_GT(f->Image1->Height, tall) << c.item; }
      // The picture drawn on is the canvas's new size.
      EXPECT_EQ(f->Image1->Picture->Bitmap->Height(), f->Image1->Height) << c.item;
      EXPECT_EQ(f->Image1->Picture->Bitmap->Width(), f->Image1->Width) << c.item;
    }
    EXPECT_EQ(f->Image1->Height, tall) << c.item;
  }
}

TEST_F(Session, ARightClickedWireOffersDeleteAloneAndAPartEveryCommand) {
  place("电源", "1.5 V 干电池", 300, 200);
  place("电阻", "普通电阻", 500, 350);
  Pair a, b;
  ASSERT_TRUE(terminal_point(w(), w().fact_two_obj_tab[0].term_b, a));
  ASSERT_TRUE(terminal_point(w(), w().fact_two_obj_tab[1].term_a, b));
  click(a.x, a.y);
  click(b.x, b.y);
  ASSERT_EQ(wire_count(w()), 1);

  struct Case {
    const char* what;
    int x, y;
    bool on_selection;  // 复制, 剪切, 属性, 修复
  };
  const Case cases[] = {
      {"the wire", (a.x + b.x) / 2, (a.y + b.y) / 2, false},
      {"the resistor", 500, 350, true},
  };
  for (const Case& c : cases) {
    // The release opens the pop-up, which runs the enabling rule.
    click(c.x, c.y, mbRight);
    for (TMenuItem* i : {f->P_copy, f->P_cut, f->P_props, f->P_repair, f->N_copy, f->N_cut, f->N_props, f->N_repair})
      EXPECT_EQ(i->Enabled, c.on_selection) << c.what << ": " << AnsiString(i->Caption).str();
    EXPECT_TRUE(f->P_delete->Enabled) << c.what;
    EXPECT_TRUE(f->N_delete->Enabled) << c.what;
  }

  // Back on the wire, 删除 of the pop-up removes it and leaves the parts.
  click((a.x + b.x) / 2, (a.y + b.y) / 2, mbRight);
  seam::ChooseMenuItem(item_of(f->PopupMenu1->Items, {"删除"}));
  EXPECT_EQ(wire_count(w()), 0);
  EXPECT_EQ(two_obj_count(w()), 2);
}

TEST_F(Session, ThePictureToolOffersBitmapsAndJpgFilesAndPlacesNothingElse) {
  TBitmap b(40, 30);
  b.Canvas->Brush->Color = clRed;
  b.Canvas->FillRect(TRect(0, 0, 40, 30));
  TJPEGImage j;
  j.Assign(&b);
  j.SaveToFile(dir + "照片.jpeg");
  j.SaveToFile(dir + "照片.JPG");
  b.SaveToFile(dir + "图.Bmp");

  struct Case {
    const char* file;
    int in_use;  // of the picture the click places; 0: none placed
  };
  const Case cases[] = {{"照片.jpeg", 0}, {"照片.JPG", 2}, {"图.Bmp", 1}, {"照片.jpeg", 0}};
  int placed = 0;
  for (const Case& c : cases) {
    const int x = 300 + 150 * placed, y = 300;
    dialogs.FileName(dir + c.file);
    f->SpeedButton_picture->Click();
    click(x, y);
    ASSERT_FALSE(dialogs.Requests().empty()) << c.file;
    EXPECT_EQ(dialogs.Requests().back().filter.str(),
              "All (*.bmp;*.jpg;)|*.bmp;*.jpg;|JPEG Image File (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp");
    const PIC_OBJ& p = w().pic_tab[placed];
    EXPECT_EQ(p.in_use, c.in_use) << c.file;
    if (c.in_use != 0) {
      EXPECT_EQ(p.x, x) << c.file;
      EXPECT_EQ(p.y, y) << c.file;
      ++placed;
    }
    // The tool is back to select whatever the file was.
    EXPECT_EQ(w().tool, 0) << c.file;
  }
  EXPECT_EQ(w().pic_tab[placed].in_use, 0);
  // A file of another kind is passed over without a word.
  EXPECT_EQ(shown_texts(), "");
}

TEST_F(Session, AWiresLegsStayDrawnWhileItsNextLegFollowsThePointer) {
  place("电源", "1.5 V 干电池", 300, 200);
  place("电阻", "普通电阻", 500, 400);
  Pair a, b;
  ASSERT_TRUE(terminal_point(w(), w().fact_two_obj_tab[0].term_a, a));
  ASSERT_TRUE(terminal_point(w(), w().fact_two_obj_tab[1].term_a, b));
  auto pixel = [&](int x, int y) { return f->Image1->Picture->Bitmap->Canvas->Pixel(x, y); };
  const TColor paper = pixel(a.x, a.y + 100);
  const TColor band = TColor(paper ^ 0x00FA9696);
  click(a.x, a.y);
  ASSERT_TRUE(w().editor.wire_drawing);
  // Down to a bend point, across to a second, then on to the resistor.
  const Pair bends[] = {{a.x, a.y + 200}, {a.x + 100, a.y + 200}};
  for (const Pair& p : bends) {
    seam::MouseMove(f->Image1, p.x, p.y);
    click(p.x, p.y);
    seam::MouseMove(f->Image1, p.x + 30, p.y + 70);
  }
  ASSERT_TRUE(w().editor.wire_drawing);
  // Both legs fixed so far are on the canvas as their bands drew them.
  EXPECT_EQ(pixel(a.x, a.y + 100), band);
  EXPECT_EQ(pixel(a.x + 50, a.y + 200), band);
  click(b.x, b.y);
  ASSERT_EQ(wire_count(w()), 1);
  EXPECT_EQ(w().dianxian_tab[0].count, 2);
  // The release's repaint draws the finished wire in its own colour.
  EXPECT_EQ(pixel(a.x, a.y + 100), f->Shape1->Color);
}

TEST_F(Session, WhileTheBoardsPenWaitsThePointerOverTheCanvasIsTheBoards) {
  place("电源", "1.5 V 干电池", 300, 200);
  Pair a;
  ASSERT_TRUE(terminal_point(w(), w().fact_two_obj_tab[0].term_a, a));
  seam::MouseMove(f->Image1, a.x, a.y);
  ASSERT_EQ(f->Image1->Cursor, crCross);  // a wire would start here
  seam::MouseMove(f->Image1, 600, 500);
  ASSERT_EQ(f->Image1->Cursor, crHandPoint);
  choose({"编辑(&E)", "画板"});
  ASSERT_TRUE(f->Form43->Visible);
  // A stroke, then the pointer over the terminal: no cross, no wire.
  seam::MousePress(f->Image1, 600, 500);
  seam::MouseMove(f->Image1, 650, 500, ssLeft);
  seam::MouseRelease(f->Image1, 650, 500);
  const TCursor board = f->Image1->Cursor;
  EXPECT_NE(board, crCross);
  seam::MouseMove(f->Image1, a.x, a.y);
  EXPECT_EQ(f->Image1->Cursor, board);
  click(a.x, a.y);
  EXPECT_FALSE(w().editor.wire_drawing);
  // The right button draws too: it neither selects the cell nor opens a menu.
  const int popups = f->PopupMenu1->PopupCount();
  click(300, 200, mbRight);
  EXPECT_EQ(f->PopupMenu1->PopupCount(), popups);
  EXPECT_EQ(w().editor.sel_type, 0);
  f->Form43->Close();
}

// The board's pen and eraser buttons show the mode that draws: a click on
// the one that is down leaves it down, as its mode stays chosen; a click on
// the other takes the mode over.
TEST_F(Session, TheBoardsPressedButtonIsTheModeThatDraws) {
  choose({"编辑(&E)", "画板"});
  common::TForm43& board = *f->Form43;
  ASSERT_TRUE(board.Visible);
  ASSERT_TRUE(board.SpeedButton1->Down());
  static const struct {
    bool pen;  // the button clicked
    bool pen_down, eraser_down;
  } clicks[] = {{true, true, false}, {false, false, true}, {false, false, true}, {true, true, false}};
  int y = 300;
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.pen ? "pen" : "eraser");
    seam::MouseClick(c.pen ? board.SpeedButton1 : board.SpeedButton2, 10, 10);
    EXPECT_EQ(board.SpeedButton1->Down(), c.pen_down);
    EXPECT_EQ(board.SpeedButton2->Down(), c.eraser_down);
    // A stroke across the canvas is the pressed button's.
    seam::MousePress(f->Image1, 300, y);
    EXPECT_EQ(board.pen_state == 2, c.pen_down);
    EXPECT_EQ(board.eraser_state == 2, c.eraser_down);
    seam::MouseMove(f->Image1, 400, y, ssLeft);
    seam::MouseRelease(f->Image1, 400, y);
    y += 40;
  }
  board.Close();
}

// The eraser takes the board's ink off the canvas as it moves, while the
// board is still open.
TEST_F(Session, TheBoardsEraserTakesItsInkOffTheCanvasAsItMoves) {
  auto pixel = [&](int x, int y) { return f->Image1->Picture->Bitmap->Canvas->Pixel(x, y); };
  auto stroke = [&](int y) {
    seam::MousePress(f->Image1, 300, y);
    for (int x = 320; x <= 500; x += 20) seam::MouseMove(f->Image1, x, y, ssLeft);
    seam::MouseRelease(f->Image1, 500, y);
  };
  const TColor paper = pixel(400, 400);
  choose({"编辑(&E)", "画板"});
  common::TForm43& board = *f->Form43;
  stroke(400);
  ASSERT_EQ(pixel(400, 400), board.pen_colour);
  seam::MouseClick(board.SpeedButton2, 10, 10);
  stroke(400);
  EXPECT_EQ(pixel(400, 400), paper);
  EXPECT_EQ(pixel(450, 400), paper);
  board.Close();
  EXPECT_EQ(pixel(400, 400), paper);
}

// The board holds the run while it is up, also across an experiment opened
// under it: the opened generator turns once the board is closed.
TEST_F(Session, TheBoardHoldsTheRunThroughAnOpenUnderIt) {
  place_from_box("交流发电机", 450, 300);
  const AnsiString file = dir + "发电机.ele";
  dialogs.FileName(file);
  choose({"文件(&F)", "另存为 ...(&A)"});
  ASSERT_TRUE(f->Timer1->Enabled);
  choose({"编辑(&E)", "画板"});
  ASSERT_FALSE(f->Timer1->Enabled);
  dialogs.FileName(file);
  choose({"文件(&F)", "打开 (&O)"});
  ASSERT_EQ(w().fact_two_obj_tab[0].type, T_AC_GENERATOR);
  EXPECT_TRUE(f->Form43->Visible);
  EXPECT_FALSE(f->Timer1->Enabled);
  f->Form43->Close();
  EXPECT_TRUE(f->Timer1->Enabled);
}

TEST_F(Session, TurningAShortedCellDoesNotSolveNorWarnAgain) {
  int warnings = 0;
  seam::ModalDriver driver([&](TForm& form) { warnings += dynamic_cast<TForm4*>(&form) != nullptr; });
  place("电源", "1.5 V 干电池", 300, 200);
  const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
  short_with_a_wire(cell);
  ASSERT_EQ(warnings, 1);

  // The cell picked by a click and turned a quarter twice: the ticks after
  // it show no second warning, as no solve was asked for.
  click(300, 200);
  ASSERT_EQ(w().editor.sel_type, T_DRY_CELL);
  for (int turn = 1; turn <= 2; ++turn) {
    f->SpeedButton_rotate->Click();
    EXPECT_EQ(cell.state, 1 + 2 * turn);
    for (int k = 0; k < 3; ++k) f->Timer1->OnTimer(f->Timer1);
  }
  EXPECT_EQ(warnings, 1);
}

// Each source shorted by a wire on the canvas brings up the warning with its
// own words; Esc closes it as a click on its picture does, other keys leave
// it up.
TEST_F(Session, TheShortCircuitWarningNamesTheSourceAndClosesByEscOrAClick) {
  const struct {
    const char* part;
    const char* text;
    bool by_esc;  // else by a click on the picture
  } cases[] = {
      {"1.5 V 干电池", "您使干电池短路了！", true}, {"干电池组", "您使干电池组短路了！", false},
      {"蓄电池", "您使蓄电池短路了！", true},       {"蓄电池组", "您使蓄电池组短路了！", false},
      {"9 V 电池", "您使9V电池短路了！", true},     {"超级电源", "您使电源短路了！", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    std::vector<std::string> seen;
    seam::ModalDriver driver([&](TForm& form) {
      auto* warning = dynamic_cast<TForm4*>(&form);
      if (!warning) return;
      seen.push_back(AnsiString(warning->Caption).str());
      seen.push_back(AnsiString(warning->Label1->Caption).str());
      const TFont& font = *warning->Label1->Font;
      EXPECT_EQ(font.Color, clRed);
      EXPECT_TRUE(font.Style.Contains(fsBold));
      EXPECT_EQ(std::abs(static_cast<int>(font.Height)), 16);
      EXPECT_EQ(AnsiString(font.Name).str(), "楷体_GB2312");
      for (const unsigned short key : {static_cast<unsigned short>(VK_RETURN), static_cast<unsigned short>(VK_SPACE),
                                       static_cast<unsigned short>('A')}) {
        seam::PressKeyWhereFocused(warning, key);
        EXPECT_EQ(warning->ModalResult, mrNone) << "key " << key;
      }
      if (c.by_esc) seam::PressKeyWhereFocused(warning, VK_ESCAPE);
      else seam::MouseClick(warning->Image1, 120, 200);
      seen.push_back(warning->ModalResult != mrNone ? "closed" : "still up");
    });
    boxes.Answer(IDNO);  // the experiment before may go
    f->SpeedButton8->Click();
    place("电源", c.part, 300, 200);
    ASSERT_EQ(two_obj_count(w()), 1);
    const FACT_TWO_OBJ& source = w().fact_two_obj_tab[0];
    Pair a, b;
    ASSERT_TRUE(terminal_point(w(), source.term_a, a));
    ASSERT_TRUE(terminal_point(w(), source.term_b, b));
    click(a.x, a.y);
    click(a.x, a.y + 60);
    click(b.x, b.y + 60);
    click(b.x, b.y);
    ASSERT_EQ(wire_count(w()), 1);
    for (int k = 0; k < 3; ++k) f->Timer1->OnTimer(f->Timer1);
    EXPECT_EQ(seen, (std::vector<std::string>{"警告", c.text, "closed"}));
  }
}

TEST_F(Session, ASlidersDragReSolvesAtEveryStepWithoutRunningTheClockProgram) {
  // A document whose clock program counts its runs.
  {
    World doc;
    clear_all_obj(doc);
    doc.bl_tab.items[1].name = "n";
    doc.bl_tab.items[1].value = "0";
    doc.bl_tab.count = 2;
    doc.cx_tab.items[0].lines[0] = "n=n+1";
    doc.cx_tab.items[0].line_count = 1;
    TStringList lines;
    write_ele(doc, lines);
    lines.SaveToFile(dir + "计数.ele");
  }
  dialogs.FileName(dir + "计数.ele");
  choose({"文件(&F)", "打开 (&O)"});
  place("电源", "1.5 V 干电池", 300, 200);
  place("电阻", "滑动变阻器", 500, 350);
  ASSERT_EQ(hdbzq_count(w()), 1);
  auto runs = [&] { return w().bl_tab.items[1].value.str(); };
  const std::string before = runs();
  const FACT_HDBZQ& h = w().hdbzq_tab[0];
  const double r0 = h.slider;
  // The knob's middle, in picture mode.
  const int kx = h.x + static_cast<int>(93 * r0) - 46, ky = h.y - 20;
  const long repaints = w().editor.repaints;
  seam::MousePress(f->Image1, kx, ky);
  ASSERT_TRUE(w().editor.slider_drag);
  for (int k = 1; k <= 5; ++k) seam::MouseMove(f->Image1, kx - 8 * k, ky, ssLeft);
  // Each step moved the slider and repainted; the program ran at none.
  EXPECT_LT(h.slider, r0);
  EXPECT_GE(w().editor.repaints, repaints + 5);
  EXPECT_EQ(runs(), before);
  seam::MouseRelease(f->Image1, kx - 40, ky);
  EXPECT_FALSE(w().editor.slider_drag);
  // The program is the tick's: it runs at the next one.
  f->Timer1->OnTimer(f->Timer1);
  EXPECT_NE(runs(), before);
}

}  // namespace
}  // namespace circsim::testing
