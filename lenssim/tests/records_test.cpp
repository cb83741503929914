/*
 * Checks the geometry that ray tracing rests on, and the reading and writing of stored records at
 * byte level. The geometry tests build surfaces in a World, which numbers them, aim rays at them
 * and compare the returned side and the hit point. The record tests send bytes through a reader
 * and a writer on memory streams. Screen coordinates are used throughout, with y growing
 * downwards.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "lenssim/model/record_layouts.h"
#include "lenssim/model/records.h"
#include "lenssim/model/world.h"

namespace lenssim {
namespace {

// The ray starts at (sx, sy) and heads away from (bx, by): ray(0, 100, 50, 100) leaves (50, 100)
// to the right.
DrawBaseRayDataStruct ray(float bx, float by, float sx, float sy) {
  DrawBaseRayDataStruct r;
  r.Behind = {bx, by};
  r.Start = {sx, sy};
  return CopyRay(r);
}

TEST(Records, SegmentHitsAndSides) {
  World w;
  const auto wall = NewSegmentSurface(w, 100, 0, 100, 200);
  EXPECT_EQ(wall.Vertical, 1);
  // The wall runs down the screen, and angles count anticlockwise, so down is 270.
  EXPECT_FLOAT_EQ(wall.Direction, 270);
  FloatPoint x;
  EXPECT_EQ(IntersectRaySurface(ray(0, 100, 50, 100), wall, &x), 1);
  EXPECT_FLOAT_EQ(x.X, 100);
  EXPECT_FLOAT_EQ(x.Y, 100);
  // Results 1 and 2 tell the side the ray comes from, here the right; 0 is no hit.
  EXPECT_EQ(IntersectRaySurface(ray(150, 100, 120, 100), wall, &x), 2);
  // Pointing away, parallel, or starting on the surface: no hit.
  EXPECT_EQ(IntersectRaySurface(ray(50, 100, 0, 100), wall, &x), 0);
  EXPECT_EQ(IntersectRaySurface(ray(100, 300, 100, 250), wall, &x), 0);
  EXPECT_EQ(IntersectRaySurface(ray(90, 50, 100.05f, 50), wall, &x), 0);
  // 0.3 px ahead still counts for a segment.
  EXPECT_EQ(IntersectRaySurface(ray(90, 50, 99.7f, 50), wall, &x), 1);
}

// Compared as plain numbers, 359.99 and 0.01 seem almost a full turn apart, though they differ by
// 0.02 degrees.
TEST(Records, ARayHeadingJustBelowZeroStillHitsWhatLiesAhead) {
  World w;
  const auto wall = NewSegmentSurface(w, 300, 0, 300, 400);
  // Direction 359.99: the crossing point is seen at a direction just above
  // or below 0 depending on rounding; it lies straight ahead either way.
  const DrawBaseRayDataStruct r = ray(0, 200, 100, 200.0174f);
  FloatPoint x;
  EXPECT_NE(IntersectRaySurface(r, wall, &x), 0);
}

TEST(Records, ArcHitPrefersTheNearCandidateAndDropsOneAtTheStart) {
  World w;
  DrawObjectLineDataStruct arc = InitSurface(w);
  arc.Shape = SS_ARC;
  arc.Kind = SK_REFLECTING;
  arc.Centre = {300, 200};
  arc.Radius = 100;
  arc.SetArc(0, 359.9f);
  FloatPoint x;
  // The line y = 200 cuts the circle at x = 200 and 400. From 260 the first lies behind, so 400 is
  // hit; from 110 both lie ahead and 200 is nearer; from 399.8 the one ahead is 0.2 px away and
  // counts as the start.
  EXPECT_NE(IntersectRaySurface(ray(250, 200, 260, 200), arc, &x), 0);
  EXPECT_NEAR(x.X, 400, 1e-3);
  EXPECT_NE(IntersectRaySurface(ray(100, 200, 110, 200), arc, &x), 0);
  EXPECT_NEAR(x.X, 200, 1e-3);
  EXPECT_EQ(IntersectRaySurface(ray(399.5f, 200, 399.8f, 200), arc, &x), 0);
}

TEST(Records, SideOfLineAndCrossings) {
  World w;
  const auto s = NewSegmentSurface(w, 0, 0, 100, 0);
  EXPECT_EQ(SideOfLine(s, {50, 10}), 1);  // below on screen: right of a rightward line
  EXPECT_EQ(SideOfLine(s, {50, -10}), 2);
  EXPECT_EQ(SideOfLine(s, {200, 0}), 2);  // on the extension
  const auto overlap = NewSegmentSurface(w, 50, 0, 150, 0);
  // Sharing the stretch from x = 50 to 100 on one line is not a crossing.
  EXPECT_FALSE(SurfacesCross(s, overlap, nullptr));
  const auto cross = NewSegmentSurface(w, 50, -50, 50, 50);
  EXPECT_TRUE(SurfacesCross(s, cross, nullptr));
  EXPECT_TRUE(SegmentCrossesRect({0, 0}, {100, 100}, 40, 40, 60, 60));
  EXPECT_FALSE(SegmentCrossesRect({45, 45}, {55, 55}, 40, 40, 60, 60));  // inside: no side crossed
}

// Ids are unique within one World only; a second World starts at 0 again.
TEST(Records, SurfaceIdsComeFromTheWorldsCounter) {
  World a, b;
  EXPECT_EQ(InitSurface(a).Id, 0);
  EXPECT_EQ(InitSurface(a).Id, 1);
  EXPECT_EQ(InitSurface(b).Id, 0);
}

TEST(Records, StoredSurfaceAndRayKeepEveryByte) {
  TMemoryStream s;
  std::vector<std::uint8_t> bytes(SURFACE_RECORD_SIZE + RAY_RECORD_SIZE);
  // Arbitrary bytes, so floats and flags get values no real record need hold, and the comparison
  // is of memory, not of fields.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i * 7 + 3);
  s.WriteBuffer(bytes.data(), int(bytes.size()));
  s.SetPosition(0);
  RecordReader r(s);
  DrawObjectLineDataStruct surf;
  DrawBaseRayDataStruct rr;
  read_surface(r, surf);
  read_ray(r, rr);
  TMemoryStream out;
  RecordWriter wr(out);
  write_surface(wr, surf);
  write_ray(wr, rr);
  ASSERT_EQ(out.Size(), std::int64_t(bytes.size()));
  EXPECT_EQ(0, std::memcmp(out.Memory(), bytes.data(), bytes.size()));
}

TEST(Records, ReaderRefusesWhatRunsPastTheEnd) {
  TMemoryStream s;
  // 1000 is below the 4096 given to TEXT, so the throw has to come from the stream holding just 3
  // more bytes.
  const std::int32_t huge = 1000;
  s.WriteBuffer(&huge, 4);
  s.WriteBuffer("abc", 3);
  s.SetPosition(0);
  RecordReader r(s);
  AnsiString t;
  static constexpr std::array<RecordField, 1> table{TEXT(4096)};
  void* a[] = {&t};
  EXPECT_THROW(read_fields(r, table, a), DocumentDamaged);
}

}  // namespace
}  // namespace lenssim
