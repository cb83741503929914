// Pointer moves over the canvas: the coordinate read-out, the hand over what
// a press would pick, and the rubber band of a placing tool.
#include <clocale>
#include <string>
#include <vector>

#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/vcl/graphics.h"

namespace mechsim {
namespace {

class PointerTest : public MainWindowTest {
protected:
  void move(int x, int y) { seam::MouseMove(f->Image1, x, y); }
  bool hand_at(int x, int y) {
    move(x, y);
    return f->Image1->Cursor == crHandPoint;
  }
  std::vector<std::uint32_t> pixels() {
    TBitmap* bm = f->Image1->Picture->Bitmap;
    std::vector<std::uint32_t> p;
    for (int y = 0; y < bm->Height(); ++y) p.insert(p.end(), bm->Row(y), bm->Row(y) + bm->Width());
    return p;
  }
};

TEST_F(PointerTest, TheStatusBarShowsTheWorldPointUnderThePointer) {
  move(w->origin_x + 10, w->origin_y - 20);
  EXPECT_EQ(f->StatusBar1->Panels->Items[0]->Text, "坐标:(1.000,2.000)");
  EXPECT_EQ(f->editing.last_mouse_x, w->origin_x + 10);
}

// On a machine whose numbers take a decimal comma the read-out still tells
// its two coordinates apart: "(-1.500,2.000)", never "(-1,500,2,000)".
TEST_F(PointerTest, TheReadOutKeepsItsCoordinatesApartUnderADecimalComma) {
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
    if (!std::setlocale(LC_NUMERIC, locale)) continue;  // not installed here
    SCOPED_TRACE(locale);
    move(w->origin_x - 15, w->origin_y - 20);
    EXPECT_EQ(f->StatusBar1->Panels->Items[0]->Text, "坐标:(-1.500,2.000)");
  }
  std::setlocale(LC_NUMERIC, before.c_str());
}

TEST_F(PointerTest, TheHandShowsOverWhatAPressWouldPick) {
  EXPECT_TRUE(hand_at(w->origin_x + 4, w->origin_y - 4));
  EXPECT_FALSE(hand_at(w->origin_x + 5, w->origin_y));
  place_ball(500, 150);
  EXPECT_TRUE(hand_at(505, 150));
  EXPECT_FALSE(hand_at(530, 150));

  tool(1, 3);
  click(300, 330);
  const S_OBJ& plate = w->s_obj_tab[1];
  ASSERT_EQ(plate.sub_kind, SK_PLATE);
  const int right = plate.sx + plate.pic_right, top = plate.sy + plate.pic_top;
  EXPECT_TRUE(hand_at(right + 7, top));
  EXPECT_FALSE(hand_at(right + 8, top));  // the corner box is open

  // A hanging spring: on its line and within 6 pixels of the hanging point.
  tool(12);
  click(500, 150);
  click(500, 60);
  ASSERT_FALSE(w->th_names[0].IsEmpty());
  EXPECT_TRUE(hand_at(500, 100));
  EXPECT_TRUE(hand_at(500, 55));
  EXPECT_FALSE(hand_at(500, 50));
}

TEST_F(PointerTest, DuringARunOnlyNotesShowTheHandAndTheReadOutStays) {
  place_ball(500, 150);
  tool(62);
  click(100, 100);
  const ZHU_SHI& z = w->zhu_shi_tab[0];
  ASSERT_NE(z.frame, 0);
  move(w->origin_x, w->origin_y - 10);
  const AnsiString readout = f->StatusBar1->Panels->Items[0]->Text;
  f->SpeedButton1Click(nullptr);
  f->SpeedButton3Click(nullptr);
  EXPECT_FALSE(hand_at(500, 150));
  EXPECT_TRUE(hand_at(z.left + 2, z.top + 2));
  EXPECT_EQ(f->StatusBar1->Panels->Items[0]->Text, readout);
}

TEST_F(PointerTest, TheRubberBandErasesItselfAsThePointerMoves) {
  tool(14);
  click(100, 300);
  ASSERT_EQ(f->editing.click_phase, 1);
  move(250, 360);
  const std::vector<std::uint32_t> at_first = pixels();
  move(400, 200);
  EXPECT_NE(pixels(), at_first);
  move(250, 360);
  EXPECT_EQ(pixels(), at_first);
}

// The hand over a rope follows it round its pulley, not straight across
// between its balls; over an arc it shows on the part of the circle drawn,
// and over a
// field inside it and about its corners.
TEST_F(PointerTest, TheHandFollowsRopesArcsAndFieldsAsTheyWereDrawn) {
  place_ball(200, 300);
  place_ball(600, 300);
  tool(21);
  click(400, 100);
  tool(17);
  click(200, 300);
  click(400, 100);
  click(600, 300);
  ASSERT_FALSE(w->e_sh_names[0].IsEmpty());
  EXPECT_TRUE(hand_at(300, 200));
  EXPECT_TRUE(hand_at(500, 200));
  EXPECT_FALSE(hand_at(400, 300));

  tool(15);
  click(150, 150);
  click(200, 150);
  ASSERT_FALSE(w->ct_names[0].IsEmpty());
  // A new arc is the lower half of its circle.
  EXPECT_TRUE(hand_at(150, 200));
  EXPECT_FALSE(hand_at(150, 100));
  EXPECT_FALSE(hand_at(150, 150));

  tool(3);
  click(450, 420);
  click(550, 500);
  ASSERT_FALSE(w->ea_names[0].IsEmpty());
  EXPECT_TRUE(hand_at(500, 460));
  EXPECT_TRUE(hand_at(557, 420));
  EXPECT_FALSE(hand_at(560, 460));
}

// A rope taken over a pulley shows its way so far as the pointer moves: the
// path from the first ball to the pulley and the band on to the pointer.
TEST_F(PointerTest, ARopesBandShowsItsWayOverThePulleysTaken) {
  place_ball(200, 300);
  place_ball(600, 300);
  tool(21);
  click(400, 100);
  tool(17);
  click(200, 300);
  move(300, 200);  // on the way to the pulley
  move(400, 100);
  click(400, 100);
  ASSERT_EQ(f->editing.click_phase, 2);
  const TCanvas& c = *f->Image1->Picture->Bitmap->Canvas;
  auto grey_along = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int k = 10; k <= 40; ++k) {
      const int x = x0 + (x1 - x0) * k / 50, y = y0 + (y1 - y0) * k / 50;
      if ((c.Pixel(x, y) & 0xFFFFFF) == (RGB(180, 180, 180) & 0xFFFFFF)) ++n;
    }
    return n;
  };
  move(500, 250);
  EXPECT_GT(grey_along(200, 300, 400, 100), 5) << "the path to the pulley";
  EXPECT_GT(grey_along(400, 100, 500, 250), 5) << "the band to the pointer";
  move(300, 250);
  EXPECT_EQ(grey_along(400, 100, 500, 250), 0) << "the old band is gone";
}

}  // namespace
}  // namespace mechsim
