// What the renderer draws of each kind of apparatus on a bench of its own:
// heating, balances, wood blocks, tubes, spoons, thermometers, tilted
// contents and variable texts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "platform/vcl/fileutils.h"
#include "platform/vcl/picture.h"
#include "reactsim/engine/amounts.h"
#include "reactsim/engine/colours.h"
#include "reactsim/engine/flow.h"
#include "reactsim/render/bench_renderer.h"
#include "reactsim/render/contents.h"
#include "reactsim/render/heating.h"
#include "reactsim/render/text.h"
#include "reactsim/tests/render_fixture.h"

namespace reactsim::test {
namespace {

TEST_F(RenderBench, LampsHeatWhatStandsInTheirWindow) {
  struct Case {
    int lamp, target, variant;
    double gap;
    int level, shape, height;  // height -1: not looked at
  };
  const Case cases[] = {
      {302, 102, 100, 20, 1, 0, 35}, {302, 102, 100, 6, 0, 1, 36},  {302, 102, 100, 28, 0, 1, 36},
      {302, 101, 0, 10, 1, 1, 36},   {315, 102, 100, 20, 0, 1, 50}, {315, 121, 50, 20, 2, 0, -1},
  };
  for (const Case& c : cases) {
    w.rq_count = 0;
    const int lamp = create(c.lamp, 0, 300, 400);
    const int t = create(c.target, c.variant, 100, 100);
    ASSERT_GE(t, 0) << c.target;
    w.rq[lamp].stopper = 0;  // lit
    place_above(lamp, t, c.gap + (c.target == 121 ? 6 : 0));
    find_heated_rq(w);
    EXPECT_EQ(w.rq[t].heat_level, c.level) << c.lamp << " " << c.target << " gap " << c.gap;
    EXPECT_EQ(flame_shape(w.rq[lamp]), c.shape) << c.lamp << " " << c.target << " gap " << c.gap;
    if (c.height >= 0) { EXPECT_EQ(flame_height(w.rq[lamp]), c.height) << c.target << " gap " << c.gap; }
  }
  // A beaker on a gauzed stand the lamp heats takes the stand's level.
  w.rq_count = 0;
  const int lamp = create(302, 0, 300, 400);
  const int stand = create(301, 0, 300, 200);
  const int beaker = create(102, 100, 600, 100);
  w.rq[lamp].stopper = 0;
  const double wy = w.rq[lamp].y - 12;
  w.rq[stand].y = static_cast<int>(wy - 20 - work_height(w, stand) / 2.0 + ring_height(w.rq[stand]));
  w.rq[beaker].holder_name = w.rq[stand].name;
  find_heated_rq(w);
  EXPECT_EQ(w.rq[stand].heat_level, 1);
  EXPECT_EQ(w.rq[beaker].heat_level, 1);
  w.rq[stand].ring_mode = 1;  // a ring without gauze is never heated
  find_heated_rq(w);
  EXPECT_EQ(w.rq[beaker].heat_level, 0);
}

TEST_F(RenderBench, BalancePlacesBeamPansAndRiderByTheAngle) {
  renderer.load_bench_pictures(w);
  ASSERT_GE(create(305, 0, 300, 200), 0);
  const int b = w.rq_count - 1;
  ASSERT_EQ(w.rq[b].type, 305);
  ASSERT_EQ(w.rq[b - 1].type, 306);
  const int x = w.rq[b].x, y = w.rq[b].y;
  struct Case {
    double angle;
    int left_y, right_y, beam_x, beam_y, rider_x, rider_y;
  };
  for (const Case c : {Case{0, 22, 22, 11, 22, -58, 35}, Case{5, 13, 30, 10, 23, -59, 30}}) {
    w.rq[b].angle = c.angle;
    renderer.redraw(w);
    EXPECT_EQ(w.rq[b].mouth2_y1, y + c.left_y) << c.angle;
    EXPECT_EQ(w.rq[b].mouth2_y2, y + c.right_y) << c.angle;
    EXPECT_EQ(w.rq[b].mouth_x1, x + c.beam_x) << c.angle;
    EXPECT_EQ(w.rq[b].mouth_y1, y + c.beam_y) << c.angle;
    EXPECT_EQ(w.rq[b].aux1, x + c.rider_x) << c.angle;
    EXPECT_EQ(w.rq[b].aux2, y + c.rider_y) << c.angle;
  }
  // The pointer runs from the base's pivot: upright at 0, its tip 9 right at 5.
  const TBitmap* base = w.bitmap[BMP_RQ_WORK + b].get();
  for (const auto& [angle, tip_x] : {std::pair{0.0, 141}, std::pair{5.0, 150}}) {
    w.rq[b].angle = angle;
    renderer.redraw(w);
    const int left = x - base->Width() / 2, top = y - base->Height() / 2;
    EXPECT_EQ(target->Canvas->Pixel(left + tip_x, top + 7), static_cast<TColor>(1315990)) << angle;
  }
  // Weights on a pan follow it; with no weight box before the balance
  // nothing is moved.
  w.rq[b - 1].state[5] = 3052;
  w.rq[b].angle = 5;
  renderer.redraw(w);
  const int on_pan = w.rq[b - 1].aux4;
  EXPECT_LT(on_pan, w.rq[b].mouth2_y2);
  w.rq[b - 1].type = 316;
  w.rq[b].angle = 0;
  renderer.redraw(w);
  EXPECT_EQ(w.rq[b - 1].aux4, on_pan);
}

TEST_F(RenderBench, ABeakerOnAPanTakesTheTubeEndInItUpAndDown) {
  renderer.load_bench_pictures(w);
  ASSERT_GE(create(305, 0, 300, 200), 0);
  const int b = w.rq_count - 1;
  const int k = create(102, 200, 200, 150);
  ASSERT_GE(k, 0);
  w.rq[k].holder_name = w.rq[b].name;
  w.rq[k].holder_type = 3051;  // on the left pan
  w.dg_count = 1;
  DAOGUAN& d = w.dg[0];
  d = DAOGUAN{};
  d.shape = 4;
  d.x1 = d.x2 = 200;
  d.end1_type = 102;
  d.end1_name = w.rq[k].name;
  w.rq[b].angle = 0;
  renderer.redraw(w);
  d.y1 = w.rq[k].y, d.y2 = w.rq[k].y - 100;  // from inside the beaker up
  const int beaker_y = w.rq[k].y, end_y = d.y1;
  // Tipped, the left pan rises: the beaker and the end in it go up alike;
  // the tube's free end stays.
  w.rq[b].angle = 5;
  renderer.redraw(w);
  const int rise = beaker_y - w.rq[k].y;
  EXPECT_GT(rise, 0);
  EXPECT_EQ(end_y - d.y1, rise);
  w.rq[b].angle = 0;
  renderer.redraw(w);
  EXPECT_EQ(w.rq[k].y, beaker_y);
  EXPECT_EQ(d.y1, end_y);
}

TEST_F(RenderBench, AWoodBlockReadBackKeepsItsSizeAndItsGrain) {
  renderer.load_bench_pictures(w);
  ASSERT_TRUE(renderer.missing_pictures().empty());
  const int k = create(316, 0, 300, 300);
  ASSERT_GE(k, 0);
  // As a document read back gives it: the stored size, no picture yet.
  w.rq[k].mouth_x1 = 120, w.rq[k].mouth_y1 = 90;
  w.bitmap[BMP_RQ_WORK + k].reset();
  renderer.set_rq_bitmap(w);
  const TBitmap* block = w.bitmap[BMP_RQ_WORK + k].get();
  ASSERT_TRUE(block);
  EXPECT_EQ(block->Width(), 120);
  EXPECT_EQ(block->Height(), 90);
  TBitmap grain;
  grain.LoadFromFile(w.program_folder + "/res/muwen.bmp");
  std::set<std::uint32_t> colours;
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{119, 0}, std::pair{60, 45}, std::pair{119, 89}}) {
    EXPECT_EQ(px(*block, x, y), px(grain, x, y)) << x << "," << y;
    colours.insert(px(*block, x, y));
  }
  EXPECT_GT(colours.size(), 1u);  // grain, not one flat colour
  renderer.redraw(w);
  EXPECT_EQ(w.rq[k].mouth_x1, 120);
  EXPECT_EQ(w.rq[k].mouth_y1, 90);
}

