// Esc gives up what a wrong click on the component box chose, and a spring,
// string or rod begun on the wrong ball, as a right press on the canvas does.
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/image_compare.h"
#include "platform/win/keys.h"

namespace mechsim {
namespace {

class EscapeKey : public MainWindowTest {
protected:
  // Everything the tools place, of every kind.
  int objects() const {
    int n = used_s_obj_count(*w);
#define MECHSIM_COUNT_KIND(R, k, code) \
  for (const AnsiString& name : w->k##_names) n += !name.IsEmpty();
    MECHSIM_SMALL_KINDS(MECHSIM_COUNT_KIND)
#undef MECHSIM_COUNT_KIND
    for (const FUN_GRAPH& g : w->fun_graph_tab) n += g.in_use != 0;
    for (const GU_DING_DIAN& p : w->gu_ding_dian_tab) n += p.in_use != 0;
    for (const ZHU_SHI& z : w->zhu_shi_tab) n += z.frame != 0;
    return n;
  }
  // The number of the one button of the box that is down, 0 when none is.
  int down() const {
    int found = 0;
    for (int n = 1; n <= 24; ++n)
      if (f->ComponentBox->button(n)->Down) {
        EXPECT_EQ(found, 0) << "two buttons down";
        found = n;
      }
    return found;
  }
  void choose(int button) { seam::MouseClick(f->ComponentBox->button(button), 5, 5); }
  void escape(bool in_the_box) {
    seam::PressKeyWhereFocused(in_the_box ? static_cast<TControl*>(f->ComponentBox) : f, VK_ESCAPE);
  }
  static constexpr int kArrow = 16;
};

// A tool chosen by mistake: after Esc, wherever the keys were, the box shows
// the arrow down again and the next click on the canvas places nothing.
TEST_F(EscapeKey, GivesUpAToolChosenByMistake) {
  struct Case {
    const char* what;
    int button;
    bool keys_in_the_box;
  };
  const Case cases[] = {
      {"运动对象, Esc in the box", 1, true},
      {"运动对象, Esc in the window", 1, false},
      {"点电荷", 2, false},
      {"辅助点", 20, true},
      {"单行注释", 17, false},
      {"曲线对象", 22, false},
      {"直线轨道, before its first end", 14, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = objects();
    choose(c.button);
    ASSERT_EQ(down(), c.button);
    escape(c.keys_in_the_box);
    EXPECT_EQ(down(), kArrow);
    click(600, 400);
    click(650, 420);
    EXPECT_EQ(objects(), before);
    EXPECT_EQ(down(), kArrow);
  }

  // With nothing chosen Esc gives up nothing: the ball stays selected.
  place_ball(300, 200);
  click(300, 200);
  ASSERT_EQ(w->sel_kind, 1);
  escape(false);
  EXPECT_EQ(w->sel_kind, 1);
  EXPECT_EQ(down(), kArrow);
  EXPECT_EQ(boxes.Count(), 0);
}

// A spring, string or rod whose first click took the wrong ball: Esc drops
// it with its rubber band, and the click on the other ball only selects it.
TEST_F(EscapeKey, GivesUpAConnectorAfterItsFirstClick) {
  place_ball(200, 300);
  const int other = place_ball(500, 300);
  click(700, 450);  // the empty canvas: nothing selected
  struct Case {
    const char* what;
    int button;
    bool keys_in_the_box;
  };
  const Case cases[] = {
      {"悬挂弹簧", 12, false}, {"连接弹簧", 13, true}, {"悬挂细绳", 8, false},
      {"连接细绳", 9, false},  {"悬挂刚杆", 11, true}, {"连接刚杆", 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = objects();
    choose(c.button);
    TBitmap scene;
    scene.Assign(f->Image1->Picture->Bitmap);
    click(200, 300);  // the first ball
    seam::MouseMove(f->Image1, 350, 250);
    seam::MouseMove(f->Image1, 400, 260);
    ASSERT_FALSE(CompareBitmaps(scene, *f->Image1->Picture->Bitmap).match) << "the rubber band follows the pointer";
    escape(c.keys_in_the_box);
    EXPECT_EQ(down(), kArrow);
    EXPECT_TRUE(CompareBitmaps(scene, *f->Image1->Picture->Bitmap).match) << "the rubber band is gone";
    seam::MouseMove(f->Image1, 450, 280);
    click(500, 300);  // the other ball
    EXPECT_EQ(objects(), before);
    EXPECT_EQ(w->sel_kind, 1);
    EXPECT_EQ(w->cur_index, other);
    click(700, 450);
  }
  EXPECT_EQ(boxes.Count(), 0);
}

}  // namespace
}  // namespace mechsim
