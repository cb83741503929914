// Hanging rods, nails and pulleys as a teacher places them: drawn with their
// tools on the canvas, their dialogs filled in, refusals leaving the dialog
// open, and what OK or Cancel leaves in the world.
#include <cmath>
#include <cstdio>
#include <string>

#include "mechsim/dialogs/objects/link_dialogs.h"
#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/dialogs/objects/point_record_dialogs.h"
#include "mechsim/dialogs/objects/property_dialog.h"
#include "mechsim/model/display_list.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/tests/object_dialogs_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/win/keys.h"

namespace mechsim {
namespace {

class FixedEndsTest : public ObjectDialogsTest {
protected:
  // A number typed with all its digits.
  static std::string exact(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
  }
};

// A rod hung from a ball shows its drawn length to four digits; a length
// that is no number or not above zero is refused with the ball left where it
// was; a length typed then puts the ball that far from the fixed end, on the
// line it was drawn along, and the rod's variables are registered.
TEST_F(FixedEndsTest, AHangingRodsLengthIsCheckedAndMovesTheBall) {
  {
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    place_ball(300, 300);
  }
  ASSERT_EQ(used_s_obj_count(*w), 1);
  const S_OBJ& ball = w->s_obj_tab[0];
  const double x_before = ball.x0, y_before = ball.y0;
  AnsiString shown, hung;
  bool text_refused = false, negative_refused = false, ball_stayed = false, on_length = false;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm39&>(form);
    seam::ActivateWindow(&d);  // as the window manager gives it the keys
    shown = d.Edit2->Text;
    hung = d.Label4->Caption();
    retype(d.Edit2, "abc");
    text_refused = refused(d, "abc  不是一个有效的实数!");
    retype(d.Edit2, "-1");
    negative_refused = refused(d, "刚杆的长度必须大于零。");
    on_length = d.Edit2->Focused();
    ball_stayed = ball.x0 == x_before && ball.y0 == y_before;
    retype(d.Edit2, "3");
    press_ok(d);
  });
  tool(18);
  click(300, 300);
  click(300, 100);
  ASSERT_EQ(user.Count(), 1);
  EXPECT_EQ(hung, ball.name);
  // 200 pixels at the scale of a new experiment, to four significant digits.
  const double drawn = 200 * w->metres_per_pixel;
  EXPECT_NEAR(shown.ToDouble(), drawn, drawn * 1e-3);
  EXPECT_LE(shown.Length(), 5);
  EXPECT_TRUE(text_refused);
  EXPECT_TRUE(negative_refused);
  EXPECT_TRUE(on_length);
  EXPECT_TRUE(ball_stayed);
  ASSERT_FALSE(w->gan_names[0].IsEmpty());
  const GAN_OBJ& rod = w->gan_tab[0];
  EXPECT_NE(rod.active, 0);
  EXPECT_NEAR(rod.length, 3, 1e-9);
  EXPECT_NEAR(ball.x0 - rod.hang_x, 0, 1e-9);
  EXPECT_NEAR(rod.hang_y - ball.y0, 3, 1e-9);
  for (const char* suffix : {".x", ".y", ".l", ".enable", ".visible"})
    EXPECT_NE(find_bl_index(w->bl_tab, w->gan_names[0] + suffix), -1) << suffix;
}

// A rod drawn between two balls of different masses holds the length 1
// until a run starts; the run then keeps the balls at the distance they
// were drawn at.
TEST_F(FixedEndsTest, AConnectingRodTakesItsLengthWhenTheRunStarts) {
  for (const char* mass : {"2", "0.5"}) {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<PropertyDialog&>(form);
      retype(dynamic_cast<TForm4&>(form).Edit1, mass);
      press_ok(d);
    });
    place_ball(mass[0] == '2' ? 200 : 400, 200);
    ASSERT_EQ(user.Count(), 1);
  }
  {
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    tool(19);
    click(200, 200);
    click(400, 200);
    ASSERT_EQ(ok.Count(), 1);
  }
  const E_GAN_OBJ& rod = w->e_gan_tab[0];
  EXPECT_EQ(rod.length, 1.0);
  EXPECT_NE(rod.active, 0);
  const S_OBJ &a = w->s_obj_tab[0], &b = w->s_obj_tab[1];
  const double drawn = std::hypot(b.x0 - a.x0, b.y0 - a.y0);
  f->SpeedButton1->Click();  // 运行
  for (int i = 0; i < 5; ++i) Timing(*w);
  EXPECT_NEAR(rod.length, drawn, 1e-9);
  EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), drawn, drawn * 1e-3);
  f->SpeedButton2->Click();
}

