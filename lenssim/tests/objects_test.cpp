// Geometry of the scene classes: creation, hits, moves, scaling, rays.
#include "lenssim/objects/lenses.h"
#include "lenssim/objects/light_sources.h"
#include "lenssim/objects/media.h"
#include "lenssim/objects/pictures.h"
#include "lenssim/objects/tools.h"
#include "lenssim/tests/test_support.h"

namespace lenssim {
namespace {

using testing::Bench;

// A new part swallows its first Draw and paints from the second on. Tests that need pixels at once
// clear SkipNextDraw themselves. Pixels is indexed x first, so [150][100] is the middle of the
// mirror.
TEST(Objects, FirstDrawAfterConstructionDrawsNothing) {
  Bench b;
  auto& m = b.make<FlatMirror>();
  m.Points = {FloatPoint{100, 100}, {200, 100}};
  m.Draw(2);
  EXPECT_EQ(b.image.Canvas->Pixels[150][100], clBlack);
  m.Draw(2);
  EXPECT_NE(b.image.Canvas->Pixels[150][100], clBlack);
}

// White on black leaves red at 0 or 255 unless a pixel was blended, so counting the values in
// between measures smoothing. The line is slanted on purpose: a level one might show no blending
// at all.
TEST(Objects, HighQualityDrawingIsSmoothed) {
  auto blended = [](bool smooth) {
    Bench b;
    b.world.HighQualityDrawing = smooth;
    auto& m = b.make<FlatMirror>();
    m.LineColor = clWhite;
    m.Points = {FloatPoint{100.3f, 100}, {300, 170.6f}};
    // Without this the only Draw would be swallowed and the smoothed count would be 0 as well.
    m.SkipNextDraw = 0;
    m.Draw(2);
    int partial = 0;
    // The window keeps clear of both ends; the line crosses it from about y = 118 at x = 150 to y
    // = 153 at x = 249.
    for (int x = 150; x < 250; ++x)
      for (int y = 100; y < 180; ++y) {
        const int r = GetRValue(b.image.Canvas->Pixels[x][y]);
        partial += r > 0 && r < 255;
      }
    return partial;
  };
  EXPECT_EQ(blended(false), 0);
  EXPECT_GT(blended(true), 50);
}

// HitTest answers 1 for a handle, 2 for the body and 0 for a miss. It also sets ActiveHandle: the
// index of the point taken, or -1 after a miss.
TEST(Objects, FlatMirrorHandlesBodyCloneOffsetAndScale) {
  Bench b;
  auto& m = b.make<FlatMirror>();
  m.Points = {FloatPoint{100, 100}, {200, 100}};
  EXPECT_EQ(m.HitTest(108, 100), 2);  // 8 px from P0 is no handle
  EXPECT_EQ(m.HitTest(107, 100), 1);
  EXPECT_EQ(m.ActiveHandle, 0);
  EXPECT_EQ(m.HitTest(150, 120), 0);
  EXPECT_EQ(m.ActiveHandle, -1);
  m.Points = {FloatPoint{0, 0}, {10, 0}};
  auto copy = m.CloneOffset(30, -10);
  auto* c = dynamic_cast<FlatMirror*>(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Points[0], FloatPoint(30, -10));
  EXPECT_EQ(m.Points[0], FloatPoint(0, 0));
  m.Points = {FloatPoint{120, 300}, {220, 300}};
  // Scaling works about the given point: 20 + (120 - 20) * 1.1 = 130 and 20 + (220 - 20) * 1.1 =
  // 240.
  m.Scale(20, 300, 1.1f);
  EXPECT_NEAR(m.Points[0].X, 130, 1e-4);
  EXPECT_NEAR(m.Points[1].X, 240, 1e-4);
}

// A body move shifts the part by the pointer's way since LastPoint, then brings LastPoint along.
// From (150, 100) to (160, 105) that is (10, 5), which takes P0 to (110, 105).
TEST(Objects, BodyDragBelowOnePixelChangesNothing) {
  Bench b;
  auto& m = b.make<FlatMirror>();
  m.Points = {FloatPoint{100, 100}, {200, 100}};
  m.SetMousePoint(150, 100);
  m.Move(2, 150, 100);
  EXPECT_EQ(m.LastPoint, FloatPoint(150, 100));
  m.Move(2, 160, 105);
  EXPECT_EQ(m.Points[0], FloatPoint(110, 105));
  EXPECT_EQ(m.LastPoint, FloatPoint(160, 105));
}

// Orientation 1 stands for a mirror that works on one side; the irregular object below has 3, for
// both.
TEST(Objects, FlatMirrorHasOneOneSidedMirrorSurface) {
  Bench b;
  auto& m = b.make<FlatMirror>();
  m.Points = {FloatPoint{100, 100}, {200, 100}};
  SurfaceList s;
  m.GetSurfaces(s);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].Kind, SK_REFLECTING);
  EXPECT_EQ(s[0].Orientation, 1);
  EXPECT_EQ(s[0].Point1, FloatPoint(100, 100));
}

