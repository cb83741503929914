// The balance as the bench shows it: the weights lying in their box at their
// places, and a weight taken from the box standing on a pan, drawn whole;
// a beaker weighed against weights during a run; and the parts box's filter
// paper glyph.
#include <algorithm>
#include <cstdint>

#include "platform/testing/clock.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/win/keys.h"
#include "reactsim/dialogs/add_reagent.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/dialogs/size_palette.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

class MainWindowBalance : public MainWindowTest {
protected:
  void place(const char* part, int x, int y) {
    seam::MouseClick(part_button(part), 5, 5);
    click(x, y);
  }
  const TBitmap& bench() const { return *f->Image1->Picture->Bitmap; }
  const TBitmap& slot(int s) const { return *w->bitmap[static_cast<std::size_t>(s)]; }
  static std::uint32_t rgb(const TBitmap& b, int x, int y) { return b.Row(y)[x] & 0xffffffu; }
  // The pixels of `pic` that are not white, put with its centre at (cx, cy)
  // as the bench puts a picture at zoom 1: how many the bench shows as they are.
  int shown(const TBitmap& pic, int cx, int cy, int* drawn) const {
    const int left = cx - pic.Width() / 2, top = cy - pic.Height() / 2;
    int same = 0;
    *drawn = 0;
    for (int y = 0; y < pic.Height(); ++y)
      for (int x = 0; x < pic.Width(); ++x) {
        if (rgb(pic, x, y) == 0xffffffu) continue;
        ++*drawn;
        same += rgb(bench(), left + x, top + y) == rgb(pic, x, y);
      }
    return same;
  }
};

TEST_F(MainWindowBalance, TheWeightsLieInsideTheirBoxAtTheirPlaces) {
  place("天平", 400, 300);
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI& box = w->rq[0];
  ASSERT_EQ(box.type, 306);
  const TBitmap& body = slot(BMP_RQ_WORK);
  const int left = box.x - body.Width() / 2, top = box.y - body.Height() / 2;
  const int right = left + body.Width() - 1, bottom = top + body.Height() - 1;
  struct Weight {
    const int *x, *y;
    int picture, dx, dy;
  } weights[] = {{&box.mouth_x1, &box.mouth_y1, 10, -10, -11},
                 {&box.mouth_x2, &box.mouth_y2, 11, 25, -11},
                 {&box.mouth2_x1, &box.mouth2_y1, 12, 50, -10},
                 {&box.mouth2_x2, &box.mouth2_y2, 12, 48, -27},
                 {&box.aux1, &box.aux2, 13, 7, -26},
                 {&box.aux3, &box.aux4, 14, -39, -21}};
  for (const Weight& k : weights) {
    EXPECT_EQ(*k.x, box.x + k.dx);
    EXPECT_EQ(*k.y, box.y + k.dy);
    const TBitmap& pic = slot(k.picture);
    // Drawn whole at its place, in the box's tray and clear of its edge.
    int drawn = 0;
    EXPECT_EQ(shown(pic, *k.x, *k.y, &drawn), drawn) << k.dx << "," << k.dy;
    EXPECT_GT(drawn, pic.Width() * pic.Height() / 2);
    EXPECT_GT(*k.x - pic.Width() / 2, left + 2);
    EXPECT_LT(*k.x - pic.Width() / 2 + pic.Width() - 1, right - 2);
    EXPECT_GT(*k.y - pic.Height() / 2, top + 2);
    EXPECT_LT(*k.y - pic.Height() / 2 + pic.Height() - 1, bottom - 2);
    // The weight lies on the felt, not on the bench: the box shows round it.
    const int bx = *k.x - pic.Width() / 2 - 1;
    EXPECT_NE(rgb(bench(), bx, *k.y), 0xffffffu);
  }
  // Nothing of the box or its weights lies outside the box's picture.
  for (int x = left - 3; x <= right + 3; ++x) {
    EXPECT_EQ(rgb(bench(), x, top - 1), 0xffffffu) << x;
    EXPECT_EQ(rgb(bench(), x, bottom + 1), 0xffffffu) << x;
  }
  for (int y = top - 3; y <= bottom + 3; ++y) {
    EXPECT_EQ(rgb(bench(), left - 1, y), 0xffffffu) << y;
    EXPECT_EQ(rgb(bench(), right + 1, y), 0xffffffu) << y;
  }
}

