// The window handled during a run: paused, made larger or smaller,
// minimised and restored, it shows the objects where the run left them, and
// 继续 goes on from there; made larger while running or paused, the new part
// of the canvas shows the axes and takes the trails. 运行 pressed during a
// pause starts again with 暂停 up.
#include <functional>

#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/tests/object_dialogs_fixture.h"
#include "platform/testing/modal.h"

namespace mechsim {
namespace {

class PausedRunTest : public ObjectDialogsTest {
protected:
  // A ball placed at (x, y) and given Vx in its dialog.
  int moving_ball(int x, int y, const char* vx) {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      retype(d.Edit6, vx);
      press_ok(d);
    });
    return place_ball(x, y);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) f->Timer1->OnTimer(f->Timer1);
  }
};

TEST_F(PausedRunTest, TheWindowHandledDuringAPauseLeavesTheRunWhereItStood) {
  const struct {
    const char* what;
    std::function<void(TForm1&)> act;
  } handlings[] = {
      {"made wider", [](TForm1& f) { f.Width = f.Width + 60; }},
      {"made smaller", [](TForm1& f) { f.Height = f.Height - 80; }},
      {"minimised and restored",
       [](TForm1& f) {
         f.WindowState = wsMinimized;
         seam::ProcessEvents();
         f.WindowState = wsNormal;
       }},
  };
  const int ball = moving_ball(300, 200, "3");
  const S_OBJ& o = w->s_obj_tab[ball];
  for (const auto& h : handlings) {
    SCOPED_TRACE(h.what);
    f->SpeedButton1->Click();  // 运行
    frames(40);
    f->SpeedButton3->Click();  // 暂停
    const double x = o.x, t = w->sim_time;
    const int sx = o.sx;
    ASSERT_GT(x, o.x0 + 1);
    h.act(*f);
    seam::ProcessEvents();
    EXPECT_EQ(o.x, x);
    EXPECT_EQ(o.sx, sx);
    EXPECT_EQ(w->sim_time, t);
    f->SpeedButton3->Click();  // 继续
    frames(2);
    EXPECT_GT(o.x, x) << "goes on from where it was paused";
    f->SpeedButton2->Click();  // 停止
    EXPECT_EQ(o.x, o.x0);
  }
}

TEST_F(PausedRunTest, TheCanvasMadeLargerDuringARunShowsTheAxesAcrossIt) {
  moving_ball(300, 200, "3");
  for (const bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "paused" : "running");
    f->SpeedButton1->Click();  // 运行
    frames(5);
    if (paused) f->SpeedButton3->Click();  // 暂停
    f->SetBounds(f->Left, f->Top, f->Width + 120, f->Height + 60);
    seam::ProcessEvents();
    if (paused) f->SpeedButton3->Click();  // 继续
    frames(2);
    TCanvas& c = *f->Image1->Picture->Bitmap->Canvas;
    const int right = f->Image1->Width - 3, axis = w->origin_y;
    ASSERT_GT(right, 900);
    EXPECT_EQ(c.Pixel(right, axis), c.Pixel(5, axis)) << "the x axis runs to the new edge";
    EXPECT_NE(c.Pixel(right, axis), w->canvas_colour);
    f->SpeedButton2->Click();  // 停止
    f->SetBounds(f->Left, f->Top, f->Width - 120, f->Height - 60);
    seam::ProcessEvents();
  }
}

TEST_F(PausedRunTest, RunPressedDuringAPauseStartsAgainWithThePauseButtonUp) {
  const int ball = moving_ball(300, 200, "3");
  const S_OBJ& o = w->s_obj_tab[ball];
  const struct {
    const char* how;
    std::function<void()> pause;
  } pauses[] = {
      {"the button", [&] { seam::MouseClick(f->SpeedButton3, 5, 5); }},
      {"the menu", [&] { seam::ChooseMenuItem(f->N44); }},
  };
  for (const auto& p : pauses) {
    SCOPED_TRACE(p.how);
    seam::MouseClick(f->SpeedButton1, 5, 5);  // 运行
    frames(10);
    p.pause();
    ASSERT_TRUE(f->SpeedButton3->Down);
    seam::MouseClick(f->SpeedButton1, 5, 5);  // 运行 again: from the start
    EXPECT_FALSE(f->SpeedButton3->Down) << "the run moves, 暂停 is not shown held";
    frames(2);
    EXPECT_GT(o.x, o.x0);
    p.pause();
    const double x = o.x;
    frames(2);
    EXPECT_EQ(o.x, x) << "one press pauses it";
    EXPECT_TRUE(f->SpeedButton3->Down);
    seam::MouseClick(f->SpeedButton2, 5, 5);  // 停止
    EXPECT_FALSE(f->SpeedButton3->Down);
  }
}

}  // namespace
}  // namespace mechsim
