// The fixed-point scaler and bench compositing against their plain
// floating-point forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/vcl/graphics.h"
#include "reactsim/render/blit.h"

namespace reactsim::test {
namespace {

int channel(std::uint32_t p, int k) { return static_cast<int>((p >> (8 * k)) & 0xff); }

// A picture of flat patches and noise, so both the copied and the blended
// pixels are met.
void fill_sample(TBitmap& b, int w, int h, unsigned seed) {
  b.SetSize(w, h);
  std::srand(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.Row(y)[x] = (x / 7 + y / 5) % 3 == 0 ? 0x00ffffffu : static_cast<std::uint32_t>(std::rand()) & 0x00ffffffu;
}

TEST(FastBlit, ScalingStaysWithinTwoStepsOfThePlainForm) {
  for (float factor : {0.5f, 1.0f, 1.5f, 2.0f, 2.7f, 4.0f}) {
    TBitmap src, fast, plain;
    fill_sample(src, 37, 23, 7);
    stretch_bmp(src, fast, factor, factor);
    scale_plain(src, plain, factor, factor);
    ASSERT_EQ(fast.Width(), plain.Width()) << factor;
    ASSERT_EQ(fast.Height(), plain.Height()) << factor;
    int worst = 0, exact_copies = 0, copies = 0;
    for (int y = 0; y < fast.Height(); ++y)
      for (int x = 0; x < fast.Width(); ++x) {
        const std::uint32_t a = fast.Row(y)[x] & 0x00ffffff, b = plain.Row(y)[x] & 0x00ffffff;
        for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs(channel(a, k) - channel(b, k)));
        if (b == 0x00ffffff) {
          ++copies;
          exact_copies += a == b;
        }
      }
    EXPECT_LE(worst, 2) << factor;
    // White areas stay exactly white (the compositing skips them).
    EXPECT_EQ(exact_copies, copies) << factor;
  }
  // Factor 1 copies exactly.
  TBitmap src, dst;
  fill_sample(src, 20, 11, 3);
  ASSERT_EQ(zoom_bmp(src, dst, 1.0f), 0);
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(dst.Row(y)[x] & 0x00ffffff, src.Row(y)[x] & 0x00ffffff);
}

TEST(FastBlit, BenchCompositingBlendsByWeightAndSkipsWhite) {
  struct Case {
    std::uint32_t under, pic;
    double weight;
    std::uint32_t expected;
  } cases[] = {
      {0x00102030, 0x00ffffff, 0.5, 0x00102030},  // white is no paint
      {0x00ffffff, 0x00405060, 0.5, 0x00405060},  // on white: the picture as it is
      {0x00102030, 0x00304050, 0.5, 0x00203040},  // a half: the mean
      {0x00000000, 0x00ff0000, 0.5, 0x007f0000},  // truncated like (b + q) / 2
      {0x00000000, 0x00808080, 1.0, 0x00808080}, {0x00646464, 0x00000000, 0.25, 0x004b4b4b},
  };
  for (const Case& c : cases) {
    TBitmap bench, pic;
    bench.SetSize(3, 2);
    pic.SetSize(1, 1);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) bench.Row(y)[x] = c.under;
    pic.Row(0)[0] = c.pic;
    put_on_bench(bench, pic, 1, 1, c.weight);
    EXPECT_EQ(bench.Row(1)[1] & 0x00ffffff, c.expected) << std::hex << c.under << " " << c.pic << " " << c.weight;
    EXPECT_EQ(bench.Row(0)[1] & 0x00ffffff, c.under);  // outside the picture: untouched
  }
}

TEST(FastBlit, BenchCompositingOfWholeRowsAsPixelByPixel) {
  // Rows long enough to be laid on several pixels at a time, at the bench's
  // edges too: each pixel as the single-pixel cases above have it.
  for (double weight : {0.5, 0.3, 1.0, 0.0}) {
    for (int left : {-5, 3, 20}) {
      TBitmap bench, pic, before;
      fill_sample(bench, 41, 9, 3);
      fill_sample(pic, 37, 6, 8);
      before.Assign(&bench);
      put_on_bench(bench, pic, left, 2, weight);
      const std::uint32_t wq = static_cast<std::uint32_t>(weight * 256 + 0.5), wb = 256 - wq;
      for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 41; ++x) {
          const std::uint32_t under = before.Row(y)[x] & 0x00ffffff;
          std::uint32_t want = under;
          if (y >= 2 && y < 8 && x >= left && x < left + 37) {
            const std::uint32_t q = pic.Row(y - 2)[x - left] & 0x00ffffff;
            if (q != 0x00ffffff) {
              want = under == 0x00ffffff ? q : 0;
              for (int k = 0; under != 0x00ffffff && k < 3; ++k)
                want |= ((channel(under, k) * wb + channel(q, k) * wq) >> 8) << (8 * k);
            }
          }
          ASSERT_EQ(bench.Row(y)[x] & 0x00ffffff, want) << weight << " at " << x << "," << y << " left " << left;
        }
    }
  }
}