TEST_F(MainWindowBalance, AWeightDroppedOnAPanStandsOnItDrawnWhole) {
  place("天平", 500, 400);
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI &box = w->rq[0], &bal = w->rq[1];
  const TBitmap& pan = slot(BMP_RQ_MASK + 1);
  const TBitmap& weight = slot(16);  // the 10 g weight standing loose
  const int ht = pan.Height(), hw = weight.Height();
  // What stands on a pan ends above the pan's centre, on the plate.
  ASSERT_GT(ht / 2 - 8, 0);
  const int wx = box.mouth_x2, wy = box.mouth_y2;
  const int tx = bal.mouth2_x1 - 10, ty = bal.mouth2_y1 - (ht / 2 - 8) - hw / 2 - 6;
  press(wx, wy);
  ASSERT_EQ(w->sel_type, 306);
  ASSERT_EQ(w->sel_part, 2);
  move((wx + tx) / 2, (wy + ty) / 2);
  move(tx, ty);
  release(tx, ty);
  ASSERT_EQ(box.state[1], 3051);
  // Two presses on the empty bench repaint it: the weight follows the pan's
  // height of the repaint before.
  click(60, 60);
  click(60, 60);
  const int pan_y = bal.mouth2_y1;
  EXPECT_EQ(box.mouth_x2, tx);
  EXPECT_EQ(box.mouth_y2, static_cast<int>(pan_y - (hw / 2.0 + ht / 2.0 - 8)));
  int drawn = 0;
  EXPECT_EQ(shown(weight, box.mouth_x2, box.mouth_y2, &drawn), drawn);
  EXPECT_GT(drawn, weight.Width() * hw / 2);
  // Its lower edge rests on the pan's plate: the row under the weight is
  // the pan's own, drawn at the pan's centre.
  const int foot = box.mouth_y2 - hw / 2 + hw;
  EXPECT_EQ(foot, pan_y - (ht / 2 - 8));
  const int pan_left = bal.mouth2_x1 - pan.Width() / 2, pan_top = pan_y - ht / 2;
  for (int x = box.mouth_x2 - weight.Width() / 2; x < box.mouth_x2 + weight.Width() / 2; ++x) {
    const std::uint32_t plate = rgb(pan, x - pan_left, foot - pan_top);
    EXPECT_NE(plate, 0xffffffu);
    EXPECT_EQ(rgb(bench(), x, foot), plate) << x;
  }
}

TEST_F(MainWindowBalance, TheFilterPaperGlyphIsAConeOfPaperPointDown) {
  const TBitmap& g = *part_button("滤纸")->Glyph;
  ASSERT_FALSE(g.Empty());
  // The width of the drawing, row by row: wide at the rim, narrowing to the
  // point, never widening again (a round face would).
  int first = -1, last = -1, widest = 0, previous = 1 << 20, widened = 0;
  for (int y = 0; y < g.Height(); ++y) {
    int l = g.Width(), r = -1;
    for (int x = 0; x < g.Width(); ++x)
      if (rgb(g, x, y) != 0xffffffu) l = std::min(l, x), r = std::max(r, x);
    if (r < 0) continue;
    if (first < 0) first = y;
    last = y;
    const int width = r - l + 1;
    if (first != y && width > previous) ++widened;
    widest = std::max(widest, width);
    previous = width;
  }
  ASSERT_GE(first, 0);
  EXPECT_EQ(widened, 0);
  EXPECT_GE(widest, g.Width() * 3 / 4);
  EXPECT_LE(previous, 3);
  EXPECT_GE(last - first, g.Height() * 2 / 3);
  // The paper is filled, pale, between its edges.
  const std::uint32_t inside = rgb(g, g.Width() / 2 + 2, (first + last) / 2);
  EXPECT_NE(inside, 0xffffffu);
  EXPECT_GT(inside & 0xffu, 200u);
}

