// The in-place value box of a note as the user leaves it: Esc drops what was
// typed, and a press elsewhere on the canvas keeps a number typed but refuses
// what is no number, the box left open and the press ignored.
#include <string>

#include "mechsim/dialogs/data/note_dialogs.h"
#include "mechsim/ports/object_dialogs.h"
#include "mechsim/run/preparation.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/win/keys.h"

namespace mechsim {
namespace {

using InPlaceTest = MainWindowTest;

TEST_F(InPlaceTest, EscDropsTheTypedValueAndACanvasPressKeepsANumberOnly) {
  ZHU_SHI& z = note_showing_k();
  prepar_obj(*w);
  const int vx = z.left + z.text_width - 2, vy = z.top - z.font_height / 2;
  const bl_record& k = w->bl_tab.items[1];

  seam::MouseDoubleClick(f->Image1, vx, vy);
  ASSERT_TRUE(f->Edit->Visible);
  seam::PressKeyWhereFocused(f, '5');
  seam::PressKeyWhereFocused(f, VK_ESCAPE);
  EXPECT_FALSE(f->Edit->Visible);
  EXPECT_EQ(k.value, "1");

  seam::MouseDoubleClick(f->Image1, vx, vy);
  ASSERT_TRUE(f->Edit->Visible);
  seam::PressKeyWhereFocused(f, 'X');
  boxes.Clear();
  click(500, 400);  // the empty canvas
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "请输入一个实数。");
  EXPECT_TRUE(f->Edit->Visible);
  EXPECT_EQ(k.value, "1");
  EXPECT_NE(w->sel_kind, -1);  // the press did not choose the canvas

  f->Edit->SelectAll();
  seam::TypeText(f->Edit, "7");
  click(500, 400);
  EXPECT_FALSE(f->Edit->Visible);
  EXPECT_EQ(k.value, "7");
  EXPECT_EQ(k.init_value, "7");
  EXPECT_EQ(w->sel_kind, -1);  // and the press went on to the canvas
}

// A note showing a body's mass: the mass typed in its value box is the
// body's, with Enter and with a press on the canvas, and the note shows it.
class InPlaceDialogsTest : public MainWindowTest {
protected:
  InPlaceDialogsTest() { with_dialogs = true; }
  // Every object's dialog answered 确定 as it comes up; a note's with the
  // text typed over the one offered.
  seam::ModalDriver ok{[](TForm& form) {
    if (auto* note = dynamic_cast<TForm27*>(&form)) {
      seam::PressKey(note->Edit1, 'A', ssCtrl);
      seam::TypeText(note->Edit1, "m={运动对象1.m}");
      seam::MouseClick(note->BitBtn5, 5, 5);
    } else if (auto* d = dynamic_cast<ObjectDialog*>(&form)) {
      d->ok_click();
    }
  }};
};

TEST_F(InPlaceDialogsTest, AValueTypedForAnObjectsPropertyIsTheObjects) {
  const int ball = place_ball(600, 300);
  ASSERT_GE(ball, 0);
  tool(62);
  click(100, 100);
  ZHU_SHI& z = w->zhu_shi_tab[0];
  ASSERT_EQ(z.text, "m={运动对象1.m}");
  prepar_obj(*w);
  const int vx = z.left + z.text_width - 2, vy = z.top - z.font_height / 2;
  const double before = w->s_obj_tab[ball].m;
  for (const bool by_enter : {true, false}) {
    SCOPED_TRACE(by_enter ? "Enter" : "a press on the canvas");
    const char* typed = by_enter ? "3" : "4.5";
    seam::MouseDoubleClick(f->Image1, vx, vy);
    ASSERT_TRUE(f->Edit->Visible);
    f->Edit->SelectAll();
    seam::TypeText(f->Edit, typed);
    if (by_enter) seam::PressKeyWhereFocused(f, VK_RETURN);
    else click(500, 450);
    EXPECT_FALSE(f->Edit->Visible);
    EXPECT_DOUBLE_EQ(w->s_obj_tab[ball].m, by_enter ? 3.0 : 4.5) << "was " << before;
    EXPECT_EQ(std::string(w->bl_tab.items[std::size_t(find_bl_index(w->bl_tab, "运动对象1.m"))].value.c_str()), typed);
  }
}

}  // namespace
}  // namespace mechsim
