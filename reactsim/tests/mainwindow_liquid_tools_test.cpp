// The liquid tools as the user works them during a run: water or acid put in
// through 添加药品 (each addition an undo step), the tool placed over a
// vessel, 运行实验, the tool picked where it rises clear of the vessel and
// the buttons of its panel pressed (dropper, burette, separating funnel); a
// drop let fall over a pH test strip wets it; a Kipp generator's acid held
// up by its shut valve. Water warmed over a lit lamp and read by a
// thermometer dipped in it, litmus showing the acid put into the water, and
// a combustion spoon lit in the lamp's flame burning in a jar of oxygen; gas
// led through tubes from a stoppered flask into limewater or up into a jar
// standing overturned in a trough; water poured from a tilted beaker; salt
// dissolving up to its solubility and crystallising above it; permanganate
// waiting for the lamp's heat.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/testing/clock.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "reactsim/dialogs/add_reagent.h"
#include "reactsim/dialogs/apparatus_settings.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/dialogs/size_palette.h"
#include "reactsim/engine/colours.h"
#include "reactsim/model/lookups.h"
#include "reactsim/run/tick.h"
#include "reactsim/tests/tool_panels_fixture.h"

namespace reactsim::test {
namespace {

TEST_F(MainWindowToolPanels, ADropperDrawsUpFromTheBeakerItDipsIntoAndLetsADropFall) {
  const int bx = 400, by = 400;
  place_size("烧杯", 1, bx, by);  // 200 ml
  add_water(bx, by, "50");
  ASSERT_NEAR(w->rq[0].liquid_volume, 50, 1e-9);
  place("胶头滴管 2ml", bx, by - 10);  // the tip in the water
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI& dropper = w->rq[1];
  ASSERT_EQ(dropper.type, 204);
  ASSERT_LT(top(1) + 4, top(0)) << "the dropper rises above the rim";

  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  click(bx, top(1) + 2);  // above the rim: the dropper, not the beaker
  ASSERT_EQ(w->sel_type, 204);
  click(panel_x(1), top(1) + 10);  // 吸取
  EXPECT_NEAR(dropper.liquid_volume, 2, 1e-9);
  EXPECT_NEAR(w->rq[0].liquid_volume, 48, 1e-9);
  click(panel_x(1), top(1) + 33);  // 点滴: the drop falls back into the beaker
  EXPECT_NEAR(dropper.liquid_volume, 1.8, 1e-9);
  EXPECT_NEAR(w->rq[0].liquid_volume, 48.2, 1e-9);
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(MainWindowToolPanels, ABurettesTapOpensShutsAndLetsOnePortionFall) {
  place("碱式滴定管 50ml", 400, 300);
  ASSERT_EQ(w->rq_count, 1);
  add_water(400, 300, "40");
  ASSERT_NEAR(w->rq[0].liquid_volume, 40, 1e-9);
  const int tip_x = w->rq[0].x - 13;
  place_size("锥形瓶", 1, tip_x, bottom(0) + 60);  // 250 ml, its mouth under the tip
  ASSERT_EQ(w->rq_count, 2);
  ASSERT_GT(top(1), bottom(0)) << "the flask stands clear below";
  const RONGQI& burette = w->rq[0];
  const RONGQI& flask = w->rq[1];

  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  click(burette.x, burette.y);
  ASSERT_EQ(w->sel_type, 208);
  click(panel_x(0), bottom(0) - 15);  // 点滴: one portion, the tap shut
  EXPECT_NEAR(flask.liquid_volume, 0.25, 1e-9);
  EXPECT_EQ(burette.outlet_closed, 1);
  tick(100);
  EXPECT_NEAR(flask.liquid_volume, 0.25, 1e-9) << "a shut tap lets nothing run";
  click(panel_x(0), bottom(0) - 60);  // 打开
  EXPECT_EQ(burette.outlet_closed, 0);
  tick(100);
  const double ran = flask.liquid_volume - 0.25;
  EXPECT_GT(ran, 0.5);
  EXPECT_NEAR(burette.liquid_volume + flask.liquid_volume, 40, 1e-9);
  click(panel_x(0), bottom(0) - 37);  // 关闭
  EXPECT_EQ(burette.outlet_closed, 1);
  const double held = flask.liquid_volume;
  tick(100);
  EXPECT_NEAR(flask.liquid_volume, held, 1e-9);
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(MainWindowToolPanels, ADropOfAcidCarriedOverATestStripWetsItUnderTheDropper) {
  const int bx = 300, by = 400;
  place_size("烧杯", 1, bx, by);  // 200 ml of hydrochloric acid
  {
    seam::ModalDriver user([&](TForm& form) {
      auto& a = dynamic_cast<TForm5&>(form);
      a.PageControl1->SetActivePageIndex(TForm5::SOLUTION);
      a.name_field(TForm5::SOLUTION)->Text = "HCl(溶液)";
      a.Edit[19]->Text = "1";   // mol/L
      a.Edit[18]->Text = "50";  // ml
      seam::MouseClick(a.BitBtn1, 5, 5);
      seam::MouseClick(a.BitBtn2, 5, 5);
    });
    click(bx, by, mbRight);
    seam::ChooseMenuItem(f->menu_named("N16"));
    ASSERT_EQ(user.Count(), 1);
  }
  ASSERT_GT(w->rq[0].liquid_volume, 49);
  place("胶头滴管 2ml", bx, by - 10);
  place_size("PH试纸", 0, 600, 450);  // the test strip
  ASSERT_EQ(w->rq_count, 3);
  const RONGQI &dropper = w->rq[1], &strip = w->rq[2];
  ASSERT_EQ(strip.type, 291);

  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  click(bx, top(1) + 2);
  ASSERT_EQ(w->sel_type, 204);
  click(panel_x(1), top(1) + 10);  // 吸取
  ASSERT_GT(dropper.liquid_volume, 1.9);
  // Carried by its bulb until its tip hangs 20 px above the strip.
  const int half = work_height(*w, 1) / 2;
  const int lift = (top(2) - 20 - half) - dropper.y;
  drag(bx, top(1) + 2, strip.x + 4, top(1) + 2 + lift);
  ASSERT_EQ(dropper.x, strip.x + 4);
  ASSERT_EQ(dropper.y + half, top(2) - 20);
  click(panel_x(1), top(1) + 33);  // 点滴
  EXPECT_NEAR(strip.liquid_volume, 0.2, 1e-9);
  EXPECT_DOUBLE_EQ(strip.pressure, 10.0) << "the wet spot starts spreading";
  const int dx = work_width(*w, 2) / 2 + 4;  // the dropper's x in the strip's picture
  EXPECT_EQ(strip.mouth_x1, dx - 5);
  EXPECT_EQ(strip.mouth_x2, dx + 5);
  // The next ticks colour the spot by the drop's pH and empty the strip.
  auto spot = [&] {
    std::vector<TColor> px;
    TBitmap* b = f->Image1->Picture->Bitmap;
    const int left = strip.x - work_width(*w, 2) / 2, up = top(2);
    for (int y = up + strip.mouth_y1 - 3; y <= up + strip.mouth_y2 + 3; ++y)
      for (int x = left + strip.mouth_x1 - 3; x <= left + strip.mouth_x2 + 3; ++x) px.push_back(b->Canvas->Pixel(x, y));
    return px;
  };
  f->redraw();
  const auto dry = spot();
  for (int k = 0; k < 10; ++k) tick(50);
  EXPECT_EQ(strip.liquid_volume, 0);
  EXPECT_NE(spot(), dry) << "the spot shows the acid's colour";
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(MainWindowToolPanels, ASeparatingFunnelsButtonsLetOnePortionFallAndOpenAndShutItsTap) {
  place("分液漏斗 50ml", 400, 300);
  ASSERT_EQ(w->rq_count, 1);
  add_water(400, 300, "30");
  ASSERT_NEAR(w->rq[0].liquid_volume, 30, 1e-9);
  place_size("烧杯", 1, 400, bottom(0) + 60);  // 200 ml, under the outlet
  ASSERT_EQ(w->rq_count, 2);
  ASSERT_GT(top(1), bottom(0));
  const RONGQI &funnel = w->rq[0], &beaker = w->rq[1];

  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  click(funnel.x, funnel.y);
  ASSERT_EQ(w->sel_type, 211);
  click(panel_x(0), top(0) + 56);  // 点滴: one portion of 1 ml, the tap shut
  EXPECT_NEAR(beaker.liquid_volume, 1.0, 1e-9);
  EXPECT_EQ(funnel.outlet_closed, 1);
  click(panel_x(0), top(0) + 10);  // 打开
  EXPECT_EQ(funnel.outlet_closed, 0);
  tick(100);
  EXPECT_GT(beaker.liquid_volume, 1.5);
  click(panel_x(0), top(0) + 33);  // 关闭
  EXPECT_EQ(funnel.outlet_closed, 1);
  const double held = beaker.liquid_volume;
  tick(100);
  EXPECT_NEAR(beaker.liquid_volume, held, 1e-9);
  EXPECT_NEAR(funnel.liquid_volume + beaker.liquid_volume, 30, 1e-9);
}

// A Kipp generator put together from its strip, the valve laid out first so
// that a click on it finds it before the body: the acid in the funnel runs
// down until the gas in the shut body holds it; opening the valve through
// 属性 lets the gas go and more acid down.
TEST_F(MainWindowToolPanels, AKippGeneratorsAcidRunsDownUntilTheShutValveHoldsItAndOpeningLetsMoreDown) {
  const int x = 466, y = 500;
  place_size("启普发生器", 2, x + 37, y - 28);  // 阀门
  place_size("启普发生器", 0, x, y);            // 主体: the valve sits on its outlet
  ASSERT_EQ(w->rq_count, 2);
  place_size("启普发生器", 1, x + 5, top(1) + 14);  // 漏斗, into the neck
  ASSERT_EQ(w->rq_count, 3);
  const RONGQI &valve = w->rq[0], &body = w->rq[1], &funnel = w->rq[2];
  ASSERT_EQ(funnel.holder_type, 287);
  ASSERT_EQ(valve.holder_type, 287);
  {
    seam::ModalDriver user([&](TForm& form) {
      auto& a = dynamic_cast<TForm5&>(form);
      a.PageControl1->SetActivePageIndex(TForm5::SOLUTION);
      a.name_field(TForm5::SOLUTION)->Text = "HCl(溶液)";
      a.Edit[19]->Text = "3";
      a.Edit[18]->Text = "60";
      seam::MouseClick(a.BitBtn1, 5, 5);
      seam::MouseClick(a.BitBtn2, 5, 5);
    });
    click(funnel.x, funnel.y - 50, mbRight);
    ASSERT_EQ(w->sel_type, 288);
    seam::ChooseMenuItem(f->menu_named("N16"));
    ASSERT_EQ(user.Count(), 1);
  }
  ASSERT_GT(funnel.liquid_volume, 59);
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  for (int k = 0; k < 100; ++k) tick(50);
  const double held = body.liquid_volume;
  EXPECT_GT(held, 20) << "the acid ran down";
  EXPECT_GT(funnel.liquid_volume, 5) << "the shut valve holds the rest up";
  for (int k = 0; k < 20; ++k) tick(50);
  EXPECT_NEAR(body.liquid_volume, held, 0.5);
  {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm14&>(form);
      d.TrackBar1->Position = 50;  // fully open
      seam::MouseClick(d.BitBtn1, 5, 5);
    });
    click(valve.x, valve.y, mbRight);
    ASSERT_EQ(w->sel_type, 289);
    seam::ChooseMenuItem(f->menu_named("PopupMenu_property"));
    ASSERT_EQ(user.Count(), 1);
  }
  EXPECT_DOUBLE_EQ(valve.valve, 1.0);
  for (int k = 0; k < 100; ++k) tick(50);
  EXPECT_GT(body.liquid_volume, held + 5) << "with the gas let out, more acid runs down";
  EXPECT_EQ(boxes.Count(), 0);
}

// A beaker of water set just over an alcohol lamp warms while the lit lamp
// burns during a run, and cools back once the lamp is put out.
TEST_F(MainWindowToolPanels, ABeakerOverALitLampWarmsDuringARunAndCoolsWhenItIsPutOut) {
  place("酒精灯", 400, 450);
  ASSERT_EQ(w->rq_count, 1);
  const RONGQI& lamp = w->rq[0];
  ASSERT_EQ(lamp.type, 302);
  // The beaker's lower edge 15 px above the wick (12 px above the lamp's centre).
  place_size("烧杯", 1, 400, 0);
  ASSERT_EQ(w->rq_count, 2);
  const int h = work_height(*w, 1);
  drag(w->rq[1].x, w->rq[1].y, 400, 450 - 12 - 15 - h / 2);
  const RONGQI& beaker = w->rq[1];
  ASSERT_EQ(beaker.y, 450 - 12 - 15 - h / 2);
  add_water(beaker.x, beaker.y, "50");
  ASSERT_NEAR(beaker.liquid_volume, 50, 1e-9);
  click(lamp.x, lamp.y, mbRight);
  ASSERT_EQ(w->sel_index, 0);
  seam::ChooseMenuItem(f->menu_named("N9"));  // 点燃酒精灯
  ASSERT_EQ(lamp.stopper, 0);
  seam::MouseClick(f->SpeedButton19, 5, 5);  // 运行
  const double start = beaker.temperature;
  for (int k = 0; k < 20; ++k) tick(100);
  EXPECT_EQ(beaker.heat_level, 1);
  EXPECT_NEAR(beaker.temperature, start + 10, 0.5) << "5 degrees a second with water in it";
  click(lamp.x, lamp.y, mbRight);
  seam::ChooseMenuItem(f->menu_named("N9"));  // 熄灭酒精灯
  ASSERT_EQ(lamp.stopper, 1);
  const double hot = beaker.temperature;
  for (int k = 0; k < 10; ++k) tick(100);
  EXPECT_EQ(beaker.heat_level, 0);
  EXPECT_NEAR(beaker.temperature, std::max(20.0, hot - 5), 0.5);
  seam::MouseClick(f->SpeedButton20, 5, 5);  // 停止
  EXPECT_EQ(boxes.Count(), 0);
}

// A thermometer placed with its bulb in a beaker of water warming over a lit
// lamp reads the water's temperature tick by tick during the run; taken out
// of the beaker it reads the room's 20 degrees.
TEST_F(MainWindowToolPanels, AThermometerInTheWarmingWaterReadsItsTemperature) {
  place("酒精灯", 400, 450);
  place_size("烧杯", 1, 400, 450 - 12 - 15 - 40);  // 200 ml, 80 high, 15 px over the wick
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI &lamp = w->rq[0], &beaker = w->rq[1];
  add_water(beaker.x, beaker.y, "100");
  place("温度计", beaker.x + 5, beaker.y + 40 - 5 - 80);  // 160 high: the bulb 5 px over the bottom
  ASSERT_EQ(w->rq_count, 3);
  const RONGQI& thermometer = w->rq[2];
  ASSERT_EQ(thermometer.type, 303);
  click(lamp.x, lamp.y + 20, mbRight);
  ASSERT_EQ(w->sel_index, 0);
  seam::ChooseMenuItem(f->menu_named("N9"));  // 点燃酒精灯
  seam::MouseClick(f->SpeedButton19, 5, 5);   // 运行
  for (int k = 0; k < 20; ++k) {
    tick(100);
    ASSERT_DOUBLE_EQ(thermometer.temperature, beaker.temperature) << k;
  }
  EXPECT_GT(thermometer.temperature, 25.0);
  drag(thermometer.x, thermometer.y, thermometer.x + 200, thermometer.y);
  tick(100);
  EXPECT_DOUBLE_EQ(thermometer.temperature, 20.0);
  EXPECT_GT(beaker.temperature, 25.0);
  seam::MouseClick(f->SpeedButton20, 5, 5);  // 停止
  EXPECT_EQ(boxes.Count(), 0);
}

// Water over a lit alcohol lamp warms by 5 degrees a second: one tick of
// 50 ms takes it from 20 to 20 + 5 x 0.05 = 20.25 degrees, which the
// thermometer's three digits show as 20.3 (rounded half up), drawn as the
// reading after a tick of 60 ms (20.3 degrees) is, not as after one of
// 40 ms (20.2 degrees).
TEST_F(MainWindowToolPanels, AThermometerShowsAReadingRoundedHalfUpInItsLastDigit) {
  place("酒精灯", 400, 450);
  place_size("烧杯", 1, 400, 450 - 12 - 15 - 40);
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI &lamp = w->rq[0], &beaker = w->rq[1];
  add_water(beaker.x, beaker.y, "100");
  place("温度计", beaker.x + 5, beaker.y + 40 - 5 - 80);
  ASSERT_EQ(w->rq_count, 3);
  const RONGQI& thermometer = w->rq[2];
  click(lamp.x, lamp.y + 20, mbRight);
  seam::ChooseMenuItem(f->menu_named("N9"));  // 点燃酒精灯
  // The reading label after one tick of `ms` from Run, then Stop.
  auto reading_after = [&](int ms, double degrees) {
    seam::MouseClick(f->SpeedButton19, 5, 5);  // 运行
    tick(ms);
    EXPECT_NEAR(thermometer.temperature, degrees, 1e-9);
    std::vector<TColor> px;
    TBitmap* b = f->Image1->Picture->Bitmap;
    const int top = thermometer.y - work_height(*w, 2) / 2;
    for (int y = top; y < top + 20; ++y)
      for (int x = thermometer.x + 5; x < thermometer.x + 45; ++x) px.push_back(b->Canvas->Pixel(x, y));
    seam::MouseClick(f->SpeedButton20, 5, 5);  // 停止
    return px;
  };
  const auto up = reading_after(60, 20.3), down = reading_after(40, 20.2);
  ASSERT_NE(up, down);
  EXPECT_EQ(reading_after(50, 20.25), up);
  EXPECT_EQ(boxes.Count(), 0);
}

// Litmus put into a beaker of water through 添加药品 turns it purple; acid
// (hydrogen ions) added the same way turns it red, on the bench as in the
// vessel.
TEST_F(MainWindowToolPanels, LitmusInWaterShowsPurpleAndTurnsRedWithAcid) {
  const int bx = 400, by = 400;
  place_size("烧杯", 1, bx, by);  // 200 ml
  add_water(bx, by, "50");
  const RONGQI& beaker = w->rq[0];
  TBitmap* bench = f->Image1->Picture->Bitmap;
  // The colour shown in the water, near the bottom of the beaker.
  auto shown = [&] {
    click(700, 550);
    return static_cast<std::uint32_t>(bench->Canvas->Pixel(bx, by + work_height(*w, 0) / 2 - 6)) & 0xffffff;
  };
  add_reagent(bx, by, TForm5::SOLUTE, "石蕊(指示剂)", 8, "0.001");
  ASSERT_EQ(beaker.yp_count, 2);
  EXPECT_EQ(beaker.liquid_colour, 0xC37FC3u) << "(195, 127, 195)";
  const std::uint32_t purple = shown();
  EXPECT_NEAR(static_cast<int>(purple & 0xff), static_cast<int>(purple >> 16), 8) << std::hex << purple;
  EXPECT_GT(purple & 0xff, (purple >> 8 & 0xff) + 20) << std::hex << purple;
  add_reagent(bx, by, TForm5::ION, "H+(离子)", 10, "0.01");
  ASSERT_EQ(beaker.yp_count, 3);
  EXPECT_EQ(beaker.liquid_colour, 0x7F7FFFu) << "(255, 127, 127)";
  const std::uint32_t red = shown();
  EXPECT_GT(red & 0xff, (red >> 16) + 40) << std::hex << red;
  EXPECT_EQ(boxes.Count(), 0);
}

// Sulphur in a combustion spoon, drawn through a lit lamp's flame during a
// run and let down into a gas jar of oxygen with water in it, burns there:
// the sulphur and the oxygen are used up and sulphur dioxide fills the jar.
// Let down into a dry jar, it goes out with the warning to put water in.
// Drawn past a capped lamp it is not lit and nothing burns.
TEST_F(MainWindowToolPanels, ASpoonLitInTheFlameBurnsInTheJarsOxygenOrGoesOutInADryJar) {
  struct Case {
    const char* what;
    bool lamp_lit, wet;
  } cases[] = {{"water in the jar", true, true}, {"a dry jar", true, false}, {"a capped lamp", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.Answer(IDNO);  // the last bench not saved
    seam::ChooseMenuItem(f->menu_named("Menu_new"));
    ASSERT_EQ(w->rq_count, 0);
    const int said = boxes.Count();
    place("酒精灯", 400, 450);
    place("集气瓶", 600, 400);
    place("燃烧匙", 200, 300);
    ASSERT_EQ(w->rq_count, 3);
    const RONGQI &lamp = w->rq[0], &jar = w->rq[1], &spoon = w->rq[2];
    ASSERT_EQ(jar.type, 107);
    ASSERT_EQ(spoon.type, 286);
    if (c.wet) add_water(jar.x, jar.y, "20");
    add_reagent(jar.x, jar.y, TForm5::GAS, "O2(气体)", 6, "0.005");
    add_reagent(spoon.x, spoon.y, TForm5::SOLID, "S(固体)", 1, "0.002");
    if (c.lamp_lit) {
      click(lamp.x, lamp.y, mbRight);
      seam::ChooseMenuItem(f->menu_named("N9"));  // 点燃酒精灯
      ASSERT_EQ(lamp.stopper, 0);
    }
    seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
    ASSERT_EQ(w->run_state, RUN_RUNNING);
    // Through the flame (the bowl 20 px above the wick), then into the jar.
    const int sh = work_height(*w, 2), jh = work_height(*w, 1);
    press(spoon.x, spoon.y);
    move(300, 350);
    move(402, 450 - 25 - sh / 2);
    EXPECT_EQ(ignited(w->rq[2]), c.lamp_lit ? 1 : 0) << "lit in the flame";
    move(500, 350);
    move(600, 400 + jh / 2 - 10 - sh / 2);
    release(600, 400 + jh / 2 - 10 - sh / 2);
    ASSERT_EQ(spoon.holder_type, 107);
    const int sulphur = find_yp_in_rq(*w, 2, "S(固体)");
    ASSERT_GE(sulphur, 0);
    const double before = spoon.mol[sulphur];
    for (int k = 0; k < 40; ++k) tick(50);
    const int dioxide = find_yp_in_rq(*w, 1, "SO2(气体)");
    const bool burns = c.lamp_lit && c.wet;
    if (burns) {
      EXPECT_LT(spoon.mol[sulphur], before - 5e-5);
      ASSERT_GE(dioxide, 0);
      EXPECT_GT(jar.mol[dioxide], 1e-5);
    } else {
      EXPECT_EQ(ignited(w->rq[2]), 0) << "not burning";
      EXPECT_NEAR(spoon.mol[sulphur], before, 1e-12);
      EXPECT_TRUE(dioxide < 0 || jar.mol[dioxide] < 1e-12);
    }
    if (c.lamp_lit && !c.wet) {
      ASSERT_EQ(boxes.Count(), said + 1);
      EXPECT_EQ(boxes.Last().text, AnsiString("危险！请您在容器中加入适量的水！"));
    } else {
      EXPECT_EQ(boxes.Count(), said);
    }
    seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
  }
}

// Marble and acid in a stoppered conical flask, a tube from its mouth down
// into a beaker of limewater: during a run the carbon dioxide bubbles
// through the limewater and chalk comes down in the beaker.
TEST_F(MainWindowToolPanels, GasFromAStopperedFlaskRunsThroughTheTubeAndTurnsLimewaterMilky) {
  place_size("锥形瓶", 0, 300, 400);  // 100 ml
  place_size("烧杯", 0, 550, 400);    // 100 ml
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI &flask = w->rq[0], &beaker = w->rq[1];
  add_water(flask.x, flask.y, "40");
  add_reagent(flask.x, flask.y, TForm5::SOLID, "CaCO3(固体)", 1, "0.05");
  add_water(beaker.x, beaker.y, "60");
  add_reagent(beaker.x, beaker.y, TForm5::SOLUTE, "Ca(OH)2(溶解)", 8, "0.01");
  click(flask.x, flask.y, mbRight);
  seam::ChooseMenuItem(f->menu_named("N2"));  // 橡皮塞
  ASSERT_EQ(flask.stopper, 1);
  // A tube up out of the flask's mouth and across, a second from its end
  // across and down to the bottom of the beaker's water.
  place_size("导管", 0, flask.x, flask.y - work_height(*w, 0) / 2 + 10);
  click(450, 300);
  place_size("导管", 1, 452, 300);
  click(beaker.x, beaker.y + work_height(*w, 1) / 2 - 6);
  seam::MouseClick(f->SpeedButton0, 5, 5);  // the arrow again
  ASSERT_EQ(w->dg_count, 2);
  EXPECT_EQ(w->dg[0].end1_type, 103);
  EXPECT_EQ(w->dg[0].end2_type, 1001);
  EXPECT_EQ(w->dg[1].end2_type, 102);
  add_reagent(flask.x, flask.y, TForm5::SOLUTE, "HCl(溶解)", 8, "0.1");
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  for (int k = 0; k < 100; ++k) tick(50);
  const int chalk = find_yp_in_rq(*w, 1, "CaCO3(固体)");
  ASSERT_GE(chalk, 0) << "nothing came down in the limewater";
  EXPECT_GT(beaker.mol[chalk], 1e-5);
  seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
  EXPECT_EQ(boxes.Count(), 0);
}

// Hydrogen collected over water: a gas jar filled with water, turned over
// from its context menu and stood in the trough, takes the gas that three
// joined tubes lead from zinc and acid in a stoppered flask down into the
// water and up into the jar's mouth; during the run the gas gathers in the
// jar and pushes its water out, and Stop gives it back.
TEST_F(MainWindowToolPanels, HydrogenLedUpIntoAJarStandingOverturnedInATroughPushesItsWaterOut) {
  place("水槽", 500, 400);  // 200 x 80
  place("集气瓶", 520, 200);
  place_size("锥形瓶", 0, 250, 400);  // 100 ml
  ASSERT_EQ(w->rq_count, 3);
  const RONGQI &jar = w->rq[1], &flask = w->rq[2];
  ASSERT_EQ(w->rq[0].type, 212);
  add_water(jar.x, jar.y, "100");
  click(jar.x, jar.y, mbRight);
  seam::ChooseMenuItem(f->menu_named("N45"));  // 倒置
  ASSERT_EQ(jar.pose, 1);
  drag(jar.x, jar.y, 520, 385);  // 40 x 70: its mouth under the trough's water
  add_water(flask.x, flask.y, "40");
  add_reagent(flask.x, flask.y, TForm5::SOLID, "Zn(固体)", 1, "0.05");
  click(flask.x, flask.y, mbRight);
  seam::ChooseMenuItem(f->menu_named("N2"));  // 橡皮塞
  // Up out of the flask and across; straight down into the trough; from
  // inside the jar's mouth down and across to meet it.
  place_size("导管", 0, flask.x, flask.y - work_height(*w, 2) / 2 + 10);
  click(450, 300);
  place_size("导管", 5, 452, 300);
  click(452, 432);
  place_size("导管", 0, 520, 405);
  click(454, 432);
  seam::MouseClick(f->SpeedButton0, 5, 5);  // the arrow again
  ASSERT_EQ(w->dg_count, 3);
  EXPECT_EQ(w->dg[0].end1_type, 103);
  EXPECT_EQ(w->dg[2].end1_type, 107);
  add_reagent(flask.x, flask.y, TForm5::SOLUTE, "HCl(溶解)", 8, "0.1");
  const double in_jar = jar.liquid_volume;
  ASSERT_NEAR(in_jar, 100, 1e-6);
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  for (int k = 0; k < 20; ++k) tick(50);
  const int hydrogen = find_yp_in_rq(*w, 1, "H2(气体)");
  ASSERT_GE(hydrogen, 0) << "no hydrogen reached the jar";
  EXPECT_GT(jar.mol[hydrogen], 1e-4);
  EXPECT_LT(jar.liquid_volume, in_jar - 1);
  seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
  EXPECT_NEAR(w->rq[1].liquid_volume, in_jar, 1e-6);
  EXPECT_EQ(boxes.Count(), 0);
}

// Each 添加 of 添加药品 is an undo step of its own: water and then salt
// added in one opening of the dialog, 撤销 takes the salt back and then the
// water, 重做 gives them back in turn.
TEST_F(MainWindowToolPanels, EachAdditionOfTheAddReagentDialogIsOneUndoStep) {
  place_size("烧杯", 1, 400, 400);  // 200 ml
  ASSERT_EQ(w->rq_count, 1);
  seam::ModalDriver user([&](TForm& form) {
    auto& a = dynamic_cast<TForm5&>(form);
    a.PageControl1->SetActivePageIndex(TForm5::LIQUID);
    a.name_field(TForm5::LIQUID)->Text = "H2O(液体)";
    seam::MouseClick(a.RadioButton[5], 3, 3);  // 体积
    a.Edit[5]->Text = "50";
    seam::MouseClick(a.BitBtn1, 5, 5);
    a.PageControl1->SetActivePageIndex(TForm5::SOLID);
    a.name_field(TForm5::SOLID)->Text = "NaCl(固体)";
    seam::MouseClick(a.RadioButton[1], 3, 3);  // 物质的量
    a.Edit[1]->Text = "0.1";
    seam::MouseClick(a.BitBtn1, 5, 5);
    seam::MouseClick(a.BitBtn2, 5, 5);
  });
  click(400, 400, mbRight);
  seam::ChooseMenuItem(f->menu_named("N16"));
  ASSERT_EQ(user.Count(), 1);
  auto holds = [&](const char* name) {
    const int k = find_yp_in_rq(*w, 0, name);
    return k >= 0 && w->rq[0].mol[k] > 0;
  };
  ASSERT_TRUE(holds("H2O(液体)"));
  ASSERT_TRUE(holds("NaCl(固体)"));
  const struct {
    const char* button;
    bool water, salt;
  } steps[] = {
      {"Menu_undo", true, false}, {"Menu_undo", false, false}, {"Menu_redo", true, false}, {"Menu_redo", true, true}};
  for (const auto& s : steps) {
    seam::ChooseMenuItem(f->menu_named(s.button));
    SCOPED_TRACE(s.button);
    EXPECT_EQ(holds("H2O(液体)"), s.water);
    EXPECT_EQ(holds("NaCl(固体)"), s.salt);
  }
}

// Water put into a 100 ml beaker, the beaker tilted from its context menu
// over a 200 ml beaker: during the run the water runs across in a stream
// drawn in its colour, none of it lost; Stop brings the bench back as it was
// before the run, without the stream.
TEST_F(MainWindowToolPanels, WaterPouredFromATiltedBeakerRunsIntoTheOneBelowUntilStop) {
  place_size("烧杯", 0, 300, 200);  // 100 ml
  place_size("烧杯", 1, 270, 290);  // 200 ml
  ASSERT_EQ(w->rq_count, 2);
  add_water(300, 200, "40");
  const RONGQI &source = w->rq[0], &receiver = w->rq[1];
  ASSERT_NEAR(source.liquid_volume, 40, 1e-9);
  click(300, 200, mbRight);
  ASSERT_EQ(w->sel_index, 0);
  ASSERT_TRUE(f->menu_named("N18")->Visible);
  seam::ChooseMenuItem(f->menu_named("N18"));  // 倾倒
  ASSERT_EQ(source.pose, 2);
  // The stream falls from the spout at the tilted picture's (64 x 50) lower
  // left corner to the receiver's rim: seen only while the run goes on.
  auto stream_pixel = [&] {
    return static_cast<std::uint32_t>(f->Image1->Picture->Bitmap->Canvas->Pixel(300 - 32 + 1, (224 + 250) / 2)) &
           0xffffff;
  };
  EXPECT_EQ(stream_pixel(), 0xffffffu);
  seam::MouseClick(f->SpeedButton19, 5, 5);  // 运行
  for (int k = 0; k < 4; ++k) tick(250);
  EXPECT_LT(source.liquid_volume, 39.0);
  EXPECT_GT(receiver.liquid_volume, 1.0);
  EXPECT_NEAR(source.liquid_volume + receiver.liquid_volume, 40.0, 1e-6);
  const std::uint32_t water = static_cast<std::uint32_t>(get_rq_liquid_colour(*w, 0, 1)) & 0xffffff;
  ASSERT_NE(water, 0xffffffu);
  EXPECT_EQ(stream_pixel(), water);
  seam::MouseClick(f->SpeedButton20, 5, 5);  // 停止
  EXPECT_EQ(stream_pixel(), 0xffffffu);
  EXPECT_NEAR(w->rq[0].liquid_volume, 40.0, 1e-9);
  EXPECT_NEAR(w->rq[1].liquid_volume, 0.0, 1e-9);
  EXPECT_EQ(w->rq[0].pose, 2);
  EXPECT_EQ(boxes.Count(), 0);
}

// 50 g of salt put into 100 g of water through 添加药品: during the run
// 36 g of it dissolves, no faster than 0.1 mol a second, and 14 g stays
// solid.
TEST_F(MainWindowToolPanels, SaltInWaterDissolvesUpToItsSolubilityDuringARun) {
  place_size("烧杯", 1, 400, 400);  // 200 ml
  add_reagent(400, 400, TForm5::LIQUID, "H2O(液体)", 3, "5.5555555556");
  seam::ModalDriver user([&](TForm& form) {
    auto& a = dynamic_cast<TForm5&>(form);
    a.PageControl1->SetActivePageIndex(TForm5::SOLID);
    a.name_field(TForm5::SOLID)->Text = "NaCl(固体)";
    seam::MouseClick(a.RadioButton[2], 3, 3);  // 质量
    a.Edit[2]->Text = "50";
    seam::MouseClick(a.BitBtn1, 5, 5);
    seam::MouseClick(a.BitBtn2, 5, 5);
  });
  click(400, 400, mbRight);
  seam::ChooseMenuItem(f->menu_named("N16"));
  ASSERT_EQ(user.Count(), 1);
  const RONGQI& beaker = w->rq[0];
  const int solid = find_yp_in_rq(*w, 0, "NaCl(固体)");
  ASSERT_GE(solid, 0);
  EXPECT_NEAR(beaker.mol[solid] * 58.5, 50, 1e-9);
  seam::MouseClick(f->SpeedButton19, 5, 5);  // 运行
  tick(100);
  const int dissolved = find_yp_in_rq(*w, 0, "NaCl(溶解)");
  ASSERT_GE(dissolved, 0);
  EXPECT_LE(beaker.mol[dissolved], 0.01 * 2 + 1e-12) << "at most 0.1 mol a second";
  for (int k = 0; k < 100; ++k) tick(100);
  EXPECT_NEAR(beaker.mol[dissolved] * 58.5, 36, 0.01);
  EXPECT_NEAR(beaker.mol[solid] * 58.5, 14, 0.01);
  seam::MouseClick(f->SpeedButton20, 5, 5);  // 停止
  EXPECT_EQ(boxes.Count(), 0);
}

// More salt put into 50 g of water through 添加药品 as solution than the
// water can hold: at the run's first tick the excess comes out as solid
// salt at once, 18 g staying dissolved.
TEST_F(MainWindowToolPanels, ASupersaturatedSaltSolutionLetsItsExcessCrystalliseAtTheFirstTick) {
  place_size("烧杯", 1, 400, 400);  // 200 ml
  add_reagent(400, 400, TForm5::LIQUID, "H2O(液体)", 3, "2.7777777778");
  add_reagent(400, 400, TForm5::SOLUTE, "NaCl(溶解)", 8, "0.5");  // 29.25 g
  const RONGQI& beaker = w->rq[0];
  const int dissolved = find_yp_in_rq(*w, 0, "NaCl(溶解)");
  ASSERT_GE(dissolved, 0);
  ASSERT_LT(find_yp_in_rq(*w, 0, "NaCl(固体)"), 0);
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  tick(100);
  const int solid = find_yp_in_rq(*w, 0, "NaCl(固体)");
  ASSERT_GE(solid, 0) << "no salt came out";
  EXPECT_NEAR(beaker.mol[dissolved] * 58.5, 18, 0.01);
  EXPECT_NEAR(beaker.mol[solid] * 58.5, 29.25 - 18, 0.01);
  seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
  EXPECT_LT(find_yp_in_rq(*w, 0, "NaCl(固体)"), 0) << "Stop gives the solution back";
  EXPECT_EQ(boxes.Count(), 0);
}

// Potassium permanganate in a beaker over an alcohol lamp, run: it waits
// for the heat its equation asks for, and once the lamp is lit it gives off
// oxygen.
TEST_F(MainWindowToolPanels, PermanganateGivesOffOxygenOnlyOnceTheLampUnderItIsLit) {
  place("酒精灯", 400, 450);
  place_size("烧杯", 1, 400, 0);
  ASSERT_EQ(w->rq_count, 2);
  const int h = work_height(*w, 1);
  drag(w->rq[1].x, w->rq[1].y, 400, 450 - 12 - 15 - h / 2);
  const RONGQI &lamp = w->rq[0], &beaker = w->rq[1];
  add_reagent(beaker.x, beaker.y, TForm5::SOLID, "KMnO4(固体)", 1, "0.05");
  seam::MouseClick(f->SpeedButton19, 5, 5);  // 运行
  for (int k = 0; k < 20; ++k) tick(100);
  const int permanganate = find_yp_in_rq(*w, 1, "KMnO4(固体)");
  ASSERT_GE(permanganate, 0);
  EXPECT_NEAR(beaker.mol[permanganate], 0.05, 1e-12) << "unheated";
  EXPECT_EQ(beaker.heat_level, 0);
  click(lamp.x, lamp.y, mbRight);
  seam::ChooseMenuItem(f->menu_named("N9"));  // 点燃酒精灯
  for (int k = 0; k < 20; ++k) tick(100);
  EXPECT_EQ(beaker.heat_level, 1);
  EXPECT_LT(beaker.mol[permanganate], 0.05 - 1e-4);
  const int oxygen = find_yp_in_rq(*w, 1, "O2(气体)");
  ASSERT_GE(oxygen, 0);
  EXPECT_GT(beaker.mol[oxygen], 1e-5);
  seam::MouseClick(f->SpeedButton20, 5, 5);  // 停止
  EXPECT_EQ(boxes.Count(), 0);
}

}  // namespace
}  // namespace reactsim::test