// A nail or pulley placed with its tool: an empty name is reported before a
// bad position, a position that is no number is refused, and the name and
// position typed are kept with their variables; a placing cancelled leaves
// no object and no variables behind.
TEST_F(FixedEndsTest, ANailOrPulleyTakesItsNameAndPlaceFromItsDialog) {
  for (const int kind : {20, 21}) {
    SCOPED_TRACE(kind);
    clear_all_obj(*w);
    auto edits = [&](TForm& form) {
      struct Edits {
        TEdit *name, *x, *y;
        common::ColourSwatch* fill;
      };
      if (kind == 20) {
        auto& d = dynamic_cast<TForm_ding_zi&>(form);
        return Edits{d.Edit1, d.Edit2, d.Edit3, d.Shape2};
      }
      auto& d = dynamic_cast<TForm_hua_lun&>(form);
      return Edits{d.Edit1, d.Edit2, d.Edit3, d.Shape2};
    };
    AnsiString offered;
    bool name_first = false, x_refused = false, swatch_took_it = false;
    const TColor picked = RGB(200, 30, 40);
    {
      seam::DialogResponder colours;  // the swatch's colour dialog
      colours.Color(picked);
      seam::ModalDriver user([&](TForm& form) {
        auto& d = dynamic_cast<PropertyDialog&>(form);
        auto e = edits(form);
        offered = e.name->Text;
        retype(e.name, "");
        retype(e.x, "q");
        name_first = refused(d, "请输入对象名称。");
        retype(e.name, "定点A");
        x_refused = refused(d, "q  不是一个有效的实数!");
        retype(e.x, "1.5");
        retype(e.y, "-2");
        seam::MouseClick(e.fill, 5, 5);
        swatch_took_it = e.fill->Colour() == picked;
        press_ok(d);
      });
      tool(kind);
      click(200, 200);
      ASSERT_EQ(user.Count(), 1);
    }
    EXPECT_FALSE(offered.IsEmpty());
    EXPECT_TRUE(name_first);
    EXPECT_TRUE(x_refused);
    EXPECT_TRUE(swatch_took_it);
    auto used = [&](int i) { return kind == 20 ? w->ding_zi_tab[i].used : w->hua_lun_tab[i].used; };
    const double x = kind == 20 ? w->ding_zi_tab[0].x : w->hua_lun_tab[0].x;
    const double y = kind == 20 ? w->ding_zi_tab[0].y : w->hua_lun_tab[0].y;
    const AnsiString name = kind == 20 ? w->ding_zi_tab[0].name : w->hua_lun_tab[0].name;
    EXPECT_EQ(used(0), 1);
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(y, -2);
    EXPECT_EQ(name, "定点A");
    const int entry = find_sub_struct(*w, "定点A");
    ASSERT_NE(entry, -1);
    EXPECT_EQ(w->sub_struct_list[entry]->colour2, picked);
    EXPECT_EQ(find_sub_struct(*w, offered), -1);
    for (const char* suffix : {".x", ".y", ".enable", ".visible"})
      EXPECT_NE(find_bl_index(w->bl_tab, AnsiString("定点A") + suffix), -1) << suffix;

    const int vars = w->bl_tab.count, entries = w->sub_struct_count;
    {
      seam::ModalDriver cancel(
          [](TForm& form) { seam::MouseClick(dynamic_cast<PropertyDialog&>(form).CancelButton, 5, 5); });
      tool(kind);
      click(400, 200);
      ASSERT_EQ(cancel.Count(), 1);
    }
    EXPECT_EQ(used(1), 0);
    EXPECT_EQ(w->bl_tab.count, vars);
    EXPECT_EQ(w->sub_struct_count, entries);
  }
}