TEST(Objects, ProtractorMeasuresCounterClockwiseFromTheFirstArm) {
  Bench b;
  auto& p = b.make<Protractor>();
  EXPECT_NEAR(p.Angle(), 45, 1e-3);
  struct Case {
    FloatPoint p2;
    double want;
  };
  // Only the second arm's end changes here, so the cases rest on the default first arm and vertex.
  // Y grows downwards: (300, 220) is above the vertex (300, 300), hence 90 and not 270.
  for (const Case c : {Case{{300, 220}, 90}, Case{{220, 300}, 180}, Case{{300, 380}, 270}}) {
    p.Points[2] = c.p2;
    EXPECT_NEAR(p.Angle(), c.want, 1e-3);
  }
  // The first arm now points up and to the right, at 45 degrees, and the second at 0. The
  // difference of -45 is brought into the full circle as 315.
  p.Points = {FloatPoint{380, 220}, {300, 300}, {380, 300}};
  EXPECT_NEAR(p.Angle(), 315, 1e-3);
}

TEST(Objects, RulerWithoutAPositiveSpacingDrawsNoTicksAndEnds) {
  Bench b;
  auto& r = b.make<Ruler>();
  r.LineData.Point1 = {100, 100};
  r.LineData.Point2 = {260, 100};
  // 1e-20f is positive, yet added to a float coordinate near 100 it changes nothing, so a loop
  // stepping by it would never reach the end of the ruler.
  for (float spacing : {50.0f, 0.0f, -5.0f, 1e-20f}) {
    // The bench is painted black again on each pass; otherwise the tick drawn for 50 would still
    // stand at x = 150 and fail the later spacings.
    b.image.Canvas->Brush->Style = bsSolid;
    b.image.Canvas->Brush->Color = clBlack;
    b.image.Canvas->FillRect(Rect(0, 0, 1024, 768));
    r.SkipNextDraw = 0;
    r.TickSpacing = spacing;
    r.Draw(2);
    // The tick at 50 px rises from the bar at x = 150.
    EXPECT_EQ(b.image.Canvas->Pixels[150][95] != clBlack, spacing == 50.0f) << spacing;
  }
}

TEST(Objects, BeamsEmitOneRayPerLineAndWhiteLightSeven) {
  Bench b;
  auto& lamp = b.make<LampHouse>();
  lamp.P0() = {100, 100};
  lamp.P1() = {200, 100};
  lamp.RayCount = 3;
  RayList rays;
  lamp.EmitRays(rays);
  ASSERT_EQ(rays.size(), 3u);
  EXPECT_EQ(rays[1].Start, FloatPoint(200, 90));  // positive spacing: to the left of the beam
  auto& white = b.make<ComplexlH>();
  white.P0() = {100, 100};
  white.P1() = {200, 100};
  white.RayCount = 3;
  // Emptied so that the 21 rays counted, 3 lines of 7 colours, are those of the white source
  // alone.
  rays.clear();
  white.EmitRays(rays);
  ASSERT_EQ(rays.size(), 21u);
  // The first seven colours must between them set every bit of red, green and blue, so that merged
  // they make white.
  TColor all = 0;
  for (int i = 0; i < 7; ++i) all |= rays[i].Color;
  EXPECT_EQ(all, 0xFFFFFF);
  EXPECT_FLOAT_EQ(rays[6].IndexFactor, 1.06f);
  EXPECT_TRUE(rays[0].MergeDraw);
}

