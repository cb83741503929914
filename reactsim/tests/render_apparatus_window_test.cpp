// Apparatus placed from the parts box and handled in the main window: where
// the bench shows their glass, fittings and colours, and where a stream
// leaves and lands.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/clock.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "reactsim/documents/experiment_text.h"
#include "reactsim/editing/palette.h"
#include "reactsim/engine/amounts.h"
#include "reactsim/engine/apparatus.h"
#include "reactsim/model/lookups.h"
#include "reactsim/tests/bench_picture_fixture.h"

namespace reactsim::test {
namespace {

class RenderApparatusWindow : public BenchPictureTest {
protected:
  // Puts `ml` of water (drawn a visible blue) into vessel v.
  void water(int v, double ml) {
    const int h2o = find_yp_index(*w, "H2O(液体)");
    ASSERT_GE(h2o, 0);
    w->yp[static_cast<std::size_t>(h2o)].colour = 0xc80000;
    const int slot = add_yp_slot(*w, v, h2o);
    const YAOPIN& y = w->yp[static_cast<std::size_t>(h2o)];
    w->rq[static_cast<std::size_t>(v)].mol[slot] = ml * y.density / y.mol_weight;
    calc_rq_amounts(*w, v);
  }
  // Tilts vessel v for pouring from its context menu (倾倒).
  void tilt(int v) {
    const RONGQI& r = w->rq[static_cast<std::size_t>(v)];
    click(r.x, r.y);
    ASSERT_EQ(w->sel_index, v);
    f->PopupMenu1Popup(nullptr);
    ASSERT_TRUE(f->menu_named("N18")->Visible);
    f->menu_named("N18")->Click();
    ASSERT_EQ(w->rq[static_cast<std::size_t>(v)].pose, 2);
  }
  // A picture object of stripes two pixels wide (40 x 40), its file chosen
  // when it is set on the bench at (x, y).
  void stripes_at(int x, int y) {
    const AnsiString file = TempFolder() + "reactsim_stripes_" + AnsiString(std::to_string(getpid())) + ".bmp";
    TBitmap stripes(40, 40);
    for (int r = 0; r < 40; ++r)
      for (int c = 0; c < 40; ++c) stripes.Row(r)[c] = (c / 2) % 2 ? 0xff000000u : 0xffffffffu;
    stripes.Changed();
    stripes.SaveToFile(file);
    seam::DialogResponder dialogs;
    dialogs.FileName(file);
    from_parts_box("图片对象", kNoSizes, x, y);
    DeleteFile(file);  // the object holds the picture it read
  }
  static int distance(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int k = 0; k < 24; k += 8)
      d += std::abs(static_cast<int>((a >> k) & 0xff) - static_cast<int>((b >> k) & 0xff));
    return d;
  }
};

TEST_F(RenderApparatusWindow, ThePhCardsShowTheScaleAndTheTestCardTakesTheColourOfTheAcidARodBrings) {
  seam::ManualClock clock(1000);
  seam::SeedRandom(5);
  const std::uint32_t white = 0xffffff, acid = 0x665fc8;
  auto scale = [&](int ph) { return static_cast<std::uint32_t>(w->ports.render->get_ph_colour(ph)); };
  // The colour chart: pH 1 .. 14 from the left, ten pixels each.
  make(291, 2, 450, 450);
  for (int ph = 1; ph <= 14; ++ph) EXPECT_EQ(at(450 - 70 + 10 * (ph - 1) + 5, 450), scale(ph)) << ph;
  // 20 ml of 0.1 mol/L hydrochloric acid in a 100 ml beaker; a dry test
  // card (60 x 30) at (450, 300): white paper, the scale along its head.
  make(102, 100, 200, 300);
  make(291, 1, 450, 300);
  ASSERT_EQ(w->rq_count, 3);
  const int beaker = 1, card = 2;
  water(beaker, 20);
  const int hcl = find_yp_index(*w, "HCl(溶解)");
  ASSERT_GE(hcl, 0);
  w->rq[beaker].mol[add_yp_slot(*w, beaker, hcl)] = 0.002;
  calc_rq_amounts(*w, beaker);
  click(700, 550);
  EXPECT_EQ(at(450, 300), white);
  EXPECT_EQ(at(450 - 30, 300), 0x28a0b4u);  // its frame
  auto card_scale_kept = [&](int last_ph) {
    for (int ph = 1; ph <= last_ph; ++ph)
      if (at(420 + 2 + 4 * (ph - 1) + 2, 300 - 15 + 3) != scale(ph)) return false;
    return true;
  };
  EXPECT_TRUE(card_scale_kept(14));
  // A vertical rod dipped into the acid, then carried to the card: its tip
  // (60 below its centre) touches the card's middle.
  make(311, 1, 200, 265);
  ASSERT_EQ(w->rq_count, 4);
  f->SpeedButton19->Click();
  drag(200, 240, 200, 241);
  ASSERT_EQ(w->rq[3].auto_select, beaker);
  drag(200, 241, 450, 215);
  EXPECT_GT(w->rq[card].pressure, 9.5);
  drag(450, 215, 650, 215);  // the dry rod put aside
  auto reddened = [&] {
    int n = 0;
    for (int y = 292; y < 314; ++y)
      for (int x = 422; x < 479; ++x) n += distance(at(x, y), acid) < distance(at(x, y), white);
    return n;
  };
  // The drop's first repaints leave the paper white.
  EXPECT_EQ(at(430, 305), white);
  const int touched = reddened();
  int ticks = 0;
  while (w->rq[card].pressure > 0.01 && ticks < 200) tick(clock, 20), ++ticks;
  EXPECT_GE(ticks, 95);
  const int developed = reddened();
  EXPECT_GT(developed, touched + 10);
  // The spot at its most developed is the acid's colour; the scale beyond
  // the wet paper is left as it is.
  int nearest = 3 * 255;
  for (int y = 290; y <= 310; ++y)
    for (int x = 440; x <= 460; ++x) nearest = std::min(nearest, distance(at(x, y), acid));
  EXPECT_LT(nearest, 24);
  EXPECT_TRUE(card_scale_kept(3));
  // Used up: the card keeps its colour.
  for (int k = 0; k < 5; ++k) tick(clock, 20);
  EXPECT_EQ(reddened(), developed);
  f->SpeedButton20->Click();
}

TEST_F(RenderApparatusWindow, TheLargeStandsClampHoldsTheFlaskNeckOnItsRodAndTheRingCarriesTheGauze) {
  // The stand (100 x 200) at (300, 300): its body's left edge at 250, its
  // bottom at 400; the clamp's top 140 and the ring's top 72 above it.
  make(301, 0, 300, 300);
  make(104, 100, 304, 290);
  ASSERT_EQ(w->rq_count, 2);
  ASSERT_EQ(w->rq[1].holder_type, 3011);
  ASSERT_EQ(w->rq[1].x, 307);
  click(700, 550);
  const std::uint32_t iron = 0x3c3c3c;
  // The rod, from the top of the picture down to the base.
  for (int y : {205, 300, 385}) EXPECT_EQ(at(256, y), iron) << y;
  EXPECT_EQ(at(300, 396), iron);  // the base
  // The clamp (its left edge at 251, top at 260): the boss round the rod,
  // the arm, and jaws closed above and below the flask's neck (300 .. 314),
  // the neck seen between them.
  const int top = 260, mid = top + 7;
  EXPECT_EQ(at(252, mid - 5), iron);
  EXPECT_EQ(at(280, mid - 1), iron);
  EXPECT_EQ(at(280, mid + 1), iron);
  for (int x : {298, 307, 316}) {
    EXPECT_EQ(at(x, mid - 5), iron) << x;
    EXPECT_EQ(at(x, mid + 5), iron) << x;
  }
  EXPECT_EQ(at(297, mid), iron);
  EXPECT_EQ(at(318, mid), iron);
  EXPECT_NE(at(300, mid), 0xffffffu);  // the neck's wall
  EXPECT_EQ(at(307, mid), 0xffffffu);  // inside the neck
  // The ring (left edge 251, top 328): its arm from the rod at row 332 out
  // to the ring, which runs round the middle of the base; the gauze lies
  // on it from 275 to 326 (a wire every third column), its middle asbestos.
  EXPECT_EQ(at(270, 332), iron);
  EXPECT_EQ(at(299, 329), iron);
  EXPECT_EQ(at(300, 333), 0xcdd7d7u);
  EXPECT_EQ(at(277, 333), 0x969696u);
  EXPECT_EQ(at(278, 333), iron);
}

TEST_F(RenderApparatusWindow, TheSmallStandsClampReachesFromItsRodToTheGlassItHoldsUprightOrLying) {
  // The small stand (100 x 200) at (300, 300): its rod at 268 .. 272, the
  // clamp's top edge at 300.
  const std::uint32_t iron = 0x3c3c3c;
  // Every pixel from the rod's right edge to x on row y is darkened.
  auto joined_across = [&](int y, int x) {
    for (int c = 272; c <= x; ++c)
      if ((at(c, y) | iron) != iron) return false;
    return true;
  };
  auto joined_down = [&](int x, int y1, int y2) {
    for (int y = y1; y <= y2; ++y)
      if ((at(x, y) | iron) != iron) return false;
    return true;
  };
  {
    SCOPED_TRACE("an upright test tube, the clamp transposed");
    make(301, 1, 300, 300);
    make(101, 0, 302, 340);
    ASSERT_EQ(w->rq_count, 2);
    ASSERT_EQ(w->rq[1].holder_type, 3011);
    ASSERT_EQ(w->rq[1].x, 299);  // its walls at 292 and 305
    click(700, 550);
    ASSERT_DOUBLE_EQ(w->rq[0].angle, 90);
    EXPECT_NE(at(292, 340), 0xffffffu);
    EXPECT_NE(at(305, 340), 0xffffffu);
    EXPECT_EQ(at(299, 340), 0xffffffu);
    // The arm runs from the rod across the tube and closes on both walls.
    for (int y : {301, 303, 305}) EXPECT_TRUE(joined_across(y, 305)) << y;
    for (int x : {292, 305}) EXPECT_TRUE(joined_down(x, 301, 305)) << x;
    // It ends at the far wall's outer edge.
    EXPECT_EQ(inked(307, 296, 320, 310), 0);
    // Nothing of the clamp stands out between the rod and the tube under
    // its grip and the arm's thicker root (rows 306 .. 309, to x 285).
    EXPECT_EQ(inked(274, 310, 291, 345), 0);
    EXPECT_EQ(inked(286, 306, 291, 345), 0);
  }
  TearDown(), SetUp();
  {
    SCOPED_TRACE("a lying hard glass tube, the clamp as drawn");
    make(301, 1, 300, 300);
    make(106, 100, 300, 306);
    ASSERT_EQ(w->rq_count, 2);
    ASSERT_EQ(w->rq[1].holder_type, 3011);
    ASSERT_EQ(w->rq[1].y, 311);  // its walls on rows 302 and 319
    click(700, 550);
    ASSERT_DOUBLE_EQ(w->rq[0].angle, 0);
    EXPECT_NE(at(330, 302), 0xffffffu);
    EXPECT_NE(at(330, 319), 0xffffffu);
    EXPECT_EQ(at(330, 311), 0xffffffu);
    // The tube crosses the rod; the clamp's head grips it there, from above
    // its top wall to below its bottom wall, just right of the rod.
    for (int x : {275, 276}) EXPECT_TRUE(joined_down(x, 300, 321)) << x;
    // Beyond the head the tube is seen whole up to its end (at 354):
    // nothing of the clamp lies along it.
    EXPECT_EQ(inked(277, 303, 350, 319), 0);
    EXPECT_EQ(inked(277, 296, 360, 302), 0);
    EXPECT_EQ(inked(277, 320, 360, 330), 0);
  }
}

TEST_F(RenderApparatusWindow, TheSmallStandsClampTurnedForASlantingTubeReachesAcrossItFromTheRod) {
  // The small stand at (300, 300): its rod at 268 .. 272, the clamp's top
  // edge at 300. A test tube of variant 45 set across the clamp is held on
  // the line y = 313 - 0.976 (x - 298); its axis runs up to the right at 45
  // degrees through its centre, its walls 7 pixels either side.
  const std::uint32_t iron = 0x3c3c3c;
  for (const int u : {-20, -10, 0}) {
    SCOPED_TRACE(u);
    TearDown(), SetUp();
    from_parts_box("铁架台", 1, 300, 300);
    from_parts_box("试管 50ml", 1, 300 + u, static_cast<int>(313 - 0.976 * (u + 2)));
    ASSERT_EQ(w->rq_count, 2);
    ASSERT_EQ(w->rq[0].variant, 1);
    ASSERT_EQ(w->rq[1].variant, 45);
    ASSERT_EQ(w->rq[1].holder_type, 3011);
    click(700, 550);
    ASSERT_DOUBLE_EQ(w->rq[0].angle, 45);
    const double tx = w->rq[1].x, ty = w->rq[1].y;
    // Along the tube (s, towards its mouth) and across it (n, towards its
    // lower right wall), for every dark pixel right of the rod.
    double s_lo = 1e9, s_hi = -1e9, n_lo = 1e9, n_hi = -1e9;
    bool near_wall = false, far_wall = false, from_rod = false;
    for (int y = 260; y < 380; ++y)
      for (int x = 273; x < 380; ++x) {
        if ((at(x, y) | iron) != iron) continue;
        const double s = ((x - tx) - (y - ty)) / std::sqrt(2.0), n = ((x - tx) + (y - ty)) / std::sqrt(2.0);
        s_lo = std::min(s_lo, s), s_hi = std::max(s_hi, s), n_lo = std::min(n_lo, n), n_hi = std::max(n_hi, n);
        near_wall = near_wall || std::fabs(n + 7) < 1;
        far_wall = far_wall || std::fabs(n - 7) < 1;
        from_rod = from_rod || x == 273;
      }
    // One arm from the rod across the tube: its dark pixels lie in a band a
    // few pixels wide along the tube, within the tube's length (its axis
    // 65 pixels long), and reach both walls.
    EXPECT_TRUE(from_rod);
    EXPECT_TRUE(near_wall);
    EXPECT_TRUE(far_wall);
    EXPECT_LT(s_hi - s_lo, 12.0);
    EXPECT_GT(s_lo, -32.0);
    EXPECT_LT(s_hi, 32.0);
    // Nothing of it stands off beyond the far wall more than a jaw's width.
    EXPECT_LT(n_hi, 7.0 + 6.0);
  }
}

TEST_F(RenderApparatusWindow, AResizedWoodBlockShowsTheGrainAtItsOwnScaleCutFromItsTopLeft) {
  // The block (35 x 30) at (300, 300); its lower right handle around
  // (317, 315) is dragged 60 right and 50 down.
  from_parts_box("木块", kNoSizes, 300, 300);
  ASSERT_EQ(w->rq_count, 1);
  ASSERT_EQ(w->rq[0].type, 316);
  click(300, 300);
  drag(316, 313, 376, 363);
  click(700, 550);
  const RONGQI& b = w->rq[0];
  ASSERT_EQ(b.mouth_x1, 95);
  ASSERT_EQ(b.mouth_y1, 80);
  TBitmap grain;
  grain.LoadFromFile(AnsiString(REACTSIM_PROGRAM_DIR) + "/res/muwen.bmp");
  ASSERT_GE(grain.Width(), 95);
  // Inside its frame the block shows the texture pixel for pixel: the grain
  // is cut to the new size, not stretched from the small block's.
  const int left = b.x - 95 / 2, top = b.y - 80 / 2;
  int differing = 0;
  for (int y = 2; y < 78; ++y)
    for (int x = 2; x < 93; ++x)
      differing += at(left + x, top + y) != (static_cast<std::uint32_t>(grain.Canvas->Pixel(x, y)) & 0xffffff);
  EXPECT_EQ(differing, 0);
}

TEST_F(RenderApparatusWindow, APictureObjectShrunkAndGrownAgainIsStretchedFromItsFile) {
  // A 40 x 40 picture of stripes two pixels wide, made at (300, 300): its
  // lower right handle (320, 320) is dragged in to about 12 x 12 and back.
  stripes_at(300, 300);
  ASSERT_EQ(w->rq_count, 1);
  ASSERT_EQ(w->rq[0].type, 318);
  click(300, 300);
  press(319, 319);
  move(307, 307);
  move(294, 294);
  move(307, 307);
  move(319, 319);
  release(319, 319);
  click(700, 550);
  const RONGQI& p = w->rq[0];
  ASSERT_EQ(p.mouth_x1, 40);
  ASSERT_EQ(p.mouth_y1, 40);
  // Back at its own size it shows its file's stripes again.
  int differing = 0;
  for (int y = 1; y < 39; ++y)
    for (int x = 1; x < 39; ++x) differing += at(p.x - 20 + x, p.y - 20 + y) != ((x / 2) % 2 ? 0u : 0xffffffu);
  EXPECT_EQ(differing, 0);
}

TEST_F(RenderApparatusWindow, AZoomedPictureObjectIsStretchedPixelForPixel) {
  // The 40 x 40 stripes at (300, 300), the bench zoomed to 2 by the tool
  // bar: at (600, 600), each stripe four pixels of pure black or white.
  stripes_at(300, 300);
  ASSERT_EQ(w->rq_count, 1);
  for (int k = 0; k < 10; ++k) f->SpeedButton28->Click();
  ASSERT_NEAR(w->zoom, 2.0, 1e-9);
  ASSERT_EQ(w->rq[0].x, 600);
  click(900, 900);
  int differing = 0;
  for (int y = 562; y < 638; ++y)
    for (int x = 2; x < 78; ++x) differing += at(560 + x, y) != ((x / 4) % 2 ? 0u : 0xffffffu);
  EXPECT_EQ(differing, 0);
}

TEST_F(RenderApparatusWindow, AtAZoomWithinAHundredthOfOneTheStandsFittingsAndAWiresFlameKeepTheirPlaces) {
  // The large stand at (300, 300) and a platinum wire at (600, 300), held
  // in a flame with a flame colour, saved in an experiment at zoom 1.005
  // and opened: drawn at the pictures' own size, the clamp's top left at
  // (251, 260), the ring's at (251, 328), the gauze's at (275, 332), and the
  // wire's flame as at zoom 1.
  seam::ManualClock clock(1000);
  from_parts_box("铁架台", 0, 300, 300);
  from_parts_box("铂丝", kNoSizes, 600, 300);
  ASSERT_EQ(w->rq_count, 2);
  ASSERT_EQ(w->rq[0].variant, 0);
  ASSERT_EQ(w->rq[1].type, 312);
  World saved = *w;
  saved.rq[1].stopper = 1, saved.rq[1].stopper2 = 1, saved.rq[1].aux5 = 0x00c8ff;
  // A file of this test's own, outside the program's folder, removed after.
  const std::filesystem::path document =
      std::filesystem::temp_directory_path() / ("reactsim_zoom_test_" + std::to_string(getpid()) + ".cem");
  auto open_at = [&](double zoom) {
    saved.zoom = zoom;
    const AnsiString file = document.string();
    {
      std::ofstream out(file.str(), std::ios::binary);
      out << write_experiment(saved);
    }
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDNO);
    f->SpeedButton_newClick(nullptr);
    seam::DialogResponder dialogs;
    dialogs.FileName(file);
    f->SpeedButton_openClick(nullptr);
    ASSERT_EQ(w->rq_count, 2);
    ASSERT_DOUBLE_EQ(w->zoom, zoom);
    ASSERT_EQ(w->rq[0].x, 300);
    ASSERT_EQ(w->rq[1].x, 600);
    ASSERT_EQ(w->rq[1].stopper, 1);
    // The flame's flicker is drawn again from the same random numbers.
    clock.Set(5000);
    click(700, 550);
    seam::SeedRandom(7);
    click(700, 550);
  };
  auto flame = [&] {
    std::vector<std::uint32_t> p;
    for (int y = 270; y < 350; ++y)
      for (int x = 540; x < 620; ++x) p.push_back(at(x, y));
    return p;
  };
  open_at(1.0);
  const auto at_one = flame();
  EXPECT_GT(std::count(at_one.begin(), at_one.end(), 0xffffffu), 0);
  EXPECT_LT(std::count(at_one.begin(), at_one.end(), 0xffffffu), static_cast<long>(at_one.size()));
  open_at(1.005);
  EXPECT_TRUE(flame() == at_one);
  const std::uint32_t iron = 0x3c3c3c;
  // The bosses of clamp and ring span columns 252 .. 260 round the rod
  // (254 .. 258) on their top rows.
  for (const int y : {261, 328}) {
    SCOPED_TRACE(y);
    EXPECT_EQ(at(251, y), 0xffffffu);
    EXPECT_EQ(at(252, y), iron);
    EXPECT_EQ(at(260, y), iron);
  }
  // The gauze from column 275 to 326.
  EXPECT_EQ(at(274, 334), 0xffffffu);
  EXPECT_NE(at(275, 334), 0xffffffu);
  EXPECT_NE(at(326, 334), 0xffffffu);
  std::filesystem::remove(document);
}

