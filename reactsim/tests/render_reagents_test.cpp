// Experiments set up as a teacher sets them up: apparatus from the parts
// box, reagents through 添加药品, the run started with the window's button;
// then the bench picture is read where the reaction shows.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/testing/clock.h"
#include "platform/testing/modal.h"
#include "reactsim/dialogs/add_reagent.h"
#include "reactsim/dialogs/apparatus_settings.h"
#include "reactsim/editing/palette.h"
#include "reactsim/engine/colours.h"
#include "reactsim/engine/flow.h"
#include "reactsim/model/lookups.h"
#include "reactsim/render/particles.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

class RenderReagents : public MainWindowTest {
protected:
  void make(int type, int variant, int x, int y) {
    pick_part(type, variant);
    click(x, y);
    f->SpeedButton0->Click();  // back to the arrow
  }
  const TBitmap& bench() const { return *f->Image1->Picture->Bitmap; }
  std::uint32_t at(int x, int y) const { return static_cast<std::uint32_t>(bench().Canvas->Pixel(x, y)) & 0xffffff; }
  void tick(seam::ManualClock& clock, int ms) {
    clock.Advance(ms);
    f->Timer1->OnTimer(f->Timer1);
  }
  // 添加药品 from the pop-up menu of the object at (x, y), the dialog filled
  // in by `fill` and its 添加 pressed once.
  void add_reagent(int x, int y, const std::function<void(TForm5&)>& fill) {
    seam::ModalDriver user([&](TForm& form) {
      auto& a = dynamic_cast<TForm5&>(form);
      fill(a);
      a.BitBtn1Click(nullptr);
      a.BitBtn2Click(nullptr);
    });
    click(x, y, mbRight);
    seam::ChooseMenuItem(f->menu_named("N16"));
    ASSERT_EQ(user.Count(), 1);
  }
  void add_solid(int x, int y, const char* name, const char* grams) {
    add_reagent(x, y, [&](TForm5& a) {
      a.PageControl1->SetActivePageIndex(TForm5::SOLID);
      a.RadioButton[2]->Checked = true;
      a.name_field(TForm5::SOLID)->Text = name;
      a.Edit[2]->Text = grams;
    });
  }
  // ml of a solution of c mol/L.
  void add_solution(int x, int y, const char* name, const char* c, const char* ml) {
    add_reagent(x, y, [&](TForm5& a) {
      a.PageControl1->SetActivePageIndex(TForm5::SOLUTION);
      a.name_field(TForm5::SOLUTION)->Text = name;
      a.PageControl2->SetActivePageIndex(0);
      a.Edit[19]->Text = c;
      a.Edit[18]->Text = ml;
    });
  }
  double mol(int slot, const char* name) const {
    const int k = find_yp_in_rq(*w, slot, name);
    return k < 0 ? 0 : w->rq[slot].mol[k];
  }
  static int distance(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int k = 0; k < 3; ++k) d += std::abs(int((a >> (8 * k)) & 0xff) - int((b >> (8 * k)) & 0xff));
    return d;
  }
  // Pixels of the rectangle within `tolerance` (summed over the channels)
  // of `colour`.
  int near(int l, int t, int r, int b, std::uint32_t colour, int tolerance) const {
    int n = 0;
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) n += distance(at(x, y), colour) <= tolerance;
    return n;
  }
};

