// The about box and splash, the math error hook, and the drawing board with
// the laboratory's options behind its port.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mechsim/dialogs/data/about_box.h"
#include "mechsim/dialogs/data/drawing_board_port.h"
#include "mechsim/dialogs/data/math_error_hook.h"
#include "platform/lang/translate.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/win/shell.h"

namespace mechsim {
namespace {

// ShowModal blocks until the form closes, so each ModalDriver is set up first and acts on the form
// while it is open. A click ends the about box with mrOk; in splash mode the same click leaves
// ModalResult at mrNone and the timer has to close it.
TEST(AboutBox, ClosesOnAClickUnlessItIsTheSplash) {
  TForm28 box(nullptr);
  EXPECT_EQ(box.Caption(), "关于Kestavon");
  EXPECT_EQ(box.Label2->Caption, "");
  EXPECT_FALSE(box.Label4->Visible);
  EXPECT_EQ(box.Image1->Width, 480);
  EXPECT_EQ(box.ClientHeight, 360);
  seam::ModalDriver about([](TForm& f) {
    auto& b = dynamic_cast<TForm28&>(f);
    EXPECT_FALSE(b.Timer1->Enabled);  // the about box's timer never fires
    b.Image1MouseUp(nullptr);
  });
  EXPECT_EQ(box.ShowModal(), mrOk);
  TForm28 splash(nullptr);
  splash.splash_mode = 1;
  seam::ModalDriver user([](TForm& f) {
    auto& b = dynamic_cast<TForm28&>(f);
    EXPECT_TRUE(b.Timer1->Enabled);
    EXPECT_EQ(b.Timer1->Interval, 2000u);
    b.Image1MouseUp(nullptr);
    EXPECT_EQ(b.ModalResult, mrNone);  // a click does not close the splash
    // Calling the handler directly spares the test the 2000 ms wait.
    b.Timer1Timer(nullptr);
  });
  EXPECT_EQ(splash.ShowModal(), mrOk);
}

TEST(AboutBox, LinkOpensTheHomePageOfTheLanguage) {
  TForm28 box(nullptr);
  // The list of opened links is shared, so it is emptied first to count just this click.
  seam::ShellOpened().clear();
  box.Label4MouseDown(nullptr);
  ASSERT_EQ(seam::ShellOpened().size(), 1u);
  EXPECT_EQ(seam::ShellOpened()[0], HOME_PAGE);
}

TEST(SensorCalibration, HoldsItsListsAndDoesNothing) {
  TForm_sen_adjust f(nullptr);
  EXPECT_EQ(f.ComboBox1->Items->Count(), 8);
  EXPECT_EQ(f.ComboBox2->Items->Count(), 11);
  EXPECT_EQ(f.ProgressBar1->Max, 50);
  f.BitBtn1Click(nullptr);
}

// The reporter holds this fixture's address, so TearDown must remove it before the fixture is
// destroyed, or a later report would write into a dead vector.
class MathHook : public ::testing::Test {
protected:
  std::vector<std::string> reports;
  void SetUp() override {
    set_math_error_reporter([this](const AnsiString& m) { reports.push_back(m.str()); });
  }
  void TearDown() override { set_math_error_reporter(nullptr); }
};

// Domain errors and overflow yield -1, underflow yields 0, and none of them reaches the reporter.
// A negative base fails only with a fractional exponent: -8 to the power 1/3 gives -1, while -8
// squared is a normal 64.
TEST_F(MathHook, FixedResultsForExpPowAndLog) {
  struct Case {
    const char* what;
    double got, expected;
  };
  const double big = 1000, neg = -8;
  const Case cases[] = {
      {"exp overflow", hooked_exp(big), -1.0},        {"exp underflow", hooked_exp(-big), 0.0},
      {"pow domain", hooked_pow(neg, 1.0 / 3), -1.0}, {"pow overflow", hooked_pow(10, 400), -1.0},
      {"pow underflow", hooked_pow(10, -400), 0.0},   {"log domain", hooked_log(-1), -1.0},
      {"clean exp", hooked_exp(1), std::exp(1.0)},    {"clean pow", hooked_pow(neg, 2), 64},
      {"clean log", hooked_log(std::exp(2.0)), 2},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.got, c.expected) << c.what;
  EXPECT_TRUE(reports.empty());
}

// Poles are treated apart from the other errors: the infinity stays as the result and one message
// per call is reported, in call order.
TEST_F(MathHook, SingularityGetsTheDefaultHandling) {
  const double r = hooked_log(0);
  EXPECT_TRUE(std::isinf(r) && r < 0);
  const double p = hooked_pow(0, -1);
  EXPECT_TRUE(std::isinf(p));
  EXPECT_EQ(reports, (std::vector<std::string>{"log: 奇点错误", "pow: 奇点错误"}));
}

// A return of 0 declines the error and 1 means it was handled, with retval replaced and type reset
// to none. Even exp is declined when the kind is total_loss.
TEST_F(MathHook, OtherFunctionsAndKindsAreNotHandled) {
  MathError e{MathErrorKind::domain, "sqrt", -1, 0, 0};
  EXPECT_EQ(math_error_hook(e), 0);
  MathError t{MathErrorKind::total_loss, "exp", 1e300, 0, 0};
  EXPECT_EQ(math_error_hook(t), 0);
  MathError d{MathErrorKind::domain, "log", -2, 0, 0};
  EXPECT_EQ(math_error_hook(d), 1);
  EXPECT_EQ(d.retval, -1.0);
  EXPECT_EQ(d.type, MathErrorKind::none);
}

struct Host : common::DrawingBoardHost {
  TRect window_bounds() const override { return Rect(100, 50, 900, 650); }
};

// The board with this laboratory's options over a black 400 x 300 canvas,
// reached through its port.
struct MechanicsDrawingBoard : ::testing::Test {
  MechanicsDrawingBoard() {
    board.set_host(&host);
    canvas.Canvas->Brush->Color = clBlack;
    canvas.Canvas->FillRect(Rect(0, 0, 400, 300));
  }

