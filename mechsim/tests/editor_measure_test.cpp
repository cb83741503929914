// The measuring tools and the real-time data pick: what a press picks, the
// free measurement slot and the dialog that follows.
#include <functional>

#include "common/interp/vars.h"
#include "mechsim/dialogs/data/measure_dialogs.h"
#include "mechsim/editing/measure_picks.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/modal.h"
#include "platform/win/keys.h"

namespace mechsim {
namespace {

class MeasureTest : public MainWindowTest {
protected:
  MeasureTest()
      : driver_([this](TForm& form) {
          shown_.push_back(form.Caption);
          form.ModalResult = mrCancel;
        }) {}
  void place_point(int x, int y) {
    tool(51);
    click(x, y);
  }
  seam::ModalDriver driver_;
  std::vector<AnsiString> shown_;
};

TEST_F(MeasureTest, AQuantityPickReachesOnePixelBeyondTheBall) {
  const int b = place_ball(300, 200);
  ASSERT_EQ(w->s_obj_tab[b].sr, 10);
  const int dialogs = driver_.Count();
  f->pick_mode(101, 99, "请用鼠标点取需要度量的运动对象。");
  click(312, 200);
  EXPECT_EQ(driver_.Count(), dialogs);
  EXPECT_EQ(w->cur_tool, 101);  // nothing hit: the tool waits
  click(311, 200);
  EXPECT_EQ(driver_.Count(), dialogs + 1);
  EXPECT_EQ(f->editing.measure_target, b);
  EXPECT_EQ(w->cur_tool, 0);
  EXPECT_EQ(w->du_liang_tab[0].kind, 0);  // cancelled: the slot stays free
}

TEST_F(MeasureTest, ADistanceTakesTheBallOverAPointAndNamesBothEnds) {
  place_ball(300, 200);
  place_point(300, 200);
  place_point(420, 260);
  ASSERT_NE(w->gu_ding_dian_tab[1].in_use, 0);
  seam::ChooseMenuItem(f->N70);
  seam::ChooseMenuItem(f->N72);
  ASSERT_EQ(w->cur_tool, 102);
  const int dialogs = driver_.Count();
  click(300, 200);
  EXPECT_EQ(f->editing.click_phase, 1);
  EXPECT_EQ(f->StatusBar1->Panels->Items[1]->Text, "再用鼠标点击度量距离的另一个对象");
  click(421, 261);
  EXPECT_EQ(driver_.Count(), dialogs + 1);
  const DU_LIANG& d = w->du_liang_tab[0];
  EXPECT_EQ(d.obj_kind1, 1);
  EXPECT_EQ(d.obj_name1, w->s_obj_tab[0].name);
  EXPECT_EQ(d.obj_kind2, 2);
  EXPECT_EQ(d.obj_name2, w->gu_ding_dian_tab[1].name);
  EXPECT_EQ(w->cur_tool, 0);
  EXPECT_EQ(f->editing.pick_index[1], 0);
}

// 度量 → 角度: three picks, each with its hint, then the angle's dialog;
// confirmed with a variable name it keeps the three objects and the variable.
TEST_F(MeasureTest, AnAngleFromTheMenuTakesThreePicksAndItsVariable) {
  place_ball(200, 300);
  place_ball(300, 300);
  place_ball(300, 200);
  seam::ModalDriver angle([](TForm& form) {
    auto& d = dynamic_cast<TF_duliangjd&>(form);
    d.Edit2->Text = "夹角";
    d.BitBtn1->Click();
  });
  seam::ChooseMenuItem(f->N70);
  seam::ChooseMenuItem(f->N73);
  EXPECT_EQ(w->cur_tool, 103);
  EXPECT_EQ(f->StatusBar1->Panels->Items[1]->Text, "请用鼠标点取需要度量角度的对象1。");
  click(200, 300);
  EXPECT_EQ(f->StatusBar1->Panels->Items[1]->Text, "用鼠标点击需度量角度的对象2");
  click(500, 400);  // nothing there: the picks wait
  EXPECT_EQ(f->editing.click_phase, 1);
  click(300, 300);
  EXPECT_EQ(f->StatusBar1->Panels->Items[1]->Text, "用鼠标点击需度量角度的对象3");
  EXPECT_EQ(angle.Count(), 0);
  click(300, 200);
  ASSERT_EQ(angle.Count(), 1);
  const DU_LIANG& d = w->du_liang_tab[0];
  EXPECT_EQ(d.kind, 3);
  EXPECT_EQ(d.obj_name1, w->s_obj_tab[0].name);
  EXPECT_EQ(d.obj_name2, w->s_obj_tab[1].name);
  EXPECT_EQ(d.obj_name3, w->s_obj_tab[2].name);
  EXPECT_NE(find_bl_index(w->bl_tab, "夹角"), -1);
  EXPECT_EQ(w->cur_tool, 0);
  EXPECT_EQ(f->StatusBar1->Panels->Items[1]->Text, "");
}

// An auxiliary point picked on the canvas and deleted with the Del key takes
// the distance measured to it, and the measurement's variable, along.
TEST_F(MeasureTest, DeletingAPointTakesTheDistanceMeasuredToIt) {
  place_ball(300, 200);
  place_point(420, 260);
  measure_distance(300, 200, 420, 260);
  ASSERT_EQ(w->du_liang_tab[0].kind, 2);
  ASSERT_NE(find_bl_index(w->bl_tab, "距离"), -1);
  click(420, 260);
  ASSERT_EQ(w->sel_kind, 51);
  seam::PressKey(f->Image1, VK_DELETE);
  EXPECT_EQ(w->gu_ding_dian_tab[0].in_use, 0);
  EXPECT_EQ(w->du_liang_tab[0].kind, 0);
  EXPECT_EQ(find_bl_index(w->bl_tab, "距离"), -1);
  EXPECT_EQ(w->s_obj_tab[0].sub_kind, SK_BODY);  // the ball stays
}

// A distance's construction line is dotted, its gaps showing the canvas,
// whether or not a hanging spring or an auxiliary point (drawn before it with
// a filled marker) is on the canvas.
TEST_F(MeasureTest, ADistancesLineStaysDottedBesideFilledMarkers) {
  place_ball(300, 300);
  place_ball(500, 300);
  measure_distance(300, 300, 500, 300);
  ASSERT_EQ(w->du_liang_tab[0].kind, 2);
  const TColor line = w->du_liang_tab[0].colour & 0xFFFFFF;
  struct Marker {
    const char* what;
    std::function<void()> place;
  };
  const Marker markers[] = {
      {"nothing else", [] {}},
      {"a hanging spring",
       [&] {
         tool(12);
         click(300, 300);
         click(300, 150);
       }},
      {"an auxiliary point", [&] { place_point(420, 200); }},
  };
  for (const Marker& m : markers) {
    SCOPED_TRACE(m.what);
    m.place();
    TCanvas& c = *f->Image1->Picture->Bitmap->Canvas;
    int dots = 0, gaps = 0;
    for (int x = 330; x < 470; ++x) {
      const TColor p = c.Pixel(x, 300) & 0xFFFFFF;
      if (p == line) ++dots;
      else if (p == (w->canvas_colour & 0xFFFFFF)) ++gaps;
    }
    EXPECT_GT(dots, 20);
    EXPECT_GT(gaps, 20);
  }
}

TEST_F(MeasureTest, NinetyNineMeasurementsAreTheMost) {
  place_ball(300, 200);
  for (int k = 0; k <= MEASURE_SLOT_LIMIT; ++k) w->du_liang_tab[k].kind = -1;
  const int dialogs = driver_.Count();
  boxes.Clear();
  f->pick_mode(102, 100, "");
  click(300, 200);
  click(300, 200);
  EXPECT_EQ(driver_.Count(), dialogs);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "实验室中的度量已经用完了。");
  EXPECT_EQ(w->cur_tool, 0);

  boxes.Clear();
  f->pick_mode(101, 99, "");
  click(300, 200);
  EXPECT_EQ(driver_.Count(), dialogs);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().caption, "提示");
}

TEST_F(MeasureTest, TheRealTimePickTakesTheHigherOfTwoOverlappingObjects) {
  place_ball(300, 200);
  place_ball(304, 200);
  f->pick_mode(60, 35, "");
  const int dialogs = driver_.Count();
  click(302, 200);
  EXPECT_EQ(driver_.Count(), dialogs + 1);
  EXPECT_EQ(w->cur_index, 1);
  f->pick_mode(60, 35, "");
  click(600, 60);
  EXPECT_EQ(driver_.Count(), dialogs + 2);
  EXPECT_EQ(w->cur_index, -1);
  EXPECT_EQ(w->cur_tool, 0);
}

}  // namespace
}  // namespace mechsim
