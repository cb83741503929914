// A rope over two pulleys between balls of 1 kg and 2 kg, built with the
// tools and run with gravity ticked in 实验设置: the heavier ball falls and
// pulls the lighter one up at g/3, the rope's length held.
#include <cmath>

#include "mechsim/dialogs/data/experiment_settings.h"
#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/tests/object_dialogs_fixture.h"
#include "platform/testing/modal.h"

namespace mechsim {
namespace {

using AtwoodTest = ObjectDialogsTest;

TEST_F(AtwoodTest, TheHeavierBallPullsTheLighterUpOverThePulleysAtAThirdOfG) {
  {
    seam::ModalDriver user([](TForm& form) {
      auto& settings = dynamic_cast<TForm6&>(form);
      seam::ActivateWindow(&settings);
      if (!settings.CheckBox2->Checked) seam::MouseClick(settings.CheckBox2, 5, 5);  // 考虑重力作用
      retype(settings.Edit6, "10");
      seam::MouseClick(settings.BitBtn1, 5, 5);  // 确定
    });
    seam::ChooseMenuItem(f->N8);
    ASSERT_EQ(user.Count(), 1);
  }
  ASSERT_EQ(w->use_gravity, 1);
  for (const char* mass : {"1", "2"}) {
    seam::ModalDriver user([&](TForm& form) {
      retype(dynamic_cast<TForm4&>(form).Edit1, mass);
      press_ok(dynamic_cast<PropertyDialog&>(form));
    });
    place_ball(mass[0] == '1' ? 300 : 500, 400);
    ASSERT_EQ(user.Count(), 1);
  }
  seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
  tool(21);
  click(300, 150);
  tool(21);
  click(500, 150);
  tool(17);
  click(300, 400);
  click(300, 150);
  click(500, 150);
  click(500, 400);
  ASSERT_FALSE(w->e_sh_names[0].IsEmpty());
  ASSERT_EQ(w->e_sh_path_tab[0].count, 2);

  const S_OBJ &light = w->s_obj_tab[0], &heavy = w->s_obj_tab[1];
  const double light_y = light.y0, heavy_y = heavy.y0;
  f->SpeedButton1->Click();  // 运行
  for (int i = 0; i < 20; ++i) Timing(*w);
  const double t = w->sim_time;
  ASSERT_GT(t, 0.1);
  const double fall = 10.0 / 3 * t * t / 2;
  EXPECT_NEAR(light.y - light_y, fall, fall * 0.02);
  EXPECT_NEAR(heavy_y - heavy.y, fall, fall * 0.02);
  EXPECT_NEAR(light.x, light.x0, 1e-6);
  EXPECT_NEAR(heavy.x, heavy.x0, 1e-6);
  f->SpeedButton2->Click();
}

}  // namespace
}  // namespace mechsim
