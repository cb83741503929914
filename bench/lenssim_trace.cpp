// Run-mode repaint of the optics bench through the main window: drawing
// every object, collecting surfaces and rays, and tracing at depth 500, as
// the window redraws while the teacher pans the scene (移动) or chooses 运行.
// The lessons are opened with 打开 from document files written beforehand.
// Goals: the reference scene repainted under half a 15.625 ms tick, the 运行
// command's first trace of it under one tick; a ray trapped between two
// mirrors among 200 surfaces traced and drawn to depth 500 under one tick; at
// least 20 million ray-surface tests a second in that trace.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "bench/lenssim_bench_window.h"
#include "lenssim/engine/tracer.h"
#include "lenssim/objects/light_sources.h"
#include "lenssim/objects/tools.h"
#include "lenssim/testing/reference_scene.h"

namespace {

using namespace lenssim;
using namespace lenssim_bench;

// Every class once, placed side by side, with a 3-line white beam and a
// 50-point fibre.
AnsiString reference_lesson() {
  return write_lesson(temp_path("_reference.exo"),
                      [](World& w, TCanvas* c) { testing_scenes::BuildReferenceScene(w, c); });
}

// Two facing mirrors with a beam between them and 198 more mirrors out of
// the ray's way.
AnsiString trapped_lesson() {
  return write_lesson(temp_path("_trapped.exo"), [](World& w, TCanvas* c) {
    auto add = [&](std::unique_ptr<DrawObjectUnit> o) { w.SceneList.Append(o.release()); };
    auto mirror = [&](FloatPoint a, FloatPoint b) {
      auto m = std::make_unique<FlatMirror>(c, w);
      m->Points = {a, b};
      add(std::move(m));
    };
    mirror({100, 500}, {100, 100});
    mirror({900, 100}, {900, 500});
    for (int k = 0; k < 198; ++k) {
      const float x = 120 + 4 * float(k);
      mirror({x, 600}, {x + 3, 700});
    }
    auto lamp = std::make_unique<LampHouse>(c, w);
    lamp->P0() = {400, 300};
    lamp->P1() = {450, 300};
    add(std::move(lamp));
  });
}

// The window with the lesson open, in run mode when `run`.
struct Lesson {
  Window win{1024, 768};
  AnsiString path;
  Lesson(const AnsiString& p, bool run) : path(p) {
    if (!win.open(path)) std::fprintf(stderr, "not opened: %s\n", path.c_str());
    if (run) seam::ChooseMenuItem(win.f->RunItem);
  }
  ~Lesson() { std::remove(path.c_str()); }
};

void pan_while_timed(benchmark::State& state, Lesson& l) {
  if (!l.win.begin_pan()) {
    state.SkipWithError("no empty canvas to press on");
    return;
  }
  for (auto _ : state) l.win.pan_step();
  l.win.end_pan();
}

void BM_RepaintReferenceScene(benchmark::State& state) {
  Lesson l(reference_lesson(), true);
  pan_while_timed(state, l);
}
BENCHMARK(BM_RepaintReferenceScene)->Unit(benchmark::kMillisecond);

void BM_DrawReferenceScene(benchmark::State& state) {
  Lesson l(reference_lesson(), false);
  pan_while_timed(state, l);
}
BENCHMARK(BM_DrawReferenceScene)->Unit(benchmark::kMillisecond);

// 运行 on the stopped scene: its first trace, drawn over the redrawn scene
// (停止 between the rounds is not timed).
void run_while_timed(benchmark::State& state, Lesson& l) {
  TLensdeskNetworkFrm* f = l.win.f;
  for (auto _ : state) {
    seam::ChooseMenuItem(f->RunItem);
    seam::ProcessEvents();
    state.PauseTiming();
    seam::ChooseMenuItem(f->StopItem);
    seam::ProcessEvents();
    state.ResumeTiming();
  }
}

void BM_TraceReferenceSceneOnCanvas(benchmark::State& state) {
  Lesson l(reference_lesson(), false);
  run_while_timed(state, l);
}
BENCHMARK(BM_TraceReferenceSceneOnCanvas)->Unit(benchmark::kMillisecond);

void BM_TraceReferenceScene(benchmark::State& state) {
  Lesson l(reference_lesson(), false);
  run_while_timed(state, l);
  // What the trace works on, read from the open scene.
  SurfaceList surfaces;
  RayList rays;
  CollectSurfaces(*l.win.f->world, surfaces);
  CollectRays(*l.win.f->world, rays);
  state.counters["rays"] = double(rays.size());
  state.counters["surfaces"] = double(surfaces.size());
}
BENCHMARK(BM_TraceReferenceScene)->Unit(benchmark::kMillisecond);

void BM_TrappedRayDrawn(benchmark::State& state) {
  Lesson l(trapped_lesson(), true);
  pan_while_timed(state, l);
}
BENCHMARK(BM_TrappedRayDrawn)->Unit(benchmark::kMillisecond);

// The trapped ray's 500 generations each test every surface of the scene.
void BM_RaySurfaceTests(benchmark::State& state) {
  Lesson l(trapped_lesson(), true);
  SurfaceList surfaces;
  CollectSurfaces(*l.win.f->world, surfaces);
  pan_while_timed(state, l);
  state.counters["tests/s"] = benchmark::Counter(double(state.iterations()) * TRACE_DEPTH * double(surfaces.size()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RaySurfaceTests)->Unit(benchmark::kMillisecond);

}  // namespace
