// Animation buttons run from the main window as a teacher runs them: the
// segment and the point made with the tools, 自动按钮 > 动画 answered in its
// dialog, the button double-clicked, the frames of Timer2 painted at the
// window's idle moments. While editing a frame is the moving objects over
// the window's cached picture of the page; during a run each frame runs the
// moved point's program; an animation that has ended takes no undo step when
// it is started again. And the move and show/hide buttons run the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/editor/gc_form.h"
#include "geomsim/dialogs/buttons/button_dialogs.h"
#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/variables/variables_dialog.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/clock.h"
#include "platform/testing/image_compare.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/application.h"
#include "platform/vcl/graphics.h"

namespace geomsim {
namespace {

class AnimationWindowTest : public MainWindowFixture {
protected:
  void click(double x, double y, TShiftState s = 0) { seam::MouseClick(f->Image1, px(x), py(y), mbLeft, s); }
  void tool(int t) { f->ToolButtons[t]->Click(); }
  Base_Transfer* last() const { return f->world->object_list.back(); }
  TMenuItem* item(const char* name) {
    TMenuItem* it = menu_item(f->MainMenu1->Items, name);
    EXPECT_NE(it, nullptr) << name;
    return it;
  }
  // Segment from (-2, 0) to (2, 0), C on it at (-1, 0), and 动画 of C along
  // it in the mode `mode` of the dialog's list (0 一次, 1 单向, 2 双向).
  void make_animation(int mode) {
    tool(TOOL_SEGMENT);
    click(-2, 0);
    click(2, 0);
    segment = last();
    tool(TOOL_POINT);
    click(-1, 0);
    c = dynamic_cast<Dot*>(last());
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->type, DOT_ON_OBJECT);
    tool(TOOL_SELECT);
    click(0, 3);  // empty canvas: C, selected as made, is let go
    click(1, 0);
    click(-1, 0, ssShift);
    ASSERT_EQ(f->world->selected_list.size(), 2u);
    seam::ModalDriver driver([&](TForm&) {
      TDongHuanForm& d = f->dialog_forms->animation_button();
      d.ComboBox1->ItemIndex = mode;
      d.ScrollBar1->Position = 100;  // the fastest
      d.BitBtn1->Click();
    });
    seam::ChooseMenuItem(item("N138"));  // 自动按钮 > 动画
    ASSERT_EQ(driver.Count(), 1);
    button = dynamic_cast<Active_Button*>(last());
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->type, BUTTON_ANIMATION);
  }
  void double_click_button(const Active_Button* b = nullptr) {
    if (!b) b = button;
    tool(TOOL_SELECT);
    seam::MouseDoubleClick(f->Image1, int(b->values[0]) + 4, int(b->values[1]) + 4);
  }
  // A second 动画 of C along the segment, answered as the first.
  Active_Button* another_animation() {
    click(0, 3);
    click(1, 0);
    click(-1, 0, ssShift);
    seam::ModalDriver driver([&](TForm&) { f->dialog_forms->animation_button().BitBtn1->Click(); });
    seam::ChooseMenuItem(item("N138"));
    EXPECT_EQ(driver.Count(), 1);
    return dynamic_cast<Active_Button*>(last());
  }
  // One tick of Timer2 on the seam's clock and the idle moment after it.
  void frame(seam::ManualClock& clock) {
    clock.Advance(int(f->run_panel->Timer2->Interval));
    ASSERT_TRUE(f->run_panel->Timer2->Enabled);
    f->run_panel->Timer2->Fire();
    Application->Idle();
  }
  // A copy of the canvas picture.
  std::unique_ptr<TBitmap> picture() const {
    TBitmap* bm = f->Image1->Picture->Bitmap;
    auto copy = std::make_unique<TBitmap>();
    copy->SetSize(bm->Width(), bm->Height());
    copy->Canvas->Draw(0, 0, bm);
    return copy;
  }
  Base_Transfer* segment = nullptr;
  Dot* c = nullptr;
  Active_Button* button = nullptr;
};

