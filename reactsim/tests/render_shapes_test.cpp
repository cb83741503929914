// The apparatus as the parts box places it: each glass drawn in the outline
// of what it is, so that a class tells a conical flask from a round one, a
// funnel from a bottle and the Kipp generator's bulbs at a glance; the pH
// comparison card shows the pH paper's colours.
#include <cstdint>

#include "reactsim/editing/palette.h"
#include "reactsim/engine/flow.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

class RenderShapes : public MainWindowTest {
protected:
  struct Glass {
    int type, variant, x, y, W, H;
  };
  void make(const Glass& g) {
    pick_part(g.type, g.variant);
    click(g.x, g.y);
  }
  std::uint32_t at(int x, int y) const {
    return static_cast<std::uint32_t>(f->Image1->Picture->Bitmap->Canvas->Pixel(x, y)) & 0xffffff;
  }
  // From the leftmost to the rightmost drawn pixel of the glass's picture
  // row r (0 for a row with nothing drawn).
  int width(const Glass& g, int r) const {
    const int y = g.y - g.H / 2 + r;
    int l = -1, right = -1;
    for (int x = g.x - g.W / 2; x < g.x + g.W / 2; ++x)
      if (at(x, y) != 0xffffff) {
        if (l < 0) l = x;
        right = x;
      }
    return l < 0 ? 0 : right - l + 1;
  }
  int drawn(int l, int t, int r, int b) const {
    int n = 0;
    for (int y = t; y <= b; ++y)
      for (int x = l; x <= r; ++x) n += at(x, y) != 0xffffff;
    return n;
  }
};

TEST_F(RenderShapes, EveryGlassOfThePartsBoxHasItsOwnOutline) {
  const Glass conical{103, 100, 60, 150, 60, 76}, round{104, 100, 150, 150, 64, 100}, flat{105, 100, 240, 150, 64, 96},
      funnel{209, 50, 330, 150, 40, 70}, long_neck{210, 50, 400, 200, 30, 150}, separating{211, 50, 470, 150, 40, 120},
      dropper{204, 4, 540, 150, 12, 80}, body{287, 200, 120, 450, 120, 160}, burette{207, 50, 300, 450, 40, 200},
      jar{107, 100, 420, 420, 40, 70}, dish{121, 50, 520, 330, 60, 24}, volumetric{214, 100, 600, 480, 48, 110},
      cylinder{213, 50, 430, 600, 44, 118};
  for (const Glass& g :
       {conical, round, flat, funnel, long_neck, separating, dropper, body, burette, jar, dish, volumetric, cylinder})
    make(g);
  ASSERT_EQ(w->rq_count, 13);
  click(600, 680);  // nothing selected: no red frames

  // The conical flask: a narrow neck, then walls widening steadily to the
  // bottom.
  EXPECT_LE(width(conical, 10), 20);
  for (int r = 25; r < 65; r += 5) EXPECT_GT(width(conical, r + 5), width(conical, r)) << r;
  EXPECT_GE(width(conical, 72), 50);
  // The round-bottom flask: widest across its bulb, narrow again at the
  // bottom; the flat-bottomed one stands on a short flat foot.
  EXPECT_LE(width(round, 20), 18);
  EXPECT_GE(width(round, 72), 48);
  EXPECT_LT(width(round, 60), width(round, 72));
  EXPECT_LT(width(round, 86), width(round, 72));
  EXPECT_LE(width(round, 96), 26);
  EXPECT_GE(width(flat, 67), 56);
  EXPECT_LE(width(flat, 94), 35);
  EXPECT_GE(drawn(flat.x - 20, flat.y + 46, flat.x + 20, flat.y + 46), 15);
  // Funnels: wide at the rim, narrowing to a stem in the middle.
  EXPECT_GE(width(funnel, 3), 34);
  EXPECT_GT(width(funnel, 10), width(funnel, 20));
  EXPECT_GT(width(funnel, 20), width(funnel, 30));
  EXPECT_LE(width(funnel, 50), 7);
  EXPECT_EQ(drawn(funnel.x - 6, funnel.y + 10, funnel.x + 6, funnel.y + 30),
            drawn(funnel.x - 20, funnel.y + 10, funnel.x + 19, funnel.y + 30));
  EXPECT_GE(width(long_neck, 3), 26);
  EXPECT_LE(width(long_neck, 100), 7);
  // The separating funnel: a stoppered neck, the bulb, the stem.
  EXPECT_LE(width(separating, 2), 8);
  EXPECT_GE(width(separating, 21), 34);
  EXPECT_LE(width(separating, 80), 5);
  // The dropper: its bulb wider than its tip.
  EXPECT_GE(width(dropper, 12), 9);
  EXPECT_LE(width(dropper, 78), 3);
  // The Kipp generator's body: the middle bulb, the waist, the wide bottom
  // bulb.
  EXPECT_GE(width(body, 40), 60);
  EXPECT_LE(width(body, 92), 30);
  EXPECT_GE(width(body, 129), 100);
  // The gas jar: a straight body under a wide mouth; the evaporating dish a
  // shallow bowl; the volumetric flask a round bulb under a long narrow
  // neck; the measuring cylinder a narrow tube (on the left of its
  // picture, where it catches a stream) on a wider foot.
  EXPECT_GE(width(jar, 10), 16);
  EXPECT_LE(width(jar, 10), 20);
  EXPECT_EQ(width(jar, 30), width(jar, 60));
  EXPECT_GE(width(jar, 30), 34);
  EXPECT_GE(width(dish, 3), 54);
  EXPECT_LE(width(dish, 20), 40);
  EXPECT_LE(width(volumetric, 10), 14);
  EXPECT_GE(width(volumetric, 89), 40);
  EXPECT_LE(width(cylinder, 50), 21);
  EXPECT_GE(width(cylinder, 114), 25);
  // A burette runs out 13 pixels left of its centre, where the engine lets
  // its liquid go: its tip is drawn there.
  const int tip = burette.y + burette.H / 2 - 1;
  EXPECT_GT(drawn(burette.x - 15, tip - 2, burette.x - 11, tip), 0);
  EXPECT_EQ(drawn(burette.x - 3, tip - 2, burette.x + 3, tip), 0);
}

