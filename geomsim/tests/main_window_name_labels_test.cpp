// The name labels as a teacher shows and hides them: a segment drawn with
// its tool, its points and itself picked on the canvas, 显示标签 and 隐藏标签
// from 显示 or the canvas's pop-up menu, 显示所有标签 and 隐藏所有标签 for the
// page. Each shows or hides the names on the canvas and is one undo step.
#include <gtest/gtest.h>

#include <functional>

#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/vcl/graphics.h"

namespace geomsim {
namespace {

class MainWindowNameLabelsTest : public MainWindowFixture {
protected:
  // Pixels of the canvas that are not white.
  int inked() {
    TCanvas* c = f->Image1->Picture->Bitmap->Canvas;
    int n = 0;
    for (int y = 0; y < 300; ++y)
      for (int x = 50; x < 350; ++x) n += ColorToRGB(c->Pixels[x][y]) != 0xFFFFFF;
    return n;
  }
  void main(const char* name) { seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, name)); }
  void popup(const char* name) {
    seam::MouseClick(f->Image1, 300, 300, mbRight);  // empty canvas
    seam::ChooseMenuItem(menu_item(f->PopupMenu1->Items, name));
  }
};

TEST_F(MainWindowNameLabelsTest, NamesShownAndHiddenFromEachMenuForThePickedObjectsOrThePage) {
  choose_tool(TOOL_SEGMENT);
  seam::MouseClick(f->Image1, 100, 100);
  seam::MouseClick(f->Image1, 300, 100);
  choose_tool(TOOL_SELECT);
  // The segment and its two points, the last three of the page shown.
  auto drawn = [&] { return BASE_Transfer_LIST(f->world->object_list.end() - 3, f->world->object_list.end()); };
  BASE_Transfer_LIST objects = drawn();
  seam::MouseClick(f->Image1, 300, 300);  // nothing selected
  const int bare = inked();
  auto shown = [&] {
    int n = 0;
    for (Base_Transfer* o : objects) n += o->label_visible ? 1 : 0;
    return n;
  };
  auto pick_segment = [&] {
    seam::MouseClick(f->Image1, 300, 300);
    seam::MouseClick(f->Image1, 200, 100);
    ASSERT_EQ(f->world->selected_list.size(), 1u);
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    int shown;
  };
  const Step steps[] = {
      {"显示 > 显示标签 on the segment",
       [&] {
         pick_segment();
         main("N159");
       },
       1},
      {"显示 > 隐藏标签 on the segment",
       [&] {
         pick_segment();
         main("N161");
       },
       0},
      {"pop-up 显示标签 on the segment",
       [&] {
         pick_segment();
         popup("N112");
       },
       1},
      {"pop-up 隐藏标签 on the segment",
       [&] {
         pick_segment();
         popup("N113");
       },
       0},
      {"显示所有标签", [&] { main("N160"); }, 3},
      {"隐藏所有标签", [&] { main("N162"); }, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    save_and_reopen();
    objects = drawn();
    s.act();
    EXPECT_EQ(shown(), s.shown);
    seam::MouseClick(f->Image1, 300, 300);  // the selection let go, as painted before
    if (s.shown) {
      EXPECT_GT(inked(), bare);
    } else {
      EXPECT_EQ(inked(), bare);
    }
    EXPECT_TRUE(f->Undo1->Enabled);
  }
}

}  // namespace
}  // namespace geomsim
