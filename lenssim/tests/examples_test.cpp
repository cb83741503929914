// The example documents and the about picture shipped in res/.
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

}  // namespace
}  // namespace lenssim
