// A plate and a slope placed with their tools, their sizes and frictions
// typed into the moving-object dialog: what is out of range is refused in
// the order the dialog reads it, with the dialog left open, and what OK
// accepts is the object's. A ball's speed and force typed in polar form,
// and its variables following a new name and going with the ball.
#include <cmath>
#include <numbers>
#include <string>

#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/tests/object_dialogs_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"

namespace mechsim {
namespace {

class MovingDialogTest : public ObjectDialogsTest {
protected:
  // OK pressed with refused input: the message, and the dialog still open.
  bool refused(TForm4& d, const AnsiString& message) {
    boxes.Clear();
    seam::MouseClick(d.OkButton, 5, 5);
    return boxes.Count() == 1 && boxes.Last().text == message && d.ModalResult == mrNone;
  }
  AnsiString limit(const char* text, int pixels) const {
    return AnsiString(text) + FloatToStr(pixels * w->metres_per_pixel) + ".";
  }
};

TEST_F(MovingDialogTest, APlatesSizeAndFrictionsAreCheckedAndKept) {
  int refusals = 0;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm4&>(form);
    retype(d.Edit19, "100000");
    refusals += refused(d, limit("在当前的比例下,木块的长度必须大于0且小于", 800));
    retype(d.Edit19, "6");
    retype(d.Edit20, "0");
    refusals += refused(d, limit("在当前的比例下,平板的高度必须大于0且小于", 600));
    retype(d.Edit20, "1");
    retype(d.Edit21, "-1");
    refusals += refused(d, "平板与地面间的摩擦力不能是负数。");
    retype(d.Edit21, "0.3");
    retype(d.Edit22, "-0.5");
    refusals += refused(d, "平板与木块间的摩擦系数不能是负数。");
    retype(d.Edit22, "0.2");
    seam::MouseClick(d.OkButton, 5, 5);
  });
  tool(1, 3);
  click(300, 300);
  ASSERT_EQ(user.Count(), 1);
  EXPECT_EQ(refusals, 4);
  ASSERT_EQ(used_s_obj_count(*w), 1);
  const S_OBJ& plate = w->s_obj_tab[0];
  EXPECT_EQ(plate.sub_kind, 3);
  EXPECT_EQ(plate.length, 6);
  EXPECT_EQ(plate.height, 1);
  EXPECT_EQ(plate.mu_ground, 0.3);
  EXPECT_EQ(plate.mu_slider, 0.2);
  // Drawn at that size on the canvas.
  EXPECT_NEAR(plate.pic_right - plate.pic_left, 6 / w->metres_per_pixel, 1);
}

TEST_F(MovingDialogTest, ASlopesAngleAndSizeAreCheckedAndKept) {
  int refusals = 0;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm4&>(form);
    retype(d.Edit24, "90");
    refusals += refused(d, "斜面的倾斜角度必须大于0且小于90度。");
    retype(d.Edit23, "5");
    retype(d.Edit24, "1");  // a base of 286 m
    refusals += refused(d, "这个斜面太大了。");
    retype(d.Edit23, "3");
    retype(d.Edit24, "30");
    retype(d.Edit26, "-1");
    refusals += refused(d, "平板与木块间的摩擦系数不能是负数。");
    retype(d.Edit26, "0.1");
    seam::MouseClick(d.OkButton, 5, 5);
  });
  tool(1, 4);
  click(300, 300);
  ASSERT_EQ(user.Count(), 1);
  EXPECT_EQ(refusals, 3);
  ASSERT_EQ(used_s_obj_count(*w), 1);
  const S_OBJ& slope = w->s_obj_tab[0];
  EXPECT_EQ(slope.sub_kind, 4);
  EXPECT_EQ(slope.height, 3);
  EXPECT_EQ(slope.slope_angle_left, 30);
  EXPECT_NEAR(slope.length, 3 / std::tan(std::numbers::pi / 6), 1e-9);
  EXPECT_EQ(slope.mu_slider, 0.1);
}