TEST_F(RenderReagents, AKippGeneratorWithZincAndAcidBubblesInItsBody) {
  seam::ManualClock clock(1000);
  seam::SeedRandom(3);
  // The valve opened all the way in its dialog; the body (120 x 160) at
  // (200, 300), the funnel set in its neck, the valve dragged onto its arm.
  make(289, 2, 500, 300);
  {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm14&>(form);
      d.TrackBar1->Position = 50;
      d.BitBtn1Click(nullptr);
    });
    click(500, 300);
    f->menu_named("Menu_property")->Click();
    ASSERT_EQ(user.Count(), 1);
  }
  make(287, 200, 200, 300);
  make(288, 150, 204, 234);
  drag(500, 300, 237, 272);
  ASSERT_EQ(w->rq_count, 3);
  const int valve = 0, body = 1, funnel = 2;
  ASSERT_EQ(w->rq[funnel].holder_type, 287);
  ASSERT_EQ(w->rq[valve].holder_type, 287);
  ASSERT_DOUBLE_EQ(w->rq[valve].valve, 1.0);
  // 6.5 g of zinc in the body, 150 ml of 2 mol/L acid in the funnel.
  add_solid(200, 360, "Zn(固体)", "6.5");
  add_solution(204, 200, "HCl(溶液)", "2", "150");
  click(700, 550);
  // Drawn where they stand: the funnel's stem above the body, the valve on
  // its arm, the body empty (white inside).
  auto inked = [&](int l, int t, int r, int b) { return (r - l) * (b - t) - near(l, t, r, b, 0xffffff, 0); };
  EXPECT_GT(inked(194, 157, 214, 215), 20);
  EXPECT_GT(inked(244, 263, 254, 283), 10);
  EXPECT_EQ(at(200, 375), 0xffffffu);
  // Dark bubble outlines in the body's lower part.
  auto bubbles = [&] {
    int n = 0;
    for (int y = 320; y < 375; ++y)
      for (int x = 150; x < 250; ++x) {
        const std::uint32_t c = at(x, y);
        n += (c & 0xff) + ((c >> 8) & 0xff) + ((c >> 16) & 0xff) < 3 * 0x90;
      }
    return n;
  };
  f->SpeedButton19->Click();
  // The acid runs down into the body; until it covers the zinc nothing
  // reacts and nothing bubbles.
  for (int k = 0; k < 150; ++k) tick(clock, 20);
  EXPECT_GT(w->rq[body].liquid_volume, 50.0);
  EXPECT_EQ(mol(body, "H2(气体)"), 0.0);
  const std::uint32_t liquid = at(200, 375);
  EXPECT_NE(liquid, 0xffffffu);
  const int quiet = bubbles();
  for (int k = 0; k < 150; ++k) tick(clock, 20);
  ASSERT_GT(w->rq[body].tick_gas, 0.0);
  // Hydrogen bubbles in the acid over the zinc, moving from repaint to
  // repaint, all below the surface.
  const int surface = w->rq[body].y + 80 - static_cast<int>(w->rq[body].liquid_height);
  const int busy = bubbles();
  EXPECT_GT(busy, quiet + 20);
  std::vector<std::uint32_t> before;
  for (int y = surface; y < 375; ++y)
    for (int x = 150; x < 250; ++x) before.push_back(at(x, y));
  tick(clock, 20);
  int changed = 0;
  std::size_t i = 0;
  for (int y = surface; y < 375; ++y)
    for (int x = 150; x < 250; ++x) changed += at(x, y) != before[i++];
  EXPECT_GT(changed, 10);
  // Inside the middle bulb, between the funnel's stem and the bulb's wall.
  for (int x = 212; x < 238; ++x) EXPECT_EQ(at(x, surface - 4), 0xffffffu) << x;
  f->SpeedButton20->Click();
}

TEST_F(RenderReagents, AWetRodOfAcidTurnsThePhCardRed) {
  seam::ManualClock clock(1000);
  seam::SeedRandom(5);
  // A 100 ml beaker (50 x 64) at (200, 300) with 50 ml of 0.1 mol/L HCl:
  // its surface on row 300. The card (60 x 30) at (400, 300), an upright
  // rod (4 x 120) at (500, 200).
  make(102, 100, 200, 300);
  add_solution(200, 300, "HCl(溶液)", "0.1", "50");
  make(291, 1, 400, 300);
  make(311, 1, 500, 200);
  ASSERT_EQ(w->rq_count, 3);
  const int card = 1, rod = 2;
  click(700, 550);
  const std::uint32_t blank = at(400, 300);
  f->SpeedButton19->Click();
  tick(clock, 20);
  // The rod dipped into the acid, then its tip touched on the card.
  drag(500, 200, 200, 260);
  ASSERT_EQ(w->rq[rod].auto_select, 0);  // wet with the beaker's liquid
  drag(200, 260, 400, 240);
  ASSERT_GT(w->rq[card].liquid_volume, 0.01);
  ASSERT_DOUBLE_EQ(w->rq[card].pressure, 10.0);
  // The spot under the tip takes the colour of pH 1, a fifth of the way a
  // repaint, while the card's pressure falls by 0.1 a repaint.
  const std::uint32_t red = static_cast<std::uint32_t>(w->ports.render->get_ph_colour(1));
  ASSERT_EQ(red, 0x665fc8u);
  int last = distance(blank, red), repaints = 0;
  for (; w->rq[card].pressure > 0.01 && repaints < 200; ++repaints) {
    tick(clock, 20);
    const int d = distance(at(400, 300), red);
    EXPECT_LE(d, last) << repaints;
    last = d;
  }
  EXPECT_NEAR(repaints, 100, 2);
  EXPECT_LE(last, 6);
  // Used up: the colour stays.
  const std::uint32_t done = at(400, 300);
  for (int k = 0; k < 5; ++k) tick(clock, 20);
  EXPECT_EQ(at(400, 300), done);
  f->SpeedButton20->Click();
}

