// The tool bar dragged by its grip: let go over the bench it floats in its
// own window, at the bottom edge it docks there, at the top edge back at the
// top; a click on the grip moves nothing. The parts box dragged by its grip
// (the grip beside its arrow) likewise floats, or docks at the right or the left edge.
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

class MainWindowToolDock : public MainWindowTest {
protected:
  // The grip pressed, dragged in two moves to the point `to` of the main
  // window's client area and let go there.
  void drag_grip_to(TPoint to) { drag_by(f->ToolGrip, to); }
  void drag_by(TControl* grip, TPoint to) {
    const TPoint screen = f->ClientToScreen(to);
    const TPoint at = grip->ScreenToClient(screen);
    seam::MousePress(grip, 3, 10);
    seam::MouseMove(grip, (3 + at.x) / 2, (10 + at.y) / 2, ssLeft);
    seam::MouseMove(grip, at.x, at.y, ssLeft);
    seam::MouseRelease(grip, at.x, at.y);
    seam::ProcessEvents();
  }
  void fits(const char* when) {
    seam::ProcessEvents();
    EXPECT_EQ(f->Image1->Width, f->ScrollBox1->GetClientWidth()) << when;
    EXPECT_EQ(f->Image1->Height, f->ScrollBox1->GetClientHeight()) << when;
    // Nothing to scroll: the bench shows whole.
    f->ScrollBox1->SetHorzPosition(50);
    f->ScrollBox1->SetVertPosition(50);
    EXPECT_EQ(f->ScrollBox1->GetHorzPosition(), 0) << when;
    EXPECT_EQ(f->ScrollBox1->GetVertPosition(), 0) << when;
  }
};

TEST_F(MainWindowToolDock, DraggedByItsGripTheToolBarFloatsAndDocksAtTheBottomOrTheTop) {
  ASSERT_NE(f->ToolGrip, nullptr);
  fits("start");
  EXPECT_EQ(f->ToolGrip->Parent, f->Tool);
  EXPECT_EQ(f->ToolGrip->Left, 0) << "the grip stands before the first button";
  EXPECT_GE(f->SpeedButton_new->Left, f->ToolGrip->Width);

  // A click on the grip is no drag.
  seam::MouseClick(f->ToolGrip, 3, 10);
  EXPECT_EQ(f->tool_site(), TForm1::ToolSite::top);

  // Let go over the middle of the bench: a floating window with its grip
  // under the pointer.
  const TPoint middle(f->ClientWidth / 2, f->ClientHeight / 2);
  drag_grip_to(middle);
  ASSERT_EQ(f->tool_site(), TForm1::ToolSite::floating);
  ASSERT_NE(f->ToolBarForm, nullptr);
  EXPECT_TRUE(f->ToolBarForm->Visible);
  EXPECT_EQ(f->Tool->Parent, f->ToolBarForm);
  EXPECT_EQ(f->ToolBarForm->Caption, AnsiString("工具栏"));
  EXPECT_FALSE(f->ControlBar1->Visible);
  const TPoint grip = f->ToolGrip->ClientToScreen(TPoint(3, 10)), want = f->ClientToScreen(middle);
  EXPECT_NEAR(grip.x, want.x, 2);
  EXPECT_NEAR(grip.y, want.y, 2);
  fits("floating");
  // Its buttons work where it floats.
  seam::MouseClick(f->SpeedButton57, 5, 5);
  EXPECT_EQ(f->editing.screen_move_mode, 1);
  seam::MouseClick(f->SpeedButton57, 5, 5);

  // Dragged again, a little further over the bench: it floats on, moved.
  drag_grip_to(TPoint(middle.x + 100, middle.y + 50));
  EXPECT_EQ(f->tool_site(), TForm1::ToolSite::floating);
  EXPECT_NEAR(f->ToolGrip->ClientToScreen(TPoint(3, 10)).x, f->ClientToScreen(middle).x + 100, 2);

  // Let go just above the status bar: docked at the bottom, under the bench.
  drag_grip_to(TPoint(200, f->StatusBar1->Top - 10));
  ASSERT_EQ(f->tool_site(), TForm1::ToolSite::bottom);
  EXPECT_EQ(f->Tool->Parent, f->ControlBar2);
  EXPECT_TRUE(f->ControlBar2->Visible);
  EXPECT_FALSE(f->ToolBarForm->Visible);
  EXPECT_GE(f->ControlBar2->Top, f->ScrollBox1->Top + f->ScrollBox1->Height) << "below the bench";
  fits("bottom");

  // Let go at the top edge: back at the top, above the bench.
  drag_grip_to(TPoint(300, 10));
  ASSERT_EQ(f->tool_site(), TForm1::ToolSite::top);
  EXPECT_EQ(f->Tool->Parent, f->ControlBar1);
  EXPECT_TRUE(f->ControlBar1->Visible);
  EXPECT_FALSE(f->ControlBar2->Visible);
  EXPECT_GE(f->ScrollBox1->Top, f->ControlBar1->Top + f->ControlBar1->Height) << "below the bar";
  fits("top");

  // Let go outside the window altogether: it floats there.
  drag_grip_to(TPoint(f->ClientWidth + 40, 100));
  EXPECT_EQ(f->tool_site(), TForm1::ToolSite::floating);
}