// The two large textures are read when a block first wants one, once; the
// start-up still names a texture that is missing.
TEST_F(RenderBench, TheWoodTextureIsReadWhenTheFirstBlockWantsIt) {
  const AnsiString folder = TempFolder() + "reactsim-textures-" + AnsiString(static_cast<int>(getpid()));
  ASSERT_TRUE(ForceDirectories(folder + "/res"));
  auto texture = [&](TColor colour) {
    TBitmap b(40, 40);
    b.Canvas->Brush->Color = colour;
    b.Canvas->FillRect(TRect(0, 0, 40, 40));
    b.SaveToFile(folder + "/res/muwen.bmp");
  };
  texture(clRed);
  TBitmap(8, 8).SaveToFile(folder + "/res/guti.bmp");
  w.program_folder = folder;
  renderer.load_bench_pictures(w);
  for (const std::string& f : renderer.missing_pictures()) EXPECT_EQ(f.find("muwen"), std::string::npos) << f;
  // Changed after the start: the first block shows the file as it is now.
  texture(clBlue);
  auto block_colour = [&] {
    const int k = create(316, 0, 300, 300);
    EXPECT_GE(k, 0);
    w.bitmap[BMP_RQ_WORK + k].reset();
    renderer.set_rq_bitmap(w);
    const TBitmap* block = w.bitmap[BMP_RQ_WORK + k].get();
    return block ? px(*block, 5, 5) : 0u;
  };
  TBitmap file;
  file.LoadFromFile(folder + "/res/muwen.bmp");
  const std::uint32_t blue = px(file, 5, 5);
  EXPECT_EQ(block_colour(), blue);
  // Read once: the next block keeps the first reading.
  texture(clRed);
  file.LoadFromFile(folder + "/res/muwen.bmp");
  ASSERT_NE(px(file, 5, 5), blue);
  EXPECT_EQ(block_colour(), blue);
  // Without the file the start-up names it, as before.
  ASSERT_TRUE(DeleteFile(folder + "/res/muwen.bmp"));
  renderer.load_bench_pictures(w);
  bool named = false;
  for (const std::string& f : renderer.missing_pictures()) named = named || f.find("muwen.bmp") != std::string::npos;
  EXPECT_TRUE(named);
  std::error_code ignored;
  std::filesystem::remove_all(NativePath(folder), ignored);
}

