// One frame (frame_steps = 100 sub-steps) of the full scene: all 49 usable
// moving objects with springs, strings over nails, ropes over pulleys, rods,
// straight and arc tracks, fields, charges and damping media, gravity and
// collisions on. The scene is written as a document and opened in the main
// window with 文件 → 打开; the tool bar's 运行 button starts it, and each
// iteration is one tick of the window's frame timer (Timer1), as the
// program's timer gives it.
//  - BM_MechsimFrame: the scene as opened, without trails or vectors, so the
//    time is mostly that of the engine and the frame loop, with the repaint
//    of the bodies.
//  - BM_MechsimWindowFrame: the same scene with every body's trail and its
//    velocity, acceleration and force vectors on (held in the document as
//    its dialog sets them), the canvas renderer drawing the trail lines of
//    the sub-steps, the vectors and the repaint.
// A frame of the window should take at most 1/8 of the 15.625 ms timer tick
// (tick_share): 1.95 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/mechsim_window.h"
#include "bench/tick_share.h"
#include "mechsim/model/world.h"
#include "mechsim/testing/demo_scene.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/timer.h"

namespace mechsim {

namespace {

constexpr int frames_per_run = 200;  // restart now and then so the scene stays lively

// The full scene as a document, with or without trails and vectors.
AnsiString full_scene_document(bool trails_and_vectors) {
  const auto scene = std::make_unique<World>();
  World& w = *scene;
  demo::build_full_scene(w);
  w.frame_steps = 100;
  w.time_step = 0.0005;
  for (int i = 0; trails_and_vectors && i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
    S_OBJ& o = w.s_obj_tab[i];
    o.trail = 1;
    o.vector_show[VS_V] = o.vector_show[VS_A] = o.vector_show[VS_RESULTANT] = 1;
  }
  return bench::write_scene(w, trails_and_vectors ? "frame_vectors" : "frame");
}

void run_frames(benchmark::State& state, bool trails_and_vectors) {
  const AnsiString path = full_scene_document(trails_and_vectors);
  {
    bench::MainWindow win;
    TForm1& f = *win.f;
    win.open(path);
    World& w = win.world();
    int moving = 0;
    while (moving < S_OBJ_CAP && w.s_obj_tab[moving].sub_kind != SK_EMPTY) ++moving;
    if (moving < 40 || w.frame_steps != 100 || (w.s_obj_tab[0].trail != 0) != trails_and_vectors ||
        (w.s_obj_tab[0].vector_show[VS_V] != 0) != trails_and_vectors) {
      state.SkipWithError("the scene did not open whole");
      return;
    }
    f.SpeedButton1->Click();
    int frames = 0;
    for (auto _ : state) {
      if (w.run_state == 0 || frames == frames_per_run) {
        state.PauseTiming();
        f.SpeedButton2->Click();
        f.SpeedButton1->Click();
        frames = 0;
        state.ResumeTiming();
      }
      f.Timer1->OnTimer(f.Timer1);
      ++frames;
      benchmark::DoNotOptimize(w.s_obj_tab[0].x);
    }
    state.counters["moving_objects"] = moving;
    state.counters["sub_steps"] = w.frame_steps;
    state.counters["canvas_width"] = f.Image1->GetWidth();
    state.counters["canvas_height"] = f.Image1->GetHeight();
  }
  DeleteFile(path);
}

void BM_MechsimFrame(benchmark::State& state) { run_frames(state, false); }
void BM_MechsimWindowFrame(benchmark::State& state) { run_frames(state, true); }

}  // namespace

BENCHMARK(BM_MechsimFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MechsimWindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace mechsim

int main(int argc, char** argv) {
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
