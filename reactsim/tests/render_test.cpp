// The apparatus renderer: the picture helpers, the flame painter, the heating
// detection, the picture names and loader, variable texts, curves and whole
// bench repaints (saved as pictures beside the tests for a look).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/testing/clock.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/picture.h"
#include "platform/vcl/sysutils.h"
#include "reactsim/editing/creation.h"
#include "reactsim/engine/amounts.h"
#include "reactsim/engine/colours.h"
#include "reactsim/render/bench_renderer.h"
#include "reactsim/render/blit.h"
#include "reactsim/render/contents.h"
#include "reactsim/render/flame.h"
#include "reactsim/render/heating.h"
#include "reactsim/render/particles.h"
#include "reactsim/render/picture_names.h"
#include "reactsim/render/text.h"
#include "reactsim/tests/bench_fixture.h"

namespace reactsim::test {
namespace {

std::uint32_t px(const TBitmap& b, int x, int y) { return b.Row(y)[x] & 0xffffff; }

// A picture with a different colour in every pixel.
void pattern(TBitmap& b, int w, int h) {
  b.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.Row(y)[x] = static_cast<std::uint32_t>((x * 7) | (y * 5) << 8 | ((x + y) & 0x7f) << 16);
}

TEST(RenderBlit, ZoomScalesRefusesAndCopies) {
  TBitmap src, dst;
  pattern(src, 10, 10);
  EXPECT_EQ(zoom_bmp(src, dst, 4.0f), 0);
  EXPECT_EQ(dst.Width(), 40);
  EXPECT_EQ(dst.Height(), 40);
  EXPECT_EQ(px(dst, 0, 0), px(src, 0, 0));

  TBitmap tall;
  pattern(tall, 4, 301);
  struct Refusal {
    const TBitmap* source;
    float factor;
  };
  for (const Refusal& r : {Refusal{&src, 0.1f}, Refusal{&src, 4.01f}, Refusal{&tall, 1.5f}}) {
    TBitmap untouched(3, 2);
    untouched.Row(1)[2] = 0x123456;
    EXPECT_EQ(zoom_bmp(*r.source, untouched, r.factor), 1) << r.factor;
    EXPECT_EQ(untouched.Width(), 3);
    EXPECT_EQ(untouched.Height(), 2);
    EXPECT_EQ(px(untouched, 2, 1), 0x123456u);
  }
  // The fallback scales the tall picture all the same.
  zoom_bmp_unlimited(tall, dst, 1.5f);
  EXPECT_EQ(dst.Height(), 451);

  ASSERT_EQ(zoom_bmp(src, dst, 1.0f), 0);
  ASSERT_EQ(dst.Width(), 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(px(dst, x, y), px(src, x, y)) << x << "," << y;
}

TEST(RenderBlit, RotateSizesAndLeavesUncoveredCornersWhite) {
  TBitmap src, dst;
  src.SetSize(40, 30);
  src.Canvas->Brush->Color = static_cast<TColor>(0x0000ff);
  src.Canvas->FillRect(TRect(0, 0, 40, 30));
  struct Case {
    double angle;
    int w, h;
  };
  for (const Case c : {Case{0, 39, 29}, Case{90, 29, 39}}) {
    rotate_bmp(src, dst, c.angle);
    EXPECT_EQ(dst.Width(), c.w) << c.angle;
    EXPECT_EQ(dst.Height(), c.h) << c.angle;
  }
  rotate_bmp(src, dst, 45);
  ASSERT_GT(dst.Width(), 40);
  const int W = dst.Width() - 1, H = dst.Height() - 1;
  for (auto [x, y] : {std::pair{0, 0}, std::pair{W, 0}, std::pair{0, H}, std::pair{W, H}})
    EXPECT_EQ(px(dst, x, y), 0xffffffu) << x << "," << y;
  EXPECT_EQ(px(dst, W / 2, H / 2), 0xff0000u);  // red as a pixel word
}

TEST(RenderBlit, BlendsKeepWhiteAsEmpty) {
  TBitmap lower(2, 1), upper(2, 1);
  lower.Row(0)[0] = 0xffffff, lower.Row(0)[1] = 0x000000;
  upper.Row(0)[0] = 0x204060, upper.Row(0)[1] = 0xffffff;
  blend_bmp(0, 0, lower, upper, 0.5);
  EXPECT_EQ(px(upper, 0, 0), 0x204060u);  // white behind: the picture stays
  EXPECT_EQ(px(upper, 1, 0), 0x000000u);  // white picture: what lies behind
  TBitmap glass(1, 1), contents(1, 1), tinted(1, 1);
  glass.Row(0)[0] = 0x000000;
  contents.Row(0)[0] = 0x0000c8;
  blend_rq_contents(0, 0, glass, contents, 0.3);
  EXPECT_EQ(px(contents, 0, 0), static_cast<std::uint32_t>(static_cast<int>(0.3 * 200)));
  tinted.Row(0)[0] = 0;
  tint_bmp(tinted, static_cast<TColor>(0x0000c8), 0.15);  // red 200 as a TColor
  EXPECT_EQ(px(tinted, 0, 0), static_cast<std::uint32_t>(static_cast<int>(200 * 0.85)) << 16);
}

TEST(RenderFlame, AlcoholFlameGeometryColoursAndSharedTip) {
  seam::ManualClock clock(0);
  const TRect box(0, 0, 36, 31);
  const auto outline = flame_outline(box, 1);
  EXPECT_EQ(outline[45].x, 16);
  EXPECT_EQ(outline[45].y, 4);
  EXPECT_EQ(outline[0].x, 15);
  EXPECT_EQ(outline[0].y, 30);
  EXPECT_EQ(outline[93].x, 18);
  EXPECT_EQ(outline[93].y, 30);

  std::set<std::uint32_t> outer;
  for (int call = 0; call < 12; ++call) {
    TBitmap b(40, 40);
    FlameFlicker f;  // offset 0, and no change within 50 ms of time 0
    draw_flame(box, static_cast<TColor>(0x6464FF), static_cast<TColor>(0x64FAFA), static_cast<TColor>(0xFFC8C8),
               static_cast<TColor>(0xffffff), *b.Canvas, 0.5, 1, f);
    EXPECT_EQ(f.tip_offset, 0);
    for (int y = 9; y < 16; ++y) outer.insert(static_cast<std::uint32_t>(b.Canvas->Pixel(17, y)));
  }
  for (std::uint32_t c : outer) EXPECT_TRUE(c == 0xFFE3E3u || c == 0xFFE9E9u) << std::hex << c;

  FlameFlicker f;
  TBitmap b(40, 40);
  std::set<int> offsets;
  for (int t = 100; t < 2000; t += 100) {
    clock.Set(t);
    draw_flame(box, 0, 0, 0, static_cast<TColor>(0xffffff), *b.Canvas, 0.5, 1, f);
    const int first = f.tip_offset;
    clock.Set(t + 40);
    draw_flame(box, 0, 0, 0, static_cast<TColor>(0xffffff), *b.Canvas, 0.5, 1, f);
    EXPECT_EQ(f.tip_offset, first) << t;
    offsets.insert(first);
  }
  EXPECT_GT(offsets.size(), 1u);
}

class RenderBench : public BenchTest {
protected:
  RenderBench() {
    w.program_folder = REACTSIM_PROGRAM_DIR;
    w.picture_folder = w.program_folder + "/res";
    s.load_picture = load_bmp_file;
    s.show_text = [this](const AnsiString& t) { texts.push_back(t.str()); };
    target = std::make_unique<TBitmap>(640, 480);
    state.target = target.get();
  }
  int create(int type, int variant, int x, int y) {
    w.palette_type = type;
    w.palette_variant = variant;
    const int before = w.rq_count;
    mousedown_left_create(w, e, x, y, s);
    w.sel_type = 0;
    return w.rq_count > before ? w.rq_count - 1 : -1;
  }
  // The gap between the lamp's wick and the target's lower edge made `gap`.
  void place_above(int lamp, int target_slot, double gap) {
    const RONGQI& l = w.rq[lamp];
    const double wy = l.y - (l.type == 315 ? 45 : 12) * w.zoom;
    w.rq[target_slot].x = l.x;
    w.rq[target_slot].y = static_cast<int>(wy - gap - work_height(w, target_slot) * w.zoom / 2);
  }
  void save_png(const char* stem) { target->SaveToFile(AnsiString(REACTSIM_PROGRAM_DIR) + "/" + stem + ".bmp"); }
  EditingState e;
  CreationServices s;
  std::vector<std::string> texts;
  std::unique_ptr<TBitmap> target;
  DrawState state;
  BenchRenderer renderer{state};
};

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
    if (c.height >= 0) EXPECT_EQ(flame_height(w.rq[lamp]), c.height) << c.target << " gap " << c.gap;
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
  for (const auto [angle, tip_x] : {std::pair{0.0, 141}, std::pair{5.0, 150}}) {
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
  for (const auto [x, y] : {std::pair{0, 0}, std::pair{119, 0}, std::pair{60, 45}, std::pair{119, 89}}) {
    EXPECT_EQ(px(*block, x, y), px(grain, x, y)) << x << "," << y;
    colours.insert(px(*block, x, y));
  }
  EXPECT_GT(colours.size(), 1u);  // grain, not one flat colour
  renderer.redraw(w);
  EXPECT_EQ(w.rq[k].mouth_x1, 120);
  EXPECT_EQ(w.rq[k].mouth_y1, 90);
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
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"{a}", "12.3"},       {"{b} ml", "100 ml"}, {"c={c}", "c=1.23e+03"},
      {"{a}{b}", "12.3100"}, {"{a}{x}", "{a}{x}"}, {"x{y", "x{y"},
      {"{}", "{}"},          {"{word}", "{word}"}, {"plain", "plain"},
      {"{m,Cu} g", "0.5 g"},  // a "," in a name stands for "."
  };
  for (const Case& c : cases) EXPECT_EQ(str_bl_to_str(w.bl_tab, c.text).str(), c.shown) << c.text;
}

TEST_F(RenderBench, PictureNamesFollowKindPoseStopperAndPaper) {
  struct Case {
    int kind, variant, pose, stopper, filter;
    const char* picture;
    const char* mask;
  };
  const Case cases[] = {
      {102, 200, 1, 0, 0, "dzsb200", "_dzsb200"},
      {201, 1000, 2, 0, 0, "dgkp_z", "_dgkp"},
      {201, 1000, 0, 0, 0, "gkp_z", "_gkp"},
      {209, 50, 0, 0, 1, "ld_lz", "_ld"},
      {203, 10, 2, 0, 0, "lng", "lng"},
      {214, 100, 0, 1, 0, "grlp_100", "_rlp_100"},
      {103, 100, 2, 0, 0, "dzxp100", "_dzxp100"},
      {101, 45, 1, 0, 0, "", ""},
      {102, 150, 0, 0, 0, "", ""},
      {102, 100, 7, 0, 0, "", ""},
  };
  for (const Case& c : cases) {
    const RqPictureNames n = rq_picture_names(c.kind, c.variant, c.pose, c.stopper, c.filter);
    EXPECT_EQ(n.picture.str(), c.picture) << c.kind << "/" << c.variant << "/" << c.pose;
    EXPECT_EQ(n.mask.str(), c.mask) << c.kind << "/" << c.variant << "/" << c.pose;
  }
  // Every name of the table is drawn, in both sets.
  int count = 0;
  const RqKindVariant* kinds = rq_picture_kinds(count);
  for (int i = 0; i < count; ++i)
    for (int pose = 0; pose < 3; ++pose)
      for (int stopper = 0; stopper < 2; ++stopper)
        for (int filter = 0; filter < 2; ++filter) {
          const RqPictureNames n = rq_picture_names(kinds[i].kind, kinds[i].variant, pose, stopper, filter);
          if (n.picture.IsEmpty()) continue;
          const std::vector<AnsiString> folders =
              n.tool_folder ? std::vector<AnsiString>{"/res/"} : std::vector<AnsiString>{"/res/", "/res/white/"};
          for (const AnsiString& f : folders)
            for (const AnsiString& stem : {n.picture, n.mask})
              EXPECT_TRUE(FileExists(w.program_folder + f + stem + ".bmp")) << (f + stem).str();
        }
}

TEST_F(RenderBench, LoaderReadsEveryObjectAndNamesWhatIsMissing) {
  const int beaker = create(102, 200, 100, 100);
  const int tube = create(101, 45, 200, 100);
  const int lamp = create(302, 0, 300, 300);
  const int pH = create(291, 1, 400, 100);
  const int bottle = create(201, 100, 500, 100);
  ASSERT_GE(bottle, 0);
  w.rq[beaker].pose = 1;
  w.rq[tube].pose = 1;
  std::vector<std::string> shown;
  renderer.on_missing = [&](const AnsiString& t) { shown.push_back(t.str()); };
  renderer.set_rq_bitmap(w);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(w.bitmap[BMP_RQ + beaker]->Width(), 60);  // dzsb200: the beaker upside down
  EXPECT_TRUE(w.bitmap[BMP_RQ + tube]->Empty());
  EXPECT_TRUE(w.bitmap[BMP_RQ_WORK + tube]->Empty());
  EXPECT_FALSE(w.bitmap[BMP_RQ_WORK + lamp]->Empty());

  // Bubble and precipitate sets for reaction vessels and the pH card only.
  for (int n = 0; n < w.rq_count; ++n) renderer.set_rq_buble_and_deposit(w, n);
  EXPECT_TRUE(w.buble_tab[beaker] && w.deposit_tab[beaker]);
  EXPECT_TRUE(w.buble_tab[pH]);
  EXPECT_FALSE(w.buble_tab[bottle] || w.deposit_tab[bottle]);

  // A folder without pictures: every object still gets (empty) pictures, and
  // one message names the files.
  w.picture_folder = w.program_folder + "/no-such-folder";
  renderer.set_rq_bitmap(w);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("dzsb200"), std::string::npos);
  EXPECT_NE(shown[0].find("gkp"), std::string::npos);
  EXPECT_TRUE(w.bitmap[BMP_RQ_WORK + beaker] && w.bitmap[BMP_RQ_WORK + beaker]->Empty());
  EXPECT_FALSE(w.bitmap[BMP_RQ_WORK + pH]->Empty());  // the pH card is read from res/
  target->SetSize(200, 200);
  EXPECT_NO_THROW(renderer.redraw(w));
}