TEST_F(MainWindowToolDock, DraggedByItsGripThePartsBoxFloatsOrDocksAtEitherEdge) {
  const TPoint middle(f->ClientWidth / 2, f->ClientHeight / 2);
  seam::MouseClick(f->PartsGrip, 3, 10);
  EXPECT_EQ(f->PartsGrip->Parent, f->Panel_arrow);
  EXPECT_LE(f->SpeedButton0->Left + f->SpeedButton0->Width, f->PartsGrip->Left) << "beside the arrow";
  EXPECT_EQ(f->parts_site(), TForm1::PartsSite::left) << "a click is no drag";
  drag_by(f->PartsGrip, middle);
  ASSERT_EQ(f->parts_site(), TForm1::PartsSite::floating);
  ASSERT_NE(f->PartsBoxForm, nullptr);
  EXPECT_TRUE(f->PartsBoxForm->Visible);
  EXPECT_EQ(f->PartsBoxForm->Caption, AnsiString("器件箱"));
  EXPECT_EQ(f->Panel2->Parent, f->PartsBoxForm);
  EXPECT_FALSE(f->CoolBar1->Visible);
  const TPoint top = f->PartsGrip->ClientToScreen(TPoint(3, 10)), want = f->ClientToScreen(middle);
  EXPECT_NEAR(top.x, want.x, 2);
  EXPECT_NEAR(top.y, want.y, 2);
  fits("floating");
  // Its parts still go onto the bench.
  seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5);
  click(300, 300);
  EXPECT_EQ(w->rq_count, 1);

  drag_by(f->PartsGrip, TPoint(f->ClientWidth - 20, middle.y));
  ASSERT_EQ(f->parts_site(), TForm1::PartsSite::right);
  EXPECT_EQ(f->Panel2->Parent, f->CoolBar2);
  EXPECT_TRUE(f->CoolBar2->Visible);
  EXPECT_FALSE(f->PartsBoxForm->Visible);
  EXPECT_GE(f->CoolBar2->Left, f->ScrollBox1->Left + f->ScrollBox1->Width) << "right of the bench";
  fits("right");

  drag_by(f->PartsGrip, TPoint(20, middle.y));
  ASSERT_EQ(f->parts_site(), TForm1::PartsSite::left);
  EXPECT_EQ(f->Panel2->Parent, f->CoolBar1);
  EXPECT_TRUE(f->CoolBar1->Visible);
  EXPECT_FALSE(f->CoolBar2->Visible);
  fits("left");
}

}  // namespace
}  // namespace reactsim::test