TEST_F(RenderShapes, ThePhComparisonCardShowsTheFourteenColoursOfThePaper) {
  // The comparison card (140 x 30) at (300, 500): pH 1 to 14 from the left,
  // ten pixels each, in the colours pH paper takes.
  const std::uint32_t scale[14] = {0x665FC8, 0x465DEB, 0x5C87F0, 0x418CFA, 0x5FB7F2, 0x3CB7FA, 0x53B0B6,
                                   0x5B8F82, 0x73805C, 0x845D46, 0x8C5056, 0x8F475E, 0x80385C, 0x6A3248};
  pick_part(291, 2);
  click(300, 500);
  ASSERT_EQ(w->rq_count, 1);
  click(700, 700);
  for (int ph = 1; ph <= 14; ++ph) {
    EXPECT_EQ(at(230 + 10 * (ph - 1) + 5, 500), scale[ph - 1]) << ph;
    EXPECT_EQ(at(230 + 10 * (ph - 1) + 5, 500),
              static_cast<std::uint32_t>(w->ports.render->get_ph_colour(ph)) & 0xffffff);
  }
}

TEST_F(RenderShapes, ATiltedBeakerLiesWithItsMouthAtTheSpout) {
  // A 100 ml beaker at (300, 200) tilted by 倾倒: its picture (64 x 50)
  // lies on its side with the mouth on the left, where it pours from its
  // lower left corner, and its closed bottom down the right edge.
  const Glass tilted{102, 100, 300, 200, 64, 50};
  make(tilted);
  click(300, 200);
  f->PopupMenu1Popup(nullptr);
  f->menu_named("N18")->Click();
  ASSERT_EQ(w->rq[0].pose, 2);
  click(600, 600);
  EXPECT_EQ(drawn(300 - 32, 200 - 15, 300 - 30, 200 + 15), 0);   // the open mouth
  EXPECT_GE(drawn(300 + 29, 200 - 15, 300 + 31, 200 + 15), 28);  // the bottom
}

TEST_F(RenderShapes, ACondenserRunsFromWhereATubeJoinsItToWhereItsDistillateLeaves) {
  // A condenser at (300, 300) lies slanted down to the right: its glass
  // reaches the point where the engine lets the distillate out (90 right of
  // and 30 below its centre) and the place where a tube's end joins it (83
  // left of and 19 above).
  make({203, 10, 300, 300, 184, 64});
  ASSERT_EQ(w->rq_count, 1);
  click(600, 600);
  int sx = 0, sy = 0;
  ASSERT_TRUE(spout_of(*w, 0, sx, sy));
  ASSERT_EQ(sx, 390);
  ASSERT_EQ(sy, 330);
  EXPECT_GT(drawn(sx - 4, sy - 4, sx, sy), 0);
  EXPECT_GT(drawn(300 - 86, 300 - 22, 300 - 80, 300 - 16), 0);
  // It slants: nothing below its left half, nothing above its right half.
  EXPECT_EQ(drawn(300 - 90, 300 + 10, 300 - 40, 300 + 30), 0);
  EXPECT_EQ(drawn(300 + 40, 300 - 30, 300 + 90, 300 - 10), 0);
}

}  // namespace
}  // namespace reactsim::test