TEST_F(RenderBench, EmptyBenchIsOneRectangleOfTheBenchColour) {
  state.bench_colour = 0x336699;
  target->SetSize(50, 40);
  renderer.redraw(w);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 50; ++x) ASSERT_EQ(target->Canvas->Pixel(x, y), static_cast<TColor>(0x336699)) << x << "," << y;
  // A band with both sides shows as a red dotted frame; a flat one not at all.
  state.rubber_band = {5, 5, 30, 5};
  renderer.redraw(w);
  EXPECT_EQ(target->Canvas->Pixel(10, 5), static_cast<TColor>(0x336699));
  state.rubber_band = {5, 5, 30, 20};
  renderer.redraw(w);
  EXPECT_EQ(target->Canvas->Pixel(5, 5), static_cast<TColor>(200));
}

TEST_F(RenderBench, StaticPassLeavesOutWhatIsDragged) {
  const int dragged = create(102, 100, 100, 100);
  const int still = create(102, 100, 300, 100);
  auto drawn_at = [&](int k) {
    const RONGQI& r = w.rq[k];
    int marked = 0;
    for (int y = r.y - 30; y < r.y + 30; ++y)
      for (int x = r.x - 24; x < r.x + 24; ++x) marked += target->Canvas->Pixel(x, y) != static_cast<TColor>(0xffffff);
    return marked > 0;
  };
  renderer.redraw(w);
  EXPECT_TRUE(drawn_at(dragged));
  EXPECT_TRUE(drawn_at(still));
  w.mouse_down = 1;
  state.drag_flags[dragged] = 1;
  state.drag_static_pass = 1;
  renderer.redraw(w);
  EXPECT_FALSE(drawn_at(dragged));
  EXPECT_TRUE(drawn_at(still));
  state.drag_static_pass = 0;  // a move repaints only what moves
  renderer.redraw(w);
  EXPECT_TRUE(drawn_at(dragged));
  EXPECT_FALSE(drawn_at(still));
}

