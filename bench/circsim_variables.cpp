// One tick's variable work in a full circuit, through the main window's
// Timer1: update_v for 198 parts and 48 rheostats over a table of 10001
// variables, then sample_fun_graphs for 8 recording curves of 5 pairs each,
// their variables named at the table's end. The circuit is a document
// opened in the window; the curves are started by a press on their 记录
// buttons and stopped by their 停止 buttons, as the user does.
// BM_variables_tick: a tick while the curves record (which asks for the
// solve and repaint it then runs); BM_update_v: a tick with the curves
// stopped (the variables, the clock program and, when something changed,
// the repaint); BM_sample_fun_graphs: a press on one curve's 记录 button
// and the tick that takes its first samples. Goal: the tick's own variable
// work within an eighth of the 15.625 ms tick (processor time: the tick's
// 10 ms sleep is not counted). Run with QT_QPA_PLATFORM=offscreen or under
// Xvfb. Measured on a shared machine (least of 5): the quiet tick 1.17 ms
// (7.5 %, within the goal); the recording tick 4.4 ms (28 %: most of it the
// solve and the 1280 x 1024 repaint the recording asks for); a curve's
// start and first tick 7.4 ms (48 %: the press repaints too). Three
// changes, old and new run in turns on the loaded machine (least of 3):
// the solve's ground wires (one per floating part) removed in one pass
// instead of one gap at a time, the recording tick 4.2-4.5 -> 1.94-1.96 ms;
// a curve's restart looking its ten names up in one pass over the table and
// the quantity words translated once per publishing pass, the recording
// tick 1.94-1.96 -> 1.75-1.77 ms (11.2-11.3 %, within the goal even with its
// solve and repaint), the quiet tick 1.08-1.13 -> 0.83-0.84 ms (5.4 %), a
// curve's start and first tick 4.39-4.73 -> 3.89-4.16 ms (25-27 %: the
// press's and the solve's repaints of the 1280 x 1024 canvas are most of it).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "bench/tick_share.h"
#include "circsim/documents/ele_document.h"
#include "circsim/editing/curve_tool.h"
#include "circsim/editing/part_placement.h"
#include "circsim/mainwindow/main_form.h"
#include "circsim/model/maintenance.h"
#include "circsim/variables/part_variables.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/stringlist.h"

namespace {

using namespace circsim;

constexpr int CURVES = 8;

int curve_x(int g) { return 150 + 250 * (g % 4); }
int curve_y(int g) { return 150 + 260 * (g / 4); }

// The full circuit, placed as the canvas places and written as Save writes;
// the parts stand below the curves, clear of their buttons.
AnsiString full_document() {
  auto doc = std::make_unique<World>();
  World& w = *doc;
  clear_all_obj(w);
  PlacementChoices choices;
  for (int k = 0; k < 198; ++k) {
    const int slot = place_part(w, T_RESISTOR, 40 + (k % 18) * 55, 560 + (k / 18) * 40, choices);
    dingyibl(w, slot, T_RESISTOR);
  }
  for (int k = 0; k < 48; ++k) {
    const int slot = place_part(w, T_RHEOSTAT, 80 + (k % 8) * 120, 580 + (k / 8) * 60, choices);
    dingyibl(w, slot, T_RHEOSTAT);
  }
  set_two_obj_terminals(w);
  // User variables fill the table; the curves plot the last ones.
  allbl& t = w.bl_tab;
  while (t.count < t.capacity()) {
    bl_record& r = t.items[static_cast<std::size_t>(t.count)];
    r.name = AnsiString("u") + AnsiString(t.count);
    r.value = "1.5";
    r.kind = 2;
    ++t.count;
  }
  for (int g = 0; g < CURVES; ++g) {
    place_curve(w, curve_x(g), curve_y(g));
    FUN_GRAPH& f = w.fun_graph_tab[g];
    for (int j = 0; j < CURVE_PAIRS; ++j) {
      f.x_name[j] = t.items[static_cast<std::size_t>(t.count - 1 - g * 10 - 2 * j)].name;
      f.y_name[j] = t.items[static_cast<std::size_t>(t.count - 2 - g * 10 - 2 * j)].name;
    }
    f.state = 2;
  }
  TStringList lines;
  write_ele(w, lines);
  const AnsiString path("/tmp/circsim_variables_bench_" + std::to_string(getpid()) + ".ele");
  lines.SaveToFile(path);
  return path;
}

struct Window {
  std::unique_ptr<TForm1> f;
  AnsiString path = full_document();
  bool opened = false;
  Window() {
    SetProgramFolder(CIRCSIM_PROGRAM_DIR "/");
    f = std::make_unique<TForm1>(nullptr);
    f->Image1->SetBounds(0, 0, 1280, 1024);
    f->redraw();
    opened =
        f->open_file(path) && f->world->bl_tab.count == f->world->bl_tab.capacity() && two_obj_count(*f->world) == 198;
  }
  ~Window() {
    f.reset();
    DeleteFile(path);
  }
  // A click on one of the buttons along a curve's top edge: 0 记录, 1 停止.
  void press_button(int g, int button) {
    const int x = curve_x(g) + 120 - 90 + 32 * button, y = curve_y(g) - 120 + 8;
    f->Image1MouseDown(nullptr, mbLeft, TShiftState(), x, y);
    f->Image1MouseUp(nullptr, mbLeft, TShiftState(), x, y);
  }
  void tick() { f->Timer1->OnTimer(f->Timer1); }
  bool all_curves(int state) const {
    for (int g = 0; g < CURVES; ++g)
      if (f->world->fun_graph_tab[g].state != state) return false;
    return true;
  }
};

void BM_variables_tick(benchmark::State& state) {
  Window win;
  if (!win.opened) {
    state.SkipWithError("the full circuit did not open whole");
    return;
  }
  for (int g = 0; g < CURVES; ++g) win.press_button(g, 0);
  if (!win.all_curves(1)) {
    state.SkipWithError("a curve does not record");
    return;
  }
  for (auto _ : state) win.tick();
  benchmark::DoNotOptimize(win.f->world->bl_tab.items[1].value);
}
BENCHMARK(BM_variables_tick)->Repetitions(5);

void BM_update_v(benchmark::State& state) {
  Window win;
  if (!win.opened) {
    state.SkipWithError("the full circuit did not open whole");
    return;
  }
  for (int g = 0; g < CURVES; ++g) {
    win.press_button(g, 0);
    win.press_button(g, 1);
  }
  if (!win.all_curves(2)) {
    state.SkipWithError("a curve did not stop");
    return;
  }
  for (auto _ : state) win.tick();
  benchmark::DoNotOptimize(win.f->world->bl_tab.items[1].value);
}
BENCHMARK(BM_update_v)->Repetitions(5);

void BM_sample_fun_graphs(benchmark::State& state) {
  Window win;
  if (!win.opened) {
    state.SkipWithError("the full circuit did not open whole");
    return;
  }
  const FUN_GRAPH& g = win.f->world->fun_graph_tab[0];
  for (auto _ : state) {
    win.press_button(0, 0);
    win.tick();
  }
  if (g.state != 1) state.SkipWithError("the curve does not record");
}
BENCHMARK(BM_sample_fun_graphs)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  Application->Initialize();
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