TEST_F(AnimationWindowTest, AFrameIsTheMovingPointOverTheWindowsCachedPictureOfThePage) {
  seam::ManualClock clock(0);
  make_animation(2);
  const Values start = c->values;
  double_click_button();
  ASSERT_TRUE(f->run_panel->Timer2->Enabled);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    frame(clock);
    // The picture of what stands still is the window's, the size of the canvas.
    EXPECT_EQ(f->world->static_layer_valid, 1);
    EXPECT_EQ(f->static_layer->Width(), f->Image1->Picture->Bitmap->Width());
    EXPECT_EQ(f->static_layer->Height(), f->Image1->Picture->Bitmap->Height());
    const BASE_Transfer_LIST& moving = f->world->moving_list;
    EXPECT_NE(std::find(moving.begin(), moving.end(), c), moving.end());
    EXPECT_EQ(std::find(moving.begin(), moving.end(), segment), moving.end());
    EXPECT_EQ(f->world->redraw_request, 0) << "the idle moment painted the frame";
    // The frame shows what a full repaint of the page shows.
    const std::unique_ptr<TBitmap> shown = picture();
    f->redraw_all();
    const ImageCompareResult same = CompareBitmaps(*picture(), *shown);
    EXPECT_TRUE(same.match) << same.message;
  }
  EXPECT_GT(std::fabs(c->values[0] - start[0]), 1e-3) << "C moved";
  EXPECT_NEAR(c->values[1], 0, 1e-9) << "along the segment";
}

TEST_F(AnimationWindowTest, DuringARunEveryFrameRunsTheMovedPointsProgram) {
  seam::ManualClock clock(0);
  make_animation(2);
  // 程序 > 变量编辑器: n = 0; C selected, 程序 > 点移动事件程序: n=n+1.
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm6&>(form);
      d.Edit3->Text = "n";
      d.Edit4->Text = "0";
      d.BitBtn1->Click();
      form.ModalResult = mrOk;
    });
    seam::ChooseMenuItem(item("N89"));
  }
  Var* n = dynamic_cast<Var*>(last());
  ASSERT_NE(n, nullptr);
  ASSERT_EQ(n->name, AnsiString("n"));
  seam::MouseClick(f->Image1, 5, 5);
  click(-1, 0);
  ASSERT_EQ(f->world->selected_list, BASE_Transfer_LIST{c});
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& editor = dynamic_cast<common::TGcForm&>(form);
      editor.Memo1->Lines->SetText("n=n+1");
      editor.OkButton->Click();
    });
    seam::ChooseMenuItem(item("N169"));
    ASSERT_EQ(driver.Count(), 1);
  }
  f->run_panel->SpeedButton21->Click();  // 运行
  ASSERT_EQ(f->world->run_mode, 1);
  // The running page is a fresh copy: its objects are looked up again.
  button = dynamic_cast<Active_Button*>(find_by_name(f->world->object_list, button->name));
  n = dynamic_cast<Var*>(find_by_name(f->world->object_list, "n"));
  ASSERT_TRUE(button && n);
  double_click_button();
  for (int i = 0; i < 5; ++i) frame(clock);
  ASSERT_FALSE(n->values.empty());
  EXPECT_DOUBLE_EQ(n->values[0], 5);
  f->run_panel->SpeedButton20->Click();  // 停止
}

TEST_F(AnimationWindowTest, AnAnimationThatHasEndedTakesNoUndoStepWhenStartedAgain) {
  seam::ManualClock clock(0);
  make_animation(0);  // 一次
  const Values start = c->values;
  const AnsiString name = c->name;
  double_click_button();
  for (int i = 0; i < 10000 && f->run_panel->Timer2->Enabled; ++i) frame(clock);
  ASSERT_FALSE(f->run_panel->Timer2->Enabled) << "the single run ended";
  ASSERT_TRUE(f->SpeedButton4->Enabled) << "the run that moved C is a step";
  const Values end = c->values;
  ASSERT_NE(end, start);
  double_click_button();
  for (int i = 0; i < 10000 && f->run_panel->Timer2->Enabled; ++i) frame(clock);
  EXPECT_EQ(c->values, end) << "nothing moved";
  // And nothing to undo: one 撤消 takes back the first run, not a second.
  seam::MouseClick(f->SpeedButton4, 5, 5);
  Base_Transfer* back = find_by_name(f->world->object_list, name);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->values, start);
}

TEST_F(AnimationWindowTest, ADoubleClickOnTheRunningButtonStopsItAndTheNextStartsIt) {
  seam::ManualClock clock(0);
  make_animation(2);
  double_click_button();
  for (int i = 0; i < 3; ++i) frame(clock);
  double_click_button();
  EXPECT_FALSE(f->run_panel->Timer2->Enabled) << "stopped";
  EXPECT_TRUE(button->end_move);
  const Values stopped = c->values;
  Application->Idle();
  EXPECT_EQ(c->values, stopped) << "C stays where it stopped";
  double_click_button();
  ASSERT_TRUE(f->run_panel->Timer2->Enabled) << "started again";
  for (int i = 0; i < 3; ++i) frame(clock);
  EXPECT_NE(c->values, stopped) << "C moves on";
}