TEST_F(RenderBench, CurvesPackWithoutGapsAndSampleNonNumbersAsZero) {
  for (int k : {0, 2, 5}) {
    w.fun_graph_tab[k].in_use = 1;
    w.fun_graph_tab[k].x = 10 * k;
  }
  renderer.pack_fun_graph(w);
  EXPECT_EQ(w.fun_graph_tab[0].x, 0);
  EXPECT_EQ(w.fun_graph_tab[1].x, 20);
  EXPECT_EQ(w.fun_graph_tab[2].x, 50);
  EXPECT_FALSE(w.fun_graph_tab[3].in_use);

  reset_variables(w.bl_tab);
  w.bl_tab.items[1].name = "v";
  w.bl_tab.items[1].value = "not a number";
  w.bl_tab.count = 2;
  w.fun_graph_tab[0].x_bl[0] = "t";
  w.fun_graph_tab[0].y_bl[0] = "v";
  renderer.reset_fun_graph(w);
  EXPECT_NO_THROW(renderer.sample_fun_graph(w));
  EXPECT_EQ(w.fun_graph_tab[0].cur_y[0], 0.0);
}

TEST_F(RenderBench, ParticleSetsKeepTheirCaps) {
  TBuble b(TRect(0, 0, 60, 80), 0, 0, 0, 0xffffff);
  // Emission stops only once more than 500 are alive: 500 and a call of
  // 10 give 510.
  for (int i = 0; i < 200; ++i) b.add_burst(10, 30, 3, 40);
  EXPECT_EQ(b.alive(), 510);
  int plays = 0;
  TBuble fresh(TRect(0, 0, 60, 80), 0, 0, 0, 0xffffff);
  TBuble& b2 = fresh;
  b2.play = [&] { ++plays; };
  b2.set_level(0);  // the surface at the top: the bubbles rise for a while
  b2.add_bubbles(10, 60, 1, 0, 0, 3, 1, 5, 5);
  b2.add_bubbles(10, 60, 1, 0, 0, 3, 1, 5, 5);
  b2.add_bubbles(10, 60, 1, 0, 0, 3, 1, 5, 5);  // every third call adds
  EXPECT_EQ(b2.alive(), 5);
  b2.update(0);
  b2.update(500);  // within 800 ms of the last sound: silent
  b2.update(900);
  EXPECT_EQ(plays, 2);
  TDeposit d(TRect(0, 40, 60, 80));
  const Colour c = 0x00ff00;
  const double weight = 5000;
  d.add_grains(&c, &weight, 5, 30, 1);
  EXPECT_EQ(d.falling(), TDeposit::ROOM);  // one call is bounded by the room of 4000
  d.add_grains(&c, &weight, 5, 30, 1);
  EXPECT_EQ(d.falling(), TDeposit::ROOM);  // none added at 2000 or more
  for (int i = 0; i < 200; ++i) d.update();
  d.update();
  EXPECT_EQ(d.falling(), 0);
  // The amounts are summed truncating as they come: 1.6 and 1.6 give 2.
  const Colour two[2] = {0x00ff00, 0x0000ff};
  const double amounts[2] = {1.6, 1.6};
  d.add_grains(two, amounts, 5, 30, 2);
  EXPECT_EQ(d.falling(), 2);
}

