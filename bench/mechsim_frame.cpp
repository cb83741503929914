// One frame (frame_steps = 100 sub-steps) of the full scene: all 49 usable
// moving objects with springs, strings over nails, ropes over pulleys, rods,
// straight and arc tracks, fields, charges and damping media, gravity and
// collisions on.
//  - BM_MechsimFrame: the renderer and the other ports are the do-nothing
//    defaults, so the time is that of the engine and the frame loop.
//  - BM_MechsimWindowFrame: the same scene in the main window, every body
//    with its trail and its velocity, acceleration and force vectors, run
//    from the tool bar's Run button; each iteration is one tick of the
//    window's frame timer (Timer1), with the canvas renderer drawing the
//    trail lines of the sub-steps, the vectors and the repaint.
// A frame of the window should take at most 1/8 of the 15.625 ms timer tick
// (tick_share): 1.95 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/tick_share.h"
#include "mechsim/editing/object_creation.h"
#include "mechsim/mainwindow/main_form.h"
#include "mechsim/model/world.h"
#include "mechsim/run/frame_driver.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/run/preparation.h"
#include "mechsim/run/run_control.h"
#include "mechsim/testing/demo_scene.h"
#include "platform/testing/input.h"
#include "platform/vcl/application.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/timer.h"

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

void BM_MechsimWindowFrame(benchmark::State& state) {
  set_command_line("");
  Application->Initialize();
  Application->CreateForm(Form1);
  TForm1& f = *Form1;
  f.Show();
  seam::ProcessEvents();
  if (!f.activated_once) f.FormActivate(&f);
  World& w = *f.world;
  demo::build_full_scene(w);
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
    make_default_obj_picture(w, i);
    S_OBJ& o = w.s_obj_tab[i];
    o.trail = 1;
    o.vector_show[VS_V] = o.vector_show[VS_A] = o.vector_show[VS_RESULTANT] = 1;
  }
  w.frame_steps = 100;
  w.time_step = 0.0005;
  w.driver_mode = driver_timer;  // the frames come from Timer1
  prepar_obj(w);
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
  state.counters["canvas_width"] = f.Image1->GetWidth();
  state.counters["canvas_height"] = f.Image1->GetHeight();
  f.SpeedButton2->Click();
  f.Hide();
  Application->DestroyForms();
  Form1 = nullptr;
}

}  // namespace

BENCHMARK(BM_MechsimFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MechsimWindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace mechsim

int main(int argc, char** argv) {
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
