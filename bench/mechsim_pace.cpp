// The pace of a run with the frame driver the laboratory ships (res/set.txt
// holds 1, the timer driver): a 3 s projectile flight must take 0.9 to 1.0 s
// of wall time, the 3.2 simulated seconds per second the program was written
// for, whatever the processor. The flight is written as a document, opened
// in the main window with 文件 → 打开 and started with the 运行 button; the
// frames come from the window's own timer through the platform's message
// loop, each with its repaint, and 停止 ends the flight.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "bench/mechsim_window.h"
#include "mechsim/model/world.h"
#include "mechsim/run/frame_driver.h"
#include "mechsim/testing/demo_scene.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/timer.h"

namespace mechsim {

namespace {

void BM_ThreeSecondFlightWallTime(benchmark::State& state) {
  AnsiString path;
  {
    const auto scene = std::make_unique<World>();
    clear_all_obj(*scene);  // an empty experiment, as 新建 gives it
    demo::add_body(*scene, 0, 0, 10, 15, 1, 0.5);
    path = bench::write_scene(*scene, "pace");
  }
  {
    bench::MainWindow win;
    TForm1& f = *win.f;
    win.open(path);
    World& w = win.world();
    if (used_s_obj_count(w) != 1) {
      state.SkipWithError("the flight did not open");
      return;
    }
    double wall = 0;
    for (auto _ : state) {
      f.SpeedButton1->Click();
      const auto t0 = std::chrono::steady_clock::now();
      while (w.run_state != 0 && w.sim_time < 3.0 - 1e-9) Application->HandleMessage();
      wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      f.SpeedButton2->Click();
    }
    state.counters["driver_timer"] = w.driver_mode == driver_timer ? 1 : 0;
    state.counters["wall_seconds_for_3s"] = wall;
  }
  DeleteFile(path);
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
