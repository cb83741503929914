/*
 * Measures and draws text on small bitmaps and checks the two against each other: the inked box
 * must fit the extent that TextExtent reports for the same font. Glyph shapes are not compared
 * with stored pictures, just bounds, colours and relations such as wider or taller. Font settings
 * come before both measuring and drawing, since an extent holds for the font that is current at
 * the time.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "platform/tests/canvas_test_util.h"
#include "platform/win/gdi.h"

namespace {
// The distinct colours of the bitmap, without the top byte; a shade from smoothed edges would show
// up as an extra entry.
std::set<TColor> Colours(const TBitmap& b) {
  std::set<TColor> s;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) s.insert(PixelToColor(b.Row(y)[x]) & 0xFFFFFF);
  return s;
}
}  // namespace

TEST(CanvasText, TextLiesInsideItsExtentInTwoColours) {
  for (const char* text : {"Abc xyz", "力学实验", "t = 1.5"}) {
    auto b = MakeBitmap(200, 60);
    TCanvas* c = b->Canvas;
    c->Font->Name = "宋体";
    c->Font->Height = -16;
    c->Font->Color = clNavy;
    c->Brush->Style = bsClear;
    c->TextOut(10, 20, text);
    const TPoint ext = c->TextExtent(text);
    EXPECT_GT(ext.x, 10) << text;
    EXPECT_GE(ext.y, 16) << text;
    const TRect ink = InkBounds(*b);
    EXPECT_GT(ink.Width(), 0) << text;
    EXPECT_GE(ink.Left, 10) << text;
    EXPECT_GE(ink.Top, 20) << text;
    EXPECT_LE(ink.Right, 10 + ext.x + 1) << text;
    EXPECT_LE(ink.Bottom, 20 + ext.y) << text;
    EXPECT_EQ(Colours(*b), (std::set<TColor>{clWhite, clNavy})) << text;  // no anti-aliasing
    EXPECT_EQ(c->PenPos(), (TPoint{10 + ext.x, 20})) << text;
  }
}

TEST(CanvasText, BackgroundFollowsBrushAndBackgroundMode) {
  const AnsiString text = "Mm";
  struct Case {
    TBrushStyle brush;
    int bkMode;
    bool filled;
  };
  // The background is painted when the brush is solid and the mode opaque; the other two rows take
  // away one of these conditions.
  const Case cases[] = {{bsSolid, OPAQUE, true}, {bsClear, OPAQUE, false}, {bsSolid, TRANSPARENT, false}};
  for (const Case& k : cases) {
    auto b = MakeBitmap(80, 40);
    TCanvas* c = b->Canvas;
    c->Font->Height = -14;
    c->Font->Color = clBlack;
    c->Brush->Color = clYellow;
    c->Brush->Style = k.brush;
    SetBkMode(c->Handle, k.bkMode);
    c->TextOut(5, 5, text);
    const TPoint ext = c->TextExtent(text);
    if (k.filled) {
      EXPECT_EQ(InkBounds(*b), (TRect{5, 5, 5 + ext.x, 5 + ext.y}));
      // Yellow and black together fill the box of ext.x by ext.y, so there is no third colour and
      // no gap in it.
      EXPECT_EQ(CountColour(*b, clYellow) + CountColour(*b, clBlack), ext.x * ext.y);
    } else {
      EXPECT_EQ(CountColour(*b, clYellow), 0);
      EXPECT_GT(CountColour(*b, clBlack), 0);
    }
  }
}

TEST(CanvasText, SizeStyleAndWidthRelate) {
  auto b = MakeBitmap(10, 10);
  TFont* f = b->Canvas->Font;
  f->SetSize(9);
  // 9 points at 96 dots per inch are 9 * 96 / 72 = 12 pixels; the minus sign marks a character
  // height.
  EXPECT_EQ(f->Height, -12);
  EXPECT_EQ(f->Size(), 9);
  const int small = b->Canvas->TextWidth("Sample text");
  f->Height = -24;
  const int large = b->Canvas->TextWidth("Sample text");
  // Double the height should give about double the width; the factor 3/2 leaves room for rounding
  // to whole pixels.
  EXPECT_GT(large, small * 3 / 2);
  EXPECT_GT(b->Canvas->TextHeight("x"), 20);
  EXPECT_GT(b->Canvas->TextWidth("力学"), b->Canvas->TextWidth("a"));
  EXPECT_EQ(b->Canvas->TextWidth(""), 0);

  auto regular = MakeBitmap(120, 40), bold = MakeBitmap(120, 40);
  for (auto* bm : {regular.get(), bold.get()}) {
    bm->Canvas->Font->Height = -20;
    bm->Canvas->Brush->Style = bsClear;
  }
  bold->Canvas->Font->Style = TFontStyles() << fsBold;
  regular->Canvas->TextOut(2, 2, "Bold");
  bold->Canvas->TextOut(2, 2, "Bold");
  EXPECT_GT(CountColour(*bold, clBlack), CountColour(*regular, clBlack));
}

TEST(CanvasText, AbsurdHeightsMeasureAndDrawAsTheTallestFont) {
  // Heights a damaged file may carry: either sign, up to the ends of int.
  auto b = MakeBitmap(60, 40);
  TFont* f = b->Canvas->Font;
  f->Height = -4096;
  const TPoint tallest = b->Canvas->TextExtent("Ag");
  f->Height = -1024;
  // Shows that the height still counts below the tallest font, so the equal extents that follow
  // come from the limit.
  EXPECT_LT(b->Canvas->TextExtent("Ag").y, tallest.y);
  // min() has no positive counterpart in int, so its sign can't just be dropped with a negation.
  for (int height : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 1 << 20, -(1 << 20), 46341}) {
    SCOPED_TRACE(height);
    f->Height = height;
    EXPECT_EQ(b->Canvas->TextExtent("Ag"), tallest);
    b->Canvas->TextOut(0, 0, "Ag");
  }
}

TEST(CanvasText, OrientationTurnsTheLineCounterClockwise) {
  auto b = MakeBitmap(80, 160);
  TCanvas* c = b->Canvas;
  c->Font->Height = -16;
  // In tenths of a degree, so a quarter turn.
  c->Font->Orientation = 900;
  c->Brush->Style = bsClear;
  c->TextOut(30, 140, "Vertical");
  const TRect ink = InkBounds(*b);
  EXPECT_GT(ink.Height(), ink.Width() * 2);
  EXPECT_LE(ink.Bottom, 141);  // the text runs upwards from its origin
  EXPECT_GE(ink.Left, 29);     // and its top faces left
}

TEST(CanvasText, TextRectClipsToItsRectangle) {
  auto b = MakeBitmap(100, 40);
  TCanvas* c = b->Canvas;
  c->Font->Height = -16;
  c->Brush->Color = clYellow;
  const TRect r{10, 10, 30, 20};
  // The text starts at row 6, above the top of the rectangle, so its upper part is cut off. The
  // solid brush fills the whole rectangle, which is why the inked box equals r.
  c->TextRect(r, 12, 6, "Clipped text");
  const TRect ink = InkBounds(*b);
  EXPECT_EQ(ink, r);
  EXPECT_GT(CountColour(*b, clBlack), 0);
}

// The CJK face maps these characters to empty outlines; they are drawn from
// another face, and a character meant to show nothing still shows nothing.
TEST(CanvasText, ACharacterTheFaceLeavesEmptyIsDrawnFromAnotherFace) {
  struct Case {
    const char* text;
    bool ink;
  };
  const Case cases[] = {{"℃", true}, {"℉", true}, {"Ⅴ", true}, {"Ⅹ", true}, {"ǎ", true}, {"　", false}};
  for (const Case& k : cases) {
    auto b = MakeBitmap(80, 40);
    TCanvas* c = b->Canvas;
    c->Font->Name = "宋体";
    c->Font->Height = -16;
    c->Brush->Style = bsClear;
    c->TextOut(10, 10, k.text);
    const TPoint ext = c->TextExtent(k.text);
    // Even the blank character must have a width, though it leaves no ink.
    EXPECT_GT(ext.x, 0) << k.text;
    const TRect ink = InkBounds(*b);
    EXPECT_EQ(ink.Width() > 0, k.ink) << k.text;
    if (k.ink) {
      EXPECT_GE(ink.Left, 10) << k.text;
      EXPECT_LE(ink.Right, 10 + ext.x + 1) << k.text;
    }
  }
}
