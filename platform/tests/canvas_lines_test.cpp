/*
 * Draws lines, polylines, curves and single pixels onto small in-memory bitmaps and judges them by
 * the pixels read back. A test sets pen and brush on a bitmap's canvas, issues MoveTo and LineTo
 * or a like call, then counts colours, measures the inked box or compares bitmaps drawn in
 * different ways. Pen position, pen and brush settings stay on the canvas between calls, so their
 * order matters. MakeBitmap leaves a solid brush of the fill colour behind.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>

#include "platform/testing/image_compare.h"
#include "platform/tests/canvas_test_util.h"

// A line is half open: it paints its start and stops one pixel before its end. From (2,5) to
// (20,5) that is columns 2 to 19, 18 pixels, while the pen position still moves to (20,5).
TEST(CanvasLines, LineToLeavesOutItsLastPixel) {
  struct Case {
    TPoint from, to;
  };
  const Case cases[] = {
      {{2, 5}, {20, 5}},  {{20, 5}, {2, 5}},  {{7, 1}, {7, 30}}, {{7, 30}, {7, 1}},
      {{1, 1}, {25, 25}}, {{25, 1}, {1, 25}}, {{3, 2}, {9, 29}}, {{30, 4}, {0, 11}},
  };
  for (const Case& c : cases) {
    auto b = MakeBitmap(32, 32);
    b->Canvas->MoveTo(c.from.x, c.from.y);
    b->Canvas->LineTo(c.to.x, c.to.y);
    SCOPED_TRACE(::testing::Message() << "(" << c.from.x << "," << c.from.y << ")-(" << c.to.x << "," << c.to.y << ")");
    EXPECT_EQ(At(*b, c.from.x, c.from.y), clBlack);
    EXPECT_EQ(At(*b, c.to.x, c.to.y), clWhite);
    // One pixel falls on each step along the longer axis, so (3,2)-(9,29) has max(6, 27) = 27.
    EXPECT_EQ(CountColour(*b, clBlack), std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y)));
    EXPECT_EQ(b->Canvas->PenPos(), c.to);
    const TRect ink = InkBounds(*b);
    EXPECT_GE(ink.Left, std::min(c.from.x, c.to.x));
    // Right and Bottom are exclusive. The line from (20,5) back to (2,5) paints column 20, so its
    // Right is 21.
    EXPECT_LE(ink.Right, std::max(c.from.x, c.to.x) + 1);
    EXPECT_GE(ink.Top, std::min(c.from.y, c.to.y));
    EXPECT_LE(ink.Bottom, std::max(c.from.y, c.to.y) + 1);
  }
}

TEST(CanvasLines, ConnectedLinesAndPolylineShareTheirCorners) {
  auto a = MakeBitmap(40, 40);
  a->Canvas->MoveTo(5, 5);
  a->Canvas->LineTo(30, 5);
  a->Canvas->LineTo(30, 30);
  a->Canvas->LineTo(5, 30);
  // The first line leaves out (30,5), but the second starts there, so the three lines of 25 pixels
  // neither miss nor double a corner.
  EXPECT_EQ(CountColour(*a, clBlack), 25 * 3);
  EXPECT_EQ(At(*a, 30, 5), clBlack);
  EXPECT_EQ(At(*a, 5, 30), clWhite);

  auto b = MakeBitmap(40, 40);
  const std::vector<TPoint> pts{{5, 5}, {30, 5}, {30, 30}, {5, 30}};
  // The pen is parked off the path, so a Polyline that started from the pen position would fail
  // the comparison.
  b->Canvas->MoveTo(1, 1);
  b->Canvas->Polyline(pts);
  EXPECT_TRUE(CompareBitmaps(*a, *b)) << CompareBitmaps(*a, *b).message;
  EXPECT_EQ(b->Canvas->PenPos(), (TPoint{1, 1}));  // Polyline keeps the pen position
}

TEST(CanvasLines, PenModesCombinePenAndDestination) {
  struct Case {
    TPenMode mode;
    std::function<std::uint32_t(std::uint32_t, std::uint32_t)> f;  // (pen, dst) as 0xBBGGRR
  };
  const Case cases[] = {
      {pmCopy, [](auto p, auto) { return p; }},
      {pmNotCopy, [](auto p, auto) { return ~p; }},
      {pmXor, [](auto p, auto d) { return p ^ d; }},
      {pmNotXor, [](auto p, auto d) { return ~(p ^ d); }},
      {pmMerge, [](auto p, auto d) { return p | d; }},
      {pmMask, [](auto p, auto d) { return p & d; }},
      {pmNot, [](auto, auto d) { return ~d; }},
      {pmNop, [](auto, auto d) { return d; }},
      {pmBlack, [](auto, auto) { return 0u; }},
      {pmWhite, [](auto, auto) { return 0xFFFFFFu; }},
      {pmMergePenNot, [](auto p, auto d) { return p | ~d; }},
      {pmMaskNotPen, [](auto p, auto d) { return ~p & d; }},
  };
  // The top bytes, 0x55 and 0x3C, hold all four pairings of a pen bit with a destination bit, so
  // no two of the listed modes give the same result. Xor gives 0x693CFF, merge 0x7DBEFF and mask
  // 0x148200.
  const TColor dst = 0x3C96F0, pen = 0x55AA0F;
  for (const Case& c : cases) {
    auto b = MakeBitmap(8, 8, dst);
    b->Canvas->Pen->Color = pen;
    b->Canvas->Pen->Mode = c.mode;
    b->Canvas->MoveTo(1, 3);
    b->Canvas->LineTo(6, 3);
    // The inverting modes also set the bits above the 24 colour bits: ~0x55AA0F is 0xFFAA55F0 and
    // must be cut to 0xAA55F0.
    const TColor want = TColor(c.f(std::uint32_t(pen), std::uint32_t(dst)) & 0xFFFFFF);
    EXPECT_EQ(At(*b, 3, 3), want) << "mode " << c.mode;
    EXPECT_EQ(At(*b, 3, 4), dst) << "mode " << c.mode;
  }
}

// Each of the three modes flips destination bits by a fixed mask: the colour, its complement, or
// all ones. Overlapping shapes therefore cancel in any order when the same drawing is made twice.
TEST(CanvasLines, XorTwiceRestoresThePicture) {
  auto original = MakeBitmap(64, 48, 0x208040);
  original->Canvas->Brush->Color = clYellow;
  original->Canvas->Ellipse(5, 5, 40, 30);
  auto b = std::make_unique<TBitmap>();
  b->Assign(original.get());
  TCanvas* c = b->Canvas;
  const std::vector<TPoint> star{{32, 2}, {44, 40}, {12, 16}, {52, 16}, {20, 40}};
  auto drawAll = [&](TPenMode mode) {
    c->Pen->Mode = mode;
    c->Pen->Color = 0x7F3F1F;
    c->Brush->Color = 0x102030;
    c->Pen->Width = 1;
    c->MoveTo(0, 0);
    c->LineTo(63, 47);
    c->Rectangle(10, 10, 50, 40);
    c->Ellipse(20, 4, 60, 44);
    c->Polygon(star);
    c->Arc(2, 2, 62, 46, 60, 2, 2, 46);
    c->Pen->Width = 4;
    c->MoveTo(5, 40);
    c->LineTo(60, 8);
    c->Pen->Width = 1;
    c->Pen->Style = psDot;
    c->Brush->Style = bsClear;
    c->Rectangle(3, 3, 30, 20);
    // Put back the solid styles, or the second pass would begin with a dotted pen and a clear
    // brush and wouldn't undo the first.
    c->Pen->Style = psSolid;
    c->Brush->Style = bsSolid;
  };
  for (TPenMode mode : {pmXor, pmNotXor, pmNot}) {
    drawAll(mode);
    // Without this check a mode that draws nothing would pass the restore test. The second pass
    // brings the bitmap back to the original, so the next mode can reuse it.
    EXPECT_FALSE(CompareBitmaps(*original, *b)) << "mode " << mode << " drew nothing";
    drawAll(mode);
    const ImageCompareResult r = CompareBitmaps(*original, *b, {0, 0, "xor_twice"});
    EXPECT_TRUE(r) << "mode " << mode << ": " << r.message;
  }
}

TEST(CanvasLines, DashedPenLeavesGapsOrFillsThemWithTheBrush) {
  for (TPenStyle style : {psDash, psDot, psDashDot, psDashDotDot}) {
    auto b = MakeBitmap(200, 10);
    b->Canvas->Pen->Style = style;
    b->Canvas->Brush->Style = bsClear;
    b->Canvas->MoveTo(0, 5);
    // The end at column 200 is left out, so the line spans the whole row, columns 0 to 199, and
    // black plus gaps make 200.
    b->Canvas->LineTo(200, 5);
    const int black = CountColour(*b, clBlack);
    EXPECT_GT(black, 40) << "style " << style;
    EXPECT_LT(black, 190) << "style " << style;
    // Runs alternate: no gap is longer than the longest off run of the patterns.
    int run = 0, longest = 0;
    for (int x = 0; x < 200; ++x) {
      run = At(*b, x, 5) == clWhite ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    EXPECT_LE(longest, 6) << "style " << style;

    auto o = MakeBitmap(200, 10);
    o->Canvas->Pen->Style = style;
    // The brush is still solid from MakeBitmap, so the gaps take its colour; with the clear brush
    // above they stayed white.
    o->Canvas->Brush->Color = clRed;
    o->Canvas->MoveTo(0, 5);
    o->Canvas->LineTo(200, 5);
    EXPECT_EQ(CountColour(*o, clBlack), black) << "style " << style;
    EXPECT_EQ(CountColour(*o, clRed), 200 - black) << "style " << style;
  }
  // A wide pen is always solid.
  auto w = MakeBitmap(100, 10);
  w->Canvas->Pen->Style = psDash;
  w->Canvas->Pen->Width = 2;
  w->Canvas->MoveTo(0, 5);
  w->Canvas->LineTo(99, 5);
  for (int x = 1; x < 98; ++x) ASSERT_EQ(At(*w, x, 5), clBlack) << x;
}

TEST(CanvasLines, WidePenCoversItsWidthAcrossTheLine) {
  for (int width : {2, 3, 4, 5}) {
    auto b = MakeBitmap(60, 40);
    b->Canvas->Pen->Width = width;
    b->Canvas->MoveTo(10, 20);
    b->Canvas->LineTo(50, 20);
    int covered = 0;
    // A column in the middle of the line, far from both ends, so the caps don't enter the count.
    for (int y = 0; y < 40; ++y) covered += At(*b, 30, y) == clBlack;
    EXPECT_EQ(covered, width);
    const TRect ink = InkBounds(*b);
    EXPECT_EQ(ink.Height(), width);
    EXPECT_LE(ink.Left, 10);
    EXPECT_GE(ink.Right, 50);  // wide lines end in a cap
  }
}

TEST(CanvasLines, PensWiderThanTheWidestDrawAsTheWidest) {
  // A line, a line reaching in from far outside, an ellipse and an arc: a pen
  // of any larger width (a document's absurd value) draws what the widest does.
  const std::function<void(TCanvas&)> draws[] = {
      [](TCanvas& c) {
        c.MoveTo(20, 30);
        c.LineTo(150, 170);
      },
      [](TCanvas& c) {
        c.MoveTo(-3000, 100);
        c.LineTo(60, 100);
      },
      [](TCanvas& c) { c.Ellipse(40, 50, 160, 140); },
      [](TCanvas& c) { c.Arc(30, 30, 170, 170, 170, 100, 30, 100); },
  };
  auto drawn = [](const std::function<void(TCanvas&)>& draw, int width) {
    auto b = MakeBitmap(200, 200);
    b->Canvas->Brush->Style = bsClear;
    b->Canvas->Pen->Width = width;
    draw(*b->Canvas);
    return b;
  };
  for (std::size_t i = 0; i < std::size(draws); ++i) {
    SCOPED_TRACE(i);
    const auto widest = drawn(draws[i], 64);
    // Width 63 must look different, otherwise 64 would lie past the limit and the comparisons
    // below would prove less.
    EXPECT_FALSE(CompareBitmaps(*drawn(draws[i], 63), *widest));
    // At the top of int, adding anything positive to the raw width would overflow, so the limit
    // has to come before such sums.
    for (int width : {65, 1000, 1 << 20, std::numeric_limits<int>::max()}) {
      const auto b = drawn(draws[i], width);
      EXPECT_TRUE(CompareBitmaps(*b, *widest)) << width << ": " << CompareBitmaps(*b, *widest).message;
    }
  }
}

TEST(CanvasLines, PixelsReadAndWriteAndIgnoreOutside) {
  auto b = MakeBitmap(4, 3);
  b->Canvas->Pixels[2][1] = clRed;
  EXPECT_EQ(TColor(b->Canvas->Pixels[2][1]), clRed);
  EXPECT_EQ(b->Canvas->Pixel(2, 1), clRed);
  b->Canvas->SetPixel(0, 2, clBtnFace);  // system colours resolve
  EXPECT_EQ(b->Canvas->Pixel(0, 2), ColorToRGB(clBtnFace));
  EXPECT_EQ(b->ScanLine(1)[2 * 4 + 2], 0xFF);  // B, G, R, A: red in the third byte
  EXPECT_EQ(b->ScanLine(1)[2 * 4 + 0], 0x00);
  // Column 4 is one past the right edge and -1 one before the left. A write there is dropped, and
  // the red count below stays at 1.
  b->Canvas->Pixels[4][0] = clRed;
  b->Canvas->Pixels[-1][0] = clRed;
  EXPECT_EQ(TColor(b->Canvas->Pixels[4][0]), -1);
  EXPECT_EQ(CountColour(*b, clRed), 1);
}

TEST(CanvasLines, BezierRunsFromFirstToLastPoint) {
  // Control points on one line: the curve is that line.
  auto a = MakeBitmap(60, 20), b = MakeBitmap(60, 20);
  a->Canvas->PolyBezier(std::vector<TPoint>{{5, 9}, {20, 9}, {35, 9}, {50, 9}});
  b->Canvas->MoveTo(5, 9);
  // LineTo leaves out (50,9), so the match means that the curve leaves out its last point as well.
  b->Canvas->LineTo(50, 9);
  EXPECT_TRUE(CompareBitmaps(*b, *a)) << CompareBitmaps(*b, *a).message;

  // A bent curve keeps to the hull of its control points and meets its ends.
  auto c = MakeBitmap(60, 60);
  c->Canvas->PolyBezier(std::vector<TPoint>{{5, 50}, {5, 5}, {50, 5}, {50, 50}});
  EXPECT_EQ(At(*c, 5, 50), clBlack);
  const TRect ink = InkBounds(*c);
  EXPECT_GE(ink.Left, 5);
  EXPECT_LE(ink.Right, 51);
  EXPECT_GE(ink.Top, 5);
  // Halfway along, the two ends weigh 1/4 and the two middle points 3/4, which gives y = 50/4 +
  // 5*3/4 = 16.25.
  EXPECT_LT(ink.Top, 20);  // the curve bulges up to three quarters of the hull
}

// A wide pen in copy mode is stamped straight onto the bitmap; on black,
// the merge mode (pen | destination), which goes through the pen's pixel
// mask, must set exactly the same pixels.
TEST(CanvasLines, WideCopyLinesSetThePixelsOfTheirMask) {
  struct Case {
    TPoint from, to;
  };
  const Case cases[] = {
      {{5, 10}, {40, 10}}, {{40, 10}, {5, 10}}, {{12, 3}, {12, 45}},           {{12, 45}, {12, 3}},
      {{9, 9}, {9, 9}},    {{3, 4}, {41, 37}},  {{-6, 20}, {60, 20}},          {{20, -8}, {20, 70}},
      {{1, 46}, {46, 1}},  {{30, 2}, {31, 44}}, {{-200000, 30}, {200000, 31}},
  };
  // A fixed seed gives the same lines on every run. It isn't reset between widths and rounds, so
  // those get different lines, but copy and merge share them.
  std::uint32_t seed = 7;
  auto next = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % unsigned(n));
  };
  for (int width : {2, 3, 4, 5, 6, 9, 64}) {
    for (int round = 0; round < 2; ++round) {
      auto copy = MakeBitmap(48, 48), merge = MakeBitmap(48, 48);
      for (TBitmap* b : {copy.get(), merge.get()}) {
        b->Canvas->Brush->Color = clBlack;
        b->Canvas->FillRect(TRect{0, 0, 48, 48});
        b->Canvas->Pen->Width = width;
        b->Canvas->Pen->Color = TColor(0x3366CC);
        // The second round clips to a rectangle inside the bitmap.
        if (round) b->Canvas->SetClipRect(TRect{7, 5, 38, 40});
      }
      copy->Canvas->Pen->Mode = pmCopy;
      // Merging onto black gives 0 | pen = pen, and where strokes overlap pen | pen is still pen,
      // so the two bitmaps stay comparable as the lines pile up.
      merge->Canvas->Pen->Mode = pmMerge;
      std::vector<Case> all(std::begin(cases), std::end(cases));
      // next(60) - 6 runs from -6 to 53, so ends may lie up to 6 pixels off the 48-pixel picture.
      for (int k = 0; k < 20; ++k) all.push_back({{next(60) - 6, next(60) - 6}, {next(60) - 6, next(60) - 6}});
      for (const Case& c : all) {
        for (TBitmap* b : {copy.get(), merge.get()}) {
          b->Canvas->MoveTo(c.from.x, c.from.y);
          b->Canvas->LineTo(c.to.x, c.to.y);
        }
        // A polyline of three corners as well.
        const TPoint poly[] = {c.from, {c.to.x, c.from.y}, c.to};
        copy->Canvas->Polyline(poly, 3);
        merge->Canvas->Polyline(poly, 3);
      }
      int lit = 0;
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
          ASSERT_EQ(copy->Canvas->Pixel(x, y), merge->Canvas->Pixel(x, y))
              << "width " << width << " round " << round << " at " << x << "," << y;
          lit += copy->Canvas->Pixel(x, y) != clBlack;
        }
      EXPECT_GT(lit, 100) << width;
    }
  }
}

// A wide line's segments that pass wholly beside the picture put nothing
// down; those that cross it draw as they do alone.
TEST(CanvasLines, WideSegmentsBesideThePictureLeaveTheRestAsAlone) {
  const TPoint far_a{40000, 30000}, far_b{50000, -30000};
  // Segments 1 (far_a to far_b) and 4 (the last one) stay beside the picture, on the right and on
  // the left. The others start or end in it, at (10,10) or (20,40).
  const TPoint poly[] = {{10, 10}, far_a, far_b, {20, 40}, {-30000, 60000}, {-40000, -20}};
  for (TPenMode mode : {pmCopy, pmMerge})
    for (int width : {2, 5, 64}) {
      auto whole = MakeBitmap(48, 48, clBlack), parts = MakeBitmap(48, 48, clBlack);
      for (TBitmap* b : {whole.get(), parts.get()}) {
        b->Canvas->Pen->Width = width;
        b->Canvas->Pen->Color = TColor(0x3366CC);
        b->Canvas->Pen->Mode = mode;
      }
      // Two segments meet at (20,40) inside the picture, so the joint of the polyline has to cover
      // just what the two separate line ends cover.
      whole->Canvas->Polyline(poly, int(std::size(poly)));
      // The segments that cross the picture, one by one.
      for (int i : {0, 2, 3}) {
        parts->Canvas->MoveTo(poly[i].x, poly[i].y);
        parts->Canvas->LineTo(poly[i + 1].x, poly[i + 1].y);
      }
      int lit = 0;
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
          ASSERT_EQ(whole->Canvas->Pixel(x, y), parts->Canvas->Pixel(x, y))
              << "mode " << mode << " width " << width << " at " << x << "," << y;
          lit += whole->Canvas->Pixel(x, y) != clBlack;
        }
      EXPECT_GT(lit, 60) << width;
    }
}
