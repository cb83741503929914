// The example documents and the about picture shipped in res/.
#include <cmath>
#include <filesystem>
#include <vector>

#include "lenssim/documents/optics_document.h"
#include "lenssim/engine/tracer.h"
#include "lenssim/tests/test_support.h"

namespace lenssim {
namespace {

TEST(Examples, EveryExampleOpensAndTracesRays) {
  int seen = 0;
  for (const auto& e : std::filesystem::directory_iterator(LAB_RES_DIR "/Optics example")) {
    SCOPED_TRACE(e.path().filename().string());
    testing::Bench b;
    const OpenOutcome r = OpenDocumentFile(b.world, b.image.Canvas, AnsiString(e.path().string()));
    ASSERT_TRUE(r.opened);
    EXPECT_GE(b.world.SceneList.Count(), 2);
    // Each example bends or reflects its beam: more segments than rays.
    RayList rays;
    CollectRays(b.world, rays);
    const TraceRecorder rec = b.trace();
    EXPECT_GT(rec.lines.size(), rays.size());
    ++seen;
  }
  EXPECT_GE(seen, 3);
  TBitmap about;
  about.LoadFromFile(LAB_RES_DIR "/about.bmp");
  EXPECT_EQ(about.Width(), 480);
  EXPECT_EQ(about.Height(), 360);
}

// The mirror example: each of the beam's three rays comes down along (1, 1),
// meets the mirror's face on y = 400 and leaves upwards along (1, -1).
TEST(Examples, ThePlaneMirrorReflectsItsBeamUpwards) {
  testing::Bench b;
  ASSERT_TRUE(OpenDocumentFile(b.world, b.image.Canvas, LAB_RES_DIR "/Optics example/plane_mirror.exo").opened);
  const TraceRecorder rec = b.trace();
  int reflected = 0;
  for (const TraceLine& in : rec.Of(TraceMark::RaySegment)) {
    if (std::fabs(in.b.Y - 400) > 0.5) continue;
    EXPECT_NEAR(in.b.X - in.a.X, in.b.Y - in.a.Y, 0.5);  // came along (1, 1)
    EXPECT_GT(in.b.Y, in.a.Y);
    // The segment that starts where this one ends.
    bool left = false;
    for (const TraceMark kind : {TraceMark::RaySegment, TraceMark::FreeRay})
      for (const TraceLine& out : rec.Of(kind)) {
        if (std::fabs(out.a.X - in.b.X) > 0.5 || std::fabs(out.a.Y - in.b.Y) > 0.5) continue;
        const double dx = out.b.X - out.a.X, dy = out.b.Y - out.a.Y;
        EXPECT_GT(dx, 0);
        EXPECT_NEAR(dy, -dx, 0.01 * std::fabs(dx) + 0.5);
        left = true;
      }
    EXPECT_TRUE(left) << "a ray stops on the mirror at x = " << in.b.X;
    ++reflected;
  }
  EXPECT_EQ(reflected, 3);
}

// The lens example: the seven rays come along the axis, meet the lens on
// x = 360 and leave through its focus (555, 270), crossing the axis there.
TEST(Examples, TheConvexLensBringsItsBeamToTheFocus) {
  testing::Bench b;
  ASSERT_TRUE(OpenDocumentFile(b.world, b.image.Canvas, LAB_RES_DIR "/Optics example/convex_lens.exo").opened);
  const TraceRecorder rec = b.trace();
  int through_focus = 0;
  for (const TraceMark kind : {TraceMark::RaySegment, TraceMark::FreeRay})
    for (const TraceLine& out : rec.Of(kind)) {
      if (std::fabs(out.a.X - 360) > 0.5) continue;
      // The line from the lens through the ray's end meets x = 555 on the axis.
      const double dx = out.b.X - out.a.X, dy = out.b.Y - out.a.Y;
      ASSERT_GT(dx, 0) << "a ray turns back at y = " << out.a.Y;
      const double y_at_focus = out.a.Y + dy * (555 - out.a.X) / dx;
      EXPECT_NEAR(y_at_focus, 270, 1.0) << "from y = " << out.a.Y;
      ++through_focus;
    }
  EXPECT_EQ(through_focus, 7);
}

// The prism example: the ray enters the left face, crosses the glass to the
// right face and leaves bent towards the base by the deviation Snell's law
// gives for index 1.5 (35.6 degrees by hand for this ray).
TEST(Examples, ThePrismBendsItsRayTowardsTheBase) {
  testing::Bench b;
  ASSERT_TRUE(OpenDocumentFile(b.world, b.image.Canvas, LAB_RES_DIR "/Optics example/prism.exo").opened);
  const TraceRecorder rec = b.trace();
  const auto segments = rec.Of(TraceMark::RaySegment);
  ASSERT_GE(segments.size(), 2u);
  // On the face from (300, 380) to (400, 200), then on the one from (400, 200) to (500, 380).
  const auto on_face = [](FloatPoint p, FloatPoint u, FloatPoint v) {
    const double cross = (v.X - u.X) * (p.Y - u.Y) - (v.Y - u.Y) * (p.X - u.X);
    return std::fabs(cross) / std::hypot(v.X - u.X, v.Y - u.Y) < 0.5 && p.Y >= 199.5 && p.Y <= 380.5;
  };
  EXPECT_TRUE(on_face(segments[0].b, {300, 380}, {400, 200}));
  EXPECT_TRUE(on_face(segments[1].b, {400, 200}, {500, 380}));
  std::vector<TraceLine> after;
  for (const TraceMark kind : {TraceMark::RaySegment, TraceMark::FreeRay})
    for (const TraceLine& l : rec.Of(kind))
      if (std::fabs(l.a.X - segments[1].b.X) < 0.5 && std::fabs(l.a.Y - segments[1].b.Y) < 0.5) after.push_back(l);
  ASSERT_EQ(after.size(), 1u);
  const double in = std::atan2(-(segments[0].b.Y - segments[0].a.Y), segments[0].b.X - segments[0].a.X);
  const double out = std::atan2(-(after[0].b.Y - after[0].a.Y), after[0].b.X - after[0].a.X);
  const double deviation = (in - out) * 180 / M_PI;  // clockwise: towards the base
  EXPECT_NEAR(deviation, 35.6, 0.5);
}

}  // namespace
}  // namespace lenssim
