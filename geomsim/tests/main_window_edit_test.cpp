// Hiding and showing, colour and line style, copy and paste and undo from
// the menus a teacher opens: the 显示 menu and its Ctrl+H, the canvas's
// pop-up menu and the 编辑 menu, on a segment drawn with its tool and
// picked on the canvas; what the canvas then shows.
#include <gtest/gtest.h>

#include <functional>

#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/graphics.h"

namespace geomsim {
namespace {

class MainWindowEditTest : public MainWindowFixture {
protected:
  TColor pixel(int x, int y) { return f->Image1->Picture->Bitmap->Canvas->Pixels[x][y]; }
  void main(const char* name) { seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, name)); }
  void popup(const char* name) {
    seam::MouseClick(f->Image1, 300, 300, mbRight);  // empty canvas
    seam::ChooseMenuItem(menu_item(f->PopupMenu1->Items, name));
  }
  void pick_segment() {
    seam::MouseClick(f->Image1, 300, 300);  // empty canvas
    seam::MouseClick(f->Image1, 150, 100);
    ASSERT_EQ(f->world->selected_list.size(), 1u);
  }
};

TEST_F(MainWindowEditTest, TheSegmentHiddenAndShownFromEachMenuAndTheHidingUndone) {
  choose_tool(TOOL_SEGMENT);
  seam::MouseClick(f->Image1, 100, 100);
  seam::MouseClick(f->Image1, 200, 100);
  choose_tool(TOOL_SELECT);
  Base_Transfer* segment = f->world->object_list.back();
  ASSERT_EQ(segment->type_code, TYPE_SEGMENT);
  const TColor blank = pixel(150, 150);
  ASSERT_NE(pixel(150, 100), blank);
  struct Way {
    const char* what;
    std::function<void()> hide, show;
  };
  const Way ways[] = {
      {"Ctrl+H, 显示所有", [&] { seam::PressKey(f->Image1, 'H', ssCtrl); }, [&] { main("N77"); }},
      {"显示 > 隐藏, pop-up 显示所有对象", [&] { main("N76"); }, [&] { popup("N111"); }},
      {"pop-up 隐藏选中对象, 撤消", [&] { popup("N110"); }, [&] { main("U1"); }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    pick_segment();
    w.hide();
    EXPECT_FALSE(segment->visible);
    EXPECT_EQ(pixel(150, 100), blank);
    EXPECT_TRUE(f->Undo1->Enabled);
    w.show();
    segment = f->world->object_list.back();  // undo reads the page back
    EXPECT_TRUE(segment->visible);
    EXPECT_NE(pixel(150, 100), blank);
  }
  // 重做 hides it again.
  main("R2");
  segment = f->world->object_list.back();
  EXPECT_FALSE(segment->visible);
  EXPECT_EQ(pixel(150, 100), blank);
}

TEST_F(MainWindowEditTest, ThePopUpsColourLineStyleCopyAndPasteActOnThePickedSegment) {
  choose_tool(TOOL_SEGMENT);
  seam::MouseClick(f->Image1, 100, 100);
  seam::MouseClick(f->Image1, 200, 100);
  choose_tool(TOOL_SELECT);
  Base_Transfer* segment = f->world->object_list.back();
  pick_segment();
  {
    seam::DialogResponder dialogs;
    dialogs.Color(clRed);
    popup("N245");  // 颜色
    ASSERT_EQ(dialogs.Requests().size(), 1u);
  }
  EXPECT_EQ(segment->color, clRed);
  EXPECT_EQ(f->world->current_colour, clRed);
  EXPECT_EQ(pixel(150, 100), clRed);
  popup("N246_3");  // 线型 > 粗线3
  EXPECT_EQ(segment->property_real("draw_style"), 3);
  EXPECT_EQ(pixel(150, 101), clRed);  // three pixels wide
  // 复制 and 粘贴: the segment and its two points once more.
  const std::size_t before = f->world->object_list.size();
  popup("N56");
  popup("N292");
  ASSERT_EQ(f->world->object_list.size(), before + 3);
  EXPECT_EQ(f->world->object_list.back()->type_code, TYPE_SEGMENT);
  EXPECT_EQ(f->world->object_list.back()->color, clRed);
}

}  // namespace
}  // namespace geomsim