TEST_F(RenderBench, BurnableGasBurnsOnlyAtTheLitEndAndGoesOutWithTheGas) {
  // An upright tube from (200, 300) up to (200, 200), gas leaving its top.
  w.dg_count = 1;
  DAOGUAN& d = w.dg[0];
  d = DAOGUAN{};
  d.shape = 4;
  d.x1 = d.x2 = 200;
  d.y1 = 200, d.y2 = 300;
  w.run_state = RUN_RUNNING;
  auto flame = [&] {
    int n = 0;
    for (int y = 178; y < 200; ++y)
      for (int x = 195; x < 206; ++x) n += px(*target, x, y) != 0xffffff;
    return n;
  };
  struct Case {
    int kind, colour;
    double amount;
    int lit, flame_end;
    bool burns;
    int lit_after;
  };
  const Case cases[] = {
      {3, 1, 1.0, 0, 1, false, 0},     // not lit
      {3, 1, 1.0, 1, 1, true, 1},      // lit at the end the gas leaves
      {3, 1, 1.0, 2, 1, false, 2},     // lit at the other end
      {3, 1, 0.0005, 1, 1, false, 1},  // too little gas: no flame, still lit
      {-1, 0, 0.0, 1, 1, false, 0},    // no gas leaves: out
      {3, 0, 1.0, 1, 1, false, 0},     // a gas that does not burn: out
  };
  for (const Case& c : cases) {
    d.flow_kind = c.kind, d.flow_colour = c.colour, d.flow_amount = c.amount, d.flow_end = c.flame_end;
    d.lit_end = c.lit;
    renderer.redraw(w);
    EXPECT_EQ(flame() > 10, c.burns) << c.kind << " " << c.lit << " " << c.amount;
    EXPECT_EQ(d.lit_end, c.lit_after) << c.kind << " " << c.lit << " " << c.amount;
  }
}

