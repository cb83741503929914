// The renderer's picture helpers and the flame painter.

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
#include "reactsim/tests/render_fixture.h"

namespace reactsim::test {
namespace {

// A picture with a different colour in every pixel.
void pattern(TBitmap& b, int w, int h) {
  // Blue grows with x, green with y and red with their sum. The bytes stay apart up to x 36 and y
  // 51 (36 * 7 = 252, 51 * 5 = 255); further out a product runs into the next byte, so compare
  // pixels only in small pictures.
  b.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.Row(y)[x] = static_cast<std::uint32_t>((x * 7) | (y * 5) << 8 | ((x + y) & 0x7f) << 16);
}

TEST(RenderBlit, ZoomScalesRefusesAndCopies) {
  TBitmap src, dst;
  pattern(src, 10, 10);
  // The largest factor that is still taken; 4.01 below is refused.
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
  // The first two fail on the factor. The third has a factor that small pictures accept, so there
  // the picture's size is what refuses it.
  for (const Refusal& r : {Refusal{&src, 0.1f}, Refusal{&src, 4.01f}, Refusal{&tall, 1.5f}}) {
    // A small marked target for each case: a refusal must leave both its size and its pixels
    // alone.
    TBitmap untouched(3, 2);
    untouched.Row(1)[2] = 0x123456;
    EXPECT_EQ(zoom_bmp(*r.source, untouched, r.factor), 1) << r.factor;
    EXPECT_EQ(untouched.Width(), 3);
    EXPECT_EQ(untouched.Height(), 2);
    EXPECT_EQ(px(untouched, 2, 1), 0x123456u);
  }
  // The fallback scales the tall picture all the same.
  zoom_bmp_unlimited(tall, dst, 1.5f);
  // 301 * 1.5 = 451.5, cut down to 451.
  EXPECT_EQ(dst.Height(), 451);

  // dst still holds the 451-row picture, so the copy has to shrink it too.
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
  // Each side comes out one pixel short of the source, 40x30 giving 39x29, and a quarter turn
  // swaps the two.
  for (const Case c : {Case{0, 39, 29}, Case{90, 29, 39}}) {
    rotate_bmp(src, dst, c.angle);
    EXPECT_EQ(dst.Width(), c.w) << c.angle;
    EXPECT_EQ(dst.Height(), c.h) << c.angle;
  }
  rotate_bmp(src, dst, 45);
  ASSERT_GT(dst.Width(), 40);
  // Last column and row, not sizes, so they can be used as pixel positions.
  const int W = dst.Width() - 1, H = dst.Height() - 1;
  for (auto [x, y] : {std::pair{0, 0}, std::pair{W, 0}, std::pair{0, H}, std::pair{W, H}})
    EXPECT_EQ(px(dst, x, y), 0xffffffu) << x << "," << y;
  EXPECT_EQ(px(dst, W / 2, H / 2), 0xff0000u);  // red as a pixel word
}

TEST(RenderBlit, BlendsKeepWhiteAsEmpty) {
  TBitmap lower(2, 1), upper(2, 1);
  // Each column tries one rule. Were white mixed like a colour, the left pixel would come out near
  // 0x8f9faf instead of 0x204060. The result lands in upper.
  lower.Row(0)[0] = 0xffffff, lower.Row(0)[1] = 0x000000;
  upper.Row(0)[0] = 0x204060, upper.Row(0)[1] = 0xffffff;
  blend_bmp(0, 0, lower, upper, 0.5);
  EXPECT_EQ(px(upper, 0, 0), 0x204060u);  // white behind: the picture stays
  EXPECT_EQ(px(upper, 1, 0), 0x000000u);  // white picture: what lies behind
  TBitmap glass(1, 1), contents(1, 1), tinted(1, 1);
  glass.Row(0)[0] = 0x000000;
  contents.Row(0)[0] = 0x0000c8;
  blend_rq_contents(0, 0, glass, contents, 0.3);
  // Black glass lets the contents in at the full weight, and black adds nothing itself: 0.3 * 200
  // = 60.
  EXPECT_EQ(px(contents, 0, 0), static_cast<std::uint32_t>(static_cast<int>(0.3 * 200)));
  tinted.Row(0)[0] = 0;
  // The weight is the share the picture keeps, so black takes 85% of the tint: 200 * 0.85 = 170,
  // shifted to where a pixel word has red.
  tint_bmp(tinted, static_cast<TColor>(0x0000c8), 0.15);  // red 200 as a TColor
  EXPECT_EQ(px(tinted, 0, 0), static_cast<std::uint32_t>(static_cast<int>(200 * 0.85)) << 16);
}

TEST(RenderFlame, AlcoholFlameGeometryColoursAndSharedTip) {
  seam::ManualClock clock(0);
  const TRect box(0, 0, 36, 31);
  // The outline runs from the left foot at point 0 over the tip at 45 to the right foot at 93. The
  // feet stand on row 30, the last one inside the box.
  const auto outline = flame_outline(box, 1);
  EXPECT_EQ(outline[45].x, 16);
  EXPECT_EQ(outline[45].y, 4);
  EXPECT_EQ(outline[0].x, 15);
  EXPECT_EQ(outline[0].y, 30);
  EXPECT_EQ(outline[93].x, 18);
  EXPECT_EQ(outline[93].y, 30);

  // Colours of a short stretch of column 17, gathered over all the rounds. Bitmap and flicker are
  // new in each, so no flame is blended over an earlier one.
  std::set<std::uint32_t> outer;
  for (int call = 0; call < 12; ++call) {
    TBitmap b(40, 40);
    FlameFlicker f;  // offset 0, and no change within 50 ms of time 0
    draw_flame(box, static_cast<TColor>(0x6464FF), static_cast<TColor>(0x64FAFA), static_cast<TColor>(0xFFC8C8),
               static_cast<TColor>(0xffffff), *b.Canvas, 0.5, 1, f);
    EXPECT_EQ(f.tip_offset, 0);
    for (int y = 9; y < 16; ++y) outer.insert(static_cast<std::uint32_t>(b.Canvas->Pixel(17, y)));
  }
  // 0xE3 is 0xC8 mixed half and half with white: (200 + 255) / 2 = 227.
  for (std::uint32_t c : outer) EXPECT_TRUE(c == 0xFFE3E3u || c == 0xFFE9E9u) << std::hex << c;

  // From here one flicker lives through all the calls, as its offset has to carry over from one
  // drawing to the next.
  FlameFlicker f;
  TBitmap b(40, 40);
  std::set<int> offsets;
  // Rounds lie 100 ms apart, long enough for the tip to move; the second drawing, 40 ms after the
  // first, must find it where it was.
  for (int t = 100; t < 2000; t += 100) {
    clock.Set(t);
    draw_flame(box, 0, 0, 0, static_cast<TColor>(0xffffff), *b.Canvas, 0.5, 1, f);
    const int first = f.tip_offset;
    clock.Set(t + 40);
    draw_flame(box, 0, 0, 0, static_cast<TColor>(0xffffff), *b.Canvas, 0.5, 1, f);
    EXPECT_EQ(f.tip_offset, first) << t;
    offsets.insert(first);
  }
  // A round may repeat an earlier offset, so only two different ones are asked for.
  EXPECT_GT(offsets.size(), 1u);
}

}  // namespace
}  // namespace reactsim::test