TEST(FastBlit, ContentsUnderWhiteGlassBlendAsUnderAnyGlass) {
  // Glass of white and other pixels over contents of white and other pixels:
  // every pixel is the glass-weighted mix, white contents take the glass.
  for (double weight : {1.0, 0.3, 0.5}) {
    TBitmap glass, contents;
    fill_sample(glass, 31, 17, 21);
    fill_sample(contents, 31, 17, 4);
    // White glass over coloured contents too, not only where both are white.
    for (int y = 0; y < 17; ++y)
      for (int x = y % 3; x < 31; x += 3) glass.Row(y)[x] = 0x00ffffff;
    TBitmap before;
    before.Assign(&contents);
    blend_rq_contents(0, 0, glass, contents, weight);
    for (int y = 0; y < 17; ++y)
      for (int x = 0; x < 31; ++x) {
        const std::uint32_t c = glass.Row(y)[x] & 0x00ffffff, p = before.Row(y)[x] & 0x00ffffff;
        std::uint32_t want = c;
        if (p != 0x00ffffff) {
          const double e = std::min(1.0, 1 - channel(c, 2) * 0.00392 + 0.65);
          want = 0;
          for (int k = 0; k < 3; ++k)
            want |= static_cast<std::uint32_t>(
                        static_cast<int>((1 - weight * e) * channel(c, k) + weight * e * channel(p, k)))
                    << (8 * k);
        }
        ASSERT_EQ(contents.Row(y)[x] & 0x00ffffff, want) << weight << " at " << x << "," << y;
      }
  }
}

TEST(FastBlit, ContentsBlendedWithTheirMaskAsMaskedFirst) {
  // A mask the contents' size, larger and smaller, with weights inside and
  // outside the table's range: as the mask laid on first, then the blend.
  struct Case {
    int mask_w, mask_h;
    double weight;
  } cases[] = {{31, 17, 1.0}, {31, 17, 0.3}, {40, 20, 1.0}, {20, 17, 1.0}, {31, 9, 0.3}, {31, 17, 1.5}};
  for (const Case& c : cases) {
    TBitmap glass, contents, mask, masked;
    fill_sample(glass, 31, 17, 21);
    fill_sample(contents, 31, 17, 4);
    // White at the sides and on every fourth row, black elsewhere.
    mask.SetSize(c.mask_w, c.mask_h);
    for (int y = 0; y < c.mask_h; ++y)
      for (int x = 0; x < c.mask_w; ++x) mask.Row(y)[x] = x < 4 || x > 26 || y % 4 == 0 ? 0x00ffffff : 0;
    masked.Assign(&contents);
    for (int y = 0; y < std::min(17, c.mask_h); ++y)
      for (int x = 0; x < std::min(31, c.mask_w); ++x) masked.Row(y)[x] |= mask.Row(y)[x];
    blend_rq_contents(0, 0, glass, masked, c.weight);
    blend_rq_contents(0, 0, glass, contents, c.weight, &mask);
    int differing = 0;
    for (int y = 0; y < 17; ++y)
      for (int x = 0; x < 31; ++x) differing += (contents.Row(y)[x] ^ masked.Row(y)[x]) & 0x00ffffff ? 1 : 0;
    EXPECT_EQ(differing, 0) << c.mask_w << "x" << c.mask_h << " at " << c.weight;
  }
}