TEST_F(RenderReagents, CopperSulphateAndSodiumHydroxideGiveABluePrecipitate) {
  seam::ManualClock clock(1000);
  seam::SeedRandom(7);
  // A 200 ml beaker (60 x 80) at (300, 300); 100 ml in it stand 40 px high,
  // the surface on row 300.
  make(102, 200, 300, 300);
  add_solution(300, 300, "CuSO4(溶液)", "0.1", "50");
  add_solution(300, 300, "NaOH(溶液)", "0.2", "50");
  const int cu = find_yp_index(*w, "Cu(OH)2(固体)");
  ASSERT_GE(cu, 0);
  const std::uint32_t blue = static_cast<std::uint32_t>(w->yp[static_cast<std::size_t>(cu)].colour) & 0xffffff;
  click(700, 550);
  // Blue pixels near Cu(OH)2's colour inside the glass (the solution
  // before is further off).
  ASSERT_GT(distance(at(300, 330), blue), 200);
  auto is_blue = [](std::uint32_t c) { return int((c >> 16) & 0xff) - int(c & 0xff) >= 80; };
  auto tinted = [&](int t, int b) {
    int n = 0;
    for (int y = t; y < b; ++y)
      for (int x = 276; x < 324; ++x) n += is_blue(at(x, y)) && distance(at(x, y), blue) < 180;
    return n;
  };
  EXPECT_EQ(tinted(302, 338), 0);
  f->SpeedButton19->Click();
  tick(clock, 20);
  EXPECT_NEAR(mol(0, "Cu(OH)2(固体)"), 0.005, 1e-6);
  const int early = tinted(302, 338);
  for (int k = 0; k < 100; ++k) tick(clock, 20);
  const int later = tinted(302, 338);
  EXPECT_GT(later, early + 20);
  int closest = 3 * 255;
  for (int y = 302; y < 338; ++y)
    for (int x = 276; x < 324; ++x) closest = std::min(closest, distance(at(x, y), blue));
  EXPECT_LT(closest, 170);
  // Over the liquid the beaker stays clear.
  EXPECT_EQ(tinted(262, 298), 0);
  f->SpeedButton20->Click();
}