// A slider pressed onto a plate: its length and height are checked against
// the limits of the scale; the slider kept has the plate for its support.
TEST_F(MovingDialogTest, ASlidersSizeIsCheckedAndItRestsOnThePlate) {
  {
    seam::ModalDriver ok([](TForm& form) { seam::MouseClick(dynamic_cast<TForm4&>(form).OkButton, 5, 5); });
    tool(1, 3);
    click(300, 300);
    ASSERT_EQ(ok.Count(), 1);
  }
  const S_OBJ& plate = w->s_obj_tab[0];
  int refusals = 0;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm4&>(form);
    retype(d.Edit16, "100000");
    refusals += refused(d, limit("在当前的比例下,木块的长度必须大于0且小于", 400));
    retype(d.Edit16, "2");
    retype(d.Edit17, "0");
    refusals += refused(d, limit("在当前的比例下,木块的长度必须大于0且小于", 300));
    retype(d.Edit17, "1");
    seam::MouseClick(d.OkButton, 5, 5);
  });
  tool(1, 2);
  click(300, plate.sy);  // on the plate
  ASSERT_EQ(user.Count(), 1);
  EXPECT_EQ(refusals, 2);
  ASSERT_EQ(used_s_obj_count(*w), 2);
  const S_OBJ& slider = w->s_obj_tab[1];
  EXPECT_EQ(slider.sub_kind, SK_SLIDER);
  EXPECT_EQ(slider.length, 2);
  EXPECT_EQ(slider.height, 1);
  EXPECT_EQ(slider.support, 0);
}

// 极坐标方式 for the speed and for the force: the magnitude and angle typed
// are the components the ball starts with.
TEST_F(MovingDialogTest, ABallsSpeedAndForceTypedInPolarFormAreItsComponents) {
  AnsiString shown_speed, shown_angle;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm4&>(form);
    seam::MouseClick(d.RadioButton2, 5, 5);  // the speed in polar form
    shown_speed = d.Edit11->Text;
    shown_angle = d.Edit12->Text;
    retype(d.Edit11, "2");
    retype(d.Edit12, "90");
    seam::MouseClick(d.RadioButton4, 5, 5);  // the force in polar form
    retype(d.Edit13, "3");
    retype(d.Edit14, "180");
    seam::MouseClick(d.OkButton, 5, 5);
  });
  tool(1, 1);
  click(300, 300);
  ASSERT_EQ(user.Count(), 1);
  EXPECT_EQ(shown_speed, "0");
  EXPECT_EQ(shown_angle, "0");
  ASSERT_EQ(used_s_obj_count(*w), 1);
  const S_OBJ& ball = w->s_obj_tab[0];
  EXPECT_NEAR(ball.vx0, 0, 1e-12);
  EXPECT_NEAR(ball.vy0, 2, 1e-12);
  EXPECT_NEAR(ball.fx_ext, -3, 1e-12);
  EXPECT_NEAR(ball.fy_ext, 0, 1e-12);
}

// A ball renamed in its dialog after a double click takes its variables to
// the new name; deleted with the Del key it takes them along.
TEST_F(MovingDialogTest, ABallsVariablesFollowItsNewNameAndGoWithIt) {
  {
    seam::ModalDriver ok([](TForm& form) { seam::MouseClick(dynamic_cast<TForm4&>(form).OkButton, 5, 5); });
    place_ball(300, 200);
  }
  const AnsiString old_name = w->s_obj_tab[0].name;
  ASSERT_NE(find_bl_index(w->bl_tab, old_name + ".x"), -1);
  const int vars = w->bl_tab.count;
  {
    seam::ModalDriver rename([](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      retype(d.Edit10, "小球");
      seam::MouseClick(d.OkButton, 5, 5);
    });
    seam::MouseDoubleClick(f->Image1, 300, 200);
    ASSERT_EQ(rename.Count(), 1);
  }
  EXPECT_EQ(w->s_obj_tab[0].name, "小球");
  EXPECT_EQ(w->bl_tab.count, vars);
  EXPECT_EQ(find_bl_index(w->bl_tab, old_name + ".x"), -1);
  EXPECT_NE(find_bl_index(w->bl_tab, "小球.x"), -1);
  EXPECT_NE(find_bl_index(w->bl_tab, "小球.vx"), -1);

  click(300, 200);
  seam::PressKey(f->Image1, VK_DELETE);
  EXPECT_EQ(used_s_obj_count(*w), 0);
  EXPECT_EQ(find_bl_index(w->bl_tab, "小球.x"), -1);
  EXPECT_LT(w->bl_tab.count, vars);
}

