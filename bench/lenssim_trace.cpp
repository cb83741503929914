// Run-mode repaint of the optics bench: drawing every object, collecting
// surfaces and rays, and tracing at depth 500.
// Goals: a reference scene repainted in 1024 x 768 under half a 15.625 ms
// tick, its trace alone under 1 ms; a ray trapped between two mirrors among
// 200 surfaces traced and drawn to depth 500 under one tick; at least 20
// million ray-surface tests a second.
#include <benchmark/benchmark.h>

#include "lenssim/engine/tracer.h"
#include "lenssim/objects/factory.h"
#include "lenssim/objects/light_sources.h"
#include "lenssim/objects/media.h"
#include "lenssim/objects/tools.h"
#include "lenssim/testing/reference_scene.h"

namespace {

using namespace lenssim;

struct Scene {
  World world;
  TBitmap image{1024, 768};
  SurfaceList surfaces;
  RayList rays;
  TraceScratch scratch;

  template <class T>
  T& add(std::unique_ptr<T> o) {
    T& r = *o;
    world.SceneList.Append(o.release());
    return r;
  }

  void draw_all() {
    image.Canvas->Brush->Style = bsSolid;
    image.Canvas->Brush->Color = clBlack;
    image.Canvas->FillRect(Rect(0, 0, 1024, 768));
    for (auto* n = world.SceneList.Head(); n; n = n->Next)
      if (n->Object->Visible) n->Object->Draw(2);
  }
};

// Every class once, placed side by side, with a 3-line white beam and a
// 50-point fibre.
void reference_scene(Scene& s) { testing_scenes::BuildReferenceScene(s.world, s.image.Canvas); }

void BM_RepaintReferenceScene(benchmark::State& state) {
  Scene s;
  reference_scene(s);
  CanvasSink sink(s.image.Canvas);
  for (auto _ : state) {
    s.draw_all();
    CollectSurfaces(s.world, s.surfaces);
    CollectRays(s.world, s.rays);
    TraceRays(s.world, s.rays, s.surfaces, TRACE_DEPTH, sink, s.scratch);
  }
}
BENCHMARK(BM_RepaintReferenceScene)->Unit(benchmark::kMillisecond);

void BM_DrawReferenceScene(benchmark::State& state) {
  Scene s;
  reference_scene(s);
  for (auto _ : state) s.draw_all();
}
BENCHMARK(BM_DrawReferenceScene)->Unit(benchmark::kMillisecond);

void BM_TraceReferenceSceneOnCanvas(benchmark::State& state) {
  Scene s;
  reference_scene(s);
  CollectSurfaces(s.world, s.surfaces);
  CollectRays(s.world, s.rays);
  CanvasSink sink(s.image.Canvas);
  for (auto _ : state) TraceRays(s.world, s.rays, s.surfaces, TRACE_DEPTH, sink, s.scratch);
}
BENCHMARK(BM_TraceReferenceSceneOnCanvas)->Unit(benchmark::kMillisecond);

void BM_TraceReferenceScene(benchmark::State& state) {
  Scene s;
  reference_scene(s);
  CollectSurfaces(s.world, s.surfaces);
  CollectRays(s.world, s.rays);
  CountingSink sink;
  for (auto _ : state) {
    TraceRays(s.world, s.rays, s.surfaces, TRACE_DEPTH, sink, s.scratch);
    benchmark::DoNotOptimize(sink.lines);
  }
  state.counters["rays"] = double(s.rays.size());
  state.counters["surfaces"] = double(s.surfaces.size());
}
BENCHMARK(BM_TraceReferenceScene)->Unit(benchmark::kMicrosecond);

void trapped_scene(Scene& s) {
  auto m1 = std::make_unique<FlatMirror>(s.image.Canvas, s.world);
  m1->Points = {FloatPoint{100, 500}, {100, 100}};
  s.add(std::move(m1));
  auto m2 = std::make_unique<FlatMirror>(s.image.Canvas, s.world);
  m2->Points = {FloatPoint{900, 100}, {900, 500}};
  s.add(std::move(m2));
  // 198 more mirrors out of the ray's way.
  for (int k = 0; k < 198; ++k) {
    auto m = std::make_unique<FlatMirror>(s.image.Canvas, s.world);
    const float x = 120 + 4 * float(k);
    m->Points = {FloatPoint{x, 600}, {x + 3, 700}};
    s.add(std::move(m));
  }
  auto lamp = std::make_unique<LampHouse>(s.image.Canvas, s.world);
  lamp->P0() = {400, 300};
  lamp->P1() = {450, 300};
  s.add(std::move(lamp));
}

void BM_TrappedRayDrawn(benchmark::State& state) {
  Scene s;
  trapped_scene(s);
  CollectSurfaces(s.world, s.surfaces);
  CanvasSink sink(s.image.Canvas);
  for (auto _ : state) {
    CollectRays(s.world, s.rays);
    TraceRays(s.world, s.rays, s.surfaces, TRACE_DEPTH, sink, s.scratch);
  }
}
BENCHMARK(BM_TrappedRayDrawn)->Unit(benchmark::kMillisecond);

void BM_RaySurfaceTests(benchmark::State& state) {
  Scene s;
  trapped_scene(s);
  CollectSurfaces(s.world, s.surfaces);
  CollectRays(s.world, s.rays);
  const DrawBaseRayDataStruct ray = s.rays[0];
  long tests = 0;
  for (auto _ : state) {
    int hits = 0;
    for (const auto& surface : s.surfaces) {
      FloatPoint x;
      hits += IntersectRaySurface(ray, surface, &x) != 0;
    }
    tests += long(s.surfaces.size());
    benchmark::DoNotOptimize(hits);
  }
  state.counters["tests/s"] = benchmark::Counter(double(tests), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RaySurfaceTests);

}  // namespace
