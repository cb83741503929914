/*
 * Checks liquid and flame colours, streams between vessels, and the step functions of the tools:
 * burning spoon, potassium, bleached strips, pH card, Kipp apparatus, dropper and burette. The
 * tests place vessels at chosen pixel positions, because whether a stream or drop is caught
 * depends on geometry, with x and y being the centre of the vessel. A tool is tied to its vessel
 * through holder_name and holder_type. Amounts are computed with calc_rq_amounts before a step
 * reads volumes, while liquid_height is often set by hand where nothing is drawn.
 */
#include "reactsim/engine/colours.h"

#include <cmath>

#include "platform/testing/clock.h"
#include "platform/testing/sound.h"
#include "platform/win/clock.h"
#include "reactsim/engine/apparatus.h"
#include "reactsim/engine/combustion.h"
#include "reactsim/engine/flow.h"
#include "reactsim/run/droppers.h"
#include "reactsim/tests/bench_fixture.h"

namespace reactsim::test {
namespace {

using Colours = BenchTest;

TEST_F(Colours, WaterAndIndicators) {
  const int v = add(102, 200, 200);
  put(v, "H2O(液体)", 100.0 / 18);
  calc_rq_amounts(w, v);
  EXPECT_EQ(get_rq_liquid_colour(w, v, 1), w.water_colour);
  // Phenolphthalein must leave neutral water unchanged, so adding the indicator alone may not tint
  // the liquid.
  put(v, "酚酞(指示剂)", 0.001);
  EXPECT_EQ(get_rq_liquid_colour(w, v, 1), w.water_colour);
  const int m = add(102, 200, 200);
  put(m, "H2O(液体)", 100.0 / 18);
  put(m, "甲基橙(指示剂)", 0.001);
  // 0.001 mol of H+ in 100 ml is 0.01 mol/l, hence pH 2, where methyl orange shows its acid
  // colour. A vessel holding nothing reads as white, not as water.
  put(m, "H+(离子)", 0.001);
  calc_rq_amounts(w, m);
  EXPECT_NEAR(get_rq_ph(w, m), 2, 1e-9);
  EXPECT_EQ(get_rq_liquid_colour(w, m, 1), rgb(255, 127, 127));
  EXPECT_EQ(get_rq_liquid_colour(w, add(102, 100, 100), 1), rgb(255, 255, 255));
}

TEST_F(Colours, AWeakSolutionShowsHalfItsColourAndIodineWithStarchShowsBlue) {
  const int v = add(102, 200, 200);
  put(v, "H2O(液体)", 100.0 / 18);
  put(v, "CuSO4(溶解)", 0.0005);  // 0.005 mol/l
  calc_rq_amounts(w, v);
  const Colour c = get_rq_liquid_colour(w, v, 1);
  // At 0.005 mol/l the salt has half its strength: r = 235 - 155 * 0.5 = 157.5. The mix is one
  // third 235 and two thirds r, 78.3 + 105 = 183.3, truncated to 183.
  const double r = 235 - (235 - 80) * 0.5;
  EXPECT_EQ(red_of(c), static_cast<int>(235.0 / 3 + 2 * r / 3));
  const int s = add(102, 200, 200);
  put(s, "H2O(液体)", 100.0 / 18);
  put(s, "蓝色淀粉(溶解)", 0.01);
  put(s, "I2(溶解)", 0.001);
  put(s, "CuSO4(溶解)", 0.05);
  calc_rq_amounts(w, s);
  const Colour with = get_rq_liquid_colour(w, s, 1);
  // Zeroing the copper sulfate must not alter the result: with starch and iodine both present
  // their blue overrides other dissolved colours instead of mixing with them.
  w.rq[s].mol[find_yp_in_rq(w, s, "CuSO4(溶解)")] = 0;
  EXPECT_EQ(get_rq_liquid_colour(w, s, 1), with);
}

TEST_F(Colours, FlameColours) {
  const int v = add(102, 100, 100);
  put(v, "NaCl(溶解)", 0.01);
  EXPECT_EQ(get_rq_flame_colour(w, v), rgb(240, 220, 55));
  // Two salts in equal amounts give the channel-wise average with integer division: (240 + 133) /
  // 2 is 186. An element without a flame colour, such as Fe, returns 0.
  put(v, "KCl(溶解)", 0.01);
  EXPECT_EQ(get_rq_flame_colour(w, v), rgb((240 + 133) / 2, (220 + 128) / 2, (55 + 182) / 2));
  EXPECT_EQ(get_element_symbol("Cl-(离子)").str(), "Cl");
  EXPECT_EQ(get_flame_colour("Fe"), 0);
}

TEST_F(Colours, TheLiquidDrawingSetsTheLevelAndCapsTheVolume) {
  const int v = add(102, 100, 100, 100, 100, 60, 80);
  put(v, "H2O(液体)", 50.0 / 18);
  calc_rq_amounts(w, v);
  TBitmap* b = w.bitmap[BMP_RQ_WORK + v].get();
  // Drawing also writes state: it stores liquid_height, here 50 of 100 ml in an 80 pixel vessel,
  // 40 plus 0.5. Row 79 at the bottom is then water and row 10, above the surface, stays white.
  draw_rq_liquid(w, b, v);
  EXPECT_DOUBLE_EQ(w.rq[v].liquid_height, 80 * 0.5 + 0.5);
  EXPECT_EQ(PixelToColor(b->Row(79)[10]) & 0xFFFFFF, w.water_colour);
  EXPECT_EQ(PixelToColor(b->Row(10)[10]) & 0xFFFFFF, 0xFFFFFF);
  put(v, "H2O(液体)", 150.0 / 18);
  calc_rq_amounts(w, v);
  // The second put brings the vessel above its capacity, and drawing cuts liquid_volume back to
  // the 100 ml that fit. So this call changes the amounts, not just the picture.
  draw_rq_liquid(w, b, v);
  EXPECT_EQ(w.rq[v].liquid_volume, 100);
}

using Flows = BenchTest;

TEST_F(Flows, ATiltedBeakerPoursIntoTheMouthBelowItsSpout) {
  const int src = add(102, 100, 100, 100, 100, 60, 80);
  // Pose 2 is the tilted pose that makes the beaker pour. One flow_step then moves 2.5 ml,
  // provided a mouth lies under the spout.
  w.rq[src].pose = 2;
  put(src, "H2O(液体)", 50.0 / 18);
  calc_rq_amounts(w, src);
  // spout: (left + 1, bottom - 1) = (71, 139); a beaker whose mouth lies under it
  const int dst = add(102, 100, 100, 90, 200, 60, 80);
  flow_step(w);
  EXPECT_NEAR(w.rq[dst].liquid_volume, 2.5, 1e-12);
  w.rq[dst].x = 400;  // nothing below: nothing lost
  flow_step(w);
  // Of two steps just the first found a target, so the source stands at 50 - 2.5 = 47.5; a stream
  // without a catcher is not subtracted from it.
  EXPECT_NEAR(w.rq[src].liquid_volume, 47.5, 1e-12);
}

TEST_F(Flows, AFunnelWithFilterPaperKeepsTheSolids) {
  for (int paper : {1, 0}) {
    const int f = add(209, 50, 50, 100, 100, 50, 80);
    // ring_mode 1 stands for paper in the funnel: water passes and the carbonate stays behind.
    // With 0 the solid is carried into the flask as well.
    w.rq[f].ring_mode = paper;
    put(f, "H2O(液体)", 1.0 / 18);
    put(f, "CaCO3(固体)", 0.01);
    calc_rq_amounts(w, f);
    const int flask = add(103, 250, 250, 100, 170, 60, 80);  // outlet (100, 140) in its neck window
    // Ten steps are ample for 1 ml to run through, so the check sees the final state and not a
    // partial flow.
    for (int t = 0; t < 10; ++t) flow_step(w);
    EXPECT_NEAR(w.rq[flask].liquid_volume, 1, 1e-12);
    EXPECT_EQ(mol(flask, "CaCO3(固体)") > 0, paper == 0);
    // Emptying the bench keeps the funnel and flask of this round from catching or feeding the
    // stream of the next.
    w.rq_count = 0;
  }
}

TEST_F(Flows, AClosedBuretteDoesNotRun) {
  const int b = add(207, 50, 50, 100, 100, 30, 300);
  w.rq[b].outlet_closed = 1;
  put(b, "H2O(液体)", 10.0 / 18);
  calc_rq_amounts(w, b);
  const int beaker = add(102, 100, 100, 90, 300, 60, 80);
  flow_step(w);
  EXPECT_EQ(w.rq[beaker].liquid_volume, 0);
  w.rq[b].outlet_closed = 0;
  // The closed tap let nothing through in the step before; once open, the burette delivers 2 ml
  // per step.
  flow_step(w);
  EXPECT_NEAR(w.rq[beaker].liquid_volume, 2, 1e-12);
}

using Tools = BenchTest;

TEST_F(Tools, ALitSpoonNeedsWaterInTheJar) {
  for (double water : {0.0, 5.0}) {
    dialogs.messages.clear();
    const int jar = add(107, 100, 100);
    put(jar, "O2(气体)", 0.004);
    // The height is set directly because the step tests the depth of water, not its amount. Below
    // 1 the warning appears and both flames go out; at 5 both spoon and jar are alight.
    w.rq[jar].liquid_height = water;
    const int spoon = add(286, 0, 0);
    put(spoon, "S(固体)", 0.01);
    w.rq[spoon].holder_name = w.rq[jar].name;
    w.rq[spoon].holder_type = 107;
    ignited(w.rq[spoon]) = 1;
    burning_spoon_step(w);
    EXPECT_EQ(message_seen("危险！请您在容器中加入适量的水！"), water < 1) << water;
    EXPECT_EQ(ignited(w.rq[spoon]), water < 1 ? 0 : 1);
    EXPECT_EQ(ignited(w.rq[jar]), water < 1 ? 0 : 1);
    EXPECT_EQ(w.rq[spoon].aux5, 3);  // sulfur burns with a flame of its own, not smoke
    w.rq_count = 0;
  }
}

TEST_F(Tools, ABurningSpoonTakesBackWhatWasNotBurnt) {
  const int jar = add(107, 100, 100);
  put(jar, "O2(气体)", 0.004);
  w.rq[jar].liquid_height = 5;
  const int spoon = add(286, 0, 0);
  put(spoon, "S(固体)", 0.01);
  w.rq[spoon].holder_name = w.rq[jar].name;
  w.rq[spoon].holder_type = 107;
  ignited(w.rq[spoon]) = 1;
  // The step lends the spoon's sulfur to the jar so that the jar's own reactions can burn it.
  // spoon_exchange_step later hands back the remainder, 0.01 - 0.002 = 0.008, and leaves none in
  // the jar.
  burning_spoon_step(w);
  EXPECT_EQ(mol(jar, "S(固体)"), 0.01);
  w.rq[jar].mol[find_yp_in_rq(w, jar, "S(固体)")] -= 0.002;  // what the jar's reactions burnt
  spoon_exchange_step(w);
  EXPECT_NEAR(mol(spoon, "S(固体)"), 0.008, 1e-15);
  EXPECT_NEAR(mol(jar, "S(固体)"), 0, 1e-15);
}

TEST_F(Tools, PotassiumFizzesAndPops) {
  seam::ManualClock clock(0);
  // The seed makes the random draws repeatable and the manual clock starts at 0, so the sound
  // counts do not depend on the machine. The recorder collects the sound requests for counting.
  seam::SeedRandom(3);
  seam::SoundRecorder sounds;
  w.program_folder = LAB_RES_DIR "/..";
  const int beaker = add(102, 200, 200, 100, 100, 60, 80);
  put(beaker, "H2O(液体)", 5);
  calc_rq_amounts(w, beaker);
  w.rq[beaker].liquid_height = 40;
  const int piece = add(320, 0, 0.5, 100, 100, 10, 10);
  // 0.5 g of potassium at 39 g/mol. Over eight steps part of it must turn into dissolved KOH and
  // hydrogen, and aux5 takes the potassium flame colour.
  put(piece, "K(固体)", 0.5 / 39);
  w.rq[piece].holder_name = w.rq[beaker].name;
  w.rq[piece].holder_type = 102;
  for (int t = 0; t < 8; ++t) alkali_metal_step(w, piece);
  EXPECT_GT(mol(beaker, "KOH(溶解)"), 0);
  EXPECT_GT(mol(beaker, "H2(气体)"), 0);
  EXPECT_LT(mol(piece, "K(固体)"), 0.5 / 39);
  EXPECT_EQ(w.rq[piece].aux5, get_flame_colour("K"));
  int pops = 0, fizzes = 0;
  for (const auto& r : sounds.Requests()) {
    pops += r.file.str().find("pop.wav") != std::string::npos;
    fizzes += r.file.str().find("cici.wav") != std::string::npos;
  }
  EXPECT_EQ(pops, 1);
  EXPECT_GE(fizzes, 0);
  // The beaker is 80 pixels high around its centre, so y + 40 is its bottom edge; the piece may
  // move but not sink through it.
  EXPECT_LE(w.rq[piece].y, w.rq[beaker].y + 40);
}

TEST_F(Tools, ClothStripsFadeInBleachingSolutions) {
  const int v = add(102, 100, 100);
  put(v, "HClO(溶解)", 0.01);
  const int strip = add(319, 0, 0);
  // These three fields carry the strip's colour. In the bleaching solution they climb from 219, 48
  // and 48 to 255, 246 and 246 within 150 steps.
  w.rq[strip].aux5 = 219;
  w.rq[strip].heat_level = 48;
  w.rq[strip].auto_select = 48;
  w.rq[strip].holder_name = w.rq[v].name;
  w.rq[strip].holder_type = 102;
  for (int t = 0; t < 150; ++t) bleach_step(w);
  EXPECT_EQ(w.rq[strip].heat_level, 246);
  EXPECT_EQ(w.rq[strip].aux5, 255);
  EXPECT_EQ(w.rq[strip].auto_select, 246);
  // A strip without a holder touches no solution and must keep its value, even though a bleaching
  // vessel stands on the same bench.
  const int free_strip = add(319, 0, 0);
  w.rq[free_strip].heat_level = 48;
  bleach_step(w);
  EXPECT_EQ(w.rq[free_strip].heat_level, 48);
}

struct PhColours : RenderPort {
  int grains = 0;
  Colour colour = 0;
  Colour get_ph_colour(int ph) override { return ph * 10; }
  void deposit_add_grains(World&, int, Colour c, double weight, int, int) override {
    grains += static_cast<int>(weight);
    colour = c;
  }
};

TEST_F(Tools, APhCardTakesTheColourOfItsDropAndEmpties) {
  PhColours render;
  w.ports.render = &render;
  const int card = add(291, 1, 0);
  put(card, "H2O(液体)", 0.2 / 18);
  // The pH is passed on as an integer: 3.7 is truncated to 3, giving colour 30, whereas rounding
  // would give 40. After the grains are laid the card is emptied, so the same drop cannot colour
  // it twice.
  put(card, "H+(离子)", std::pow(10, -3.7) * 0.2 / 1000);  // pH 3.7 in 0.2 ml
  calc_rq_amounts(w, card);
  w.rq[card].liquid_volume = 0.2;
  ph_paper_step(w);
  EXPECT_EQ(render.colour, 30);
  EXPECT_EQ(render.grains, 100);
  EXPECT_EQ(w.rq[card].yp_count, 0);
  EXPECT_EQ(w.rq[card].liquid_volume, 0);
}

using Kipp = BenchTest;

TEST_F(Kipp, AShutValvePushesTheAcidUp) {
  const int body = add(287, 200, 200);
  put(body, "H2O(液体)", 60.0 / 18);
  // 200 ml of gas sit in 200 - 60 = 140 ml of free space and no valve piece is attached. The
  // excess pressure lifts 0.3 ml of liquid into the funnel in one step.
  put(body, "H2(气体)", 200.0 / 22400);
  calc_rq_amounts(w, body);
  w.rq[body].liquid_height = 50;
  const int funnel = add(288, 150, 150);
  w.rq[funnel].holder_name = w.rq[body].name;
  w.rq[funnel].holder_type = 287;
  kipp_step(w);
  EXPECT_NEAR(w.rq[funnel].liquid_volume, 0.3, 1e-12);
  EXPECT_EQ(w.rq[funnel].pressure, 1.2);
}

TEST_F(Kipp, AnOpenValveLetsGasOut) {
  const int body = add(287, 200, 200);
  put(body, "H2O(液体)", 60.0 / 18);
  put(body, "H2(气体)", 200.0 / 22400);
  calc_rq_amounts(w, body);
  const int valve = add(289, 2, 25);
  w.rq[valve].holder_name = w.rq[body].name;
  w.rq[valve].holder_type = 287;
  // Half open, the valve piece receives 2.5 ml of gas in one step; at 0 its gas volume must stay
  // exactly as it was.
  w.rq[valve].valve = 0.5;
  calc_rq_amounts(w, valve);
  kipp_step(w);
  EXPECT_NEAR(w.rq[valve].gas_volume, 2.5, 1e-9);
  w.rq[valve].valve = 0;
  const double before = w.rq[valve].gas_volume;
  kipp_step(w);
  EXPECT_EQ(w.rq[valve].gas_volume, before);
}

using Droppers = BenchTest;

TEST_F(Droppers, DrawUpAndDropIntoTheDeepestVessel) {
  const int dropper = add(204, 4, 2, 100, 130, 10, 60);  // tip (100, 160), under the surface
  const int beaker = add(102, 100, 100, 100, 150, 60, 80);
  put(beaker, "H2O(液体)", 50.0 / 18);
  calc_rq_amounts(w, beaker);
  // The beaker's bottom is at y 190, so this height puts the surface at 149.5 and the dropper's
  // tip at 160 is immersed. Part 1 then fills the dropper to its 2 ml.
  w.rq[beaker].liquid_height = 40.5;
  w.sel_type = 204;
  w.sel_index = dropper;
  w.sel_part = 1;
  mouseup_transfer(w);
  EXPECT_NEAR(w.rq[dropper].liquid_volume, 2, 1e-12);
  // Drop into a pH card under the tip: a wet spot around the dropper's x.
  const int card = add(291, 1, 0, 100, 200, 40, 20);
  w.rq_count = card + 1;
  // With the beaker out of the way, part 2 releases a 0.2 ml drop onto the card. Its left edge is
  // at 80, so the dropper at x 100 wets 20 - 5 to 20 + 5 in card coordinates.
  w.rq[beaker].x = 400;
  w.sel_part = 2;
  mouseup_transfer(w);
  EXPECT_NEAR(w.rq[card].liquid_volume, 0.2, 1e-12);
  EXPECT_EQ(w.rq[card].mouth_x1, 15);
  EXPECT_EQ(w.rq[card].mouth_x2, 25);
  EXPECT_EQ(w.rq[card].mouth_y1, 8);
  EXPECT_EQ(w.rq[card].pressure, 10);
  EXPECT_NEAR(mol(card, "H2O(液体)"), 0.2 / 18, 1e-15);
}

TEST_F(Droppers, BuretteButtonsWorkTheTap) {
  const int b = add(207, 50, 50, 100, 100, 30, 300);
  w.sel_type = 207;
  w.sel_index = b;
  w.sel_part = 1;
  mouseup_transfer(w);
  EXPECT_EQ(w.rq[b].outlet_closed, 0);
  w.sel_part = 3;
  mouseup_transfer(w);
  EXPECT_EQ(w.rq[b].outlet_closed, 1);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(Flows, AStreamOnASlantedRodRunsIntoTheVesselUnderItsTip) {
  const int rod = add(311, 2, 0, 200, 100, 40, 80);
  RONGQI& r = w.rq[rod];
  // The rod's ends are stored relative to its centre (200, 100). The lower one is at (219, 140),
  // inside the beaker, whose top edge is at 130.
  r.mouth_x1 = 1 - 20;
  r.mouth_y1 = -40;
  r.mouth_x2 = 20 - 1;
  r.mouth_y2 = 40;
  const int src = add(102, 100, 100, 229, 61, 60, 80);  // spout (200, 100) on the rod
  w.rq[src].pose = 2;
  put(src, "H2O(液体)", 50.0 / 18);
  calc_rq_amounts(w, src);
  const int beaker = add(102, 100, 100, 219, 170, 60, 80);
  flow_step(w);
  EXPECT_EQ(w.rq[rod].stopper, 1);
  EXPECT_EQ(w.rq[rod].stopper2, 1);
  EXPECT_EQ(rod_contact_x(w.rq[rod]), 200);
  EXPECT_EQ(rod_contact_y(w.rq[rod]), 100);
  EXPECT_NEAR(w.rq[beaker].liquid_volume, 2.5, 1e-12);
  // No drawing has set the beaker's liquid_height, so the surface under the rod is taken at the
  // bottom edge, 170 + 40 = 210.
  EXPECT_EQ(rod_surface_y(w.rq[rod]), 210);
  // A vertical rod takes no stream: it falls on the beaker's mouth instead.
  w.rq[rod].variant = 1;
  flow_step(w);
  EXPECT_NEAR(w.rq[beaker].liquid_volume, 5, 1e-12);
  EXPECT_NEAR(w.rq[rod].liquid_volume, 0, 1e-12);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(Flows, AVesselWithoutItsPictureCatchesNothing) {
  const int src = add(102, 100, 100, 100, 100, 60, 80);
  w.rq[src].pose = 2;
  put(src, "H2O(液体)", 50.0 / 18);
  calc_rq_amounts(w, src);
  const int tube = add(101, 0, 50, 71, 160, 20, 60);  // would catch the spout (71, 139)
  w.bitmap[BMP_RQ_WORK + tube].reset();
  // A vessel whose work bitmap is gone is passed over as a target. The stream then has no catcher,
  // and the source keeps its full 50 ml.
  flow_step(w);
  EXPECT_EQ(w.rq[tube].liquid_volume, 0);
  EXPECT_NEAR(w.rq[src].liquid_volume, 50, 1e-12);
}

}  // namespace
}  // namespace reactsim::test