TEST_F(RenderBench, ALitCombustionSpoonBurnsInItsCup) {
  const int k = create(286, 0, 300, 200);
  ASSERT_GE(k, 0);
  ASSERT_EQ(work_height(w, k), 130);
  // The cup's flame box (-3, 110)..(18, 120) of the picture, whose top left
  // is (293, 135).
  auto flame = [&] {
    int n = 0;
    for (int y = 135 + 110; y < 135 + 120; ++y)
      for (int x = 293 - 3; x < 293 + 18; ++x) {
        const std::uint32_t c = px(*target, x, y);
        n += c != 0xffffff && c != 0x3c3c3c;  // neither bench nor iron
      }
    return n;
  };
  struct Case {
    int lit, holder;
    bool burns;
  };
  for (const Case& c : {Case{0, 102, false}, Case{1, 0, false}, Case{1, 102, true}}) {
    ignited(w.rq[k]) = c.lit;
    w.rq[k].holder_type = c.holder;
    renderer.redraw(w);
    EXPECT_EQ(flame() > 5, c.burns) << c.lit << " " << c.holder;
  }
}

TEST_F(RenderBench, ASlantedTubeHasSmoothWallsClosedAtBothEnds) {
  w.dg_count = 1;
  DAOGUAN& d = w.dg[0];
  d = DAOGUAN{};
  d.shape = 5;
  d.x1 = 100, d.y1 = 100, d.x2 = 300, d.y2 = 170;
  renderer.redraw(w);
  // Along the walls some pixels are part ink: shades between black and white.
  int shades = 0, black = 0;
  for (int y = 90; y < 180; ++y)
    for (int x = 90; x < 310; ++x) {
      const std::uint32_t c = px(*target, x, y);
      shades += c != 0xffffff && c != 0;
      black += c == 0;
    }
  EXPECT_GT(shades, 100);
  EXPECT_GT(black, 0);
  // The centre line between the walls stays clear; the ends are closed.
  EXPECT_EQ(px(*target, 200, 135), 0xffffffu);
  auto inked_near = [&](int x0, int y0) {
    int n = 0;
    for (int y = y0 - 1; y <= y0 + 1; ++y)
      for (int x = x0 - 1; x <= x0 + 1; ++x) n += px(*target, x, y) != 0xffffff;
    return n;
  };
  EXPECT_GT(inked_near(100, 100), 0);
  EXPECT_GT(inked_near(300, 170), 0);
}

TEST_F(RenderBench, ThermometerReadsAlikeAtZoom1And15) {
  const int beaker = create(102, 200, 300, 300);
  const int t = create(303, 0, 300, 250);
  ASSERT_GE(t, 0);
  w.rq[beaker].temperature = 60;
  w.rq[beaker].liquid_height = 20;
  // Beside the beaker: 20.
  w.rq[t].x = 500;
  EXPECT_EQ(thermometer_reading(w, t), 20.0);
  w.rq[t].x = 300;
  const int HV = work_height(w, beaker), HT = work_height(w, t);
  struct Case {
    int d;  // picture pixels from the surface up to 6 above the bulb's end
    double reading;
  };
  for (const Case c : {Case{40, 40.0}, Case{80, 20.0}, Case{10, 55.0}}) {
    for (double z : {1.0, 1.5}) {
      w.zoom = z;
      // Bulb end above the surface by d - 6 picture pixels.
      const double bv = w.rq[beaker].y + (HV / 2) * z, sv = bv - 20 * z;
      w.rq[t].y = static_cast<int>(std::lround(sv - (c.d - 6) * z - (HT / 2) * z));
      EXPECT_NEAR(thermometer_reading(w, t), c.reading, 0.51) << "d " << c.d << " zoom " << z;
    }
  }
  // The bulb in the liquid reads the liquid's temperature.
  w.zoom = 1;
  w.rq[t].y = w.rq[beaker].y + HV / 2 - 10 - HT / 2;
  EXPECT_EQ(thermometer_reading(w, t), 60.0);
}

