// The drawing board driven as a host drives it: shown from a menu, fed the
// drawing image's mouse events, painted over the host's scene.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/dialogs/drawing_board.h"
#include "platform/testing/responders.h"

using common::DrawingBoardHost;
using common::DrawingBoardOptions;
using common::EraserShape;
using common::TForm43;

namespace {

// Stands in for the host window: the board reads sizes and bounds from it, and the counters show
// which calls came back. Tests change the fields directly to act out another window.
struct RecordingHost : DrawingBoardHost {
  int redraws = 0, shown = 0, closed = 0;
  int width = 800, height = 600;
  TRect bounds = Rect(100, 50, 900, 650);
  // Starts at a value other than crDefault, so the check after Close fails if the board never sets
  // the image's cursor.
  TCursor image_cursor = 1234;
  void redraw() override { ++redraws; }
  int image_width() const override { return width; }
  int image_height() const override { return height; }
  TRect window_bounds() const override { return bounds; }
  void set_image_cursor(TCursor c) override { image_cursor = c; }
  void board_shown() override { ++shown; }
  void board_closed() override { ++closed; }
};

class DrawingBoardTest : public ::testing::Test {
protected:
  // The host is attached before any Show, because showing asks it for the image size and the
  // window bounds.
  explicit DrawingBoardTest(DrawingBoardOptions options = {}) : board(new TForm43(nullptr, std::move(options))) {
    board->set_host(&host);
  }
  // The board has no owner, so the fixture frees it. This body runs before the members are
  // destroyed, so host is still alive while the board goes.
  ~DrawingBoardTest() override { delete board; }

  void show() { board->Show(); }
  // Needs an overlay, so call it only after the first show; before that overlay() is null.
  bool transparent_at(int x, int y) const { return board->overlay()->Canvas->Pixel(x, y) == board->transparent_colour; }
  // Writes straight into the overlay, past the mouse calls. The tests that use it therefore read
  // the overlay's own pixels and not the result of draw_board_to, which paints where strokes went.
  void paint_overlay(TColor c) {
    TCanvas* cv = board->overlay()->Canvas;
    cv->Brush->Color = c;
    cv->FillRect(Rect(0, 0, board->overlay_width, board->overlay_height));
  }
  // Counts inked pixels in the first 600 columns over the full height. Ink further right is not
  // counted, so a result of 0 speaks for that part only.
  int stroke_pixels() const {
    int n = 0;
    const TBitmap* o = board->overlay();
    for (int y = 0; y < o->Height(); y += 1)
      for (int x = 0; x < 600; ++x) n += o->Canvas->Pixel(x, y) != board->transparent_colour;
    return n;
  }

