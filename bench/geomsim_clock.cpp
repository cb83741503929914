// The clock of the geometry laboratory on a 400-object page built in code:
// 60 variables, a 500-sample graph of t, points and segments hanging from
// them, and a 20-line clock program. The window's port recomputes with the
// update pass and repaints the whole page at 1024 x 768.
// Goals (one clock tick is 15.625 ms):
//  - one clock tick (Timer1Timer: publish, program, write back, update
//    pass, repaint): within half a tick;
//  - one tick of a simultaneous button over ten moves (Timer2Timer), the
//    frame painted over the cached layer of unmoving objects: a quarter.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "geomsim/commands/action_buttons.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/line.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/objects/var.h"
#include "geomsim/run/run_mode.h"
#include "geomsim/view/canvas_painting.h"
#include "platform/vcl/graphics.h"

namespace {

using namespace geomsim;

struct PaintingWindow : MainWindowPort {
  World* w = nullptr;
  TBitmap picture;
  TBitmap cached;
  PaintingWindow() { picture.SetSize(1024, 768); }
  void recalc_all(bool) override { update_pass(*w); }
  void recalc_after_script() override { update_pass(*w); }
  void redraw_all() override { geomsim::redraw_all(*w, picture.Canvas, 1024, 768); }
  void cache_static_layer() override {
    cached.SetSize(1024, 768);
    geomsim::redraw_all(*w, cached.Canvas, 1024, 768);
  }
};

struct ClockPage {
  std::unique_ptr<World> w = std::make_unique<World>();
  PaintingWindow window;
  std::vector<Dot*> movers, targets;
  int counter = 0;

  template <class T>
  T* add(T* o, std::vector<Base_Transfer*> parents = {}) {
    o->name = AnsiString("o" + std::to_string(counter++));
    o->parents = std::move(parents);
    w->object_list.push_back(o);
    return o;
  }

  ClockPage() {
    window.w = w.get();
    w->ports.main_window = &window;
    reset_to_blank_page(*w, 1024, 768);
    Base_Transfer* t = w->object_list[0];
    for (int i = 0; i < 60; ++i) {
      auto* v = add(new Var(*w, "", VAR_CALCULATED));
      v->name = AnsiString("v" + std::to_string(i));
      v->expression = AnsiString(std::to_string(i));
      v->values = {double(i)};
    }
    auto* g = add(new Standard_Curve(*w, CURVE_FUNCTION, "sin(x+t)*2", 500, -10, 10, 1, 1), {t});
    g->compute_points();
    while (w->object_list.size() < 400) {
      const double x = (counter % 20) - 10, y = (counter / 20) % 14 - 7;
      Dot* a = add(new Dot(*w, {x, y}));
      Dot* b = add(new Dot(*w, {x + 0.5, y + 0.5}));
      add(new Line(*w, {}, TYPE_SEGMENT), {a, b});
      if (movers.size() < 10) {
        movers.push_back(a);
        targets.push_back(b);
      }
    }
    for (Base_Transfer* o : w->object_list) o->moving = true;
    update_pass(*w);
    common::cx_record& clock = w->cx_tab.items[0];
    clock.line_count = 20;
    for (int i = 0; i < 20; ++i)
      clock.lines[std::size_t(i)] = AnsiString("v" + std::to_string(i) + "=v" + std::to_string(i + 20) + "+t*2");
    AnsiString message;
    run_start(*w, message);
    start_clock(*w);
  }
};

void BM_ClockTick(benchmark::State& state) {
  ClockPage page;
  for (auto _ : state) {
    clock_tick(*page.w);
    benchmark::DoNotOptimize(page.w->object_list[0]->values[0]);
  }
}
BENCHMARK(BM_ClockTick)->Unit(benchmark::kMillisecond);

void BM_SimultaneousButtonTick(benchmark::State& state) {
  ClockPage page;
  World& w = *page.w;
  std::vector<Base_Transfer*> moves;
  for (std::size_t i = 0; i < page.movers.size(); ++i) {
    auto* m = new Active_Button(w, {10, 10 + 30.0 * double(i)}, BUTTON_MOVE, 1, "m");
    m->speed = 1;
    moves.push_back(page.add(m, {page.movers[i], page.targets[i]}));
  }
  auto* s = page.add(new Active_Button(w, {200, 10}, BUTTON_SIMULTANEOUS, 1, "s"), moves);
  auto restart = [&] {
    for (Base_Transfer* m : moves) {
      auto* b = static_cast<Active_Button*>(m);
      b->end_move = false;
      b->move_num = -1;
    }
    s->end_move = false;
    w.active_button = s;
  };
  restart();
  for (auto _ : state) {
    if (!button_timer_tick(w, 1024, 768)) {
      state.PauseTiming();
      for (std::size_t i = 0; i < page.movers.size(); ++i) page.movers[i]->values = {double(i % 20) - 10, 0};
      restart();
      state.ResumeTiming();
      continue;
    }
    // The frame: the moved objects recomputed and drawn over the cached layer.
    update_pass(w);
    page.window.picture.Canvas->Draw(0, 0, &page.window.cached);
    for (Base_Transfer* m : page.movers) m->draw(page.window.picture.Canvas);
  }
}
BENCHMARK(BM_SimultaneousButtonTick)->Unit(benchmark::kMillisecond);

}  // namespace