TEST_F(RenderBench, TiltedContentsLieAsWedgesAndLayers) {
  const int h2o = find_yp_index(w, "H2O(液体)");
  ASSERT_GE(h2o, 0);
  w.yp[static_cast<std::size_t>(h2o)].colour = 0x0000c8;  // a visible liquid
  struct Case {
    int type, variant, width, height;
    double capacity, volume;
  };
  const Case beaker{102, 100, 64, 50, 100, 50};
  const int k = add(beaker.type, beaker.variant, beaker.capacity);
  const int slot = add_yp_slot(w, k, h2o);
  w.rq[k].volume[slot] = beaker.volume;
  w.rq[k].liquid_volume = beaker.volume;
  w.rq[k].pose = 2;
  TBitmap b(beaker.width, beaker.height);
  ASSERT_TRUE(draw_tilted_contents(w, b, k));
  const std::uint32_t liquid = ColorToPixel(static_cast<TColor>(get_rq_liquid_colour(w, k, 1)));
  EXPECT_EQ(px(b, 44, 34), liquid);
  EXPECT_EQ(px(b, 40, 30), liquid);
  EXPECT_EQ(px(b, 10, 10), 0xffffffu);
  EXPECT_EQ(px(b, 44, 36), 0xffffffu);

  // Half a volumetric flask: a layer (H - 3) * 0.5^(1/3) high.
  w.rq[k].type = 214;
  w.rq[k].capacity = 100;
  TBitmap f(60, 40);
  ASSERT_TRUE(draw_tilted_contents(w, f, k));
  const int top = static_cast<int>(40 - (40 - 3) * std::cbrt(0.5));
  EXPECT_EQ(px(f, 30, top + 1), liquid);
  EXPECT_EQ(px(f, 30, top - 1), 0xffffffu);

  // A test tube of variant 97 has no tilted contents: its picture stays.
  w.rq[k].type = 101;
  w.rq[k].variant = 97;
  TBitmap t(20, 20);
  t.Row(5)[5] = 0x123456;
  EXPECT_FALSE(draw_tilted_contents(w, t, k));
  EXPECT_EQ(px(t, 5, 5), 0x123456u);
  EXPECT_EQ(px(t, 6, 6), 0xffffffu);
}

TEST_F(RenderBench, VariablesAreReplacedWithThreeDigits) {
  reset_variables(w.bl_tab);
  auto define = [&](int k, const char* name, const char* value) {
    w.bl_tab.items[static_cast<std::size_t>(k)].name = name;
    w.bl_tab.items[static_cast<std::size_t>(k)].value = value;
    w.bl_tab.count = std::max(w.bl_tab.count, k + 1);
  };
  define(1, "a", "12.345");
  define(2, "b", "100");
  define(3, "c", "1234");
  define(4, "word", "abc");
  define(5, "m.Cu", "0.5");
  define(6, "salt", "2.925");  // the last digit rounded half up on the decimal value
  define(7, "drop", "-29.25");
  define(8, "near", "999.5");
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"{a}", "12.3"},       {"{b} ml", "100 ml"}, {"c={c}", "c=1.23e+03"},
      {"{a}{b}", "12.3100"}, {"{a}{x}", "{a}{x}"}, {"x{y", "x{y"},
      {"{}", "{}"},          {"{word}", "{word}"}, {"plain", "plain"},
      {"{m,Cu} g", "0.5 g"},  // a "," in a name stands for "."
      {"{salt}", "2.93"},    {"{drop}", "-29.3"},  {"{near}", "1e+03"},
  };
  for (const Case& c : cases) EXPECT_EQ(str_bl_to_str(w.bl_tab, c.text).str(), c.shown) << c.text;
}

// A button's caption in its record's font style, bit by bit: bold inks
// more, italic leans its top to the right, underline and strike-out draw a
// line under and through the letters. (An annotation's pieces take only
// the weight: they are drawn in a font made for each piece.)
TEST_F(RenderBench, ButtonCaptionsShowEveryBitOfTheirFontStyle) {
  struct Ink {
    int pixels = 0, top = 1000, bottom = 0;   // rows with ink
    int top_left = 1000, bottom_left = 1000;  // leftmost ink in the top and bottom quarter
    int widest_row = 0;                       // longest run of ink in one row
  };
  // The button (200 x 60) centred on (150, 80): its inside is 54..246 by
  // 54..106.
  auto dark = [&](int x, int y) {
    const std::uint32_t c = px(*target, x, y);
    return (c & 0xff) + ((c >> 8) & 0xff) + ((c >> 16) & 0xff) < 3 * 0x60;
  };
  auto draw = [&](std::uint8_t style) {
    BUTTON& b = w.button_tab[0];
    b = BUTTON{};
    b.in_use = 1, b.x = 150, b.y = 80, b.button_width = 200, b.button_height = 60, b.caption = "IIII";
    b.width = 40, b.height = 30;  // the caption's extent
    b.font_name = "Arial", b.font_size = 20, b.font_height = -27, b.style = style;
    target->Canvas->Brush->Color = clWhite;
    target->Canvas->FillRect(TRect(0, 0, target->Width(), target->Height()));
    renderer.draw_layer(w, DrawLayer::draw_mybutton);
    Ink ink;
    for (int y = 54; y < 106; ++y)
      for (int x = 54; x < 246; ++x)
        if (dark(x, y)) ++ink.pixels, ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
    const int quarter = (ink.bottom - ink.top) / 4;
    for (int y = ink.top; y <= ink.bottom; ++y) {
      int run = 0;
      for (int x = 54; x < 246; ++x) {
        const bool on = dark(x, y);
        run = on ? run + 1 : 0;
        ink.widest_row = std::max(ink.widest_row, run);
        if (on && y <= ink.top + quarter) ink.top_left = std::min(ink.top_left, x);
        if (on && y >= ink.bottom - quarter) ink.bottom_left = std::min(ink.bottom_left, x);
      }
    }
    return ink;
  };
  const Ink plain = draw(0), bold = draw(1), italic = draw(2), under = draw(4), strike = draw(8);
  ASSERT_GT(plain.pixels, 40);
  EXPECT_LT(plain.widest_row, 8);  // upright strokes only
  EXPECT_GT(bold.pixels, plain.pixels * 5 / 4);
  EXPECT_GT(italic.top_left - italic.bottom_left, plain.top_left - plain.bottom_left + 1);
  EXPECT_GT(under.widest_row, 30);
  EXPECT_GE(under.bottom, plain.bottom);
  EXPECT_GT(strike.widest_row, 30);
  EXPECT_EQ(strike.bottom, plain.bottom);
}