TEST_F(RenderReagents, HydrogenFromAKippGeneratorBurnsOnlyWhereTheMatchLitItAndGoesOutWithTheGas) {
  seam::ManualClock clock(1000);
  seam::SeedRandom(3);
  // The Kipp generator of zinc and acid with its valve open, as above.
  make(289, 2, 500, 300);
  {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm14&>(form);
      d.TrackBar1->Position = 50;
      d.BitBtn1Click(nullptr);
    });
    click(500, 300);
    f->menu_named("Menu_property")->Click();
    ASSERT_EQ(user.Count(), 1);
  }
  make(287, 200, 200, 300);
  make(288, 150, 204, 234);
  drag(500, 300, 237, 272);
  add_solid(200, 360, "Zn(固体)", "6.5");
  add_solution(204, 200, "HCl(溶液)", "2", "150");
  // A tube from the valve's outlet across and up to an open end at
  // (400, 200); a match lying by.
  pick_part(1001, 2);
  click(242, 275);
  click(400, 200);
  f->SpeedButton0->Click();
  ASSERT_EQ(w->dg_count, 1);
  const DAOGUAN& d = w->dg[0];
  ASSERT_EQ(d.end1_type, 289);
  ASSERT_EQ(d.end2_type, 0);
  ASSERT_EQ(d.x2, 400);
  make(314, 0, 600, 400);
  const int match = w->rq_count - 1;
  click(700, 550);
  // Flame pixels (neither white nor the tube's black and white) above the
  // open end, where a flame turned along the upright leg burns.
  auto flame = [&] {
    int n = 0;
    for (int y = d.y2 - 24; y < d.y2 - 1; ++y)
      for (int x = d.x2 - 6; x <= d.x2 + 6; ++x) n += at(x, y) != 0xffffffu && at(x, y) != 0u;
    return n;
  };
  f->SpeedButton19->Click();
  for (int k = 0; k < 400; ++k) tick(clock, 20);
  // Hydrogen leaves the open end; nothing burns there.
  ASSERT_EQ(d.flow_kind, 3);
  ASSERT_GT(d.flow_amount, 0.001);
  EXPECT_EQ(d.lit_end, 0);
  EXPECT_EQ(flame(), 0);
  // The match's head touched on the end lights it; the match taken away,
  // the gas burns on.
  drag(w->rq[match].x, w->rq[match].y, d.x2 + 15, d.y2);
  EXPECT_EQ(d.lit_end, 2);
  drag(w->rq[match].x, w->rq[match].y, 600, 400);
  for (int k = 0; k < 5; ++k) tick(clock, 20);
  EXPECT_EQ(d.lit_end, 2);
  EXPECT_GT(flame(), 30);
  // Below the end, along the tube, nothing burns.
  int below = 0;
  for (int y = d.y2 + 4; y < d.y2 + 24; ++y)
    for (int x = d.x2 - 8; x <= d.x2 - 4; ++x) below += at(x, y) != 0xffffffu;
  EXPECT_EQ(below, 0);

  // The valve closed in its dialog while the run goes on: the gas stops
  // and the flame goes out (the tube's end keeps its mark: a burnable flow
  // of 0.001 or less leaves it).
  {
    seam::ModalDriver user([&](TForm& form) {
      auto& v = dynamic_cast<TForm14&>(form);
      v.TrackBar1->Position = 0;
      v.BitBtn1Click(nullptr);
    });
    click(w->rq[0].x, w->rq[0].y);
    ASSERT_EQ(w->sel_type, 289);
    f->menu_named("Menu_property")->Click();
    ASSERT_EQ(user.Count(), 1);
  }
  EXPECT_DOUBLE_EQ(w->rq[0].valve, 0.0);
  for (int k = 0; k < 20; ++k) tick(clock, 20);
  EXPECT_LE(d.flow_amount, 0.001);
  EXPECT_EQ(flame(), 0) << "out with the gas";
  // Opened again and lit again, then the run stopped: no flame, no end lit.
  {
    seam::ModalDriver user([&](TForm& form) {
      auto& v = dynamic_cast<TForm14&>(form);
      v.TrackBar1->Position = 50;
      v.BitBtn1Click(nullptr);
    });
    click(w->rq[0].x, w->rq[0].y);
    f->menu_named("Menu_property")->Click();
    ASSERT_EQ(user.Count(), 1);
  }
  for (int k = 0; k < 20; ++k) tick(clock, 20);
  drag(w->rq[match].x, w->rq[match].y, d.x2 + 15, d.y2);
  drag(w->rq[match].x, w->rq[match].y, 600, 400);
  for (int k = 0; k < 5; ++k) tick(clock, 20);
  ASSERT_GT(flame(), 30) << "lit again";
  f->SpeedButton20->Click();
  seam::ProcessEvents();
  EXPECT_EQ(w->dg[0].lit_end, 0);
  EXPECT_EQ(flame(), 0) << "stopped";
}

