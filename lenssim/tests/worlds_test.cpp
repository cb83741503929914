// Two worlds in one process share no port, setting, counter or scratch: what
// one world does, and its end, leave the other as it was.
#include <memory>

#include "lenssim/objects/light_sources.h"
#include "lenssim/objects/tools.h"
#include "lenssim/tests/test_support.h"

namespace lenssim {
namespace {

using testing::Bench;

// Builds a second bench while a first one is alive, changes many things in the second, destroys
// it, and checks that the first still has its own trace, counters, settings, messages and property
// rows. The helper here puts a lamp on either bench, and the other helper compares two recorded
// traces. The first bench must be traced and its counters copied before the second exists, because
// those copies are the reference for the later checks.
LampHouse& lamp_through(Bench& b, FloatPoint from, FloatPoint through, int count) {
  auto& lamp = b.make<LampHouse>();
  lamp.P0() = from;
  lamp.P1() = through;
  lamp.RayCount = count;
  return lamp;
}

// The size check is an ASSERT, which leaves this function on a mismatch, so the loop cannot index
// past the end of y. Values are compared for exact equality, as an undisturbed scene has to repeat
// its result.
void expect_same_trace(const TraceRecorder& x, const TraceRecorder& y) {
  ASSERT_EQ(x.lines.size(), y.lines.size());
  for (std::size_t i = 0; i < x.lines.size(); ++i) {
    EXPECT_EQ(x.lines[i].a.X, y.lines[i].a.X) << i;
    EXPECT_EQ(x.lines[i].b.Y, y.lines[i].b.Y) << i;
    EXPECT_EQ(x.lines[i].width, y.lines[i].width) << i;
  }
}

TEST(Worlds, WhatOneWorldDoesAndItsEndLeaveTheOtherAsItWas) {
  Bench b;
  auto& lamp_b = lamp_through(b, {100, 300}, {200, 300}, 3);
  auto& mirror_b = b.make<FlatMirror>();
  mirror_b.Points = {FloatPoint{400, 200}, {400, 400}};
  const TraceRecorder before = b.trace();
  // Read after the first trace, so they include what it added. They are compared again before b is
  // traced a second time.
  const int emissions = b.world.EmissionCounter, surfaces = b.world.SurfaceIdCounter;

  {
    // Held by pointer in its own block, so the bench is destroyed at the closing brace and the
    // checks below also cover its destruction.
    auto a = std::make_unique<Bench>();
    EXPECT_NE(&a->world.PropertiesForm(), &b.world.PropertiesForm());
    auto& lamp_a = lamp_through(*a, {50, 50}, {60, 80}, 7);
    auto& mirror_a = a->make<FlatMirror>();
    mirror_a.Points = {FloatPoint{10, 500}, {600, 520}};
    // The values set here differ from those expected of b below, such as width 9 against 2 and
    // origin (5, 6) against (20, 300), so a shared setting would show.
    a->world.ToolLineWidth = 9;
    a->world.ShowAngles = true;
    a->world.HighQualityDrawing = a->world.LensGroupHighQuality = a->world.ImageGroupHighQuality = true;
    SetAxisOrigin(a->world, 5, 6);
    SetLineWidthOfScene(a->world, 9);
    for (int i = 0; i < 3; ++i) a->trace();
    lamp_a.ShowProperties();
    EXPECT_GT(a->world.PropertiesForm().ShowProperTiesList.RowCount(), 0);
    a->world.Message("only in the first world");
    EXPECT_EQ(a->messages.shown.size(), 1u);
  }

  // Zero is expected because only lamp_a has shown its properties so far; lamp_b does so at the
  // end.
  EXPECT_EQ(b.world.PropertiesForm().ShowProperTiesList.RowCount(), 0);
  EXPECT_TRUE(b.messages.shown.empty());
  EXPECT_EQ(b.world.ToolLineWidth, 2);
  EXPECT_FALSE(b.world.ShowAngles);
  EXPECT_FALSE(b.world.HighQualityDrawing || b.world.LensGroupHighQuality || b.world.ImageGroupHighQuality);
  EXPECT_EQ(b.world.AxisOrigin, (TPoint{20, 300}));
  EXPECT_EQ(b.world.EmissionCounter, emissions);
  EXPECT_EQ(b.world.SurfaceIdCounter, surfaces);
  EXPECT_EQ(lamp_b.LineWidth, 2);
  expect_same_trace(before, b.trace());
  // The second world's own form still works after the first is gone.
  lamp_b.ShowProperties();
  EXPECT_GT(b.world.PropertiesForm().ShowProperTiesList.RowCount(), 0);
}

}  // namespace
}  // namespace lenssim
