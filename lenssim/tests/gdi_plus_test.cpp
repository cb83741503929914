// The smoothed-drawing wrappers: pen modes, brush selection, outline-only.
#include "lenssim/model/gdi_plus.h"

#include <gtest/gtest.h>

namespace lenssim {
namespace {

// A white bitmap (the class is not copyable: each test names its own).
struct White : TBitmap {
  White(int w, int h) : TBitmap(w, h) {
    Canvas->Brush->Color = clWhite;
    Canvas->FillRect(TRect{0, 0, w, h});
  }
};

bool same(const TBitmap& a, const TBitmap& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Row(y)[x] != b.Row(y)[x]) return false;
  return true;
}

TEST(GdiPlusWrappers, LineToStartsAtTheOriginAndLineMovesTheCurrentPoint) {
  White a(60, 60), b(60, 60);
  TGDIPlusCanvas ga(a.Canvas), gb(b.Canvas);
  ga.LineTo(40, 30);
  gb.Line(0, 0, 40, 30);
  EXPECT_TRUE(same(a, b));
  ga.Line(5, 50, 20, 50);
  ga.LineTo(20, 10);
  gb.Line(5, 50, 20, 50);
  gb.Line(20, 50, 20, 10);
  EXPECT_TRUE(same(a, b));
}

TEST(GdiPlusWrappers, PieCornersInAnyOrderDrawTheSameArc) {
  White a(80, 80), b(80, 80);
  TGDIPlusCanvas ga(a.Canvas), gb(b.Canvas);
  ga.Pie(10, 10, 70, 70, 30, 120);
  gb.Pie(70, 70, 10, 10, 30, 120);
  EXPECT_TRUE(same(a, b));
  EXPECT_FALSE(same(a, White(80, 80)));
}

TEST(GdiPlusWrappers, OutlineOnlyLeavesTheInsideAndBrushesFillIt) {
  const FloatPoint square[] = {{10.5f, 10.5f}, {50.5f, 10.5f}, {50.5f, 50.5f}, {10.5f, 50.5f}};
  struct Case {
    bool outline_only;
    std::uint8_t type;
    TColor centre;
  } cases[] = {
      {true, 0, clWhite},   // outline only
      {false, 0, clBlack},  // solid brush: opaque black
      {false, 5, clWhite},  // the empty slot fills nothing
      {false, 2, clWhite},  // texture without a picture
      {false, 9, clBlack},  // any other type: solid
  };
  for (const Case& c : cases) {
    White b(60, 60);
    TGDIPlusCanvas g(b.Canvas);
    g.Brush.SetOutlineOnly(c.outline_only);
    g.Brush.SetType(c.type);
    g.Polygon(square, 4);
    EXPECT_EQ(b.Canvas->Pixels[30][30], c.centre) << int(c.type) << c.outline_only;
    EXPECT_EQ(b.Canvas->Pixels[10][30], clBlack);  // the outline in every case
  }
}

TEST(GdiPlusWrappers, ColourTakesEffectOnlyWithoutTheDefaultColourMode) {
  White b(40, 20);
  TGDIPlusCanvas g(b.Canvas);
  g.Pen.SetWidth(3);
  g.Pen.SetColor(clRed);
  g.Line(5, 10.5f, 35, 10.5f);
  EXPECT_EQ(b.Canvas->Pixels[20][10], clBlack);
  g.Pen.SetDefaultColor(false);
  g.Line(5, 10.5f, 35, 10.5f);
  EXPECT_EQ(b.Canvas->Pixels[20][10], clRed);
  // A half-transparent pen blends with what lies beneath.
  White c(40, 20);
  TGDIPlusCanvas h(c.Canvas);
  h.Pen.SetDefaultColor(false);
  h.Pen.SetColor(clBlack);
  h.Pen.SetAlpha(128);
  h.Line(5, 10.5f, 35, 10.5f);
  EXPECT_NEAR(GetRValue(c.Canvas->Pixels[20][10]), 127, 1);
}

}  // namespace
}  // namespace lenssim