// Names typed on the page 自定义变量 of a ball's dialog become variables
// that follow the ball while it runs; a name already taken is refused with
// that page shown again, and a name cleared later takes its variable away.
TEST_F(MovingDialogTest, ABallsOwnVariablesFollowItAndGoWhenCleared) {
  {
    seam::ModalDriver ok([](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      retype(d.Edit6, "4");  // moving, so that its x changes in the run
      seam::MouseClick(d.OkButton, 5, 5);
    });
    place_ball(300, 200);
  }
  const S_OBJ& ball = w->s_obj_tab[0];
  auto page_of = [](TForm4& d, TPanel* page) {
    for (int i = 0; i < d.Pages->PageCount(); ++i)
      if (d.Pages->Page(i) == page) return i;
    return -1;
  };
  bool taken_refused = false;
  int page_after_refusal = -1, own_page = -1;
  {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      own_page = page_of(d, d.TabSheet8);
      seam::MouseClick(d.Pages->Tab(own_page), 5, 5);
      retype(d.custom_edit[0], "px");  // x
      retype(d.custom_edit[4], "t");   // vx: the time's name
      seam::MouseClick(d.Pages->Tab(0), 5, 5);
      taken_refused = refused(d, "已经有此名称的变量,请用另外一个名称");
      page_after_refusal = d.Pages->ActivePageIndex();
      retype(d.custom_edit[4], "pvx");
      seam::MouseClick(d.OkButton, 5, 5);
    });
    seam::MouseDoubleClick(f->Image1, 300, 200);
    ASSERT_EQ(user.Count(), 1);
  }
  EXPECT_TRUE(taken_refused);
  EXPECT_EQ(page_after_refusal, own_page);
  const int px = find_bl_index(w->bl_tab, "px"), pvx = find_bl_index(w->bl_tab, "pvx");
  ASSERT_NE(px, -1);
  ASSERT_NE(pvx, -1);
  int records = 0;
  for (const DU_LIANG& d : w->du_liang_tab)
    if (d.kind == -1 && d.obj_name1 == ball.name) ++records;
  EXPECT_EQ(records, 2);

  f->SpeedButton1->Click();
  const double x0 = ball.x;
  for (int i = 0; i < 5; ++i) Timing(*w);
  ASSERT_GT(ball.x, x0);
  EXPECT_NEAR(std::stod(w->bl_tab.items[px].value.str()), ball.x, 1e-9);
  f->SpeedButton2->Click();

  {
    seam::ModalDriver clear([&](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      EXPECT_EQ(d.custom_edit[0]->Text, "px");
      EXPECT_EQ(d.custom_edit[4]->Text, "pvx");
      seam::MouseClick(d.Pages->Tab(own_page), 5, 5);
      retype(d.custom_edit[0], "");
      seam::MouseClick(d.OkButton, 5, 5);
    });
    seam::MouseDoubleClick(f->Image1, 300, 200);
    ASSERT_EQ(clear.Count(), 1);
  }
  EXPECT_EQ(find_bl_index(w->bl_tab, "px"), -1);
  EXPECT_NE(find_bl_index(w->bl_tab, "pvx"), -1);
}

}  // namespace
}  // namespace mechsim
