// Zero-length and otherwise degenerate objects draw, hit and trace without
// producing NaN or crashing; damaged bytes never crash the reader.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "lenssim/objects/lenses.h"
#include "lenssim/objects/light_sources.h"
#include "lenssim/objects/media.h"
#include "lenssim/objects/scene_reader.h"
#include "lenssim/objects/tools.h"
#include "lenssim/tests/test_support.h"

namespace lenssim {
namespace {

// Puts one object of each awkward shape into a single world, so that one trace has to cope with
// all of them together.
TEST(Degenerate, ZeroLengthObjectsTraceWithoutNaN) {
  testing::Bench b;
  auto& m = b.make<FlatMirror>();
  // Both ends coincide, so a direction found by dividing by the mirror's length would be 0 / 0.
  m.Points = {FloatPoint{300, 200}, {300, 200}};
  auto& arc = b.make<ConcaveMirror>();
  arc.Centre = {500, 200};
  arc.Radius = 0;
  arc.StartAngle = arc.EndAngle = 60;
  arc.Sweep = 0;
  // The fields were set directly rather than by dragging, so the ends are recomputed by hand once
  // centre, radius and angles are in place.
  arc.RecomputeEnds();
  auto& lens = b.make<IdealMagnifier>();
  lens.LensPoints = {FloatPoint{400, 200}, {400, 200}, {400, 200}, {400, 200}};
  lens.FocalLength = 0;
  auto& glass = b.make<Magnifier>();
  glass.Centre = {600, 300};
  glass.Radius = 50;
  glass.StartAngle = glass.EndAngle = 10;
  glass.Sweep = 0;
  glass.RecomputeEnds();
  auto& fibre = b.make<RayFibre>();
  fibre.BeginCreate(200, 200);
  fibre.EndCreate(200, 200);
  auto& lamp = b.make<LampHouse>();
  lamp.P0() = lamp.P1() = {100, 200};
  auto& beam = b.make<LampHouse>();
  // Unlike the lamp before it, whose two ends are equal, this one has a real direction.
  beam.P0() = {100, 199};
  beam.P1() = {150, 200};
  auto& source = b.make<PointLampHouse>();
  source.EndCreate(350, 200);
  for (auto* n = b.world.SceneList.Head(); n; n = n->Next) {
    // The first Draw clears the first-draw flag, so the second call covers the path an object
    // takes on later redraws.
    n->Object->Draw(2);
    n->Object->Draw(2);
    n->Object->DrawHandles();
    // The point lies exactly on the collapsed mirror, and the rectangle below surrounds it.
    n->Object->HitTest(300, 200);
    n->Object->HitTestRect(250, 150, 350, 250);
  }
  const auto rec = b.trace();
  EXPECT_FALSE(rec.lines.empty());
  // isfinite rejects infinities as well as NaN, so a division by zero length shows up in either
  // form.
  for (const auto& l : rec.lines)
    EXPECT_TRUE(std::isfinite(l.a.X) && std::isfinite(l.a.Y) && std::isfinite(l.b.X) && std::isfinite(l.b.Y));
  for (const auto& p : rec.image_points) EXPECT_TRUE(std::isfinite(p.at.X) && std::isfinite(p.at.Y));
}

TEST(Degenerate, ScrambledSeedsNeverCrashTheReader) {
  // The fixed seed gives the same random sequence on every run; which file receives which part of
  // it still depends on the directory order, which the standard leaves open.
  std::mt19937 rng(17);
  for (const auto& e : std::filesystem::directory_iterator(LAB_FUZZ_CORPUS "/lenssim_scene")) {
    std::ifstream f(e.path(), std::ios::binary);
    const std::vector<std::uint8_t> seed{std::istreambuf_iterator<char>(f), {}};
    for (int round = 0; round < 40; ++round) {
      auto bytes = seed;
      const int flips = 1 + int(rng() % 8);
      // Overwrites one to eight bytes. A position can come up twice, or the new byte can equal the
      // old one, so fewer may really change. The seed must not be empty, as its size is the
      // divisor.
      for (int k = 0; k < flips; ++k) bytes[rng() % bytes.size()] = std::uint8_t(rng());
      testing::Bench b;
      TNewPage page;
      auto r = ReadSceneRecords(b.world, b.image.Canvas, bytes.data(), bytes.size(), page);
      // Damage can still leave readable records, so whatever comes back must also survive drawing,
      // hit testing and saving.
      for (auto& o : r.objects) {
        o->Draw(2);
        o->HitTest(10, 10);
        TMemoryStream s;
        o->SaveToStream(s);
      }
      // A reader that reports an error must return no objects, never a partial list.
      EXPECT_TRUE(r.error.IsEmpty() || r.objects.empty());
    }
  }
}

}  // namespace
}  // namespace lenssim