// Rays of one emission share a Group, and a second emission by the same source gets another, so
// groups must not be compared across emissions.
TEST(Objects, EveryEmissionOfAPointSourceIsANewGroup) {
  Bench b;
  auto& s = b.make<PointLampHouse>();
  s.EndCreate(100, 100);
  RayList first, second;
  s.EmitRays(first);
  s.EmitRays(second);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].Group, first[2].Group);
  EXPECT_NE(first[0].Group, second[0].Group);
  EXPECT_EQ(first[0].SourceName, AnsiString("S"));
  // A ray's Start is not the source point here but an end 60 pixels ahead of it, and for this ray
  // 20 pixels up.
  EXPECT_EQ(first[1].Start, FloatPoint(160, 80));
}

// The source's own point has a smaller reach than a flat mirror's end: 7 pixels away already takes
// the whole source. Handle 1 lies about 60 pixels ahead.
TEST(Objects, PointSourceGrabsItsPointAloneOrTheWholeSource) {
  Bench b;
  auto& s = b.make<PointLampHouse>();
  s.EndCreate(100, 100);
  EXPECT_EQ(s.HitTest(102, 100), 1);
  EXPECT_EQ(s.ActiveHandle, 0);
  EXPECT_EQ(s.HitTest(107, 100), 2);
  EXPECT_EQ(s.HitTest(159, 100), 1);
  EXPECT_EQ(s.ActiveHandle, 1);
}

TEST(Objects, PrismsOrientEveryEdgeWithTheGlassOnItsLeft) {
  Bench b;
  auto& t = b.make<ThreePrism>();
  t.BeginCreate(300, 100);
  t.EndCreate(400, 300);
  // The third corner mirrors the dragged one about the apex's x: 300 - (400 - 300) = 200.
  EXPECT_EQ(t.Vertices[2], FloatPoint(200, 300));
  SurfaceList s;
  t.GetSurfaces(s);
  ASSERT_EQ(s.size(), 3u);
  const FloatPoint inside{300, 250};
  for (const auto& e : s) {
    // Side 2 of an edge is the glass side. Reversing the order of the vertices would turn the
    // edges round and fail this for a point inside.
    EXPECT_EQ(SideOfLine(e, inside), 2);
    EXPECT_EQ(e.Kind, SK_REFRACTING);
    EXPECT_FLOAT_EQ(e.Index, 1.3f);
  }
  auto& r = b.make<FourPrism>();
  r.BeginCreate(300, 300);
  r.EndCreate(200, 200);  // dragged up and to the left
  r.ActiveHandle = 0;
  // Move takes the same codes as HitTest, 1 being a handle. Dragging corner 0 carries the x of
  // corner 3 and the y of corner 1 along, so the block stays a rectangle.
  r.Move(1, 310, 320);
  EXPECT_EQ(r.Vertices[3].X, 310);
  EXPECT_EQ(r.Vertices[1].Y, 320);
}

TEST(Objects, FibreWallsLieHalfTheDiameterBesideTheCentreLine) {
  Bench b;
  auto& f = b.make<RayFibre>();
  f.BeginCreate(100, 100);
  f.DragCreate(150, 100);
  f.DragCreate(200, 100);
  f.EndCreate(200, 100);
  // The press and each of the two drags add a point; the release adds none.
  ASSERT_EQ(f.PointCount, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(f.LeftWall[i].Y, 95, 1e-4);
    EXPECT_NEAR(f.RightWall[i].Y, 105, 1e-4);
  }
  SurfaceList s;
  f.GetSurfaces(s);
  // Three points make two segments, and each has a left and a right wall.
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[2].Point1.X, f.LeftWall[1].X);  // left wall runs backwards
  // A one-point fibre draws nothing and has no surfaces.
  auto& one = b.make<RayFibre>();
  one.BeginCreate(10, 10);
  one.EndCreate(20, 20);
  s.clear();
  one.GetSurfaces(s);
  EXPECT_TRUE(s.empty());
  one.Draw(2);
}

TEST(Objects, FibreRefusesTheFiveHundredAndFirstPoint) {
  Bench b;
  auto& f = b.make<RayFibre>();
  f.BeginCreate(0, 0);
  // With the press these would make 511 points. Those past the limit are dropped silently, and
  // EndCreate then reports it in a single message.
  for (int i = 1; i <= 510; ++i) f.DragCreate(i, 0);
  EXPECT_EQ(f.PointCount, MAX_OUTLINE_POINTS);
  EXPECT_EQ(b.messages.shown.size(), 0u);  // not in the middle of the drag
  f.EndCreate(510, 0);
  EXPECT_EQ(f.PointCount, MAX_OUTLINE_POINTS);
  EXPECT_EQ(b.messages.shown, std::vector<AnsiString>{"光导纤维已达最大长度!"});
}

