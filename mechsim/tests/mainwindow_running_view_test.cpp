// The canvas while an experiment runs or is paused: presses edit nothing, a
// click on a note runs the note's click program, and a right click opens the
// canvas menu only while paused.
#include "mechsim/run/preparation.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/vcl/timer.h"

namespace mechsim {
namespace {

using RunningViewTest = MainWindowTest;

TEST_F(RunningViewTest, ANoteClickRunsItsProgramAndTheMenuOpensOnlyWhilePaused) {
  place_ball(300, 200);
  tool(62);
  click(100, 100);
  ZHU_SHI& z = w->zhu_shi_tab[0];
  z.text = "停止实验";
  cx_record& program = w->cx_tab.items[1];  // the note's click program
  program.lines[0] = "stop";
  program.line_count = 1;
  prepar_obj(*w);
  const int nx = z.left + 2, ny = z.top - z.font_height / 2;
  const S_OBJ& ball = w->s_obj_tab[0];
  const double x0 = ball.x0, y0 = ball.y0;

  auto frames = [&] {
    for (int i = 0; i < 5; ++i) f->Timer1->OnTimer(f->Timer1);
  };
  f->SpeedButton1->Click();  // 运行
  frames();
  ASSERT_GT(w->sim_time, 0);
  const int menus = f->PopupMenu1->PopupCount();
  click(500, 400, mbRight);
  EXPECT_EQ(f->PopupMenu1->PopupCount(), menus);  // not while it runs

  f->SpeedButton3->Click();  // 暂停
  ASSERT_EQ(w->run_state, 0);
  const int kind = w->sel_kind;
  drag(300, 200, 400, 300);  // a drag of the ball moves nothing
  EXPECT_EQ(w->sel_kind, kind);
  EXPECT_EQ(ball.x0, x0);
  EXPECT_EQ(ball.y0, y0);
  click(500, 400, mbRight);
  EXPECT_EQ(f->PopupMenu1->PopupCount(), menus + 1);

  f->SpeedButton3->Click();  // 继续
  frames();
  ASSERT_NE(w->run_state, 0);
  click(nx, ny);
  EXPECT_EQ(w->run_state, 0);
  EXPECT_EQ(w->sim_time, 0);
  EXPECT_TRUE(f->SpeedButton1->Enabled);
  EXPECT_FALSE(f->SpeedButton2->Enabled);
}

}  // namespace
}  // namespace mechsim
