// A source placed close to a part, nearer than the ends its rays are aimed
// with (60 pixels ahead of it): the light leaves the source point, so the
// lens, mirror or block in between acts on it as the textbook says. Then
// images of the textbook worked out from the lens equation and the law of
// reflection: two lenses in a row, a point source before a flat mirror.
#include <cmath>

#include <gtest/gtest.h>

#include "lenssim/engine/tracer.h"
#include "lenssim/tests/test_support.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/input.h"

namespace lenssim {
namespace {

constexpr TColor kVirtualImage = 0x969696;

class NearSources : public LensWindowTest {
protected:
  void place(const char* hint, TPoint from, TPoint to) {
    tool(hint)->Click();
    drag(from.x, from.y, to.x, to.y);
  }
  void point_source(int x, int y) {
    tool("点光源")->Click();
    seam::MouseClick(image(), x, y);
  }
  // 运行, then the marks of the run's trace of the lesson as it stands.
  TraceRecorder run() {
    seam::ChooseMenuItem(f->RunItem);
    SurfaceList surfaces;
    RayList rays;
    CollectSurfaces(*f->world, surfaces);
    CollectRays(*f->world, rays);
    TraceRecorder rec;
    TraceRays(*f->world, rays, surfaces, TRACE_DEPTH, rec);
    return rec;
  }
  // Whether the drawing image shows the grey of a virtual image at (x, y).
  bool grey_at(float x, float y) const {
    TCanvas* c = f->SceneCanvas();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (c->Pixel(int(x) + dx, int(y) + dy) == kVirtualImage) return true;
    return false;
  }
};

// An ideal lens from (500, 200) to (500, 400), its axis y = 300, and an
// object arrow from A on the axis up 50 pixels to B, u pixels before the
// lens: the magnifying glass. With 1/u + 1/v = 1/f the image lies at
// v = u f / (u - f) and is m = -v / u times as tall:
//   f = 100,  u = 50: v = -100,    A' (400, 300),    m = 2,    B' y = 200
//   f = 100,  u = 30: v = -42.857, A' (457.143, 300), m = 1.4286, B' y = 228.571
//   f = -100, u = 50: v = -33.333, A' (466.667, 300), m = 0.6667, B' y = 266.667
// all virtual (grey), upright, on the object's side.
TEST_F(NearSources, AnArrowInsideTheAimedEndsOfALensShowsItsVirtualImage) {
  const struct {
    const char* hint;
    int u;
    FloatPoint a, b;
  } rows[] = {
      {"理想凸透镜", 50, {400, 300}, {400, 200}},
      {"理想凸透镜", 30, {457.143f, 300}, {457.143f, 228.571f}},
      {"理想凹透镜", 50, {466.667f, 300}, {466.667f, 266.667f}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.u);
    new_page();
    place(r.hint, {500, 200}, {500, 400});
    place("物体", {500 - r.u, 300}, {500 - r.u, 250});
    const TraceRecorder rec = run();
    ASSERT_EQ(rec.image_points.size(), 1u);
    EXPECT_POINT_NEAR(rec.image_points[0].at, r.a.X, r.a.Y, 0.05);
    EXPECT_EQ(rec.image_points[0].color, kVirtualImage);
    const auto shaft = rec.Of(TraceMark::ImageShaft);
    ASSERT_EQ(shaft.size(), 1u);
    EXPECT_POINT_NEAR(shaft[0].b, r.b.X, r.b.Y, 0.05);
    EXPECT_TRUE(grey_at(r.a.X, r.a.Y));
    EXPECT_TRUE(grey_at(r.b.X, (r.a.Y + r.b.Y) / 2));  // the shaft
  }
}

// A point source S 50 pixels before an ideal convex lens of f = 100: its
// virtual image S' lies at v = 50 * 100 / (50 - 100) = -100, at (400, 300).
// A flat mirror at x = 480, 30 pixels from S, images S at (510, 300), and
// the arrow from A (450, 300) to B (450, 250) at A' (510, 300), B' (510, 250).
// A parallel beam 50 pixels above the lens's axis, drawn from x = 440 to 540
// across the lens, is bent through the focal point (600, 300).
TEST_F(NearSources, ASourceCloseToALensOrMirrorIsImaged) {
  point_source(450, 300);
  place("理想凸透镜", {500, 200}, {500, 400});
  TraceRecorder rec = run();
  ASSERT_EQ(rec.image_points.size(), 1u);
  EXPECT_POINT_NEAR(rec.image_points[0].at, 400, 300, 0.05);
  ASSERT_EQ(rec.labels.size(), 1u);
  EXPECT_EQ(rec.labels[0].text, AnsiString("S'"));
  EXPECT_TRUE(grey_at(400, 300));

  new_page();
  point_source(450, 300);
  place("平面镜", {480, 150}, {480, 400});
  rec = run();
  ASSERT_EQ(rec.image_points.size(), 1u);
  EXPECT_POINT_NEAR(rec.image_points[0].at, 510, 300, 0.05);
  EXPECT_EQ(rec.image_points[0].color, kVirtualImage);

  new_page();
  place("物体", {450, 300}, {450, 250});
  place("平面镜", {480, 150}, {480, 400});
  rec = run();
  ASSERT_EQ(rec.image_points.size(), 1u);
  EXPECT_POINT_NEAR(rec.image_points[0].at, 510, 300, 0.05);
  const auto shaft = rec.Of(TraceMark::ImageShaft);
  ASSERT_EQ(shaft.size(), 1u);
  EXPECT_POINT_NEAR(shaft[0].b, 510, 250, 0.05);

  new_page();
  place("平行光源", {440, 250}, {540, 250});
  place("理想凸透镜", {500, 200}, {500, 400});
  rec = run();
  const auto out = rec.Of(TraceMark::FreeRay);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_POINT_NEAR(out[0].a, 500, 250, 0.05);
  EXPECT_NEAR(testing::line_distance({600, 300}, out[0].a, out[0].b), 0, 0.05);
}

// A glass block (index 1.3) with its face at x = 480, 30 pixels from a point
// source at (450, 300): the rising ray, aimed at (510, 280), meets the face
// at (480, 290), 18.435 degrees from the normal, and is refracted to
// asin(sin 18.435 / 1.3) = 14.079 degrees: it meets the far face x = 680 at
// y = 290 - 200 tan 14.079 = 239.843.
TEST_F(NearSources, ARayFromASourceCloseToABlockIsRefractedAtItsFace) {
  point_source(450, 300);
  place("方形介质", {480, 150}, {680, 450});
  const TraceRecorder rec = run();
  bool entered = false;
  for (const TraceLine& s : rec.Of(TraceMark::RaySegment)) {
    if (std::fabs(s.a.X - 450) > 0.05f || std::fabs(s.a.Y - 300) > 0.05f) continue;
    if (std::fabs(s.b.Y - 290) > 0.05f) continue;
    EXPECT_NEAR(s.b.X, 480, 0.05);
    entered = true;
  }
  EXPECT_TRUE(entered);
  bool crossed = false;
  for (const TraceLine& s : rec.Of(TraceMark::RaySegment))
    if (std::fabs(s.a.X - 480) < 0.05f && std::fabs(s.a.Y - 290) < 0.05f) {
      EXPECT_POINT_NEAR(s.b, 680, 239.843, 0.05);
      crossed = true;
    }
  EXPECT_TRUE(crossed);
}

// Two ideal convex lenses of f = 100 at x = 400 and 600, an arrow from A
// (250, 300) up to B (250, 250): the first lens images it at
// v1 = 150 * 100 / 50 = 300, x = 700, past the second lens, which takes that
// image as an object u2 = -100 behind it: 1/v2 = 1/100 + 1/100, v2 = 50.
// The final image is real at x = 650, m = (-300 / 150) * (-50 / -100) = -1:
// inverted, B' at (650, 350). A point source 100 pixels before a flat mirror
// has its virtual image 100 pixels behind it.
using TextbookImages = NearSources;
TEST_F(TextbookImages, TwoLensesInARowAndAFlatMirror) {
  place("理想凸透镜", {400, 200}, {400, 400});
  place("理想凸透镜", {600, 200}, {600, 400});
  place("物体", {250, 300}, {250, 250});
  TraceRecorder rec = run();
  ASSERT_EQ(rec.image_points.size(), 2u);
  EXPECT_POINT_NEAR(rec.image_points[1].at, 650, 300, 0.05);
  EXPECT_EQ(rec.image_points[1].color, clYellow);
  const auto shaft = rec.Of(TraceMark::ImageShaft);
  ASSERT_EQ(shaft.size(), 2u);
  EXPECT_POINT_NEAR(shaft[1].b, 650, 350, 0.05);

  new_page();
  point_source(380, 300);
  place("平面镜", {480, 150}, {480, 400});
  rec = run();
  ASSERT_EQ(rec.image_points.size(), 1u);
  EXPECT_POINT_NEAR(rec.image_points[0].at, 580, 300, 0.05);
  EXPECT_EQ(rec.image_points[0].color, kVirtualImage);
}

}  // namespace
}  // namespace lenssim
