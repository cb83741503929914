// The pace of a run with the frame driver the laboratory ships (res/set.txt
// holds 1, the timer driver): a 3 s projectile flight must take 0.9 to 1.0 s
// of wall time, the 3.2 simulated seconds per second the program was written
// for, whatever the processor. The frames run from the platform's real timer
// and message loop; the renderer is the do-nothing default, so the figure is
// the pace of the driver itself.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "mechsim/model/world.h"
#include "mechsim/run/frame_driver.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/run/run_control.h"
#include "mechsim/testing/demo_scene.h"
#include "platform/vcl/application.h"
#include "platform/vcl/timer.h"

namespace mechsim {

namespace {

void BM_ThreeSecondFlightWallTime(benchmark::State& state) {
  const auto world = std::make_unique<World>();
  World& w = *world;
  demo::add_body(w, 0, 0, 10, 15, 1, 0.5);
  w.driver_mode = read_driver_mode(AnsiString(MECHSIM_RES_DIR "/set.txt"));
  TTimer timer(nullptr);
  timer.Interval = 1;  // as the main window sets it
  timer.OnTimer = [&w](TObject*) { Timer1Timer(w); };
  double wall = 0;
  for (auto _ : state) {
    SpeedButton1Click(w);
    timer.Enabled = true;
    const auto t0 = std::chrono::steady_clock::now();
    while (w.run_state != 0 && w.sim_time < 3.0 - 1e-9) Application->HandleMessage();
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    timer.Enabled = false;
    SpeedButton2Click(w);
  }
  state.counters["driver_timer"] = w.driver_mode == driver_timer ? 1 : 0;
  state.counters["wall_seconds_for_3s"] = wall;
}
BENCHMARK(BM_ThreeSecondFlightWallTime)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace mechsim

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Application->SetArgs(argc, argv);
  Application->Initialize();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