TEST(Objects, IrregularObjectReflectsOnBothSidesOfEveryEdge) {
  Bench b;
  auto& o = b.make<FitfulObject>();
  o.BeginCreate(100, 100);
  o.DragCreate(200, 100);
  o.DragCreate(150, 200);
  o.EndCreate(150, 200);
  SurfaceList s;
  o.GetSurfaces(s);
  ASSERT_EQ(s.size(), 3u);
  for (const auto& e : s) EXPECT_EQ(e.Orientation, 3);
  EXPECT_EQ(s[2].Point2, FloatPoint(150, 200));
  // (150, 130) is 30 pixels below the top edge, well inside the outline, so the inside takes hold
  // of the body too.
  EXPECT_EQ(o.HitTest(150, 130), 2);
}

TEST(Objects, IdealLensFocalPointsFollowTheRule) {
  Bench b;
  auto& lens = b.make<IdealMagnifier>();
  lens.BeginCreate(100, 100);
  lens.EndCreate(100, 300);
  // The lens's centre is (100, 200), and the focal points stand 100 pixels to either side of it,
  // square to the lens.
  EXPECT_POINT_NEAR(lens.LensPoints[2], 0, 200, 1e-3);
  EXPECT_POINT_NEAR(lens.LensPoints[3], 200, 200, 1e-3);
  SurfaceList s;
  lens.GetSurfaces(s);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(SideOfLine(s[0], s[0].Focus1()), 2);
}

TEST(Objects, SphericalMirrorArcWrapsThroughZero) {
  Bench b;
  auto& m = b.make<ConcaveMirror>();
  m.BeginCreate(200, 200);
  m.DragCreate(300, 200);
  EXPECT_FLOAT_EQ(m.StartAngle, 0);
  EXPECT_FLOAT_EQ(m.EndAngle, 120);
  // From 300 through 0 to 60 is again 120 degrees, but the start is now greater than the end, so a
  // plain start-to-end comparison would find no direction inside.
  m.StartAngle = 300;
  m.EndAngle = 60;
  // The angles were written directly, so what is derived from them has to be worked out again
  // before the hits are tested.
  m.RecomputeEnds();
  EXPECT_EQ(m.HitTest(100, 200), 0);                                // direction 180
  EXPECT_EQ(m.HitTest(int(200 + 100 * 0.866f), int(200 + 50)), 2);  // direction 330
}

TEST(Objects, ConcaveLensShapeFromItsThickness) {
  Bench b;
  auto& c = b.make<Concave>();
  c.BeginCreate(200, 200);
  c.DragCreate(300, 200);
  // Distances are compared instead of coordinates, so the checks hold whichever way the lens is
  // turned.
  EXPECT_NEAR(PointDistance(c.Centre, MidPoint(c.Corners[0], c.Corners[3])), 50, 1e-3);
  EXPECT_NEAR(PointDistance(c.Corners[0], c.Corners[1]), 60, 1e-3);
  SurfaceList s;
  c.GetSurfaces(s);
  EXPECT_EQ(s.size(), 4u);
}

TEST(Objects, AnnotationShowsItsPlaceholderAndKeepsItsText) {
  Bench b;
  auto& d = b.make<DrawString>();
  d.BeginCreate(100, 100);
  d.EndCreate(300, 200);
  EXPECT_EQ(d.TextLines.size(), 1u);
  d.SetListText("a\r\nb\r\nc");
  EXPECT_EQ(d.TextLines.size(), 3u);
  // Each line is written out with its line end, the last one included, so the text read back is
  // longer than the text set.
  EXPECT_EQ(d.ListText(), AnsiString("a\r\nb\r\nc\r\n"));
  // The annotation has its own flag for the swallowed first draw; it is cleared so that the Draw
  // below takes effect.
  d.SkipFirstDraw = 0;
  d.SetListText("");
  d.Draw(2);
  EXPECT_EQ(d.TextLines[0], d.PlaceholderText);
  EXPECT_EQ(d.HitTest(200, 150), 2);
  EXPECT_EQ(d.HitTest(105, 100), 1);
}

}  // namespace
}  // namespace lenssim