  RecordingHost host;
  TForm43* board;
};

// Without an overlay each of these calls has to return quietly. The clear in particular must not
// ask the host for a redraw, and drawing must leave the scene white.
TEST_F(DrawingBoardTest, BeforeTheFirstShowNothingDrawsOrRedraws) {
  EXPECT_EQ(board->overlay(), nullptr);
  EXPECT_EQ(board->Caption(), "画板");
  board->board_mouse_down(10, 10);
  board->board_mouse_move(50, 50);
  board->board_mouse_up(50, 50);
  board->clear_board();  // a new document before the board was ever shown
  TBitmap scene(40, 40);
  scene.Canvas->Brush->Color = clWhite;
  scene.Canvas->FillRect(Rect(0, 0, 40, 40));
  board->draw_board_to(scene.Canvas);
  EXPECT_EQ(host.redraws, 0);
  EXPECT_EQ(scene.Canvas->Pixel(20, 20), clWhite);
}

TEST_F(DrawingBoardTest, FirstShowCreatesTheOverlayArmsThePenAndPlacesTheBoard) {
  show();
  ASSERT_NE(board->overlay(), nullptr);
  EXPECT_EQ(board->overlay()->Width(), 1200);  // the 800 x 600 image raised to the minimum
  EXPECT_EQ(board->overlay()->Height(), 1000);
  EXPECT_TRUE(transparent_at(0, 0));
  // The last pixel of 1200 x 1000, so the whole overlay starts out empty and not just its first
  // corner.
  EXPECT_TRUE(transparent_at(1199, 999));
  EXPECT_EQ(board->pen_state, 1);
  EXPECT_EQ(board->eraser_state, 0);
  EXPECT_EQ(board->cursor_id, common::PEN_CURSOR_ID);
  EXPECT_EQ(board->pen_width, 5);
  EXPECT_TRUE(board->SpeedButton1->Down());
  // The default offsets from the host's corner are 69 and 86: 100 + 69 = 169 and 50 + 86 = 136.
  EXPECT_EQ(board->Left(), 169);
  EXPECT_EQ(board->Top(), 136);
  EXPECT_EQ(host.shown, 1);
  EXPECT_NE(Screen->Cursors.Get(common::PEN_CURSOR_ID), nullptr);
  // The erasers take consecutive ids, one for each size, so the third size sits at the first id
  // plus 2.
  EXPECT_NE(Screen->Cursors.Get(common::FIRST_ERASER_CURSOR_ID + 2), nullptr);
}

TEST_F(DrawingBoardTest, PenDrawsOnlyOnceItMovesAndTheEraserLeavesADotAtOnce) {
  show();
  // A press alone starts the stroke but leaves no ink; the pen needs a move to draw a line from
  // the press point.
  board->board_mouse_down(100, 100);
  EXPECT_TRUE(board->is_stroking());
  board->board_mouse_up(100, 100);
  EXPECT_FALSE(board->is_stroking());
  EXPECT_EQ(stroke_pixels(), 0);

  board->board_mouse_down(100, 100);
  board->board_mouse_move(140, 100);
  board->board_mouse_up(140, 100);
  EXPECT_EQ(board->overlay()->Canvas->Pixel(120, 100), clRed);
  // Releasing the button ends the stroke, not the mode, so the next press draws again without
  // another click on the pen button.
  EXPECT_EQ(board->pen_state, 1);

  board->SpeedButton2->Click();
  ASSERT_EQ(board->eraser_state, 1);
  EXPECT_EQ(board->eraser_size, 22);
  board->board_mouse_down(115, 95);
  board->board_mouse_up(115, 95);
  // The square from (x - 1, y - 1) up to, not including, (x + 22, y + 22).
  EXPECT_TRUE(transparent_at(120, 100));
  EXPECT_TRUE(transparent_at(114, 100));
  // With x = 115 and size 22 the square covers columns 114 to 136, so 113 and 137 are the nearest
  // columns that keep their ink. Row 100 lies within its rows 94 to 116.
  EXPECT_EQ(board->overlay()->Canvas->Pixel(113, 100), clRed);
  EXPECT_EQ(board->overlay()->Canvas->Pixel(137, 100), clRed);
  EXPECT_TRUE(transparent_at(136, 100));
  EXPECT_EQ(board->eraser_state, 1);
}

// Each move sets the width from its own length: slow moves draw wide and fast ones thin. The fixed
// width box is disabled meanwhile, as its value is not used.
TEST_F(DrawingBoardTest, StrokeWidthFollowsTheSpeedWhileShowStrokesIsOn) {
  show();
  board->CheckBox1->Checked = true;
  EXPECT_FALSE(board->ComboBox2->Enabled());
  // The 30 pixel move appears twice because it keeps the width of the move before it: 0 after the
  // move by 25, but 8 after the move by 4. The order of the cases therefore matters.
  struct Case {
    int dx;
    int width;
  } cases[] = {{2, 9}, {10, 6}, {25, 0}, {30, 0}, {4, 8}, {30, 8}, {0, 10}};
  board->board_mouse_down(100, 100);
  int x = 100;
  for (const Case& c : cases) {
    // Moves are measured from the previous point, so x adds up over the cases within one unbroken
    // stroke.
    x += c.dx;
    board->board_mouse_move(x, 100);
    EXPECT_EQ(board->overlay()->Canvas->Pen->Width, c.width) << "move by " << c.dx;
  }
  board->board_mouse_up(x, 100);
  board->CheckBox1->Checked = false;
  EXPECT_TRUE(board->ComboBox2->Enabled());
}

TEST_F(DrawingBoardTest, PenWidthBoxGivesOneThreeFiveSeven) {
  show();
  const int widths[] = {1, 3, 5, 7};
  for (int i = 0; i < 4; ++i) {
    board->ComboBox2->ItemIndex = i;
    // The handler is called directly, so the test does not depend on whether setting ItemIndex
    // raises the change event.
    board->ComboBox2Change(board->ComboBox2);
    EXPECT_EQ(board->pen_width, widths[i]);
  }
  // An index of -1 has no width to look up, so the last one, 7, has to stay.
  board->ComboBox2->ItemIndex = -1;  // typed text selects no item
  board->ComboBox2Change(board->ComboBox2);
  EXPECT_EQ(board->pen_width, 7);
  // The chosen width draws a stroke that wide.
  board->board_mouse_down(200, 300);
  board->board_mouse_move(260, 300);
  board->board_mouse_up(260, 300);
  // A width of 7 centred on row 300 reaches 3 rows to each side: 297 to 303. Rows 296 and 304 must
  // stay empty.
  for (int y = 297; y <= 303; ++y) EXPECT_EQ(board->overlay()->Canvas->Pixel(230, y), clRed) << y;
  EXPECT_TRUE(transparent_at(230, 296));
  EXPECT_TRUE(transparent_at(230, 304));
}

// One long move stands for a quick drag that reports few points. The eraser must clear the whole
// way between them, not only a square at each end.
TEST_F(DrawingBoardTest, FastEraserDragLeavesNoGap) {
  show();
  paint_overlay(clBlue);
  board->SpeedButton2->Click();
  board->ComboBox1->ItemIndex = 0;  // "小": 10 pixels
  board->ComboBox1Change(board->ComboBox1);
  EXPECT_EQ(board->cursor_id, common::FIRST_ERASER_CURSOR_ID);
  // The drags go down to the right, up to the left, and straight up, so both signs and a zero
  // horizontal step are covered.
  struct Drag {
    TPoint from, to;
  } drags[] = {{{100, 100}, {500, 300}}, {{600, 700}, {200, 400}}, {{50, 900}, {50, 500}}};
  for (const Drag& d : drags) {
    board->board_mouse_down(d.from.x, d.from.y);
    board->board_mouse_move(d.to.x, d.to.y);
    board->board_mouse_up(d.to.x, d.to.y);
    // Every point of the eraser's path, and the square's whole width across it.
    for (int k = 0; k <= 100; ++k) {
      const int px = d.from.x + (d.to.x - d.from.x) * k / 100;
      const int py = d.from.y + (d.to.y - d.from.y) * k / 100;
      // A 10 pixel square reaches from 1 before the point to 9 after it, so the offsets 0, 4 and 8
      // fall inside it at each step along the path.
      for (int off = 0; off <= 8; off += 4) EXPECT_TRUE(transparent_at(px + off, py + off)) << px << "," << py;
    }
  }
  // Far from all three drags, so it proves that the eraser did not simply empty the overlay.
  EXPECT_EQ(board->overlay()->Canvas->Pixel(900, 100), clBlue);
}

// Pen and eraser exclude each other. Choosing one disables the controls of the other, and
// cursor_id has to follow both the button and the eraser size.
TEST_F(DrawingBoardTest, ButtonsSwitchControlsAndCursorIds) {
  show();
  board->SpeedButton2->Click();
  EXPECT_EQ(board->pen_state, 0);
  EXPECT_TRUE(board->ComboBox1->Enabled());
  EXPECT_TRUE(board->Label1->Enabled());
  EXPECT_FALSE(board->ComboBox2->Enabled());
  EXPECT_FALSE(board->CheckBox1->Enabled());
  EXPECT_FALSE(board->SpeedButton3->Enabled());
  // The middle size is selected at first, hence the first eraser id plus 1.
  EXPECT_EQ(board->cursor_id, common::FIRST_ERASER_CURSOR_ID + 1);
  const int sizes[] = {10, 22, 32};
  for (int i = 0; i < 3; ++i) {
    board->ComboBox1->ItemIndex = i;
    board->ComboBox1Change(board->ComboBox1);
    EXPECT_EQ(board->eraser_size, sizes[i]);
    EXPECT_EQ(board->eraser_cursor_id, common::FIRST_ERASER_CURSOR_ID + i);
    EXPECT_EQ(board->cursor_id, board->eraser_cursor_id);
  }
  board->SpeedButton1->Click();
  EXPECT_EQ(board->eraser_state, 0);
  EXPECT_EQ(board->pen_state, 1);
  EXPECT_FALSE(board->SpeedButton2->Down());
  EXPECT_FALSE(board->ComboBox1->Enabled());
  EXPECT_TRUE(board->SpeedButton3->Enabled());
  EXPECT_EQ(board->cursor_id, common::PEN_CURSOR_ID);
}

TEST_F(DrawingBoardTest, ColourDialogSetsThePenColourAndCancelKeepsIt) {
  show();
  seam::DialogResponder dialogs;
  // The answers are used up in order: the first click on the colour button gets green, the second
  // a cancel.
  dialogs.Color(clGreen).Cancel();
  board->SpeedButton3->Click();
  EXPECT_EQ(board->pen_colour, clGreen);
  board->SpeedButton3->Click();
  EXPECT_EQ(board->pen_colour, clGreen);
  board->SpeedButton2->Click();  // choosing the eraser keeps the colour
  board->SpeedButton1->Click();
  EXPECT_EQ(board->pen_colour, clGreen);
  board->board_mouse_down(10, 10);
  board->board_mouse_move(30, 10);
  // Read before the button is released: the line is already in the overlay during the move.
  EXPECT_EQ(board->overlay()->Canvas->Pixel(20, 10), clGreen);
}

TEST_F(DrawingBoardTest, CloseAndReopenKeepTheStrokes) {
  show();
  board->board_mouse_down(10, 10);
  board->board_mouse_move(60, 10);
  board->board_mouse_up(60, 10);
  // The eraser is chosen before closing so that the reopened board has to switch to the pen and
  // cannot just keep the mode it had.
  board->SpeedButton2->Click();
  board->Close();
  EXPECT_EQ(board->pen_state, 0);
  EXPECT_EQ(board->eraser_state, 0);
  EXPECT_EQ(board->cursor_id, 0);
  EXPECT_EQ(host.image_cursor, crDefault);
  EXPECT_EQ(host.closed, 1);
  // The count runs from the start of the test, so neither the stroke nor the close asked for a
  // redraw. With redraw_on_close set, closing does ask for one.
  EXPECT_EQ(host.redraws, 0);
  // The host paints the overlay after the board closed: the stroke is still there.
  TBitmap scene(100, 40);
  scene.Canvas->Brush->Color = clWhite;
  scene.Canvas->FillRect(Rect(0, 0, 100, 40));
  board->draw_board_to(scene.Canvas);
  EXPECT_EQ(scene.Canvas->Pixel(30, 10), clRed);
  EXPECT_EQ(scene.Canvas->Pixel(30, 20), clWhite);  // empty overlay pixels leave the scene alone

  show();
  EXPECT_EQ(board->pen_state, 1);  // showing arms the pen again
  EXPECT_EQ(board->overlay()->Canvas->Pixel(30, 10), clRed);
}

TEST_F(DrawingBoardTest, ClearEmptiesTheOverlayAndRedraws) {
  show();
  paint_overlay(clBlue);
  board->clear_board();
  // Exactly one request for one clear, in contrast to a clear before the first show, which makes
  // none.
  EXPECT_EQ(host.redraws, 1);
  EXPECT_TRUE(transparent_at(500, 500));
  paint_overlay(clBlue);
  board->Button1->Click();
  EXPECT_TRUE(transparent_at(500, 500));
  EXPECT_GE(host.redraws, 2);
}

// Painting only where the strokes went gives the same picture as painting
// the whole overlay: wide pens, speed-drawn strokes and erased parts alike;
// after a clear nothing is painted.
TEST_F(DrawingBoardTest, TheOverlayIsPaintedWhereTheStrokesWentAsAWhole) {
  show();
  // Returns a white scene with the board painted over it, either by drawing the whole overlay as
  // the reference or by draw_board_to, the way a host does it.
  auto picture = [&](bool whole) {
    auto scene = std::make_unique<TBitmap>(board->overlay_width, board->overlay_height);
    scene->Canvas->Brush->Color = clWhite;
    scene->Canvas->FillRect(Rect(0, 0, scene->Width(), scene->Height()));
    if (whole) scene->Canvas->Draw(0, 0, board->overlay());
    else board->draw_board_to(scene->Canvas);
    return scene;
  };
  // Counts the pixels in which the two pictures differ. It compares the full overlay, since a
  // painted area that is too small would lose ink anywhere along its edge.
  auto same = [&] {
    const auto a = picture(true), b = picture(false);
    int differ = 0;
    for (int y = 0; y < a->Height(); y += 1)
      for (int x = 0; x < a->Width(); ++x) differ += a->Canvas->Pixel(x, y) != b->Canvas->Pixel(x, y);
    return differ;
  };
  EXPECT_EQ(same(), 0);  // nothing drawn yet
  // A wide pen is used because its ink reaches 3 pixels beyond the mouse points, and the painted
  // area has to include that margin.
  board->pen_width = 7;
  board->board_mouse_down(300, 300);
  board->board_mouse_move(420, 310);
  // Turns back to the left and far down, so the area has to grow on more than one side within the
  // stroke.
  board->board_mouse_move(200, 500);
  board->board_mouse_up(200, 500);
  board->CheckBox1->Checked = true;  // widths from the speed
  board->board_mouse_down(900, 100);
  board->board_mouse_move(901, 102);
  board->board_mouse_move(1000, 90);
  board->board_mouse_up(1000, 90);
  board->SpeedButton2->Click();  // the eraser through part of the first stroke
  board->board_mouse_down(350, 300);
  board->board_mouse_move(380, 330);
  board->board_mouse_up(380, 330);
  EXPECT_GT(stroke_pixels(), 0);
  EXPECT_EQ(same(), 0);
  board->clear_board();
  const auto after = picture(false);
  // This point was inked: at x = 400 the first line is at 300 + 10 * 100 / 120, about 308, and the
  // eraser passed it by. It is needed because the comparison alone would also give 0 if the clear
  // had left both pictures inked.
  EXPECT_EQ(after->Canvas->Pixel(400, 308), clWhite);
  EXPECT_EQ(same(), 0);
}

// One rule for the overlay's size: the options and the image size going in, the expected overlay
// size coming out.
struct SizeCase {
  const char* what;
  DrawingBoardOptions options;
  int image_w, image_h;
  int overlay_w, overlay_h;
};

TEST(DrawingBoardOptionsTest, OverlaySizeFollowsTheHostsRule) {
  DrawingBoardOptions fixed;
  // The image size is ignored here and the minimum is the size itself: the default width of 1200
  // and the height of 900 set below, even for a 1600 x 1100 image.
  fixed.overlay_from_image = false;
  fixed.overlay_min_height = 900;
  DrawingBoardOptions wider;
  // Both minimums are switched off so that the margin shows: 1000 + 50 by 700 + 100. The default
  // minimum of 1200 x 1000 would hide it.
  wider.overlay_min_width = wider.overlay_min_height = 0;
  wider.overlay_extra_width = 50;
  wider.overlay_extra_height = 100;
  DrawingBoardOptions exact;
  exact.overlay_min_width = exact.overlay_min_height = 0;
  const SizeCase cases[] = {
      {"image raised to the minimum", {}, 800, 600, 1200, 1000},
      {"large image kept", {}, 1600, 1100, 1600, 1100},
      {"fixed size", fixed, 1600, 1100, 1200, 900},
      {"image plus margin", wider, 1000, 700, 1050, 800},
      {"image as it is", exact, 1000, 700, 1000, 700},
  };
  for (const SizeCase& c : cases) {
    RecordingHost host;
    host.width = c.image_w;
    host.height = c.image_h;
    // Declared after the host, so the board is destroyed first and its host pointer stays valid to
    // the end.
    TForm43 board(nullptr, c.options);
    board.set_host(&host);
    board.Show();
    ASSERT_NE(board.overlay(), nullptr) << c.what;
    EXPECT_EQ(board.overlay()->Width(), c.overlay_w) << c.what;
    EXPECT_EQ(board.overlay()->Height(), c.overlay_h) << c.what;
  }
}

// The window made bigger after the board first showed: the pen writes on
// the new canvas too, and what was written before stays.
TEST_F(DrawingBoardTest, AStrokeOnCanvasBeyondTheFirstOverlayGrowsItKeepingTheInk) {
  show();
  board->board_mouse_down(100, 100);
  board->board_mouse_move(140, 100);
  board->board_mouse_up(140, 100);
  ASSERT_FALSE(transparent_at(120, 100));
  // Nothing tells the board about the new size; it has to find out from the host when the next
  // stroke comes.
  host.width = 1700;
  host.height = 1050;
  // Outside the first overlay of 1200 x 1000 in both directions, so width and height both have to
  // grow.
  board->board_mouse_down(1500, 1020);
  board->board_mouse_move(1560, 1020);
  board->board_mouse_up(1560, 1020);
  ASSERT_EQ(board->overlay()->Width(), 1700);
  ASSERT_EQ(board->overlay()->Height(), 1050);
  EXPECT_FALSE(transparent_at(1530, 1020));
  EXPECT_FALSE(transparent_at(120, 100));
  // Added canvas without ink must be transparent, or it would cover the scene below.
  EXPECT_TRUE(transparent_at(1650, 500));
  TBitmap scene(1700, 1050);
  scene.Canvas->Brush->Color = clWhite;
  scene.Canvas->FillRect(Rect(0, 0, 1700, 1050));
  board->draw_board_to(scene.Canvas);
  EXPECT_EQ(scene.Canvas->Pixel(1530, 1020), board->pen_colour);
  EXPECT_EQ(scene.Canvas->Pixel(1650, 500), clWhite);
}

TEST(DrawingBoardOptionsTest, PlacementFromLeftOrRightNeverOffScreen) {
  DrawingBoardOptions right;
  right.place_from_right = true;
  right.place_dx = 10;
  right.place_dy = 100;
  struct Case {
    DrawingBoardOptions options;
    TRect host;
    // A left of -1 means that the value depends on the board's own width and is worked out in the
    // loop.
    int left, top;
  } cases[] = {
      {{}, Rect(100, 50, 900, 650), 169, 136},
      {{}, Rect(-200, -300, 600, 300), 0, 0},
      {right, Rect(100, 50, 900, 650), -1, 150},
  };
  for (const Case& c : cases) {
    RecordingHost host;
    host.bounds = c.host;
    TForm43 board(nullptr, c.options);
    board.set_host(&host);
    board.Show();
    // Placed from the right, the board's right edge lies 10 pixels inside the host's right edge at
    // 900. In the second case -200 + 69 and -300 + 86 are both negative and are held at 0.
    const int left = c.left >= 0 ? c.left : 900 - board.Width() - 10;
    EXPECT_EQ(board.Left(), left);
    EXPECT_EQ(board.Top(), c.top);
  }
}

// Sets most choices opposite to what the other tests use, so that each option is seen to take
// effect: eraser shape, dot on press, pen on show and redraw on close.
TEST(DrawingBoardOptionsTest, CentredEraserFromTheFirstMoveAndRedrawOnClose) {
  DrawingBoardOptions o;
  o.erasers = {{"大", 14}, {"中", 9}, {"小", 3}};
  o.eraser_shape = EraserShape::centred;
  o.eraser_dot_on_press = false;
  o.redraw_on_close = true;
  o.select_boxes_on_show = false;
  o.show_strokes_caption = "    显示笔迹";
  o.arm_pen_on_show = false;
  RecordingHost host;
  TForm43 board(nullptr, o);
  board.set_host(&host);
  board.Show();
  EXPECT_EQ(board.CheckBox1->Caption(), "    显示笔迹");
  // Showing ends both modes: the mouse draws nothing until a button is chosen.
  EXPECT_FALSE(board.is_armed());
  EXPECT_FALSE(board.SpeedButton1->Down());
  EXPECT_EQ(board.cursor_id, 0);
  // With no mode armed the press is ignored, so no stroke is open when the eraser is chosen later.
  board.board_mouse_down(100, 100);
  EXPECT_FALSE(board.is_stroking());
  EXPECT_EQ(board.ComboBox1->Items->Strings(0), "大");
  TCanvas* c = board.overlay()->Canvas;
  c->Brush->Color = clBlue;
  c->FillRect(Rect(0, 0, 400, 400));
  board.SpeedButton2->Click();
  EXPECT_EQ(board.eraser_size, 9);
  board.board_mouse_down(200, 200);
  EXPECT_EQ(c->Pixel(200, 200), clBlue);  // nothing erased on the press
  board.board_mouse_move(260, 200);
  // A centred eraser reaches its size to each side: 200 - 9 = 191 and 200 + 9 = 209. At x = 200
  // this also shows that the first move clears the press point, which the press had left alone.
  for (int x : {200, 230, 260}) {
    EXPECT_EQ(c->Pixel(x, 191), board.transparent_colour) << x;
    EXPECT_EQ(c->Pixel(x, 209), board.transparent_colour) << x;
  }
  EXPECT_EQ(c->Pixel(269, 200), board.transparent_colour);
  // The reach ends at 260 + 9 = 269, so 271 keeps its colour, as does row 211 below the path.
  EXPECT_EQ(c->Pixel(271, 200), clBlue);
  EXPECT_EQ(c->Pixel(230, 211), clBlue);
  board.board_mouse_up(260, 200);
  board.Close();
  EXPECT_EQ(host.redraws, 1);
}

}  // namespace
