// The clock and the action buttons of the geometry laboratory in the main
// window at 1024 x 768, on a 400-object page built in code and opened as a
// document: 60 variables, a 500-sample graph of t, points and segments
// hanging from them, a 20-line clock program, ten move buttons and a
// simultaneous button over them.
// Goals (one clock tick is 15.625 ms):
//  - one clock tick through the window's Timer1 (publish, program, write
//    back, the window's recompute pass with events, its repaint): within
//    half a tick;
//  - one tick of the simultaneous button's Timer2, the button started by a
//    double click on the canvas, and the idle moment after it (events, the
//    moving objects painted over the window's cached layer): a quarter.
// The program ends with each goal and the share of the tick measured.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/geomsim_window.h"
#include "bench/tick_share.h"
#include "geomsim/documents/document_files.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/line.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/objects/var.h"
#include "geomsim/run/recompute_pass.h"
#include "platform/testing/input.h"
#include "platform/vcl/application.h"

namespace {

using namespace geomsim;

// Where the simultaneous button is drawn (canvas pixels).
constexpr int kButtonX = 600, kButtonY = 10;

// The page, built once and saved as a document.
const AnsiString& clock_document() {
  static const AnsiString path = [] {
    auto w = std::make_unique<World>();
    reset_to_blank_page(*w, 1024, 768);
    int counter = 0;
    auto add = [&](auto* o, std::vector<Base_Transfer*> parents = {}) {
      o->name = AnsiString("o" + std::to_string(counter++));
      o->parents = std::move(parents);
      w->object_list.push_back(o);
      return o;
    };
    Base_Transfer* t = w->object_list[0];
    for (int i = 0; i < 60; ++i) {
      auto* v = add(new Var(*w, "", VAR_CALCULATED));
      v->name = AnsiString("v" + std::to_string(i));
      v->expression = AnsiString(std::to_string(i));
      v->values = {double(i)};
    }
    auto* g = add(new Standard_Curve(*w, CURVE_FUNCTION, "sin(x+t)*2", 500, -10, 10, 1, 1), {t});
    g->compute_points();
    std::vector<Dot*> movers, targets;
    while (w->object_list.size() < 389) {
      const double x = (counter % 20) - 10, y = (counter / 20) % 14 - 7;
      Dot* a = add(new Dot(*w, {x, y}));
      Dot* b = add(new Dot(*w, {x + 0.5, y + 8}));
      add(new Line(*w, {}, TYPE_SEGMENT), {a, b});
      if (movers.size() < 10) {
        movers.push_back(a);
        targets.push_back(b);
      }
    }
    std::vector<Base_Transfer*> moves;
    for (std::size_t i = 0; i < movers.size(); ++i) {
      auto* m = add(new Active_Button(*w, {10, 10 + 30.0 * double(i)}, BUTTON_MOVE, 1, "m"), {movers[i], targets[i]});
      m->speed = 1;
      moves.push_back(m);
    }
    add(new Active_Button(*w, {double(kButtonX), double(kButtonY)}, BUTTON_SIMULTANEOUS, 1, "同时动"), moves);
    for (Base_Transfer* o : w->object_list) o->moving = true;
    update_pass(*w);
    common::cx_record& clock = w->cx_tab.items[0];
    clock.line_count = 20;
    for (int i = 0; i < 20; ++i)
      clock.lines[std::size_t(i)] = AnsiString("v" + std::to_string(i) + "=v" + std::to_string(i + 20) + "+t*2");
    return geomsim_bench::saved_document(*w, geomsim_bench::bench_temp_path("geomsim_clock", ".gsp"));
  }();
  return path;
}

// The main window shown at 1024 x 768 with the page opened through 打开.
struct Window : geomsim_bench::GeomWindow {
  Window() : GeomWindow("geomsim_clock") {
    if (!open(clock_document())) std::exit(1);
  }
};

void BM_ClockTick(benchmark::State& state) {
  Window win;
  RunPanel& run = *win.f->run_panel;
  run.SpeedButton21->Click();  // 运行
  run.SpeedButton15->Click();  // 启动时钟
  if (!run.Timer1->Enabled) {
    state.SkipWithError("the clock did not start");
    return;
  }
  for (auto _ : state) {
    run.Timer1->Fire();
    benchmark::DoNotOptimize(win.f->world->elapsed_time);
  }
  state.counters["objects"] = double(win.f->world->object_list.size());
  run.SpeedButton20->Click();  // 停止
}
BENCHMARK(BM_ClockTick)->Unit(benchmark::kMillisecond);

void BM_SimultaneousButtonTick(benchmark::State& state) {
  Window win;
  TForm1* f = win.f;
  RunPanel& run = *f->run_panel;
  auto start = [&] {
    f->ToolButtons[TOOL_SELECT]->Click();
    seam::MouseDoubleClick(f->Image1, kButtonX + 4, kButtonY + 4);
    return bool(run.Timer2->Enabled);
  };
  if (!start()) {
    state.SkipWithError("the double click did not start the button");
    return;
  }
  int frames = 0;
  for (auto _ : state) {
    run.Timer2->Fire();
    Application->Idle();
    ++frames;
    if (!run.Timer2->Enabled) {
      // The moves arrived: the page again as it was opened, started anew.
      state.PauseTiming();
      if (!f->open_document(clock_document()) || !start()) state.SkipWithError("the button did not start again");
      state.ResumeTiming();
    }
  }
  state.counters["objects"] = double(f->world->object_list.size());
  state.counters["moving"] = double(f->world->moving_list.size());
}
BENCHMARK(BM_SimultaneousButtonTick)->Unit(benchmark::kMillisecond);

class GoalReporter : public TickShareReporter {
public:
  void Finalize() override {
    TickShareReporter::Finalize();
    static const std::map<std::string, double> goals = {{"BM_ClockTick", 1.0 / 2},
                                                        {"BM_SimultaneousButtonTick", 1.0 / 4}};
    for (const auto& [name, goal] : goals) {
      const auto it = best.find(name);
      if (it == best.end()) continue;
      const double share = it->second / TIMER_TICK_SECONDS;
      std::printf("%s: goal %.3f tick (%.2f ms), measured %.3f tick (%.2f ms): %s\n", name.c_str(), goal,
                  goal * TIMER_TICK_SECONDS * 1e3, share, it->second * 1e3, share <= goal ? "met" : "missed");
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  GoalReporter reporter;
  const int r = run_benchmarks_with_tick_share(argc, argv, reporter);
  std::remove(clock_document().c_str());
  return r;
}