TEST_F(RenderApparatusWindow, ATiltedVolumetricFlaskPoursFromItsDrawnMouth) {
  // The 50 ml flask at (300, 200) tilted pours from (276, 229); a 200 ml
  // beaker under that point receives.
  seam::ManualClock clock(1000);
  make(214, 50, 300, 200);
  make(102, 200, 280, 300);
  ASSERT_EQ(w->rq_count, 2);
  water(0, 40);
  tilt(0);
  click(700, 550);
  // The glass of the mouth lies at the spout; nothing of the flask lies
  // lower than a few pixels under it.
  EXPECT_GT(inked(272, 225, 281, 234), 4);
  EXPECT_EQ(inked(250, 236, 350, 258), 0);
  // The neck rises from the mouth up to the right, to the bulb.
  EXPECT_GT(inked(280, 215, 292, 226), 4);
  EXPECT_GT(inked(300, 160, 340, 200), 20);
  f->SpeedButton19->Click();
  for (int k = 0; k < 4; ++k) tick(clock, 250);
  // The stream falls from the mouth into the beaker.
  EXPECT_EQ(at(276, 245), 0xc80000u);
  EXPECT_GT(inked(273, 236, 280, 258), 2 * 20);
  EXPECT_GT(w->rq[1].liquid_volume, 1.0);
  EXPECT_NEAR(w->rq[0].liquid_volume + w->rq[1].liquid_volume, 40.0, 1e-6);
  f->SpeedButton20->Click();
}

