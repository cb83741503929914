// Texts are measured once and upright texts drawn once per font, then
// copied. Drawing with the caches must give exactly the pixels of drawing
// every text from scratch, wherever the text lands and however it is clipped.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/tests/canvas_test_util.h"
#include "platform/vcl/graphics_text_p.h"
#include "platform/win/gdi.h"

namespace {

// SetTextCaches switches a setting that outlives the test. The destructor turns it on again on
// every way out, also when an ASSERT returns early, so later tests don't run without caches.
struct CacheOnAtEnd {
  ~CacheOnAtEnd() { SetTextCaches(true); }
};

TEST(CanvasTextCache, CachedTextsMatchTextsDrawnFromScratch) {
  CacheOnAtEnd restore;
  const char* texts[] = {"o17", "AB = 1.41", "力学实验", "y=sin(x)*2", "Wg|", "t = 1.5 s"};
  const int heights[] = {-12, -16, 20, -9};
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> pos(-30, 110), coin(0, 1), pick(0, 5), clipPos(0, 60);
  for (int n = 0; n < 300; ++n) {
    const char* text = texts[pick(rng)];
    const int height = heights[n % 4];
    // The divisors 3, 5 and 7 share no factor, so every mix of the three styles turns up within
    // 105 cases.
    const bool bold = n % 3 == 0, italic = n % 5 == 0, underline = n % 7 == 0;
    const bool opaque = coin(rng) == 1;
    const bool clip = n % 4 == 1;
    const int cl = clipPos(rng), ct = clipPos(rng) / 2;
    // x runs from -30 to 110 and y from -15 to 55, so texts also cross the edges of the 120x60
    // bitmap. All random values are drawn before draw is called, which gives both runs the same
    // case.
    const int x = pos(rng), y = pos(rng) / 2;
    const bool rect = n % 6 == 5;
    SCOPED_TRACE("case " + std::to_string(n) + " " + text);
    auto draw = [&](bool cached) {
      SetTextCaches(cached);
      auto b = MakeBitmap(120, 60);
      TCanvas* c = b->Canvas;
      c->Font->Name = (n % 2) ? "宋体" : "Arial";
      c->Font->Height = height;
      TFontStyles st;
      if (bold) st << fsBold;
      if (italic) st << fsItalic;
      if (underline) st << fsUnderline;
      c->Font->Style = st;
      c->Font->Color = clNavy;
      c->Brush->Style = opaque ? bsSolid : bsClear;
      c->Brush->Color = clYellow;
      if (clip) c->SetClipRect(TRect{cl, ct, cl + 50, ct + 25});
      if (rect) c->TextRect(TRect{cl, ct, cl + 40, ct + 20}, x, y, text);
      else c->TextOut(x, y, text);
      // c stays valid although b is moved: the pointer changes hands, the bitmap itself stays
      // where it is.
      return std::make_pair(std::move(b), c->TextExtent(text));
    };
    const auto [plain, plainExtent] = draw(false);
    const auto [cached, cachedExtent] = draw(true);
    EXPECT_EQ(cachedExtent, plainExtent);
    for (int yy = 0; yy < 60; ++yy)
      for (int xx = 0; xx < 120; ++xx)
        ASSERT_EQ(cached->Row(yy)[xx] & 0xFFFFFF, plain->Row(yy)[xx] & 0xFFFFFF) << xx << "," << yy;
  }
}

}  // namespace
