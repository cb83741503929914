// The example documents and the about picture shipped in res/.
#include <cmath>
#include <filesystem>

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

}  // namespace
}  // namespace lenssim