  seam::DialogResponder dialogs;
  // Declared ahead of board, so it is destroyed after the board that was given its address.
  Host host;
  common::TForm43 board{nullptr, mechsim_drawing_board_options()};
  TBitmap canvas{400, 300};
  DrawingBoardWindow port{[this] { return &board; }, [this] { return canvas.Canvas; }};
};

TEST_F(MechanicsDrawingBoard, OptionsStrokesAndEraseThroughThePort) {
  EXPECT_FALSE(port.tool_chosen());
  board.Show();
  EXPECT_EQ(board.overlay_width, 1200);
  EXPECT_EQ(board.overlay_height, 900);
  // The board opens 10 to the right of and 100 below the host window's corner at (100, 50).
  EXPECT_EQ(board.Left, 110);
  EXPECT_EQ(board.Top, 150);
  EXPECT_EQ(port.pen_mode(), 1);  // showing arms the pen
  // The first show gives the width box its default: a pen 5 pixels wide.
  EXPECT_EQ(board.pen_width, 5);
  board.board_mouse_down(50, 100);
  EXPECT_TRUE(port.stroke_in_progress());
  board.board_mouse_move(150, 100);
  board.board_mouse_up(150, 100);
  port.draw_board_to_canvas();
  EXPECT_EQ(canvas.Canvas->Pixel(100, 100), clRed);
  // A 5 pixel pen centred on y = 100 covers 98 to 102, so 102 is red and 104 stays black.
  EXPECT_EQ(canvas.Canvas->Pixel(100, 102), clRed);
  EXPECT_EQ(canvas.Canvas->Pixel(100, 104), clBlack);
  board.ComboBox2->ItemIndex = 0;
  board.ComboBox2Change(nullptr);
  EXPECT_EQ(board.pen_width, 1);
  // Shown again, the boxes keep the user's choice.
  board.Close();
  board.Show();
  EXPECT_EQ(board.pen_width, 1);
  // The eraser clears the overlay under it.
  board.SpeedButton2->Down = true;
  // The handler is called directly, so the button's Down state has to be set by hand first.
  board.SpeedButton2Click(nullptr);
  EXPECT_EQ(port.eraser_mode(), 1);
  board.ComboBox1->ItemIndex = 1;
  board.ComboBox1Change(nullptr);
  board.board_mouse_down(100, 100);
  board.board_mouse_up(100, 100);
  // This point lay on the red stroke from (50, 100) to (150, 100) before the eraser passed.
  EXPECT_EQ(board.overlay()->Canvas->Pixel(100, 100), board.transparent_colour);
  port.Close();
  EXPECT_FALSE(port.tool_chosen());
}

TEST_F(MechanicsDrawingBoard, TheCanvasMouseDrawsThroughThePortAsThePointerMoves) {
  board.Show();
  ASSERT_TRUE(port.tool_chosen());
  // A move with no stroke under way leaves the overlay and the canvas alone.
  port.mouse_move(20, 20);
  EXPECT_EQ(canvas.Canvas->Pixel(20, 20), clBlack);
  port.mouse_down(50, 100);
  port.mouse_move(150, 100);
  // Shown on the canvas while the button is still down.
  EXPECT_EQ(canvas.Canvas->Pixel(100, 100), clRed);
  port.mouse_move(150, 200);
  EXPECT_EQ(canvas.Canvas->Pixel(150, 150), clRed);
  EXPECT_TRUE(port.stroke_in_progress());
  port.mouse_up(150, 200);
  EXPECT_FALSE(port.stroke_in_progress());
  // After the release moves draw nothing.
  port.mouse_move(300, 250);
  // (225, 225) is the midpoint between the release at (150, 200) and the later move to (300, 250),
  // so a stroke that wrongly went on would cross it.
  EXPECT_EQ(board.overlay()->Canvas->Pixel(225, 225), board.transparent_colour);
  EXPECT_EQ(canvas.Canvas->Pixel(225, 225), clBlack);
}

}  // namespace
}  // namespace mechsim
