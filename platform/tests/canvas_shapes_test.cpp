/*
 * Draws filled shapes on small bitmaps and checks which pixels take the pen's colour, which the
 * brush's and which stay white. The rules under test are those of GDI: boxes leave out their right
 * and bottom edge, arcs run counter-clockwise, and polygon fills follow the fill mode. A list of
 * box-shaped draw calls lets one test hold all of them to the same bounds and symmetry. Exact
 * boxes come from InkBounds, whose right and bottom are exclusive like those of the shapes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/tests/canvas_test_util.h"
#include "platform/win/gdi.h"

namespace {
// A named draw call on a box given as left, top, right, bottom; the name labels failures.
struct ShapeCase {
  std::string name;
  std::function<void(TCanvas*, int, int, int, int)> draw;
};
// Built once, at the first call. Pie and Chord get the same point as start and end, which stands
// for a full turn, so they must yield a whole ellipse with no radius or chord that would break the
// symmetry checks.
const std::vector<ShapeCase>& Shapes() {
  static const std::vector<ShapeCase> shapes{
      {"Rectangle", [](TCanvas* c, int l, int t, int r, int b) { c->Rectangle(l, t, r, b); }},
      {"Ellipse", [](TCanvas* c, int l, int t, int r, int b) { c->Ellipse(l, t, r, b); }},
      {"RoundRect", [](TCanvas* c, int l, int t, int r, int b) { c->RoundRect(l, t, r, b, 8, 6); }},
      {"Pie whole", [](TCanvas* c, int l, int t, int r, int b) { c->Pie(l, t, r, b, r, t, r, t); }},
      {"Chord whole", [](TCanvas* c, int l, int t, int r, int b) { c->Chord(l, t, r, b, l, b, l, b); }},
  };
  return shapes;
}
}  // namespace

TEST(CanvasShapes, ShapesLeaveOutTheRightAndBottomEdge) {
  for (const ShapeCase& s : Shapes()) {
    // One box has even sides (20x14), the other odd ones (13x11), so a centre between pixels and
    // one on a pixel are both tried.
    for (const TRect box : {TRect{5, 5, 25, 19}, TRect{3, 4, 16, 15}}) {
      SCOPED_TRACE(s.name + " " + std::to_string(box.Width()) + "x" + std::to_string(box.Height()));
      auto b = MakeBitmap(40, 30);
      b->Canvas->Brush->Color = clLime;
      s.draw(b->Canvas, box.Left, box.Top, box.Right, box.Bottom);
      EXPECT_EQ(InkBounds(*b), box);
      const int cx = (box.Left + box.Right) / 2, cy = (box.Top + box.Bottom) / 2;
      EXPECT_EQ(At(*b, cx, cy), clLime);
      EXPECT_EQ(At(*b, cx, box.Top), clBlack);
      EXPECT_EQ(At(*b, cx, box.Bottom - 1), clBlack);
      EXPECT_EQ(At(*b, box.Left, cy), clBlack);
      EXPECT_EQ(At(*b, box.Right - 1, cy), clBlack);
      // Mirror symmetry inside the box.
      for (int y = box.Top; y < box.Bottom; ++y)
        for (int x = box.Left; x < box.Right; ++x) {
          // The mirror of x is Left + Right - 1 - x: in the box from 5 to 25, column 5 pairs with
          // 24.
          ASSERT_EQ(At(*b, x, y), At(*b, box.Left + box.Right - 1 - x, y)) << x << "," << y;
          ASSERT_EQ(At(*b, x, y), At(*b, x, box.Top + box.Bottom - 1 - y)) << x << "," << y;
        }

      // Without a pen the fill is one pixel smaller to the right and bottom.
      auto n = MakeBitmap(40, 30);
      n->Canvas->Brush->Color = clLime;
      n->Canvas->Pen->Style = psClear;
      s.draw(n->Canvas, box.Left, box.Top, box.Right, box.Bottom);
      EXPECT_EQ(InkBounds(*n), (TRect{box.Left, box.Top, box.Right - 1, box.Bottom - 1}));
      EXPECT_EQ(CountColour(*n, clBlack), 0);
    }
  }
}

TEST(CanvasShapes, ReversedCornersDrawTheSameShape) {
  auto a = MakeBitmap(30, 30), b = MakeBitmap(30, 30);
  a->Canvas->Ellipse(3, 4, 20, 25);
  b->Canvas->Ellipse(20, 25, 3, 4);
  EXPECT_EQ(InkBounds(*a), InkBounds(*b));
  EXPECT_EQ(CountColour(*a, clBlack), CountColour(*b, clBlack));
}

TEST(CanvasShapes, WidePenCentresOnTheEdgeUnlessInsideFrame) {
  auto b = MakeBitmap(60, 60);
  b->Canvas->Pen->Width = 5;
  b->Canvas->Rectangle(10, 10, 40, 40);
  // The edge runs through columns 10 and 39. Five pixels centred on it reach 2 further out, to 8
  // and 41, hence the exclusive 42.
  EXPECT_EQ(InkBounds(*b), (TRect{8, 8, 42, 42}));
  auto f = MakeBitmap(60, 60);
  f->Canvas->Pen->Width = 5;
  f->Canvas->Pen->Style = psInsideFrame;
  f->Canvas->Brush->Color = clLime;
  f->Canvas->Rectangle(10, 10, 40, 40);
  EXPECT_EQ(InkBounds(*f), (TRect{10, 10, 40, 40}));
  // Inside the frame the five pixels are columns 10 to 14, and the fill starts at 15.
  EXPECT_EQ(At(*f, 14, 25), clBlack);
  EXPECT_EQ(At(*f, 15, 25), clLime);
}

TEST(CanvasShapes, ArcRunsCounterClockwiseFromStartToEndRadial) {
  // Circle in box (0,0)-(41,41), centre (20.5, 20.5).
  auto a = MakeBitmap(41, 41);
  a->Canvas->Arc(0, 0, 41, 41, 41, 20, 20, 0);  // from 3 o'clock to 12 o'clock
  const TRect ink = InkBounds(*a);
  // The quarter starts and ends at the centre's row and column, both 20; the bounds leave a pixel
  // of play.
  EXPECT_GE(ink.Left, 19);
  EXPECT_LE(ink.Bottom, 22);
  EXPECT_EQ(ink.Top, 0);
  EXPECT_EQ(ink.Right, 41);

  auto b = MakeBitmap(41, 41);
  b->Canvas->Arc(0, 0, 41, 41, 20, 0, 41, 20);  // from 12 o'clock round the left to 3 o'clock
  const TRect ink2 = InkBounds(*b);
  EXPECT_EQ(ink2, (TRect{0, 0, 41, 41}));
  // The quarter the long arc must skip, kept a little clear of the arc's ends near column 20 and
  // row 20.
  for (int y = 0; y < 18; ++y)
    for (int x = 23; x < 41; ++x) ASSERT_EQ(At(*b, x, y), clWhite) << x << "," << y;

  // Both arcs together make the circle that Ellipse outlines.
  auto e = MakeBitmap(41, 41);
  e->Canvas->Brush->Style = bsClear;
  e->Canvas->Ellipse(0, 0, 41, 41);
  for (int y = 0; y < 41; ++y)
    for (int x = 0; x < 41; ++x) {
      const bool onArc = At(*a, x, y) == clBlack || At(*b, x, y) == clBlack;
      ASSERT_EQ(onArc, At(*e, x, y) == clBlack) << x << "," << y;
    }
}

TEST(CanvasShapes, PieAndChordFillTheirPart) {
  auto p = MakeBitmap(41, 41);
  p->Canvas->Brush->Color = clLime;
  p->Canvas->Pie(0, 0, 41, 41, 41, 20, 20, 0);  // upper-right quarter
  EXPECT_EQ(At(*p, 28, 12), clLime);
  EXPECT_EQ(At(*p, 12, 28), clWhite);
  EXPECT_EQ(At(*p, 12, 12), clWhite);
  EXPECT_EQ(At(*p, 20, 20), clBlack);  // the centre lies on the radii

  auto c = MakeBitmap(41, 41);
  c->Canvas->Brush->Color = clLime;
  c->Canvas->Chord(0, 0, 41, 41, 41, 20, 0, 20);  // upper half
  EXPECT_EQ(At(*c, 20, 8), clLime);
  EXPECT_EQ(At(*c, 20, 32), clWhite);
}

TEST(CanvasShapes, PolygonFillRuleDecidesTheInnerStar) {
  // Each vertex is joined to the next but one around the star, so the edges cross and enclose a
  // pentagon in the middle.
  const std::vector<TPoint> star{{50, 2}, {79, 92}, {3, 36}, {97, 36}, {21, 92}};
  auto a = MakeBitmap(100, 100);
  a->Canvas->Brush->Color = clLime;
  a->Canvas->Polygon(star);
  EXPECT_EQ(At(*a, 50, 55), clWhite);  // the inner pentagon: crossed twice
  EXPECT_EQ(At(*a, 50, 20), clLime);   // a point of the star
  EXPECT_EQ(At(*a, 5, 5), clWhite);
  EXPECT_EQ(At(*a, 50, 2), clBlack);  // vertices are on the outline

  auto w = MakeBitmap(100, 100);
  w->Canvas->Brush->Color = clLime;
  // Winding counts the outline's turns around a point. It goes round the pentagon twice in the
  // same direction, which is not zero, so the pentagon is filled; the default rule above sees an
  // even number and leaves it empty.
  SetPolyFillMode(w->Canvas->Handle, WINDING);
  w->Canvas->Polygon(star);
  EXPECT_EQ(At(*w, 50, 55), clLime);
  EXPECT_EQ(At(*w, 50, 20), clLime);

  // A square polygon covers its corner pixels, the outline included.
  auto s = MakeBitmap(20, 20);
  s->Canvas->Brush->Color = clLime;
  s->Canvas->Polygon(std::vector<TPoint>{{2, 2}, {12, 2}, {12, 12}, {2, 12}});
  EXPECT_EQ(InkBounds(*s), (TRect{2, 2, 13, 13}));
  // The outline covers 2 to 12, 11 pixels a side; without its one-pixel border 9 by 9 remain.
  EXPECT_EQ(CountColour(*s, clLime), 9 * 9);
}

TEST(CanvasShapes, FloodFillStopsAtTheBorderOrFillsTheSurface) {
  auto b = MakeBitmap(40, 40);
  b->Canvas->Pen->Color = clRed;
  b->Canvas->Brush->Style = bsClear;
  b->Canvas->Ellipse(5, 5, 35, 35);
  b->Canvas->Brush->Style = bsSolid;
  b->Canvas->Brush->Color = clBlue;
  // A border fill spreads over whatever colour it meets until it reaches red, here the ellipse's
  // outline.
  b->Canvas->FloodFill(20, 20, clRed, fsBorder);
  EXPECT_EQ(At(*b, 20, 20), clBlue);
  EXPECT_EQ(At(*b, 1, 1), clWhite);
  EXPECT_EQ(At(*b, 20, 5), clRed);
  const int inside = CountColour(*b, clBlue);
  EXPECT_GT(inside, 500);

  // Surface fill from outside: the white outside turns yellow, the blue inside stays.
  b->Canvas->Brush->Color = clYellow;
  b->Canvas->FloodFill(0, 0, clWhite, fsSurface);
  // No white may be left at all, so this also proves that the border fill left no gap inside the
  // outline.
  EXPECT_EQ(CountColour(*b, clWhite), 0);
  EXPECT_EQ(CountColour(*b, clBlue), inside);
  // Brush of the colour searched for: no endless fill, nothing changes.
  b->Canvas->FloodFill(0, 0, clYellow, fsSurface);
  EXPECT_EQ(CountColour(*b, clBlue), inside);
}

TEST(CanvasShapes, FillRectAndFrameRectUseTheBrushOnly) {
  auto b = MakeBitmap(20, 20);
  b->Canvas->Pen->Mode = pmXor;  // ignored by FillRect
  b->Canvas->Brush->Color = clRed;
  b->Canvas->FillRect(TRect{2, 3, 8, 9});
  EXPECT_EQ(InkBounds(*b), (TRect{2, 3, 8, 9}));
  EXPECT_EQ(CountColour(*b, clRed), 36);
  auto f = MakeBitmap(20, 20);
  f->Canvas->Brush->Color = clBlue;
  f->Canvas->FrameRect(TRect{2, 3, 8, 9});
  EXPECT_EQ(InkBounds(*f), (TRect{2, 3, 8, 9}));
  // A frame one pixel thick on a 6x6 box: two full rows of 6 and two columns of the 4 pixels
  // between them, 20 in all.
  EXPECT_EQ(CountColour(*f, clBlue), 2 * 6 + 2 * 4);
}

TEST(CanvasShapes, HatchedBrushLeavesGaps) {
  for (TBrushStyle s : {bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross}) {
    auto b = MakeBitmap(32, 32);
    b->Canvas->Brush->Style = s;
    b->Canvas->Brush->Color = clBlue;
    b->Canvas->FillRect(TRect{0, 0, 32, 32});
    const int blue = CountColour(*b, clBlue);
    EXPECT_GT(blue, 32 * 32 / 10) << s;
    EXPECT_LT(blue, 32 * 32 / 2) << s;
    EXPECT_EQ(blue + CountColour(*b, clWhite), 32 * 32) << s;
  }
}

TEST(CanvasShapes, RoundRectCutsItsCorners) {
  auto b = MakeBitmap(40, 30);
  b->Canvas->Brush->Color = clLime;
  b->Canvas->RoundRect(2, 2, 38, 28, 12, 10);
  for (const TPoint p : {TPoint{2, 2}, TPoint{37, 2}, TPoint{2, 27}, TPoint{37, 27}})
    EXPECT_EQ(At(*b, p.x, p.y), clWhite);
  EXPECT_EQ(At(*b, 20, 2), clBlack);  // straight edges stay
  EXPECT_EQ(At(*b, 2, 15), clBlack);
  EXPECT_EQ(At(*b, 20, 15), clLime);
  // Corners larger than the box make an ellipse.
  auto r = MakeBitmap(40, 30), e = MakeBitmap(40, 30);
  // The corner size 100x100 exceeds the 36x26 box and has to be cut to it; then the four corners
  // meet and no straight edge is left.
  r->Canvas->RoundRect(2, 2, 38, 28, 100, 100);
  e->Canvas->Ellipse(2, 2, 38, 28);
  EXPECT_EQ(CountColour(*r, clBlack), CountColour(*e, clBlack));
}