// A string or rod already hung, opened again by a double click on it: the
// fixed end moved by its x edit pulls the ball round to the new fixed end's
// direction at the same length, a length of 0 is refused here too and the
// length shown typed back in is taken again, and the
// line style chosen on 外观属性 is the one the string is drawn with.
TEST_F(FixedEndsTest, AHungLinkEditedAgainMovesItsBallWithTheFixedEnd) {
  for (const int kind : {16, 18}) {
    SCOPED_TRACE(kind);
    clear_all_obj(*w);
    {
      seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
      place_ball(300, 300);
      tool(kind);
      click(300, 300);
      click(300, 100);
      ASSERT_EQ(ok.Count(), 2);
    }
    const S_OBJ& ball = w->s_obj_tab[0];
    auto fixed_x = [&] { return kind == 16 ? w->sh_tab[0].hang_x : w->gan_tab[0].hang_x; };
    auto fixed_y = [&] { return kind == 16 ? w->sh_tab[0].hang_y : w->gan_tab[0].hang_y; };
    const double length = kind == 16 ? w->sh_tab[0].length : w->gan_tab[0].length;
    const double new_x = fixed_x() - length;
    bool zero_refused = false;
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<PropertyDialog&>(form);
      auto edits = [&](auto& link) {
        const std::string shown = link.Edit2->Text().str();
        retype(link.Edit2, "0");
        zero_refused = refused(d, kind == 16 ? "绳子的长度必须大于零。" : "刚杆的长度必须大于零。");
        retype(link.Edit2, shown.c_str());  // thought better of it
        retype(link.Edit3, exact(new_x).c_str());
        seam::MouseClick(d.Pages->Tab(1), 5, 5);
        link.ComboBox3->SetFocus();
        seam::PressKey(link.ComboBox3, VK_DOWN);
        seam::PressKey(link.ComboBox3, VK_DOWN);  // 虚线
      };
      if (kind == 16) edits(dynamic_cast<TForm33&>(form));
      else edits(dynamic_cast<TForm39&>(form));
      press_ok(d);
    });
    seam::MouseDoubleClick(f->Image1, 300, 200);
    ASSERT_EQ(user.Count(), 1);
    EXPECT_TRUE(zero_refused);
    EXPECT_NEAR(fixed_x(), new_x, 1e-9);
    // The ball was straight below the old fixed end: seen from the new one
    // it lies at 45 degrees down to the right, and stays there at the length.
    const double d = length / std::sqrt(2.0);
    EXPECT_NEAR(ball.x0, new_x + d, 1e-6);
    EXPECT_NEAR(ball.y0, fixed_y() - d, 1e-6);
    const int entry = find_sub_struct(*w, kind == 16 ? w->sh_names[0] : w->gan_names[0]);
    ASSERT_NE(entry, -1);
    EXPECT_EQ(w->sub_struct_list[entry]->style2, 3);
  }
}

// The colour and line style a hung string is given in its dialog are what
// the canvas draws: 无 draws no line, 实线 draws it in the colour picked.
TEST_F(FixedEndsTest, AHungStringIsDrawnInTheColourAndStyleOfItsDialog) {
  {
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    place_ball(300, 300);
  }
  const TColor picked = RGB(230, 20, 20);
  auto line_style = [](TForm33& d, int downs) {
    seam::MouseClick(d.Pages->Tab(1), 5, 5);
    d.ComboBox3->SetFocus();
    for (int i = 0; i < 4; ++i) seam::PressKey(d.ComboBox3, VK_UP);
    for (int i = 0; i < downs; ++i) seam::PressKey(d.ComboBox3, VK_DOWN);
  };
  {
    seam::DialogResponder colours;  // the swatch's colour dialog
    colours.Color(picked);
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm33&>(form);
      line_style(d, 0);  // 无
      seam::MouseClick(d.Shape2, 5, 5);
      press_ok(d);
    });
    tool(16);
    click(300, 300);
    click(300, 100);
    ASSERT_EQ(user.Count(), 1);
  }
  ASSERT_FALSE(w->sh_names[0].IsEmpty());
  const TCanvas& c = *f->Image1->Picture->Bitmap->Canvas;
  click(600, 500);  // nothing selected
  EXPECT_EQ(c.Pixel(300, 200) & 0xFFFFFF, w->canvas_colour & 0xFFFFFF);

  seam::ModalDriver again([&](TForm& form) {
    auto& d = dynamic_cast<TForm33&>(form);
    line_style(d, 1);  // 实线
    press_ok(d);
  });
  seam::MouseDoubleClick(f->Image1, 300, 200);
  ASSERT_EQ(again.Count(), 1);
  click(600, 500);
  EXPECT_EQ(c.Pixel(300, 200) & 0xFFFFFF, picked & 0xFFFFFF);
}

}  // namespace
}  // namespace mechsim