// A pouring stream ends on the receiver's liquid surface, the level the
// engine delivers to: the volume limited to the capacity, each kind by its
// own formula.
TEST_F(RenderBench, AStreamEndsWhereTheReceiversLiquidStands) {
  const int h2o = find_yp_index(w, "H2O(液体)");
  ASSERT_GE(h2o, 0);
  w.yp[static_cast<std::size_t>(h2o)].colour = 0xc80000;
  struct Case {
    int type, variant;
    double capacity;
    int width, height, dx;
    double volume, level;  // ml; pixels above the picture's bottom
  };
  const Case cases[] = {
      {102, 200, 200, 60, 80, 0, 250, 80},                           // over the brim: at the rim
      {121, 0, 50, 60, 30, 0, 20, 30 * 20 / 50.0},                   // evaporating dish
      {103, 250, 250, 60, 80, 0, 125, 80 - 80 * std::cbrt(0.5)},     // conical flask
      {209, 50, 50, 40, 60, 0, 80, 25 + 30},                         // funnel: 50 ml at most
      {210, 50, 50, 30, 120, 0, 10, 0.4 * 10 + 76},                  // long-neck funnel
      {213, 100, 100, 30, 100, 15, 40, (100 - 8) * 40 / 100.0 + 5},  // measuring cylinder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    w.rq_count = 0;
    // A tilted 100 ml beaker (64 x 50) at (100, 100) pours from (69, 124).
    const int from = add(102, 100, 100, 100, 100, 64, 50);
    w.rq[from].mol[add_yp_slot(w, from, h2o)] = 40 / w.yp[static_cast<std::size_t>(h2o)].mol_weight;
    w.rq[from].pose = 2;
    const int to = add(c.type, c.variant, c.capacity, 69 + c.dx, 150 + c.height / 2, c.width, c.height);
    if (c.volume > 0) w.rq[to].mol[add_yp_slot(w, to, h2o)] = c.volume / w.yp[static_cast<std::size_t>(h2o)].mol_weight;
    calc_all_rq_amounts(w);
    ASSERT_NEAR(w.rq[to].liquid_volume, c.volume, 1e-6);
    const int surface = static_cast<int>(w.rq[to].y + c.height / 2.0 - c.level);
    EXPECT_EQ(receiver_surface_y(w, to), surface);
    w.run_state = RUN_RUNNING;
    target->Canvas->Brush->Color = clWhite;
    target->Canvas->FillRect(TRect(0, 0, target->Width(), target->Height()));
    renderer.draw_layer(w, DrawLayer::draw_flows);
    int end = -1;
    for (int y = 124; y < target->Height(); ++y)
      if (px(*target, 69, y) != 0xffffff) end = y;
    EXPECT_EQ(end, surface);
    // The engine pours into the same receiver.
    const double before = w.rq[to].liquid_volume;
    flow_step(w);
    EXPECT_GT(w.rq[to].liquid_volume, before);
    w.run_state = RUN_STOPPED;
  }
}

}  // namespace
}  // namespace reactsim::test
