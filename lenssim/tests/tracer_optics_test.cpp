// Hand-worked optics traced into the recorder.
#include <cmath>

#include "lenssim/objects/lenses.h"
#include "lenssim/objects/light_sources.h"
#include "lenssim/objects/media.h"
#include "lenssim/objects/tools.h"
#include "lenssim/tests/test_support.h"

namespace lenssim {
namespace {

using testing::angle_between;
using testing::Bench;
using testing::line_distance;

// A parallel source of one ray from `from` through `through`.
LampHouse& beam(Bench& b, FloatPoint from, FloatPoint through, int count = 1, float spacing = 10) {
  // The lamp is handed back by reference so a test can still change it, such as its RayTemplate,
  // before it calls trace().
  auto& lamp = b.make<LampHouse>();
  lamp.P0() = from;
  lamp.P1() = through;
  lamp.RayCount = count;
  lamp.RaySpacing = spacing;
  return lamp;
}

// The order of the ends picks the reflecting side: seen on screen, where Y grows downward, the
// front lies to the right of the walk from p0 to p1. So {100, 100} to {300, 100} reflects below
// itself, and swapping the ends turns the mirror round.
FlatMirror& mirror(Bench& b, FloatPoint p0, FloatPoint p1) {
  auto& m = b.make<FlatMirror>();
  m.Points = {p0, p1};
  return m;
}

// Angles count counterclockwise as seen on screen although Y grows downward. The ray climbs at 45
// degrees from (100, 250), so it gains 150 in X while rising 150 to the mirror and hits at (250,
// 100); it then leaves downward to the right, at 315.
TEST(TracerOptics, FlatMirrorReflectsOnItsFrontAndStopsOnItsBack) {
  Bench b;
  mirror(b, {100, 100}, {300, 100});
  beam(b, {100, 250}, {150, 200});
  const auto rec = b.trace();
  const auto seg = rec.Of(TraceMark::RaySegment);
  ASSERT_EQ(seg.size(), 1u);
  EXPECT_POINT_NEAR(seg[0].b, 250, 100, 0.05);
  const auto out = rec.Of(TraceMark::FreeRay);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_NEAR(LineAngle(out[0].a, out[0].b), 315, 0.01);

  // The same spot (250, 100) is now met from above, the hatched side. The segment up to the hit is
  // still drawn, but nothing continues from it.
  Bench back;
  mirror(back, {100, 100}, {300, 100});
  beam(back, {100, -50}, {150, 0});
  const auto r2 = back.trace();
  EXPECT_EQ(r2.Of(TraceMark::RaySegment).size(), 1u);
  EXPECT_TRUE(r2.Of(TraceMark::FreeRay).empty());  // the ray ends on the hatched back
  EXPECT_TRUE(r2.Of(TraceMark::ReverseLine).empty());
}

// Expected values for one ray through the slab. An exit with Y of 0 means that the exit point is
// not checked for that row.
struct SlabCase {
  float factor;
  double inside_angle;
  FloatPoint exit;
  double shift;
};

// The ray's own factor multiplies the slab's index. The direction (40, -30) meets the face with a
// sine of 0.6: 0.6 / 1.5 = 0.4 gives 23.58 degrees, and 0.6 / (1.5 * 1.06) gives 22.17. In the
// first row the ray climbs 100 * tan 23.58 = 43.64 across the glass, from Y 225 to 181.36. The
// shift is 100 * sin(36.87 - inside) / cos(inside).
TEST(TracerOptics, GlassSlabRefractsBySnellsLaw) {
  for (const SlabCase c : {SlabCase{1.0f, 23.58, {300, 181.36f}, 25.09}, SlabCase{1.06f, 22.17, {300, 0}, 27.40}}) {
    Bench b;
    auto& slab = b.make<FourPrism>();
    slab.Vertices = {FloatPoint{200, 100}, {300, 100}, {300, 400}, {200, 400}};
    slab.Index = 1.5f;
    auto& lamp = beam(b, {100, 300}, {140, 270});
    lamp.RayTemplate.IndexFactor = c.factor;
    const auto rec = b.trace();
    const auto seg = rec.Of(TraceMark::RaySegment);
    ASSERT_EQ(seg.size(), 2u) << c.factor;
    EXPECT_POINT_NEAR(seg[0].b, 200, 225, 0.05);
    EXPECT_NEAR(LineAngle(seg[1].a, seg[1].b), c.inside_angle, 0.01);
    if (c.exit.Y != 0) EXPECT_POINT_NEAR(seg[1].b, c.exit.X, c.exit.Y, 0.05);
    const auto out = rec.Of(TraceMark::FreeRay);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(LineAngle(out[0].a, out[0].b), 36.87, 0.01);
    // The leaving ray runs parallel to the entering one, shifted sideways.
    EXPECT_NEAR(line_distance(out[0].a, {100, 300}, {140, 270}), c.shift, 0.05);
  }
}

// The critical angle for index 1.5 is asin(1 / 1.5) = 41.81 degrees, so the two cases sit just
// either side of it. At 41 degrees the ray leaves at asin(1.5 * sin 41) = 79.77 from the normal;
// at 42 it is reflected at 42.
TEST(TracerOptics, TotalReflectionInsideTheSlabBeyondTheCriticalAngle) {
  struct Case {
    double from_normal;
    bool leaves;
    double out_from_normal;
  };
  for (const Case c : {Case{41, true, 79.77}, Case{42, false, 42}}) {
    Bench b;
    auto& slab = b.make<FourPrism>();
    slab.Vertices = {FloatPoint{200, 100}, {300, 100}, {300, 400}, {200, 400}};
    slab.Index = 1.5f;
    // A ray inside the slab heading for the top face.
    const FloatPoint start{250, 120};
    // The lamp stands one unit behind start on the ray's own line, so it is already inside the
    // glass and the top face is the first surface met.
    beam(b, PointAtAngle(start, float(90 - c.from_normal), -1), start);
    // With a depth of 1 the continuing ray is not drawn, so its direction has to be read from the
    // backward extension.
    const auto rec = b.trace(1);
    const auto seg = rec.Of(TraceMark::RaySegment);
    ASSERT_EQ(seg.size(), 1u);
    EXPECT_NEAR(seg[0].b.Y, 100, 0.05);
    // The dotted backward extension runs against the continuing direction.
    const auto back = rec.Of(TraceMark::ReverseLine);
    ASSERT_EQ(back.size(), 1u);
    const double next = LineAngle(back[0].b, back[0].a);
    if (c.leaves) {
      EXPECT_NEAR(angle_between(next, 90), c.out_from_normal, 0.01);
    } else {
      EXPECT_NEAR(angle_between(next, 270), c.from_normal, 0.01);  // back down into the glass
    }
  }
}

// The slab's index of 1.0 times the ray's factor of 0.5 makes it thinner than the surroundings.
// Snell's law would need a sine of 0.707 / 0.5 = 1.41, which no angle has, so the ray must reflect
// from 45 to 135 degrees. The finite check catches an arcsine taken of such a value.
TEST(TracerOptics, EnteringAThinnerMediumBeyondTheLimitReflects) {
  Bench b;
  auto& slab = b.make<FourPrism>();
  slab.Vertices = {FloatPoint{200, 100}, {300, 100}, {300, 400}, {200, 400}};
  slab.Index = 1.0f;
  auto& lamp = beam(b, {100, 300}, {140, 260});  // 45 degrees from the normal
  lamp.RayTemplate.IndexFactor = 0.5f;
  const auto rec = b.trace(2);
  const auto seg = rec.Of(TraceMark::RaySegment);
  ASSERT_EQ(seg.size(), 1u);
  const auto out = rec.Of(TraceMark::FreeRay);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_NEAR(LineAngle(out[0].a, out[0].b), 135, 0.01);
  for (const auto& l : rec.lines) EXPECT_TRUE(std::isfinite(l.b.X) && std::isfinite(l.b.Y));
}

// An ideal lens from (300, 100) to (300, 300) and a point source whose rays
// reach it.
struct LensBench {
  Bench b;
  IdealLens* lens;
  PointLampHouse* source;
  // The focal length is given as a positive number for both kinds; the class decides whether the
  // lens converges or diverges. The lens is centred on (300, 200), so the axis is Y = 200. The
  // source's coordinates are cut to whole pixels, so cases should use whole numbers.
  LensBench(bool converging, float f, FloatPoint s) {
    if (converging) lens = &b.make<IdealMagnifier>();
    else lens = &b.make<IdealConcave>();
    lens->FocalLength = f;
    lens->BeginCreate(300, 100);
    lens->EndCreate(300, 300);
    source = &b.make<PointLampHouse>();
    source->EndCreate(int(s.X), int(s.Y));
  }
};

// One source and the place and colour of its image; yellow marks a real image, grey 0x969696 a
// virtual one.
struct ImageCase {
  bool converging;
  float f;
  FloatPoint source;
  FloatPoint image;
  TColor colour;
};

// Worked from 1/v = 1/f - 1/u with the lens at X = 300. In the first row u = 200 and f = 100 give
// v = 200 and a magnification of -1, so 20 above the axis becomes 20 below. In the third u = 100
// and f = 150 give v = -300, three times as high on the source's side. The diverging row has v =
// -66.67 and a third of the height.
TEST(TracerOptics, IdealLensesFormImagesWhereTheLensEquationPutsThem) {
  const ImageCase cases[] = {
      {true, 100, {100, 180}, {500, 220}, clYellow},           // real, inverted
      {true, 100, {100, 200}, {500, 200}, clYellow},           // on the axis
      {true, 150, {200, 180}, {0, 140}, 0x969696},             // inside f: virtual
      {false, 100, {100, 180}, {233.33f, 193.33f}, 0x969696},  // diverging
  };
  for (const auto& c : cases) {
    LensBench lb(c.converging, c.f, c.source);
    const auto rec = lb.b.trace();
    ASSERT_FALSE(rec.image_points.empty()) << c.source.X << "," << c.source.Y << " f " << c.f;
    EXPECT_POINT_NEAR(rec.image_points[0].at, c.image.X, c.image.Y, 0.05);
    EXPECT_EQ(rec.image_points[0].color, c.colour);
    ASSERT_FALSE(rec.labels.empty());
    EXPECT_EQ(rec.labels[0].text, AnsiString("S'"));
  }
}

// With u equal to f the lens equation has no finite image. The rays leave parallel to the one
// through the lens centre, which falls 20 over 100: atan(0.2) = 11.31 below the horizontal, or
// 348.69.
TEST(TracerOptics, ASourceInTheFocalPlaneLeavesParallelWithoutAnImage) {
  LensBench lb(true, 100, {200, 180});
  const auto rec = lb.b.trace();
  EXPECT_TRUE(rec.image_points.empty());
  const auto out = rec.Of(TraceMark::FreeRay);
  ASSERT_EQ(out.size(), 3u);
  for (const auto& l : out) EXPECT_NEAR(LineAngle(l.a, l.b), 348.69, 0.01);
}

// The focal length is left as created, and the expected point relies on it being 100. A line of
// slope 0.1 through the centre (300, 200) reaches Y = 190 at X = 400, and all three rays must pass
// there.
TEST(TracerOptics, AParallelBeamMeetsInTheFocalPlane) {
  Bench b;
  auto& lens = b.make<IdealMagnifier>();
  lens.BeginCreate(300, 50);
  lens.EndCreate(300, 350);
  beam(b, {100, 230}, {110, 229}, 3, 10);  // rising at slope 0.1
  const auto rec = b.trace();
  const auto out = rec.Of(TraceMark::FreeRay);
  ASSERT_EQ(out.size(), 3u);
  for (const auto& l : out) EXPECT_LT(line_distance({400, 190}, l.a, l.b), 0.05);
  EXPECT_TRUE(rec.image_points.empty());  // a parallel beam marks no image
}

// For a ray at height h the reflected ray crosses the axis R / (2 cos a) from the centre, where
// sin a = h / R. With R = 200, h = 10 gives 100.125 and h = 100 gives 115.47, added to the
// centre's X of 300.
TEST(TracerOptics, ConcaveMirrorFocusesWithSphericalAberration) {
  for (const auto& [off, want] : {std::pair{10.0f, 400.125}, std::pair{100.0f, 415.47}}) {
    Bench b;
    auto& m = b.make<ConcaveMirror>();
    m.Centre = {300, 200};
    m.Radius = 200;
    // The arc runs from 300 through 0 to 60 degrees, so Sweep has to be 120 and the mirror stands
    // to the right of its centre. These fields are set by hand, hence the RecomputeEnds call
    // before tracing.
    m.StartAngle = 300;
    m.EndAngle = 60;
    m.Sweep = 120;
    m.RecomputeEnds();
    beam(b, {100, 200 - off}, {120, 200 - off});
    const auto rec = b.trace();
    const auto out = rec.Of(TraceMark::FreeRay);
    ASSERT_EQ(out.size(), 1u) << off;
    const auto& l = out[0];
    // The fraction along the leaving ray at which it crosses the axis Y = 200.
    const double t = (200 - double(l.a.Y)) / (double(l.b.Y) - l.a.Y);
    EXPECT_NEAR(l.a.X + t * (double(l.b.X) - l.a.X), want, 0.05) << off;
  }
}

// The walls lie 5 either side of the middle line. At 30 degrees the first hit comes after 5 / tan
// 30 = 8.66, and each later one 10 / tan 30 = 17.32 further on. The sixth is at 195.26; a seventh
// would lie past the end at 200, so the ray leaves there, undeflected and with no extra segment.
TEST(TracerOptics, FibreGuidesARayByTotalReflection) {
  Bench b;
  auto& fibre = b.make<RayFibre>();
  fibre.BeginCreate(100, 100);
  fibre.DragCreate(200, 100);
  fibre.EndCreate(200, 100);
  const FloatPoint start{100, 100};
  beam(b, PointAtAngle(start, 30, -1), start);
  const auto rec = b.trace();
  const auto seg = rec.Of(TraceMark::RaySegment);
  ASSERT_EQ(seg.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(seg[k].b.X, 108.66 + 17.32 * k, 0.05) << k;
    EXPECT_NEAR(seg[k].b.Y, k % 2 ? 105 : 95, 0.05) << k;
  }
  const auto out = rec.Of(TraceMark::FreeRay);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_NEAR(LineAngle(out[0].a, out[0].b), 30, 0.01);
}

// The ends are given in opposite orders so that the two fronts face each other. The ray strikes
// both head on and has no way out, so only the depth limit stops it.
TEST(TracerOptics, FacingMirrorsTrapARayForExactlyTheDepth) {
  Bench b;
  mirror(b, {100, 300}, {100, 100});
  mirror(b, {300, 100}, {300, 300});
  beam(b, {150, 200}, {200, 200});
  const auto rec = b.trace();
  EXPECT_EQ(rec.Of(TraceMark::RaySegment).size(), std::size_t(TRACE_DEPTH));
  EXPECT_TRUE(rec.Of(TraceMark::FreeRay).empty());
}

// The hit itself is drawn in full, with its normal and backward extension, but the reflected ray
// belongs to the next generation and is left out.
TEST(TracerOptics, DepthOneDrawsOnlyTheFirstGeneration) {
  Bench b;
  mirror(b, {100, 100}, {300, 100});
  beam(b, {100, 250}, {150, 200});
  const auto rec = b.trace(1);
  EXPECT_EQ(rec.Of(TraceMark::RaySegment).size(), 1u);
  EXPECT_EQ(rec.Of(TraceMark::Normal).size(), 1u);
  EXPECT_EQ(rec.Of(TraceMark::ReverseLine).size(), 1u);
  EXPECT_TRUE(rec.Of(TraceMark::FreeRay).empty());
}

// The source stands 100 in front of the mirror, so its image lies 100 behind, at X = 400.
TEST(TracerOptics, PointSourceSeenInAFlatMirrorHasAGreyVirtualImage) {
  Bench b;
  mirror(b, {300, 100}, {300, 300});
  mirror(b, {0, 0}, {0, 0});  // a zero-length mirror traces without harm
  auto& s = b.make<PointLampHouse>();
  s.EndCreate(200, 200);
  const auto rec = b.trace();
  ASSERT_FALSE(rec.image_points.empty());
  EXPECT_POINT_NEAR(rec.image_points[0].at, 400, 200, 0.05);
  EXPECT_EQ(rec.image_points[0].color, 0x969696);
  for (const auto& l : rec.lines) EXPECT_TRUE(std::isfinite(l.a.X) && std::isfinite(l.b.Y));
}

// The arrow stands 200 from a lens whose focal length as created is taken to be 100, so the image
// is life size at X = 500 and inverted: the tip 40 above the axis lands 40 below it. The first
// image point is the arrow's foot, and the shaft is drawn from there to the tip.
TEST(TracerOptics, ObjectArrowThroughALensGivesAnImageArrow) {
  Bench b;
  auto& lens = b.make<IdealMagnifier>();
  lens.BeginCreate(300, 50);
  lens.EndCreate(300, 350);
  auto& arrow = b.make<RealObject>();
  arrow.BeginCreate(100, 200);
  arrow.EndCreate(100, 160);
  const auto rec = b.trace();
  ASSERT_FALSE(rec.image_points.empty());
  EXPECT_POINT_NEAR(rec.image_points[0].at, 500, 200, 0.05);
  const auto shaft = rec.Of(TraceMark::ImageShaft);
  ASSERT_FALSE(shaft.empty());
  EXPECT_POINT_NEAR(shaft[0].b, 500, 240, 0.05);
  EXPECT_EQ(shaft[0].width, 3 * arrow.LineWidth);
}

// The rays do hit the irregular outline, as the segments prove, so the missing image points come
// from the kind of surface and not from a miss.
TEST(TracerOptics, ReflectionOffBothSidesTakesNoPartInImages) {
  Bench b;
  auto& rock = b.make<FitfulObject>();
  rock.BeginCreate(300, 100);
  rock.DragCreate(350, 200);
  rock.DragCreate(300, 300);
  rock.EndCreate(300, 300);
  auto& s = b.make<PointLampHouse>();
  s.EndCreate(100, 200);
  const auto rec = b.trace();
  EXPECT_FALSE(rec.Of(TraceMark::RaySegment).empty());
  EXPECT_TRUE(rec.image_points.empty());
}

// The first two hits both lie 10 from the origin, so the order in the list decides. An empty list
// gives a null pointer, which callers must check for.
TEST(TracerOptics, NearestHitTakesTheEarlierOfEqualDistances) {
  DrawObjectLineDataStruct s1, s2;
  HitList hits{{{10, 0}, &s1, 1}, {{0, 10}, &s2, 1}, {{20, 0}, &s2, 1}};
  EXPECT_EQ(NearestHit(hits, {0, 0})->Surface, &s1);
  EXPECT_EQ(NearestHit({}, {0, 0}), nullptr);
}

// The angle texts and the normals have separate switches. At most three digits are kept, so
// 123.456 loses its decimals while 7.25 keeps both of its own.
TEST(TracerOptics, AngleTextsAreWrittenEvenWithoutNormals) {
  Bench b;
  b.world.ShowAngles = true;
  b.world.Page.DrawNormals = 0;
  mirror(b, {100, 100}, {300, 100});
  beam(b, {100, 250}, {150, 200});
  const auto rec = b.trace();
  EXPECT_TRUE(rec.Of(TraceMark::Normal).empty());
  ASSERT_EQ(rec.angle_texts.size(), 2u);
  EXPECT_EQ(rec.angle_texts[0].text, AnsiString("45"));
  EXPECT_EQ(rec.angle_texts[0].color, clWhite);
  EXPECT_EQ(rec.angle_texts[1].color, clYellow);
  EXPECT_EQ(AngleValueText(12.345), AnsiString("12.3"));
  EXPECT_EQ(AngleValueText(7.25), AnsiString("7.25"));
  // Rounded, not cut: a traced 30 degrees, Snell's 19.577, a rounding error.
  EXPECT_EQ(AngleValueText(29.99996), AnsiString("30"));
  EXPECT_EQ(AngleValueText(19.577), AnsiString("19.6"));
  EXPECT_EQ(AngleValueText(2.13e-5), AnsiString("0"));
  EXPECT_EQ(AngleValueText(123.456), AnsiString("123"));
}

TEST(TracerOptics, WithoutSurfacesEveryRayIsAPlainLine) {
  Bench b;
  beam(b, {100, 100}, {150, 100}, 3);
  const auto rec = b.trace();
  EXPECT_EQ(rec.Of(TraceMark::FreeRay).size(), 3u);
  EXPECT_TRUE(rec.Of(TraceMark::ArrowStroke).empty());
}

// This test paints on the real canvas instead of the recorder, because the merging shows only in
// the pixels. The seven rays lie on one line, so their colours must combine there; the pixel read
// is beyond P1, on the rays' extension.
TEST(TracerOptics, SevenComponentsOfWhiteLightMergeToWhite) {
  Bench b;
  auto& white = b.make<ComplexlH>();
  white.P0() = {100, 200};
  white.P1() = {200, 200};
  SurfaceList surfaces;
  RayList rays;
  CollectSurfaces(b.world, surfaces);
  CollectRays(b.world, rays);
  ASSERT_EQ(rays.size(), 7u);
  CanvasSink sink(b.image.Canvas);
  TraceRays(b.world, rays, surfaces, TRACE_DEPTH, sink);
  EXPECT_EQ(b.image.Canvas->Pixels[400][200], clWhite);
}

// The prism has a single index, so the spread has to come from what differs between the seven
// rays. They are recorded in the order of the components, which lets the first and the last be
// compared.
TEST(TracerOptics, APrismSpreadsWhiteLight) {
  Bench b;
  auto& prism = b.make<ThreePrism>();
  prism.Vertices = {FloatPoint{300, 100}, {400, 300}, {200, 300}};
  prism.Index = 1.5f;
  auto& white = b.make<ComplexlH>();
  white.P0() = {100, 250};
  white.P1() = {150, 240};
  const auto rec = b.trace();
  const auto out = rec.Of(TraceMark::FreeRay);
  ASSERT_EQ(out.size(), 7u);
  // Violet bends more than red.
  EXPECT_GT(angle_between(LineAngle(out[6].a, out[6].b), LineAngle(out[0].a, out[0].b)), 0.5);
}

}  // namespace
}  // namespace lenssim
