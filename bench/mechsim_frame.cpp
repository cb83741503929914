// One frame (frame_steps = 100 sub-steps) of the full scene: all 49 usable
// moving objects with springs, strings over nails, ropes over pulleys, rods,
// straight and arc tracks, fields, charges and damping media, gravity and
// collisions on. The renderer and the other ports are the do-nothing
// defaults, so the time is that of the engine and the frame loop.
// A frame must stay far inside the 15.625 ms timer tick (tick_share).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/tick_share.h"
#include "mechsim/model/world.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/run/run_control.h"
#include "mechsim/testing/demo_scene.h"

namespace mechsim {

namespace {

constexpr int frames_per_run = 200;  // restart now and then so the scene stays lively

void BM_MechsimFrame(benchmark::State& state) {
  const auto world = std::make_unique<World>();
  World& w = *world;
  demo::build_full_scene(w);
  w.frame_steps = 100;
  w.time_step = 0.0005;
  w.driver_mode = 0;
  SpeedButton1Click(w);
  int moving = 0;
  while (moving < S_OBJ_CAP && w.s_obj_tab[moving].sub_kind != SK_EMPTY) ++moving;

  int frames = 0;
  for (auto _ : state) {
    if (w.run_state == 0 || frames == frames_per_run) {
      state.PauseTiming();
      SpeedButton1Click(w);  // restart from the world saved by the first Run
      frames = 0;
      state.ResumeTiming();
    }
    Timing(w);
    ++frames;
    benchmark::DoNotOptimize(w.s_obj_tab[0].x);
  }
  state.counters["moving_objects"] = moving;
  state.counters["sub_steps"] = w.frame_steps;
  SpeedButton2Click(w);
}

}  // namespace

BENCHMARK(BM_MechsimFrame)->Unit(benchmark::kMicrosecond);

}  // namespace mechsim

int main(int argc, char** argv) {
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