TEST_F(RenderReagents, AFunnelOverABeakerRunsAStreamFromItsTipToTheSurface) {
  seam::ManualClock clock(1000);
  // A funnel (40 x 70) at (300, 200) with 20 ml of copper sulphate
  // solution over a 200 ml beaker (60 x 80) at (300, 300) holding 50 ml of
  // water: the stream starts 29 px above the funnel's tip (row 206) and
  // ends on the beaker's surface (row 320 and rising).
  make(209, 50, 300, 200);
  make(102, 200, 300, 300);
  ASSERT_EQ(w->rq_count, 2);
  add_solution(300, 190, "CuSO4(溶液)", "0.5", "20");
  add_reagent(300, 320, [](TForm5& a) {
    a.PageControl1->SetActivePageIndex(TForm5::LIQUID);
    a.name_field(TForm5::LIQUID)->Text = "H2O(液体)";
    a.RadioButton[5]->Checked = true;  // by volume
    a.Edit[5]->Text = "50";
  });
  const int funnel = 0, beaker = 1;
  ASSERT_EQ(w->rq[funnel].holder_type, 0);
  click(700, 550);
  const std::uint32_t colour = static_cast<std::uint32_t>(get_rq_liquid_colour(*w, funnel, 1)) & 0xffffff;
  ASSERT_NE(colour, 0xffffffu);
  // Between the tip (row 235) and the beaker's rim (row 260) only the
  // stream can be drawn.
  auto stream = [&] {
    int n = 0;
    for (int y = 238; y < 258; ++y) n += distance(at(300, y), colour) < 8 || distance(at(299, y), colour) < 8;
    return n;
  };
  EXPECT_EQ(stream(), 0);  // nothing while stopped
  const double total = 70;
  f->SpeedButton19->Click();
  tick(clock, 20);
  EXPECT_EQ(stream(), 20);
  for (int k = 0; k < 20; ++k) tick(clock, 20);
  EXPECT_LT(w->rq[funnel].liquid_volume, 20.0);
  EXPECT_GT(w->rq[beaker].liquid_volume, 50.0);
  EXPECT_NEAR(w->rq[funnel].liquid_volume + w->rq[beaker].liquid_volume, total, 1e-6);
  EXPECT_EQ(stream(), 20);
  // Inside the glass the stream's column differs from the glass beside it
  // down to the beaker's surface, the level the engine fills to, and not
  // below.
  const int surface = receiver_surface_y(*w, beaker);
  ASSERT_LT(surface, 321);
  int end = 0;
  for (int y = 262; y < 338; ++y)
    if (at(300, y) != at(310, y)) end = y;
  EXPECT_NEAR(end, surface, 1);
  // Paused, the next repaint draws no stream; running again, it is back.
  f->SpeedButton21->Click();
  click(700, 550);
  EXPECT_EQ(stream(), 0);
  f->SpeedButton21->Click();
  tick(clock, 20);
  EXPECT_EQ(stream(), 20);
  f->SpeedButton20->Click();
}

TEST_F(RenderReagents, AClothStripInChlorineWaterPalesWhileTheRunGoes) {
  seam::ManualClock clock(1000);
  // A 200 ml beaker (60 x 80) at (300, 300) with 50 ml of HClO solution; a
  // red cloth strip (10 x 60) put in it stands on its bottom.
  make(102, 200, 300, 300);
  add_solution(300, 300, "HClO(溶液)", "0.1", "50");
  make(319, 0, 290, 300);
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI& strip = w->rq[1];
  ASSERT_EQ(strip.holder_type, 102);
  click(700, 550);
  const int x = strip.x, y = strip.y - 20;  // above the liquid
  const std::uint32_t red = at(x, y);
  EXPECT_EQ(red, 0x3030dbu);
  auto channel = [](std::uint32_t c, int k) { return int((c >> (8 * k)) & 0xff); };
  f->SpeedButton19->Click();
  std::uint32_t last = red;
  for (int k = 0; k < 40; ++k) {
    tick(clock, 20);
    const std::uint32_t now = at(x, y);
    for (int c = 1; c < 3; ++c) EXPECT_GE(channel(now, c), channel(last, c)) << k;
    last = now;
  }
  // Green and blue rise by 2 a step from 48: the red pales towards pink.
  EXPECT_GE(channel(last, 0), 0xdb);
  EXPECT_NEAR(channel(last, 1), 48 + 2 * 40, 4);
  EXPECT_NEAR(channel(last, 2), 48 + 2 * 40, 4);
  f->SpeedButton20->Click();
}

TEST_F(RenderReagents, ABurettesStreamRunsOnlyWhileItsTapIsOpen) {
  seam::ManualClock clock(1000);
  // An acid burette (12 x 200) at (300, 150) with 30 ml of copper sulphate
  // solution, its tip 13 px left of its centre at row 250; a 200 ml beaker
  // (60 x 80) at (300, 320) under it, its rim on row 280.
  make(207, 50, 300, 150);
  make(102, 200, 300, 320);
  ASSERT_EQ(w->rq_count, 2);
  add_solution(300, 150, "CuSO4(溶液)", "0.5", "30");
  const int burette = 0, beaker = 1;
  ASSERT_EQ(w->rq[burette].outlet_closed, 1);
  click(700, 550);
  const std::uint32_t colour = static_cast<std::uint32_t>(get_rq_liquid_colour(*w, burette, 1)) & 0xffffff;
  auto stream = [&] {
    int n = 0;
    for (int y = 254; y < 278; ++y) n += distance(at(287, y), colour) < 8 || distance(at(286, y), colour) < 8;
    return n;
  };
  f->SpeedButton19->Click();
  tick(clock, 20);
  EXPECT_EQ(stream(), 0);  // the tap shut
  // The burette selected, its first control box opens the tap.
  click(300, 150);
  ASSERT_EQ(w->sel_index, burette);
  const int boxes = 300 + work_width(*w, burette) / 2 + 20, bottom = 250;
  click(boxes, bottom - 60);
  ASSERT_EQ(w->rq[burette].outlet_closed, 0);
  for (int k = 0; k < 10; ++k) tick(clock, 20);
  EXPECT_EQ(stream(), 24);
  EXPECT_GT(w->rq[beaker].liquid_volume, 0.5);
  EXPECT_NEAR(w->rq[burette].liquid_volume + w->rq[beaker].liquid_volume, 30, 1e-6);
  // The second box shuts it: no stream, nothing moves.
  click(boxes, bottom - 37);
  ASSERT_EQ(w->rq[burette].outlet_closed, 1);
  tick(clock, 20);
  const double in_beaker = w->rq[beaker].liquid_volume;
  tick(clock, 20);
  EXPECT_EQ(stream(), 0);
  EXPECT_DOUBLE_EQ(w->rq[beaker].liquid_volume, in_beaker);
  f->SpeedButton20->Click();
}

