// The in-place value box of a note as the user leaves it: Esc drops what was
// typed, and a press elsewhere on the canvas keeps a number typed but refuses
// what is no number, the box left open and the press ignored.
#include "mechsim/run/preparation.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/input.h"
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

}  // namespace
}  // namespace mechsim