// Whole benches with every kind of apparatus, drawn at zoom 1 and 1.5, on a
// white and on a coloured bench (the black-and-white pictures), stopped and
// running, compared with the reference pictures of tests/data/render/ within
// a tolerance (text may be drawn a little differently elsewhere). A
// difference picture (red where the two differ) is written beside the
// tests. REACTSIM_WRITE_REFERENCES=1 writes the references instead.
// A renderer keeps scaled pictures and solid heaps between repaints: what
// it shows after the contents or the zoom change must be what a renderer
// with nothing kept shows.
TEST_F(RenderBench, KeptPicturesFollowContentsAndZoom) {
  seam::ManualClock clock(1000);
  const int h2o = find_yp_index(w, "H2O(液体)");
  const int solid = find_yp_index(w, "CuSO4(固体)");
  ASSERT_GE(h2o, 0);
  ASSERT_GE(solid, 0);
  w.zoom = 1.5;
  const int k = create(102, 200, 200, 200);
  create(103, 100, 400, 200);
  ASSERT_GE(k, 0);
  RONGQI& r = w.rq[k];
  const int water = add_yp_slot(w, k, h2o), cu = add_yp_slot(w, k, solid);
  r.volume[water] = r.mass[water] = r.liquid_volume = r.capacity * 0.3;
  r.volume[cu] = r.solid_volume = r.capacity * 0.05;
  renderer.load_bench_pictures(w);
  renderer.set_rq_bitmap(w);
  auto picture = [&](BenchRenderer& with) {
    seam::SeedRandom(3);
    with.redraw(w);
    std::vector<std::uint32_t> p;
    for (int y = 0; y < target->Height(); ++y) p.insert(p.end(), target->Row(y), target->Row(y) + target->Width());
    return p;
  };
  auto fresh = [&] {
    BenchRenderer other{state};
    other.load_bench_pictures(w);
    return picture(other);
  };
  auto differing = [](const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    long n = a.size() == b.size() ? 0 : -1;
    for (std::size_t i = 0; n >= 0 && i < a.size(); ++i) n += ((a[i] ^ b[i]) & 0x00ffffff) != 0;
    return n;
  };
  const auto before = picture(renderer);
  EXPECT_EQ(differing(picture(renderer), before), 0);  // kept pictures give the same repaint
  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"more liquid", [&] { r.volume[water] = r.mass[water] = r.liquid_volume = r.capacity * 0.7; }},
      {"more solid", [&] { r.volume[cu] = r.solid_volume = r.capacity * 0.2; }},
      // Off the bench its picture is not scaled; back in view it is the new one.
      {"moved off the bench", [&] { r.x = -400; }},
      {"back with less liquid",
       [&] {
         r.x = 200;
         r.volume[water] = r.mass[water] = r.liquid_volume = r.capacity * 0.5;
       }},
      {"zoom 2",
       [&] {
         w.zoom = 2;
         renderer.set_rq_bitmap(w);
       }},
      {"zoom 1",
       [&] {
         w.zoom = 1;
         renderer.set_rq_bitmap(w);
       }},
  };
  auto last = before;
  for (const Change& c : changes) {
    c.apply();
    const auto now = picture(renderer);
    EXPECT_NE(differing(now, last), 0) << c.what << " does not show";
    EXPECT_EQ(differing(now, fresh()), 0) << c.what << ": pixels of kept pictures went stale";
    last = now;
  }
}