TEST_F(RenderReagents, AUTubesSolutionStandsInBothArmsNotBetweenThem) {
  // A U tube (60 x 96) at (200, 300) given 50 ml of copper sulphate
  // solution: the liquid fills the bend and stands as high in both arms;
  // the room between the arms, inside the tube's outline, stays white.
  make(108, 100, 200, 300);
  ASSERT_EQ(w->rq_count, 1);
  add_solution(186, 320, "CuSO4(溶液)", "1", "50");
  click(500, 600);
  ASSERT_NEAR(w->rq[0].liquid_volume, 50, 1e-6);
  // Under clear glass the liquid shows at 0.65 over white.
  const std::uint32_t liquid = static_cast<std::uint32_t>(get_rq_liquid_colour(*w, 0, 1)) & 0xffffff;
  std::uint32_t blue = 0;
  for (int ch = 0; ch < 3; ++ch)
    blue |= static_cast<std::uint32_t>(255 - (255 - int((liquid >> (8 * ch)) & 0xff)) * 0.65) << (8 * ch);
  ASSERT_GT(distance(blue, 0xffffff), 40);
  const int left = 200 - 30 + 13, right = 200 - 30 + 46, surface = 300 + 48 - static_cast<int>(w->rq[0].liquid_height);
  for (int y = surface + 3; y < 320; y += 4) {
    EXPECT_LE(distance(at(left, y), blue), 8) << y;
    EXPECT_LE(distance(at(right, y), blue), 8) << y;
    EXPECT_EQ(at(200, y), 0xffffffu) << y;
  }
  EXPECT_LE(distance(at(200, 300 + 48 - 8), blue), 8);  // the bend
  EXPECT_EQ(at(left, surface - 4), 0xffffffu);
  EXPECT_EQ(at(right, surface - 4), 0xffffffu);
}

TEST_F(RenderReagents, ZincInAcidBubblesAndTheBubblesBurstBelowTheSurface) {
  seam::ManualClock clock(1000);
  seam::SeedRandom(11);
  // A 200 ml beaker (60 x 80) at (300, 300), 6.5 g of zinc and 100 ml of
  // 2 mol/L acid: the surface 40 px up, on row 300.
  make(102, 200, 300, 300);
  add_solid(300, 300, "Zn(固体)", "6.5");
  add_solution(300, 300, "HCl(溶液)", "2", "100");
  click(700, 550);
  auto dark = [&](int x, int y) {
    const std::uint32_t c = at(x, y);
    return (c & 0xff) + ((c >> 8) & 0xff) + ((c >> 16) & 0xff) < 3 * 0x90;
  };
  // Inside the glass (columns 272..327), from the rim down to the bottom.
  auto bubbles = [&](int top, int bottom, int left, int right) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += dark(x, y);
    return n;
  };
  const int before = bubbles(302, 334, 276, 324);
  f->SpeedButton19->Click();
  int seen = 0;
  for (int k = 0; k < 60; ++k) {
    tick(clock, 20);
    seen = std::max(seen, bubbles(302, 334, 276, 324) - before);
    // They burst 5 px below the surface: none shows above it.
    EXPECT_EQ(bubbles(262, 300, 276, 324), 0) << k;
  }
  EXPECT_GT(mol(0, "H2(气体)") + mol(0, "ZnCl2(溶解)"), 0.0);
  EXPECT_GT(seen, 20);
  f->SpeedButton20->Click();
}

}  // namespace
}  // namespace reactsim::test
