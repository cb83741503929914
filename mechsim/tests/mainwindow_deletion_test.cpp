// Deleting a ball ahead of others that strings, ropes and rods hold: every
// link follows its balls down the table and still holds them in a run.
#include <cmath>

#include "mechsim/run/frame_loop.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/win/keys.h"

namespace mechsim {
namespace {

using DeletionTest = MainWindowTest;

TEST_F(DeletionTest, DeletingABallKeepsTheStringsRopesAndRodsOnTheBallsAfterIt) {
  place_ball(150, 400);
  const int b = place_ball(300, 400), c = place_ball(450, 400), d = place_ball(600, 400);
  const AnsiString nb = w->s_obj_tab[b].name, nc = w->s_obj_tab[c].name, nd = w->s_obj_tab[d].name;
  tool(16);
  click(300, 400);
  click(300, 250);
  tool(18);
  click(450, 400);
  click(450, 250);
  tool(17);
  click(300, 400);
  click(450, 400);
  tool(19);
  click(450, 400);
  click(600, 400);
  ASSERT_FALSE(w->sh_names[0].IsEmpty());
  ASSERT_FALSE(w->gan_names[0].IsEmpty());
  ASSERT_FALSE(w->e_sh_names[0].IsEmpty());
  ASSERT_FALSE(w->e_gan_names[0].IsEmpty());
  ASSERT_EQ(w->e_gan_tab[0].obj_a, c);
  ASSERT_EQ(w->e_gan_tab[0].obj_b, d);

  click(150, 400);
  ASSERT_EQ(w->sel_kind, 1);
  boxes.Answer(IDOK);
  seam::PressKey(f->Image1, VK_DELETE);
  ASSERT_EQ(used_s_obj_count(*w), 3);
  EXPECT_EQ(w->s_obj_tab[0].name, nb);
  EXPECT_EQ(w->s_obj_tab[1].name, nc);
  EXPECT_EQ(w->s_obj_tab[2].name, nd);
  EXPECT_EQ(w->sh_tab[0].obj_index, 0);
  EXPECT_EQ(w->gan_tab[0].obj_index, 1);
  EXPECT_EQ(w->e_sh_tab[0].obj_a, 0);
  EXPECT_EQ(w->e_sh_tab[0].obj_b, 1);
  EXPECT_EQ(w->e_gan_tab[0].obj_a, 1);
  EXPECT_EQ(w->e_gan_tab[0].obj_b, 2);

  // In a run the rods keep their lengths and the string holds its ball up.
  const S_OBJ &sb = w->s_obj_tab[0], &sc = w->s_obj_tab[1], &sd = w->s_obj_tab[2];
  const double hung = std::hypot(sc.x0 - w->gan_tab[0].hang_x, sc.y0 - w->gan_tab[0].hang_y);
  const double joined = std::hypot(sd.x0 - sc.x0, sd.y0 - sc.y0);
  const double string = std::hypot(sb.x0 - w->sh_tab[0].hang_x, sb.y0 - w->sh_tab[0].hang_y);
  f->SpeedButton1->Click();  // 运行
  for (int i = 0; i < 20; ++i) Timing(*w);
  EXPECT_NEAR(std::hypot(sc.x - w->gan_tab[0].hang_x, sc.y - w->gan_tab[0].hang_y), hung, hung * 1e-3);
  EXPECT_NEAR(std::hypot(sd.x - sc.x, sd.y - sc.y), joined, joined * 1e-3);
  EXPECT_LE(std::hypot(sb.x - w->sh_tab[0].hang_x, sb.y - w->sh_tab[0].hang_y), string * (1 + 1e-3));
  f->SpeedButton2->Click();
}

}  // namespace
}  // namespace mechsim
