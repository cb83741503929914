// The main window on the 2,000-object page of bench/geomsim_big_page.h, in a
// 1024 x 768 window. Goals (one clock tick is 15.625 ms):
//  - a drag frame of one free point as the window does it (the pointer
//    move: drag_by, the recompute pass, the picture of the unmoving objects
//    made at the first step, the objects that move drawn over it): 1/8 tick;
//  - one undo snapshot of the document as a command takes it: 显示 > 显示起始
//    箭头 with nothing selected changes nothing, repaints and takes the
//    snapshot: 1/2 tick;
//  - the pointer move of a pending 线段 (its preview over the page): 1/4 tick;
//  - 打开 of a saved document of that page through its dialog (load, read,
//    repaint) and 保存 of it: 2 ticks each.
// The program ends with each goal and the share of the tick measured.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include "bench/geomsim_big_page.h"
#include "bench/geomsim_window.h"
#include "bench/tick_share.h"
#include "geomsim/documents/document_files.h"
#include "geomsim/mainwindow/main_form.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/sysutils.h"

namespace {

using namespace geomsim;

// The big page saved once as a document.
const AnsiString& big_document() {
  static const AnsiString path = [] {
    geomsim_bench::BigPage page;
    return geomsim_bench::saved_document(*page.b.w, geomsim_bench::bench_temp_path("geomsim_mainwindow", ".gsp"));
  }();
  return path;
}

// The main window shown at 1024 x 768 with the big page opened through 打开.
struct Window : geomsim_bench::GeomWindow {
  explicit Window(bool open_page = true) : GeomWindow("geomsim_mainwindow") {
    if (open_page && !open(big_document())) std::exit(1);
  }
};

TMenuItem* menu_item(TMenuItem* parent, const char* name) { return geomsim_bench::find_menu_item(parent, name); }

void BM_DragFreePoint(benchmark::State& state) {
  Window win;
  TForm1* f = win.f;
  // The free point of the 91st chain, well away from the other chains.
  Base_Transfer* target = find_by_name(f->world->object_list, "o993");
  if (!target || target->type_code != TYPE_DOT) {
    state.SkipWithError("the free point is not on the page");
    return;
  }
  geomsim_bench::drag_steps(state, win, target, [] { return true; });
  state.counters["objects"] = double(f->world->object_list.size());
  state.counters["canvas_width"] = double(f->Image1->Width);
}
BENCHMARK(BM_DragFreePoint)->Unit(benchmark::kMillisecond);

void BM_UndoSnapshot(benchmark::State& state) {
  Window win;
  TMenuItem* arrows = menu_item(win.f->MainMenu1->Items, "N104");
  for (auto _ : state) {
    seam::ChooseMenuItem(arrows);
    benchmark::ClobberMemory();
  }
  if (!win.f->Undo1->Enabled) state.SkipWithError("the command took no undo snapshot");
  state.counters["objects"] = double(win.f->world->object_list.size());
}
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMillisecond);

void BM_PendingSegmentMove(benchmark::State& state) {
  Window win;
  TForm1* f = win.f;
  seam::MouseClick(f->ToolButtons[TOOL_SEGMENT], 5, 5);
  // The first click on an empty corner of the canvas, then the pointer moves.
  seam::MouseClick(f->Image1, 30, 30);
  if (!f->editing.construction_pending) {
    state.SkipWithError("the segment is not pending");
    return;
  }
  int step = 0;
  for (auto _ : state) {
    seam::MouseMove(f->Image1, 200 + (step++ % 2 == 0 ? 2 : 1), 200);
    seam::ProcessEvents();
  }
  state.counters["objects"] = double(f->world->object_list.size());
}
BENCHMARK(BM_PendingSegmentMove)->Unit(benchmark::kMillisecond);

void BM_OpenDocument(benchmark::State& state) {
  Window win(false);
  const AnsiString& path = big_document();
  TMenuItem* open = menu_item(win.f->MainMenu1->Items, "O1");
  seam::DialogResponder dialogs;
  for (auto _ : state) {
    dialogs.FileName(path);
    seam::ChooseMenuItem(open);
    seam::ProcessEvents();
    if (win.f->world->page_list.current_file_name != path) state.SkipWithError("the document did not open");
  }
  state.counters["objects"] = double(win.f->world->object_list.size());
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

void BM_SaveDocument(benchmark::State& state) {
  Window win;
  TMenuItem* save = menu_item(win.f->MainMenu1->Items, "S1");
  for (auto _ : state) {
    seam::ChooseMenuItem(save);
    if (win.f->world->document_modified) state.SkipWithError("the document was not saved");
  }
  state.counters["objects"] = double(win.f->world->object_list.size());
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

// The tick shares, then each goal against the share measured.
class GoalReporter : public TickShareReporter {
public:
  void Finalize() override {
    TickShareReporter::Finalize();
    static const std::map<std::string, double> goals = {{"BM_DragFreePoint", 1.0 / 8},
                                                        {"BM_UndoSnapshot", 1.0 / 2},
                                                        {"BM_PendingSegmentMove", 1.0 / 4},
                                                        {"BM_OpenDocument", 2.0},
                                                        {"BM_SaveDocument", 2.0}};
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
  std::remove(big_document().c_str());
  return r;
}