// The solid heap kept for a vessel is drawn again when the texture's pixels
// change, though the texture is the same picture.
TEST_F(RenderBench, KeptSolidHeapFollowsTheTexture) {
  const int solid = find_yp_index(w, "CuSO4(固体)");
  ASSERT_GE(solid, 0);
  const int k = add(102, 100, 100, 100, 100, 40, 60);
  RONGQI& r = w.rq[k];
  const int cu = add_yp_slot(w, k, solid);
  r.volume[cu] = r.solid_volume = r.capacity * 0.3;
  TBitmap texture(40, 60);
  auto heap = [&] {
    TBitmap b(40, 60);
    draw_rq_solids(w, b, k, &texture);
    std::vector<std::uint32_t> p;
    for (int y = 0; y < 60; ++y) p.insert(p.end(), b.Row(y), b.Row(y) + 40);
    return p;
  };
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 40; ++x) texture.Row(y)[x] = 0x00101010;
  const auto dark = heap();
  EXPECT_TRUE(heap() == dark);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 40; ++x) texture.Row(y)[x] = 0x00a0a0a0;
  const auto light = heap();
  EXPECT_TRUE(light != dark) << "the heap kept the old texture";
  // The bottom row lies in the heap: it is lighter with the lighter texture.
  EXPECT_GT(light[59 * 40 + 20] & 0xff, dark[59 * 40 + 20] & 0xff);
  // A heap eaten away repaint by repaint: more amounts than are kept, each
  // drawn as itself, and the first one again as it was.
  std::vector<std::vector<std::uint32_t>> heaps;
  for (int n = 0; n < 12; ++n) {
    r.volume[cu] = r.solid_volume = r.capacity * (0.5 - 0.03 * n);
    heaps.push_back(heap());
    if (n > 0) EXPECT_TRUE(heaps[static_cast<std::size_t>(n)] != heaps[static_cast<std::size_t>(n - 1)]) << n;
  }
  r.volume[cu] = r.solid_volume = r.capacity * 0.5;
  EXPECT_TRUE(heap() == heaps[0]);
  r.volume[cu] = r.solid_volume = r.capacity * (0.5 - 0.03 * 11);
  EXPECT_TRUE(heap() == heaps[11]);
}