TEST_F(RenderApparatusWindow, AMeasuringCylindersGlassEnclosesTheWindowItCatchesStreamsIn) {
  // The 50 ml cylinder at (300, 300) catches a stream between x 281 and
  // 299: a tilted 100 ml beaker at (321, 200) pours from (290, 224) into it.
  seam::ManualClock clock(1000);
  make(213, 50, 300, 300);
  make(102, 100, 321, 200);
  ASSERT_EQ(w->rq_count, 2);
  water(1, 40);
  tilt(1);
  click(700, 550);
  // Its walls (the glass's own grey; the bore shows highlights) stand
  // either side of the window, from the rim to the foot.
  const std::uint32_t glass = 0x6e6e6e;
  for (int y : {250, 300, 350}) {
    int left = -1, right = -1;
    for (int x = 270; x < 300 && left < 0; ++x)
      if (at(x, y) == glass) left = x;
    for (int x = 290; x < 330 && right < 0; ++x)
      if (at(x, y) == glass) right = x;
    EXPECT_GE(left, 278) << y;
    EXPECT_LT(left, 281) << y;
    EXPECT_GT(right, 299) << y;
    EXPECT_LE(right, 302) << y;
  }
  f->SpeedButton19->Click();
  for (int k = 0; k < 4; ++k) tick(clock, 250);
  // The stream runs down inside the glass and the cylinder fills.
  EXPECT_EQ(at(290, 232), 0xc80000u);
  EXPECT_GT(w->rq[0].liquid_volume, 1.0);
  EXPECT_NEAR(w->rq[0].liquid_volume + w->rq[1].liquid_volume, 40.0, 1e-6);
  f->SpeedButton20->Click();
}

}  // namespace
}  // namespace reactsim::test