TEST(FastBlit, RezoomingChangedRowsGivesTheWholeScaling) {
  // Rows changed at the top, in the middle, at the foot; a dst of the wrong
  // size falls back to the whole scaling.
  struct Case {
    float factor;
    int first, last;  // the source rows painted over
  } cases[] = {{1.5f, 0, 0}, {1.5f, 10, 14}, {1.5f, 22, 22}, {2.7f, 5, 6}, {0.5f, 3, 9}, {4.0f, 0, 22}};
  for (const Case& c : cases) {
    TBitmap src, kept, whole;
    fill_sample(src, 37, 23, 11);
    ASSERT_EQ(zoom_bmp(src, kept, c.factor), 0);
    std::vector<unsigned char> changed(23, 0);
    for (int y = c.first; y <= c.last; ++y) {
      changed[static_cast<std::size_t>(y)] = 1;
      for (int x = 0; x < 37; ++x) src.Row(y)[x] = static_cast<std::uint32_t>(0x00204060 + x * 3 + y * 0x0100);
    }
    rezoom_rows(src, kept, c.factor, changed);
    zoom_bmp_unlimited(src, whole, c.factor);
    ASSERT_EQ(kept.Width(), whole.Width());
    ASSERT_EQ(kept.Height(), whole.Height());
    int differing = 0;
    for (int y = 0; y < whole.Height(); ++y)
      for (int x = 0; x < whole.Width(); ++x) differing += (kept.Row(y)[x] ^ whole.Row(y)[x]) & 0x00ffffff ? 1 : 0;
    EXPECT_EQ(differing, 0) << c.factor << " rows " << c.first << "-" << c.last;
  }
  TBitmap src, small, whole;
  fill_sample(src, 20, 10, 5);
  small.SetSize(3, 3);
  rezoom_rows(src, small, 1.5f, std::vector<unsigned char>(10, 0));
  zoom_bmp_unlimited(src, whole, 1.5f);
  ASSERT_EQ(small.Width(), 30);
  ASSERT_EQ(small.Height(), 15);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 30; ++x) ASSERT_EQ(small.Row(y)[x] & 0x00ffffff, whole.Row(y)[x] & 0x00ffffff);
}

TEST(FastBlit, KeptGlassBlendGivesThePlainBlendRepaintAfterRepaint) {
  // Glass with walls and marks on some rows, a mask white outside, black
  // inside and grey on one column; contents that change from one repaint to
  // the next in some rows, then under other glass, other weights and masks
  // of another size (the plain blend's own).
  auto glass_picture = [](unsigned seed) {
    auto g = std::make_shared<TBitmap>();
    fill_sample(*g, 33, 40, seed);
    for (int y = 0; y < 40; ++y)
      for (int x = 3; x < 30; ++x)
        if (y % 9 != 0) g->Row(y)[x] = 0x00ffffff;  // white inside but for the marks
    return g;
  };
  auto mask_picture = [](int w, int h) {
    auto m = std::make_shared<TBitmap>();
    m->SetSize(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) m->Row(y)[x] = x < 2 || x > 30 || y > 37 ? 0x00ffffff : (x == 16 ? 0x00808080 : 0);
    return m;
  };
  auto contents_at = [](TBitmap& c, int frame) {
    c.SetSize(33, 40);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 33; ++x) {
        std::uint32_t p = y < 12 ? 0x00ffffff : (y < 14 ? 0x00406080 : 0x0030a0c0);  // gas, edge, liquid
        if (y == 20 + frame % 5 && x > 5 && x < 9) p = 0x00102030;                   // a grain that moves down
        if (frame >= 3 && y > 30) p = 0x00c08040;  // the liquid's colour changes below
        c.Row(y)[x] = p;
      }
  };
  // A second vessel's glass of the same pixels shares the plan; under
  // another mask it has its own.
  const auto glass = glass_picture(5), same_glass = glass_picture(5), other = glass_picture(9);
  const auto mask = mask_picture(33, 40), small_mask = mask_picture(20, 40), other_mask = mask_picture(33, 40);
  for (int y = 0; y < 40; ++y) other_mask->Row(y)[10] = 0x00ffffff;
  struct Step {
    std::shared_ptr<TBitmap> glass, mask;
    double weight;
  } steps[] = {{glass, mask, 1.0},
               {glass, mask, 1.0},
               {same_glass, mask, 1.0},
               {glass, mask, 1.0},
               {same_glass, other_mask, 1.0},
               {glass, mask, 1.0},
               {other, mask, 1.0},
               {other, mask, 0.3},
               {other, nullptr, 0.3},
               {other, small_mask, 1.0},
               {glass, mask, 1.5},
               {glass, mask, 1.0}};
  GlassBlend kept;
  int frame = 0;
  for (const Step& s : steps) {
    TBitmap work, plain;
    contents_at(work, frame);
    contents_at(plain, frame);
    kept.blend(s.glass, s.mask, work, s.weight);
    blend_rq_contents(0, 0, *s.glass, plain, s.weight, s.mask.get());
    int differing = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 33; ++x) differing += (work.Row(y)[x] ^ plain.Row(y)[x]) & 0x00ffffff ? 1 : 0;
    EXPECT_EQ(differing, 0) << "repaint " << frame;
    ++frame;
  }
}

}  // namespace
}  // namespace reactsim::test