TEST_F(RenderBench, WholeBenchesMatchTheirReferencePictures) {
  seam::ManualClock clock(1000);
  const int h2o = find_yp_index(w, "H2O(液体)");
  const int cu = find_yp_index(w, "CuSO4(溶解)");
  const int cuo = find_yp_index(w, "CuSO4(固体)");
  ASSERT_GE(h2o, 0);
  struct Item {
    int type, variant, x, y, pose;
  };
  const Item items[] = {
      {302, 0, 60, 400, 0},     {102, 200, 60, 300, 0},   {101, 0, 130, 300, 0},    {101, 45, 180, 300, 0},
      {101, 97, 250, 330, 0},   {103, 100, 330, 300, 0},  {104, 100, 410, 300, 0},  {105, 100, 490, 300, 0},
      {106, 100, 580, 330, 0},  {107, 100, 660, 300, 0},  {108, 100, 740, 300, 0},  {121, 50, 820, 330, 0},
      {201, 100, 890, 300, 0},  {202, 1000, 950, 300, 0}, {203, 100, 1020, 300, 0}, {204, 4, 1070, 300, 0},
      {207, 50, 1110, 250, 0},  {209, 50, 60, 120, 0},    {210, 50, 120, 120, 0},   {211, 50, 180, 120, 0},
      {212, 1000, 320, 120, 0}, {213, 100, 460, 120, 0},  {214, 100, 520, 120, 0},  {287, 0, 640, 130, 0},
      {102, 100, 760, 120, 2},  {102, 500, 860, 120, 1},  {301, 0, 960, 130, 0},    {303, 0, 1060, 120, 0},
      {315, 0, 820, 420, 0},    {286, 0, 1120, 420, 0},   {291, 1, 140, 440, 0},    {311, 1, 250, 440, 0},
      {312, 0, 330, 440, 0},    {314, 0, 400, 440, 0},    {316, 0, 460, 450, 0},    {317, 0, 520, 450, 0},
      {319, 0, 580, 440, 0},    {305, 0, 700, 520, 0},
  };
  for (const Item& it : items) {
    const int k = create(it.type, it.variant, it.x, it.y);
    ASSERT_GE(k, 0) << it.type << "/" << it.variant;
    w.rq[k].pose = it.pose;
  }
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    if (r.type == 302 || r.type == 315) r.stopper = 0;
    if (r.type < 101 || r.type > 279 || r.type == 212) continue;
    const int s1 = add_yp_slot(w, k, h2o);
    r.volume[s1] = r.capacity * 0.4;
    r.mass[s1] = r.volume[s1];
    r.liquid_volume = r.volume[s1];
    if (cu >= 0 && k % 2) r.mol[add_yp_slot(w, k, cu)] = 0.02;
    if (cuo >= 0 && k % 3 == 0) {
      const int s3 = add_yp_slot(w, k, cuo);
      r.volume[s3] = r.capacity * 0.05;
      r.solid_volume = r.volume[s3];
    }
  }
  place_above(0, 1, 20);
  w.zhu_shi_s_tab[0].in_use = 1;
  w.zhu_shi_s_tab[0].x = 20;
  w.zhu_shi_s_tab[0].y = 10;
  w.zhu_shi_s_tab[0].font_name = "Arial";
  w.zhu_shi_s_tab[0].lines = {"Fe + CuSO4 \xA8\x54 FeSO4 + Cu", "SO4 2- Cu2+ H2O  t = {t} s"};
  w.button_tab[0].in_use = 1;
  w.button_tab[0].x = 1000, w.button_tab[0].y = 470, w.button_tab[0].width = 80, w.button_tab[0].height = 26;
  w.button_tab[0].caption = "加热", w.button_tab[0].font_name = "Arial";
  w.dg_count = 2;
  w.dg[0] = DAOGUAN{};
  w.dg[0].x1 = 660, w.dg[0].y1 = 260, w.dg[0].x2 = 740, w.dg[0].y2 = 230, w.dg[0].shape = 1;
  w.dg[1] = DAOGUAN{};
  w.dg[1].x1 = 900, w.dg[1].y1 = 200, w.dg[1].x2 = 1000, w.dg[1].y2 = 250, w.dg[1].shape = 5;
  w.fun_graph_tab[0].in_use = 1;
  w.fun_graph_tab[0].x = 1160, w.fun_graph_tab[0].y = 20;
  reset_variables(w.bl_tab);
  renderer.load_bench_pictures(w);
  renderer.set_rq_bitmap(w);
  for (int n = 0; n < w.rq_count; ++n) renderer.set_rq_buble_and_deposit(w, n);
  const World base = w;  // positions at zoom 1
  const bool write = std::getenv("REACTSIM_WRITE_REFERENCES") != nullptr;
  struct View {
    double zoom;
    Colour bench;
    int run;
    const char* name;
  };
  const View views[] = {{1.0, 0xffffff, RUN_STOPPED, "bench_white_z1"},
                        {1.5, 0xffffff, RUN_STOPPED, "bench_white_z15"},
                        {1.0, 0xd8e8d0, RUN_RUNNING, "bench_coloured_running"}};
  for (const View& v : views) {
    seam::SeedRandom(7);
    clock.Set(1000);
    for (int k = 0; k < w.rq_count; ++k) {
      w.rq[k].x = static_cast<int>(base.rq[k].x * v.zoom);
      w.rq[k].y = static_cast<int>(base.rq[k].y * v.zoom);
    }
    w.zoom = v.zoom;
    w.run_state = v.run;
    state.bench_colour = v.bench;
    w.picture_folder = w.program_folder + (v.bench == 0xffffff ? "/res" : "/res/white");
    renderer.set_rq_bitmap(w);
    target->SetSize(static_cast<int>(1400 * v.zoom), static_cast<int>(600 * v.zoom));
    renderer.redraw(w);
    renderer.redraw(w);  // a second repaint, as a tick gives it
    const AnsiString ref = AnsiString(LAB_TEST_DATA) + "/render/" + v.name + ".png";
    if (write) {
      TPicture p;
      p.Assign(target.get());
      p.SaveToFile(ref);
      continue;
    }
    TBitmap expected;
    ASSERT_NO_THROW(LoadPictureFile(ref, &expected)) << ref.str();
    ASSERT_EQ(expected.Width(), target->Width()) << v.name;
    ASSERT_EQ(expected.Height(), target->Height()) << v.name;
    TBitmap diff(target->Width(), target->Height());
    long differing = 0;
    for (int y = 0; y < target->Height(); ++y)
      for (int x = 0; x < target->Width(); ++x) {
        const std::uint32_t a = target->Row(y)[x], b = expected.Row(y)[x];
        int worst = 0;
        for (int ch = 0; ch < 3; ++ch)
          worst = std::max(worst, std::abs(int((a >> (8 * ch)) & 0xff) - int((b >> (8 * ch)) & 0xff)));
        if (worst > 48) {
          ++differing;
          diff.Row(y)[x] = 0xff0000;
        } else {
          diff.Row(y)[x] = 0xffffff - ((0xffffff - (a & 0xffffff)) / 4 & 0x3f3f3f);
        }
      }
    TPicture d;
    d.Assign(&diff);
    d.SaveToFile(AnsiString(REACTSIM_PROGRAM_DIR) + "/" + v.name + "_difference.png");
    TPicture got;
    got.Assign(target.get());
    got.SaveToFile(AnsiString(REACTSIM_PROGRAM_DIR) + "/" + v.name + ".png");
    const long pixels = static_cast<long>(target->Width()) * target->Height();
    EXPECT_LT(differing, pixels / 200) << v.name << ": " << differing << " pixels differ";
    if (v.zoom == 1.0) EXPECT_EQ(w.rq[1].heat_level, 1);
  }
}

}  // namespace
}  // namespace reactsim::test