TEST_F(AnimationWindowTest, EachDoubleClickOnAGroupMovesItOnByOneMember) {
  seam::ManualClock clock(0);
  make_animation(2);
  Active_Button* first = button;
  Active_Button* second = another_animation();
  ASSERT_NE(second, nullptr);
  // Both buttons picked, 自动按钮 > 组合.
  seam::MouseClick(f->Image1, 5, f->Image1->Height - 5);
  seam::MouseClick(f->Image1, int(first->values[0]) + 4, int(first->values[1]) + 4);
  seam::MouseClick(f->Image1, int(second->values[0]) + 4, int(second->values[1]) + 4, mbLeft, ssShift);
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{first, second}));
  seam::ChooseMenuItem(item("N140"));
  auto* group = dynamic_cast<Active_Button*>(last());
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->type, BUTTON_GROUP);
  // (members running, group's member number, timer on) after each double click
  struct Step {
    bool first_runs, second_runs;
    int member;
    bool timer;
  };
  const Step steps[] = {{true, false, 0, true}, {false, true, 1, true}, {false, false, -1, false}};
  for (const Step& want : steps) {
    SCOPED_TRACE(want.member);
    double_click_button(group);
    EXPECT_EQ(!first->end_move, want.first_runs);
    EXPECT_EQ(!second->end_move, want.second_runs);
    EXPECT_EQ(f->run_panel->Timer2->Enabled, want.timer);
    if (want.timer) {
      EXPECT_EQ(group->move_num, want.member);
      for (int i = 0; i < 3; ++i) frame(clock);
    }
  }
}

// The other buttons a teacher runs most: 移动 answered in its dialog takes
// its point to the target over the frames of Timer2 and ends there with one
// undo step; 显示/隐藏 hides and shows its segment at each double click.
TEST_F(AnimationWindowTest, AMoveButtonTakesItsPointToTheTargetAndAShowHideButtonTogglesItsSegment) {
  seam::ManualClock clock(0);
  tool(TOOL_POINT);
  click(-2, 1);
  Base_Transfer* a = last();
  click(2, 1);
  tool(TOOL_SELECT);
  click(0, 3);
  click(-2, 1);
  click(2, 1, ssShift);
  {
    seam::ModalDriver driver([&](TForm&) {
      TDotMoveForm& d = f->dialog_forms->move_button();
      d.ScrollBar1->Position = 100;  // the fastest
      d.BitBtn1->Click();
    });
    seam::ChooseMenuItem(item("N136"));  // 自动按钮 > 移动
    ASSERT_EQ(driver.Count(), 1);
  }
  auto* move = dynamic_cast<Active_Button*>(last());
  ASSERT_NE(move, nullptr);
  ASSERT_EQ(move->type, BUTTON_MOVE);
  const AnsiString a_name = a->name;
  reopen(move);
  double_click_button(move);
  int frames = 0;
  while (f->run_panel->Timer2->Enabled && frames < 1000) {
    frame(clock);
    ++frames;
  }
  EXPECT_GT(frames, 1);
  EXPECT_FALSE(f->run_panel->Timer2->Enabled);
  a = find_by_name(f->world->object_list, a_name);
  ASSERT_NE(a, nullptr);
  EXPECT_NEAR(a->values[0], 2, 1e-6);
  EXPECT_NEAR(a->values[1], 1, 1e-6);
  EXPECT_TRUE(f->Undo1->Enabled);

  // A segment below, its show/hide button, two double clicks.
  tool(TOOL_SEGMENT);
  click(-2, -1);
  click(2, -1);
  Base_Transfer* s = last();
  tool(TOOL_SELECT);
  click(0, 3);
  click(0, -1);
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{s}));
  seam::ChooseMenuItem(item("N135"));  // 自动按钮 > 显示/隐藏
  auto* toggle = dynamic_cast<Active_Button*>(last());
  ASSERT_NE(toggle, nullptr);
  ASSERT_EQ(toggle->type, BUTTON_SHOW_HIDE);
  const TColor blank = f->Image1->Picture->Bitmap->Canvas->Pixels[px(0)][py(2)];
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    double_click_button(toggle);
    Application->Idle();
    EXPECT_EQ(s->visible, shown);
    EXPECT_EQ(f->Image1->Picture->Bitmap->Canvas->Pixels[px(1)][py(-1)] != blank, shown);
  }
}

}  // namespace
}  // namespace geomsim