// Weighing during a run: a 100 ml beaker (10 g) holding 5 ml of water put
// in through 添加药品 and dragged onto the left pan, the 10 g and 5 g weights
// dragged from the box onto the right pan: the beam swings and comes to rest
// level. The 5 g weight taken back to the box, the beam comes to rest fully
// over to the beaker's side, its pan drawn lower.
TEST_F(MainWindowBalance, ABeakerOfWaterWeighedAgainstWeightsDuringARunBringsTheBeamToRest) {
  seam::ManualClock clock{1000};
  seam::MessageBoxResponder boxes;
  auto tick = [&](int n) {
    for (int k = 0; k < n; ++k) {
      clock.Advance(50);
      f->Timer1->OnTimer(f->Timer1);
    }
  };
  click(700, 500);  // the start picture gives way to the empty bench
  place("天平", 400, 400);
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI &box = w->rq[0], &bal = w->rq[1];
  {
    TSpeedButton* b = part_button("烧杯");
    seam::MousePress(b, 5, 5);
    seam::MouseRelease(b, 5, 5);
    TSub_Vessel_Form* strip = dynamic_cast<DialogForms*>(w->ports.forms)->size_strip();
    ASSERT_NE(strip, nullptr);
    seam::MouseClick(strip->buttons.at(static_cast<std::size_t>(strip->family_shown())).at(0), 5, 5);  // 100 ml
    click(800, 200);
  }
  ASSERT_EQ(w->rq_count, 3);
  const RONGQI& beaker = w->rq[2];
  add_water(800, 200, "5");
  const TBitmap& pan = slot(BMP_RQ_MASK + 1);
  const int hp = pan.Height();
  const int bh = work_height(*w, 2);
  drag(beaker.x, beaker.y, bal.mouth2_x1, bal.mouth2_y1 - (hp / 2 - 9) - bh / 2 - 3);
  ASSERT_EQ(beaker.holder_type, 3051) << "on the left pan";
  // A weight of the box dragged onto the right pan.
  auto onto_right_pan = [&](const int& wx, const int& wy, int picture) {
    const int h = slot(picture).Height();
    const int tx = bal.mouth2_x2, ty = bal.mouth2_y2 - (hp / 2 - 8) - h / 2 - 6;
    const int x0 = wx, y0 = wy;
    press(x0, y0);
    ASSERT_EQ(w->sel_type, 306);
    move((x0 + tx) / 2, (y0 + ty) / 2);
    move(tx, ty);
    release(tx, ty);
  };
  onto_right_pan(box.mouth_x2, box.mouth_y2, 16);  // 10 g
  ASSERT_EQ(box.state[1], 3052);
  onto_right_pan(box.mouth_x1, box.mouth_y1, 15);  // 5 g
  ASSERT_EQ(box.state[0], 3052);

  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  tick(400);
  EXPECT_NEAR(bal.free_volume, 15, 1e-9) << "the beaker and its water";
  EXPECT_NEAR(bal.pressure, 15, 1e-9) << "the weights";
  EXPECT_NEAR(bal.angle, 0, 1e-9) << "at rest, level";
  EXPECT_EQ(bal.mouth2_y1, bal.mouth2_y2) << "the pans drawn level";
  seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验

  // The 5 g weight back far from the pans: it goes home to the box.
  press(box.mouth_x1, box.mouth_y1);
  ASSERT_EQ(w->sel_type, 306);
  move(box.mouth_x1, 150);
  move(100, 150);
  release(100, 150);
  ASSERT_NE(box.state[0], 3052);
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  tick(400);
  EXPECT_NEAR(bal.pressure, 10, 1e-9);
  EXPECT_NEAR(bal.angle, -5, 1e-9) << "at rest, over to the heavier left";
  EXPECT_GT(bal.mouth2_y1, bal.mouth2_y2) << "the left pan drawn lower";
  seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
  EXPECT_EQ(boxes.Count(), 0);
}

// A band around the balance and a tube, then Del: the balance goes with its
// box of weights, which lay outside the band, and the rest of the bench stays.
TEST_F(MainWindowBalance, DeletingABandedBalanceTakesItsBoxOfWeightsToo) {
  pick_part(102, 100);
  click(150, 200);
  place("天平", 400, 250);
  place("圆底烧瓶 100ml", 150, 450);
  pick_part(1001, 1);
  click(300, 140);
  click(340, 170);
  ASSERT_EQ(w->rq_count, 4);
  ASSERT_EQ(w->dg_count, 1);
  ASSERT_EQ(w->rq[1].type, 306);
  ASSERT_GT(w->rq[1].x, 520) << "the box lies outside the band";
  drag(280, 120, 520, 380);
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDOK);
  seam::PressKey(f, VK_DELETE);
  ASSERT_EQ(boxes.Count(), 1);
  ASSERT_EQ(w->rq_count, 2);
  EXPECT_EQ(w->rq[0].type, 102);
  EXPECT_EQ(w->rq[1].type, 104);
  EXPECT_EQ(w->dg_count, 0);
}

}  // namespace
}  // namespace reactsim::test
